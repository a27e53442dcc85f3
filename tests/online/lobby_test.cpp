/*
 * Plays through the online lobby with scripted server replies and checks what the player sees,
 * what is sent and what is stored. A test usually enters the lobby, as an account's player or with
 * status 101 as a guest, hands in a list of tables or a failure, then taps and reads the screen.
 * Restarting the game within a test shows what outlives a session. The helpers build tables whose
 * settings differ from a playable one in a single point, so a missing row can be traced to that
 * point.
 */
#include "base/local_server_trouble.h"
#include "model/config/core_config_controller.h"
#include "online/lobby/menu_online.h"
#include "online/login/menu_online_login.h"
#include "online/scripted_game.h"

#include <fmt/core.h>

namespace lt {
namespace {

using testing::HasSubstr;
using testing::Not;

class Lobby : public ScriptedGame {
protected:
    // The name serves as the game's id, as its only player's id and as that player's name, so a
    // test can find, tap or befriend a table by it. The table itself claims three seats, whatever
    // the settings in its info say.
    NetTable::NetData tableOf(const std::string& name, const std::function<void(GameSettings&)>& change = {}) {
        GameSettings changed = settings;
        // Calling an empty std::function would throw, so the default leaves the settings alone.
        if (change)
            change(changed);
        return {.config = {.game_id = name, .playerscount = 3},
                .playerslist = {{.netindex = name, .playername = name}},
                .info = toJson(changed)};
    }

    void list(std::vector<NetTable::NetData> tables) {
        answer("/list.php", toJson(NetGamesListLobby{"0", std::move(tables)}));
    }

