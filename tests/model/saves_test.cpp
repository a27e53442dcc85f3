/*
 * Saves games into a slot and loads, undoes and erases them, comparing the game in core with
 * copies taken at each save. A slot holds a list of states as JSON texts, oldest first; the newest
 * is the one to continue and the one before it serves the undo. Tests of damage write a slot's
 * text themselves and check what is loaded and what is kept under the second key.
 */
#include "base/json.h"
#include "model/support/fixtures.h"

namespace lt {
namespace {

constexpr const char* key = "savestates_3_friends_1";
constexpr const char* asideKey = "savestates_3_friends_1.damaged";

class Saves : public ModelTest {
protected:
    // Slot number, game type and language make up the key, so these three lines have to agree with
    // the constant above.
    Saves() {
        configuration().systemlanguage = 1;
        core.chosenSettings.gametype = GameType::friends;
        saves.SlotSelected = 3;
    }

    // The copy returned is what a later load or undo must restore.
    Game save() {
        saves.GameStateAddSave(CoreConfigController::limitsaves);
        return core.game;
    }
    Game start(const std::string& word = "TAPER") {
        core.setUpGame(settingsFor(word));
        return save();
    }
    Game playTape() {
        playWord("TAPE", {10, 11, 12, 7}, 3);
        return save();
    }
    // The text still parses, but the turn belongs to seat 7, which the game does not have. It
    // therefore tests the check of the content, not of the JSON.
    static std::string broken(Game game) {
        game.playerturnindex = 7;
        return toJson(game);
    }

    SaveController& saves = core.saveController;
};

TEST_F(Saves, AGameIsContinuedFromItsOwnSlotOnly) {
    start();
    // The clock moves between two saves of one game: the first date must stay and the last one
    // follow.
    TestEnvironment::setNow("2026/03/15 08:00:00");
    const Game played = playTape();
    EXPECT_TRUE(onDisk().has(key));
    EXPECT_EQ(saves.GameTryLoadSlot().begindate, "2026/03/14 12:00:00");
    EXPECT_EQ(saves.GameTryLoadSlot().lastdate, "2026/03/15 08:00:00");

    // An emptied game shows whether a refused load has touched it.
    core.game = {};
    configuration().systemlanguage = 0;
    EXPECT_FALSE(saves.GameTryLoadState());
    configuration().systemlanguage = 1;
    core.chosenSettings.gametype = GameType::single;
    EXPECT_FALSE(saves.GameTryLoadState());
    EXPECT_EQ(core.game, Game{});

    core.chosenSettings.gametype = GameType::friends;
    EXPECT_TRUE(saves.GameTryLoadState());
    EXPECT_EQ(core.game, played);
    saves.GameStateErase();
    EXPECT_FALSE(onDisk().has(key));
}

TEST_F(Saves, UndoGoesBackExactlyOneMove) {
    start();
    EXPECT_FALSE(saves.GameStateCheckBack());
    const Game afterFirstMove = playTape();
    skipTurn();
    save();
    EXPECT_TRUE(saves.GameStateCheckBack());
    // Three states were saved, but one undo uses up the chance: the second GameStateBack leaves
    // the game as it is.
    for (int undo = 0; undo < 2; ++undo) {
        saves.GameStateBack();
        EXPECT_EQ(core.game, afterFirstMove);
        EXPECT_FALSE(saves.GameStateCheckBack());
    }
}

TEST_F(Saves, UndoInAReusedSlotStaysInTheNewGame) {
    // This game fills the slot first. The undo below must stop at the start of the TAPER game and
    // not reach back into this one.
    start("СЛОВО");
    const Game started = start();
    playTape();
    saves.GameStateBack();
    EXPECT_EQ(core.game, started);
}

TEST_F(Saves, OnlineAndTutorialGamesAreNotSaved) {
    for (const GameType type : {GameType::online, GameType::tutorial}) {
        core.chosenSettings.gametype = type;
        start();
        EXPECT_FALSE(preferences().has(saves.gamename()));
    }
    // The loop has left the type at tutorial, so this text lies under the tutorial key, and
    // GameStateErase must not remove it.
    preferences().setString(saves.gamename(), "{}");
    saves.GameStateErase();
    EXPECT_TRUE(preferences().has("savestates_3_tutorial_1"));
}

TEST_F(Saves, ADamagedSlotIsKeptAsideAndNeverLoaded) {
    const Game good = start();
    const auto slotOf = [](std::vector<std::string> states) {
        return toJson(SaveController::Slot{.recordslist = std::move(states)});
    };
    // In order: JSON cut short, a state that is no JSON, an empty state, a state without a game's
    // content, and a sound older state followed by a broken newest one. In the last case the older
    // state is not loaded as a substitute.
    for (const std::string& text : {std::string(R"({"recordslist":["{)"), slotOf({"not json"}), slotOf({""}),
                                    slotOf({"{}"}), slotOf({toJson(good), broken(good)})}) {
        core.game = {};
        preferences().setString(key, text);
        EXPECT_FALSE(saves.GameTryLoadState()) << text;
        EXPECT_EQ(core.game, Game{});
        EXPECT_FALSE(onDisk().has(key));
        EXPECT_EQ(onDisk().getString(asideKey), text);
    }
}

TEST_F(Saves, ADamagedOlderStateCostsOnlyTheUndo) {
    const Game started = start();
    const Game played = playTape();
    const SaveController::Slot slot{.recordslist = {broken(started), toJson(played)}};

    SaveController::SaveSlot(key, slot);
    saves.GameStateBack();
    EXPECT_EQ(core.game, played);

    // Written anew, so that loading meets the damage by itself and not what the undo left behind.
    SaveController::SaveSlot(key, slot);
    core.game = {};
    EXPECT_TRUE(saves.GameTryLoadState());
    EXPECT_EQ(core.game, played);
    EXPECT_FALSE(saves.GameStateCheckBack());
    EXPECT_EQ(onDisk().getString(asideKey), toJson(slot));
}

} // namespace
} // namespace lt
