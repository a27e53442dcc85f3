/*
 * Drives the new-game screen through its own controls and checks that board side, player count and
 * starting word still agree after a choice. The fixture opens the single-player screen in slot 0,
 * the tests type or choose something, and expectBoard compares the settings the screen would build
 * with the texts it shows and with the dictionary. One test restarts the game to see which choices
 * were stored.
 */
#include "base/unicode.h"
#include "menus/menu_game_settings.h"
#include "menus/menus_fixture.h"

namespace lt {
namespace {

class NewGame : public Menus {
protected:
    NewGame() { choose("Button_single", "slot0"); }

    static GameSettings chosen() { return hub().menuGameSettings->MakeGameSettings(); }

    void expectBoard(int side, int players) {
        EXPECT_EQ(chosen().fieldsize, (Vec2i{side, side}));
        EXPECT_EQ(chosen().countplayers, players);
        EXPECT_EQ(letterCount(chosen().firstword), side);
        EXPECT_TRUE(core().wordController.CheckWordInMain(chosen().firstword));
        EXPECT_EQ(textOf("InputFieldFirstWord"), chosen().firstword);
        EXPECT_EQ(textOf("SelectCounPlayers"), std::to_string(players));
    }
};

TEST_F(NewGame, TheTypedTextSetsTheSizeAndOnlyADictionaryWordStays) {
    // A number is held to the sides 2 to 9, so 10 gives 9 and -3 gives 2. Other text gives its
    // letter count, at least 2: "ёжики" gives 5, though it takes ten bytes.
    const std::pair<const char*, int> cases[]{{"10", 9}, {"1", 2},    {"-3", 2},    {" 7 ", 7}, {"", 2},
                                              {"a", 2},  {"qzqz", 4}, {"ёжики", 5}, {"<b>", 3}, {"garden", 6}};
    for (const auto& [typed, side] : cases) {
        SCOPED_TRACE(typed);
        enter("InputFieldFirstWord", typed);
        expectBoard(side, 2);
    }
    // Relies on "garden" being the last case: a word the dictionary knows stays, in capitals.
    EXPECT_EQ(chosen().firstword, "GARDEN");
    // The input cuts what is typed to the largest size; a longer text names no size at all.
    hub().menuGameSettings->ActionFirstWord("overgardening");
    expectBoard(2, 2);
    enter("InputFieldFirstWord", "garden");
    tap("WordInfo");
    EXPECT_TRUE(sees("GARDEN(6)\n\n" + core().wordController.getDictWord("GARDEN")));
}

TEST_F(NewGame, SizeAndPlayersMoveEachOtherToTheNearestThatSuits) {
    const std::string word = chosen().firstword;
    choose("SelectCounPlayers", "4");
    expectBoard(5, 4);
    // Four players fit the 5x5 board already chosen, so the starting word has no reason to change.
    EXPECT_EQ(chosen().firstword, word);
    choose("SelectCounPlayers", "7");
    expectBoard(7, 7);

    // Ten players are chosen before each size, so the size has to pull the count down: to 6 on
    // 3x3, to 2 on 2x2.
    for (const auto& [size, side, players] : {std::tuple{"3x3", 3, 6}, {"4x4", 4, 6}, {"2x2", 2, 2}}) {
        choose("SelectCounPlayers", "10");
        choose("SelectFieldSize", size);
        expectBoard(side, players);
    }
    // Three players suit both 4x4 and 6x6.
    choose("SelectFieldSize", "5x5");
    choose("SelectCounPlayers", "3");
    // From 5x5 both are one step away, and the tie goes to the smaller.
    expectBoard(4, 3);
}

TEST_F(NewGame, ChoicesAreKeptForEachGameTypeAndBuildTheGame) {
    choose("SelectCounPlayers", "3");
    choose("SelectTimer", "--:--");
    tap("ToggleDiagonal");
    restart();
    choose("Button_friend", "slot0");
    // The friends' game keeps its own choices, so the three players of the single game do not show
    // here.
    expectBoard(5, 2);

    restart();
    startGame("Button_single", 4);
    const GameSettings& played = core().game.gameSettings;
    EXPECT_EQ(std::tuple(played.fieldsize.x, played.countplayers, played.timer, played.diagonal, played.lang),
              std::tuple(4, 3, options::noTimer, true, 1));
    EXPECT_TRUE(preferences().has("savestates_4_single_1"));
}

TEST_F(NewGame, WithoutAWordNothingStartsAndNothingIsSaved) {
    // Set directly, because an empty text typed into the input would be answered with a two-letter
    // word.
    CoreSetSettingsController::CoreBuild().gameSetSettings.firstword = "";
    tap("ButtonStartGame");
    EXPECT_TRUE(sees("I can't find the word"));
    EXPECT_FALSE(preferences().has("savestates_0_single_1"));
}

} // namespace
} // namespace lt