    // Needs the login form on the screen, with the address already entered.
    void logIn(const std::string& password) {
        tap("InputPassword");
        type(password);
        tap("Button_login");
    }
};

TEST_F(Lobby, AGuestIsNamedAfterTheComputerWithTheNumberOfItsDataFolder) {
    NetController& net = *NetController::Instance;
    net.MakeLocalPlayer();
    const std::string name = net.localplayer.playername;
    EXPECT_THAT(name, testing::MatchesRegex("TestDevice[0-9][0-9]"));
    net.MakeLocalPlayer();
    EXPECT_EQ(net.localplayer.playername, name) << "the number is drawn once";
}

TEST_F(Lobby, ListsOnlyTablesThatCanBePlayedHere) {
    enterLobby("101");
    // Text that breaks off after the opening brace cannot be parsed as settings.
    NetTable::NetData unreadable = tableOf("unreadable");
    unreadable.info = "{";
    // Of these eight tables only the last gets a row. The one called seats has settings for two
    // players while its table says three, and the private one is closed to a guest. The slanted
    // one is playable, but belongs to the diagonal boards, which have their own button. The tag in
    // the last name must appear as plain text.
    list({unreadable,
          tableOf("huge",
                  [](auto& s) {
                      s.fieldsize = {40, 40};
                  }),
          tableOf("negative", [](auto& s) { s.fieldsize.x = -3; }),
          tableOf("seats", [](auto& s) { s.countplayers = 2; }), tableOf("russian", [](auto& s) { s.lang = 0; }),
          tableOf("private", [](auto& s) { s.onlyfriends = true; }),
          tableOf("slanted", [](auto& s) { s.diagonal = true; }), tableOf("<u>plain")});
    EXPECT_EQ(MenuOnline::Instance->listitem.size(), 1u);
    EXPECT_TRUE(sees("<u>plain"));
    EXPECT_EQ(screen().find("gamesetting")->text, "02:00 3X3 1/3") << "no line begins with a blank";

    // The same kind of diagonal table is listed once its size is chosen, and the straight one
    // disappears in turn.
    tap("D3X3");
    list({tableOf("slanted", [](auto& s) { s.diagonal = true; }), tableOf("plain")});
    EXPECT_TRUE(sees("slanted") && !sees("plain"));
    EXPECT_EQ(screen().find("gamesetting")->text, "D 02:00 3X3 1/3");
    list({});
    EXPECT_TRUE(sees("There are no free games") && !sees("3X3"));
    EXPECT_FALSE(sees("only friends")) << "a guest has no such button to tap";
}

TEST_F(Lobby, RowsKeepTheirPlacesAndTheFilterKeepsFriends) {
    enterLobby();
    // A table's only player has the table's name as id, so table b is a friend's and the others
    // are not.
    net().localplayer.friendslistindex = {"b"};
    list({tableOf("a"), tableOf("b")});
    const auto second = MenuOnline::Instance->listitem.at(1);
    list({tableOf("c"), tableOf("b")});
    // Table a is gone, so the row of b moves up to index 0. It is still the same row, and the new
    // table c does not push in front of it, though the server names c first.
    EXPECT_EQ(MenuOnline::Instance->listitem.at(0), second);

    tap("OnlyFriend");
    list({tableOf("c"), tableOf("b")});
    EXPECT_EQ(MenuOnline::Instance->listitem.size(), 1u);
    list({});
    EXPECT_TRUE(sees("[only friends] button")) << "the account's player is shown the button to tap";
}

TEST_F(Lobby, AGuestSeesAndMakesPublicTablesWhateverTheStoredFilterSays) {
    enterLobby();
    // The account has no friend at table a, so the filter empties the list. The same table must
    // come back after the change to a guest.
    tap("OnlyFriend");
    list({tableOf("a")});
    EXPECT_TRUE(MenuOnline::Instance->listitem.empty());

    tap("button_menuaccount");
    tap("Log out");
    answer("/login.php", toJson(DataConnectLogin{"101", {.netindex = "$1", .playername = "Guest"}}));
    list({tableOf("a")});
    EXPECT_EQ(MenuOnline::Instance->listitem.size(), 1u);
    EXPECT_FALSE(screen().find("OnlyFriend"));
    tap("MakeGame");
    tap("ButtonStartGame");
    // The stored filter is still on at this point, but must not reach the settings of a guest's
    // new table.
    EXPECT_FALSE(fromJson<GameSettings>(*http.last("/make.php").field("info"))->onlyfriends);

    // Kept for the next login with an account.
    restart();
    enterLobby();
    list({tableOf("a")});
    EXPECT_TRUE(MenuOnline::Instance->listitem.empty());
}

TEST_F(Lobby, AJoinThatFailsForGoodEndsTheWaitWithAMessage) {
    enterLobby();
    list({tableOf("a")});
    tap("a");
    // Failures that come at once fit five or six attempts into half the seat time-out.
    const double began = scene().time();
    // Stops at the message, so the time measured below is the time the player waits for it.
    for (int attempt = 0; attempt < 6 && !sees("Something went wrong"); ++attempt)
        fail("/join.php");
    // One second of slack allows for the step in which the limit is passed.
    EXPECT_LT(scene().time() - began, NetControllerTransfer::defaultPatience / 2 + 1);
    EXPECT_TRUE(sees("Something went wrong"));
    // Neither kind of polling may go on behind the message.
    EXPECT_FALSE(net().isRepeatTikList() || net().isRepeatTikOnLobby());
}

TEST_F(Lobby, AFailureOfTheServerBesideTheGameSaysItsCauseAndNotTheNetwork) {
    const std::pair<LocalServerTrouble, const char*> cases[]{
        {LocalServerTrouble::notInstalled, "none is installed beside the game"},
        {LocalServerTrouble::dataInUse, "another server, started by hand, is using its data folder"},
        {LocalServerTrouble::notStarted, "did not start"},
    };
    // The trouble is set before the lobby is entered, and the message is closed each time so that
    // the next case does not find the text of the last one.
    for (const auto& [trouble, cause] : cases) {
        setLocalServerTrouble(trouble);
        enterLobby();
        list({tableOf("a")});
        tap("a");
        for (int attempt = 0; attempt < 6 && !sees("beside the game"); ++attempt)
            fail("/join.php");
        EXPECT_TRUE(sees(cause));
        EXPECT_FALSE(sees("WiFi"));
        tap("OK");
    }
    // The trouble is kept outside the fixture, so it would otherwise carry over into later tests.
    setLocalServerTrouble(LocalServerTrouble::none);
}

TEST_F(Lobby, StatusTextsEndWhereTheyShould) {
    const std::pair<std::string, std::string> cases[] = {
        {"701", "The game is busy"}, {"1000", "version is not supported"}, {"1002", "Something went wrong"}};
    enterLobby();
    for (const auto& [status, text] : cases) {
        net().NetActionToReceive(status);
        wait(0.5);
        EXPECT_TRUE(sees(text)) << status;
        // Only a busy game leaves the player in the lobby with the list still being refreshed.
        EXPECT_EQ(net().isRepeatTikList(), status == "701");
    }
    EXPECT_TRUE(http.last("/loginclose.php").forgotten);
}

TEST_F(Lobby, TheAccountIsStoredEncryptedAndNeverLogged) {
    // Starts from an account stored as readable JSON. The first restart alone must replace it with
    // an encrypted one, before any login.
    preferences().setString("accauntaccess", R"({"regtoken":"old-token","login":"a@b.c","password":"hunter2"})");
    restart();
    EXPECT_THAT(preferences().getString("accauntaccess"), Not(testing::ContainsRegex("hunter2|old-token")));
    enterLobby();
    // The second restart shows that the encrypted account can be read back: the password is sent
    // again, now with the token from the login in between instead of the stored one.
    restart();
    enterLobby();
    EXPECT_EQ(http.last("/login.php").field("password"), "hunter2");
    EXPECT_EQ(http.last("/login.php").field("regtoken"), "my-token");
    // The pattern is cut down to the common end of both tokens, so it catches the old and the new
    // one.
    EXPECT_THAT(log + preferences().getString("accauntaccess"), Not(testing::ContainsRegex("hunter2|-token")));

    tap("button_menuaccount");
    tap("Log out");
    // Logging out leaves a record with blank fields, in readable form since it holds nothing to
    // hide.
    EXPECT_EQ(preferences().getString("accauntaccess"), R"({"regtoken":"","login":"","password":""})");
    EXPECT_EQ(http.last("/login.php").field("password"), "");
}

TEST_F(Lobby, ALoginFromAnEarlierVersionMovesOutOfTheConfiguration) {
    // Credentials found in the configuration still serve for the login, but the password must then
    // be gone from the stored configuration.
    configuration().login = "a@b.c";
    configuration().password = "hunter2";
    enterLobby();
    EXPECT_EQ(http.last("/login.php").field("password"), "hunter2");
    EXPECT_THAT(preferences().getString("configsystem"), Not(HasSubstr("hunter2")));
}

TEST_F(Lobby, FiveRefusedLoginsLockTheButtonsForFifteenSeconds) {
    enterLobby("101");
    tap("button_menuaccount");
    tap("InputLogin");
    type("a@b.c");
    // The address stays in its field, so only the password is entered for each attempt.
    for (int attempt = 0; attempt < 5; ++attempt) {
        logIn("wrong");
        answer("/login.php", toJson(DataConnectLogin{"101", me}));
        tap("OK");
    }
    // The two waits make 14.5 seconds; the rest of the fifteen passes in the steps before them.
    // The countdown therefore shows its last second here, and the buttons are free after the next
    // wait.
    wait(13);
    EXPECT_FALSE(screen().find("Button_login")->enabled);
    EXPECT_TRUE(sees("Resend via...1"));
    wait(1.5);
    EXPECT_TRUE(screen().find("Button_login")->enabled);
    // A refused login must not be stored as the account.
    EXPECT_EQ(preferences().getString("accauntaccess"), "");
}

TEST_F(Lobby, AMailThatTheServerKeptIsFoundWhereItSays) {
    enterLobby("101");
    // The text in the reply decides the message: a folder is shown to the player as the place of
    // the mail, otherwise the spam folder is suggested.
    for (const auto& [outbox, told] : {std::pair{"/srv/game/outbox", "kept as a file in the folder\n/srv/game/outbox"},
                                       {"", "check your spam folder"}}) {
        net().ActionTryRegistration();
        answer("/accountregistration.php", toJson(DataConnect{"104", outbox}));
        EXPECT_TRUE(sees(told)) << told;
        tap("OK");
    }
}

TEST(LoginChecks, AddressesAndGuestNames) {
    // Capitals pass before the at sign but not after it, and a@bcd is just long enough where a@bc
    // is not.
    const std::pair<std::string, bool> addresses[] = {{"Ann@mail.org", true},
                                                      {"ann@Mail.org", false},
                                                      {"a@bcd", true},
                                                      {"a@bc", false},
                                                      {std::string(5000, 'a'), false}};
    for (const auto& [address, passes] : addresses)
        EXPECT_EQ(MenuOnlineLogin::CheckEmail(address), passes) << address;
    // Hyphen, blanks and brackets are dropped, and the rest is cut to 14 letters and digits: 6
    // Cyrillic letters, X1, 2026 and Pr. A Cyrillic letter counts as one, although it takes two
    // bytes in UTF-8.
    EXPECT_EQ(MenuOnlineLogin::CheckOnlyAlphaNumericString("Тел-фон X1 (2026) Pro Max"), "ТелфонX12026Pr");
}

TEST_F(Lobby, TablesOnEverySizeLeaveTheSelectorTwoLinesAndTheListTheScreen) {
    enterLobby();
    std::vector<NetTable::NetData> tables;
    const auto sized = [&](const std::string& name, int side, bool diagonal) {
        tables.push_back(tableOf(name, [&](GameSettings& s) {
            s.fieldsize = {side, side};
            // The first word has to be as long as the board is wide, or the table would not be
            // listed.
            s.firstword = std::string(side, 'A');
            s.diagonal = diagonal;
        }));
    };
    for (int side = 2; side <= 9; ++side)
        for (const bool diagonal : {false, true})
            sized(fmt::format("{}{}", side, diagonal), side, diagonal);
    // The size 5X5 ends up with four tables and every other size with one, so there is a size with
    // enough rows for the count below.
    for (int more = 0; more < 3; ++more)
        sized(fmt::format("more{}", more), 5, false);
    list(tables);
    wait(0.5);
    const Screen shown = screen();
    ASSERT_TRUE(shown.find("6X6") && shown.find("D6X6"));
    // Equal tops mean one line for all straight boards and one for all diagonal boards.
    EXPECT_EQ(shown.find("2X2")->rect[1], shown.find("6X6")->rect[1]);
    EXPECT_EQ(shown.find("D2X2")->rect[1], shown.find("D6X6")->rect[1]);
    EXPECT_FALSE(shown.find("9X9")) << "the line scrolls sideways to it";
    // The list begins below the diagonal line, so only names further down than its lower edge are
    // counted.
    const int rowsEnd = shown.find("D2X2")->rect[1] + shown.find("D2X2")->rect[3];
    int tablesInSight = 0;
    for (const ScreenItem& item : shown.items)
        tablesInSight += item.name == "playersnames" && item.rect[1] > rowsEnd;
    EXPECT_GE(tablesInSight, 3);

    // Leaving the lobby and entering it again builds the selector anew, with the diagonal line
    // scrolled to the chosen size.
    tap("D9X9");
    tap("Button_back");
    enterLobby();
    list(tables);
    wait(0.5);
    EXPECT_TRUE(screen().find("D9X9")) << "the chosen size comes back into view";
    EXPECT_TRUE(screen().find("2X2")) << "the other line is left as it was";
}

} // namespace
} // namespace lt
