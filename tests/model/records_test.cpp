/*
 * Turns freshly constructed records into JSON and compares the whole text, so a key that is
 * renamed, moved, added or dropped fails here, and so does a changed default. The tests run on
 * ModelTest because some defaults are the current time, which the test environment holds at a
 * fixed value.
 */
#include "base/json.h"
#include "model/online/replies.h"
#include "model/storage/core_set_settings_controller.h"
#include "model/support/fixtures.h"

// Stored files and the game server rely on these keys, their order and their defaults.
namespace lt {
namespace {

using Records = ModelTest;

TEST_F(Records, AGameIsWrittenWithEveryKeyInOrder) {
    Game game;
    // One seat and one word make the keys of the nested records appear; an empty list would be
    // written as [] and hide them.
    game.players.playerslist.resize(1);
    game.composedWordlist.resize(1);
    // The neighbouring raw strings are joined into one text without spaces or line breaks. The
    // form of a number counts as well: a floating-point zero is written 0.0, an integer or enum
    // zero 0.
    EXPECT_EQ(toJson(game),
              R"({"players":{"playerslist":[{"index":-1,"netindex":"","pname":"","isFriend":false,"likerscount":0,)"
              R"("playertype":0,"playerGameScore":{"score":0,"skipturn":0,"playerGameResult":0,"playerstatus":0,)"
              R"("bestword":"","date":"2026/03/14 12:00:00","rating":0.0},"playerStatistics":{"exp":0,"win":0,)"
              R"("lose":0,"draw":0,"elo":0.0,"rating":0.0,"bestword":"","date":"2026/03/14 12:00:00","lang":0,)"
              R"("field":0},"bonuscoins":0}]},"composedWordlist":[{"index":0,"PlayerIndex":-1,"composetype":0,)"
              R"("word":"","composed":[],"insertLetter":{"letter":"","indexinword":-1}}],"gameSettings":{)"
              R"("gametype":0,"lang":0,"fieldsize":{"x":5,"y":5},"firstword":"","countplayers":2,"timer":0,)"
              R"("diagonal":false,"onlyfriends":false,"firstturn":0},"playerturnindex":-1,"gameturnindex":0,)"
              R"("timestreamsecond":0})");
    // An empty list keeps its key.
    EXPECT_EQ(toJson(GameOnlineData{}), R"({"playersGameScore":[],"composedWordlist":[],"playerturnindex":0})");
}

TEST_F(Records, TheStoresAreWrittenWithEveryKeyInOrder) {
    // The tests of the stored configuration compare with ConfigSystem{} itself and would follow a
    // changed default, so the values have to be spelled out here.
    EXPECT_EQ(toJson(ConfigSystem{}),
              R"({"tutorialpassed":false,"startselectlang":true,"startselecttheme":true,"setSoundsSystems":{)"
              R"("sfx":false,"music":false,"vibro":false},"setSoundsUser":{"sfx":false,"music":false,"vibro":false},)"
              R"("quietmode":true,"savebattery":false,"sleepmode":false,"levelrobot":0,"playersname":[],)"
              R"("systemlanguage":0,"indexfieldselectonline":0,"motivationmessage":true,"selectWordsList":0,)"
              R"("themesselector":1,"login":"","password":"","markvowels":true,"keyboardlayout":0,)"
              R"("indexSelectNumberAlphaRow":2,"markinsertletter":true,"showlenghtwords":true,)"
              R"("typedwordlikemarker":true,"wavefield":true,"userdict":true,"longname":false,)"
              R"("flylettereffect":true,"selectmarkernodiagonal":0,"selectmarkerdiagonal":0,"typeinsertcell":true,)"
              R"("drawline":true,"bgfield":true,"smoothturncell":true,"robotintopscore":true,)"
              R"("offsetfinger":{"x":0.0,"y":0.0,"z":0.0},"givennames":[]})");
    // The timer is stored as an index into the store's timerlist, not as a duration: the default 6
    // stands for the entry 120. Reordering that list would change the meaning of choices already
    // stored.
    EXPECT_EQ(toJson(CoreSetSettingsController::GameSetSettings{}),
              R"({"indexfieldsize":{"x":3,"y":3},"firstword":"","indexcountplayers":0,"idextimer":6,)"
              R"("diagonal":false,"onlyfriends":false})");
    // Both dates of a new slot are the time of its construction.
    EXPECT_EQ(toJson(SaveController::Slot{}),
              R"({"ver":"0","begindate":"2026/03/14 12:00:00","lastdate":"2026/03/14 12:00:00","recordslist":[]})");
}

TEST_F(Records, ATableReplyIsWrittenWithEveryKeyInOrder) {
    NetTable table;
    table.netdata.playerslist.resize(1);
    // As with the game, one player and one message bring out the nested keys.
    table.netdata.messagelist.resize(1);
    // Quotes matter: turntoken is the text "0", while pointtime is a number. A player's netindex
    // is "none" here but empty in a Game.
    EXPECT_EQ(
        toJson(table),
        R"({"error":"","subdata":{"data":"","turntoken":"0","pointtime":0,"seattimeout":0},"netdata":{"config":{"game_id":"",)"
        R"("gametoken":"","placeindex":"","playerscount":2},"playerslist":[{"netindex":"none",)"
        R"("regtoken":"none","verify":false,"friend":false,"playername":"","likerscount":0,"daystodel":0,)"
        R"("isdelete":0,"friendslistindex":[],"likerslistindex":[],"interrupted":false}],"info":"","messagelist":[{)"
        R"("fromnetindex":"","tonetindex":"","text":"","id":"","serial":0}]}})");
}

} // namespace
} // namespace lt
