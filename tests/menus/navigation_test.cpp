/*
 * Walks through the menus as a player does and checks where the back key leads, what the slots
 * keep, how a result still to come is dropped, and how options, word information and legal texts
 * appear. Most steps are taps on named controls through the Menus helpers; the outcome is read
 * from the screen, from storage or from the game's own objects. What is still there after restart
 * must have been stored.
 */
#include "board/field/field.h"
#include "engine/graphics/draw_list.h"
#include "flow/actions/action_gui_button.h"
#include "menus/info/panel_word_info.h"
#include "menus/menu_slot_save.h"
#include "menus/menus_fixture.h"

namespace lt {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// Ends a game of two: its first player skips twice in a row.
void skipToTheEnd() {
    // The turns go to the first player, the second and the first again, whose second skip ends the
    // game.
    for (int turn = 0; turn < 3; ++turn)
        ActionGUIButton::Build()->SkipTurn();
}

TEST_F(Menus, TheBackKeyLeadsHomeFromEveryScreenAndThenTheLoopSleeps) {
    const std::vector<std::vector<std::string>> ways{{"Button_config", "Button_changelang"},
                                                     {"Button_single", "slot9", "SelectTimer"},
                                                     {"Button_localscoresingle"},
                                                     {"Button_localscorefriends"},
                                                     {"Button_fortuna"},
                                                     {"Button_shop", "button_PP"}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.front());
        for (const std::string& control : way)
            tap(control);
        // Each control opened one level, so as many presses of the back key as there were taps
        // must lead home.
        for (size_t step = 0; step < way.size(); ++step)
            back();
        ASSERT_TRUE(sees("With friends")) << screen().describe();
        EXPECT_TRUE(screen().find("Button_friend")->enabled);
    }
    wait(3);
    // Zero would mean that another frame is due at once, so something on the menu would still be
    // moving.
    EXPECT_NE(scene().secondsUntilNextFrame(), 0.0);
}

TEST_F(Menus, ASlotSummarizesItsGameWithNamesAsTyped) {
    configuration().playersname[0] = "<b>Ann</u>";
    choose("Button_friend", "slot1");
    // Three letters give the field of 3 by 3, and the word is shown in capitals.
    enter("InputFieldFirstWord", "cat");
    tap("ToggleDiagonal");
    tap("ButtonStartGame");
    restart();
    tap("Button_friend");
    EXPECT_EQ(textOf("slot1"),
              "CONTINUE+\nCompleted: 0%\nField: 3x3\nTimer: 02:00\nWord: CAT\nDiagonal: Yes\n"
              "Players: 2 (<b>Ann</u>, Player2)\nStarted:\n2026/03/14 12:00:00\nLast turn:\n2026/03/14 12:00:00");
    EXPECT_THAT(textOf("slot0"), StartsWith("Select this slot"));
    back();
    // Each kind of game has its own slots, so the game with friends does not appear here.
    tap("Button_single");
    EXPECT_FALSE(sees("CONTINUE"));
}

TEST_F(Menus, ListingTheSlotsLeavesTheRunningGameAndItsSlotAlone) {
    startGame("Button_friend", 7);
    restart();
    // Slot 7 now holds another saved game, which the listing has to read for its summary without
    // putting it in place of the running one.
    startGame("Button_friend", 2);
    const Game running = core().game;
    hub().menuSlotSave->SetSlots();
    EXPECT_EQ(core().game, running);
    EXPECT_EQ(core().saveController.SlotSelected, 2);
}

TEST_F(Menus, ASavedGameIsReplacedOnlyByStartingAnother) {
    startGame();
    const std::string word = core().game.gameSettings.firstword;
    restart();
    tap("Button_friend");
    // Choosing a new game only opens its settings. Going back from there must leave the saved game
    // in the slot, with the same first word.
    choose("slot0", "New game");
    back();
    choose("slot0", "Continue");
    EXPECT_EQ(core().game.gameSettings.firstword, word);
}

TEST_F(Menus, PlayingAgainKeepsTheSlotAndDropsThePendingResult) {
    startGame("Button_friend", 3);
    skipToTheEnd();
    // A finished game is no longer stored, so its slot's key is gone; the new game must bring the
    // same key back.
    EXPECT_FALSE(preferences().has("savestates_3_friends_1"));
    wait(0.4);
    // Leaves while the result is still on its way. The five seconds afterwards are time enough for
    // it to open if it had not been dropped.
    tap("button_menu");
    choose("button_playagain", "ButtonStartGame");
    wait(5);
    EXPECT_FALSE(sees("Game score"));
    // Only the starting word, so none of the three skips came along.
    EXPECT_EQ(core().game.composedWordlist.size(), 1u);
    EXPECT_TRUE(preferences().has("savestates_3_friends_1"));
}

TEST_F(Menus, LeavingBeforeTheResultOpensCancelsIt) {
    startGame();
    skipToTheEnd();
    wait(0.4);
    tap("button_menu");
    choose("Button_exittomainmenu", "Yes");
    wait(5);
    EXPECT_TRUE(sees("With friends"));
    EXPECT_FALSE(sees("Game score"));
    // Leaving clears the game in memory back to an empty one.
    EXPECT_EQ(core().game, Game{});
}

TEST_F(Menus, OnceTheMainMenuHasReplacedAGameAFrameLetsGoOfWhatItDoesNotDraw) {
    startGame();
    DrawList list;
    scene().draw(list);
    // Counted after the game has been drawn once, so that the difference belongs to the main menu
    // alone.
    const size_t releases = list.spareReleases;
    tap("button_menu");
    choose("Button_exittomainmenu", "Yes");
    wait(1);
    EXPECT_TRUE(scene().needsDrawing());
    scene().draw(list);
    // Exactly one release, in the first frame drawn after the change.
    EXPECT_EQ(list.spareReleases, releases + 1);
}

TEST_F(Menus, TheGameMenusOptionsReachTheBoard) {
    startGame();
    const Field& field = *Field::Build();
    tap("button_menu");
    for (const char* option : {"ToggleTypeInsert", "ToggleBgField", "ToggleLines"})
        tap(option);
    // The list counts from 1 and the stored value from 0, so choosing 2 stores 1. Games with and
    // without diagonals keep separate values, and this one has none.
    choose("SelectMarker", "2");
    EXPECT_FALSE(field.MarkEmptyLayer->activeSelf());
    EXPECT_FALSE(field.BackGroundField->isActiveAndEnabled());
    EXPECT_TRUE(field.listLines.empty());
    EXPECT_EQ(std::pair(storedConfig().selectmarkernodiagonal, storedConfig().selectmarkerdiagonal), std::pair(1, 0));

    restart();
    choose("Button_friend", "slot1");
    // A diagonal game still shows marker 1 after the restart, because the earlier choice went to
    // the other value. The hidden background applies to both.
    choose("ToggleDiagonal", "ButtonStartGame");
    EXPECT_FALSE(Field::Build()->BackGroundField->isActiveAndEnabled());
    tap("button_menu");
    EXPECT_EQ(textOf("SelectMarker"), "1");
    choose("SelectMarker", "2");
    EXPECT_EQ(storedConfig().selectmarkerdiagonal, 1);
}

TEST_F(Menus, WordInformationNamesWhoPlayedAndShowsTagsAsTyped) {
    configuration().playersname[1] = "<u>Bo";
    core().wordController.AddWord("QQQ", "a <b>made-up</b> word");
    startGame();
    // A player's word names its player, the index -1 stands for the starting word, and a skip has
    // no word to show. The tags in the name and the description must come out as typed.
    const std::pair<ComposedWord, const char*> cases[]{
        {{.PlayerIndex = 1, .word = "QQQ"}, "<u>Bo\n\nQQQ(3)\n\na <b>made-up</b> word"},
        {{.PlayerIndex = -1, .word = "ZZ"}, "This is the initial word\n\nZZ(2)"},
        {{.PlayerIndex = 0, .composetype = ComposeWordType::skip}, "Player1\n\nSkipping a turn"},
    };
    for (const auto& [entry, text] : cases) {
        PanelWordInfo::Build()->ShowWordInfo(entry);
        wait(0.5);
        EXPECT_EQ(textOf("title"), text);
        tap("OK");
    }
}

TEST_F(Menus, ALegalTextHoldsBothLanguagesUnderATitleThatItDoesNotRepeat) {
    choose("Button_shop", "button_EULA");
    EXPECT_EQ(textOf("title"), "Licence agreement");
    // The English title stands above the text and is not repeated in it, while the Russian part
    // keeps its own as a line inside. No markup may be left over.
    EXPECT_THAT(textOf("Text"), AllOf(Not(HasSubstr("Licence agreement")), HasSubstr("\nЛицензионное соглашение\n"),
                                      Not(HasSubstr("<"))));
    // Returns to the shop, where the button for the next text is.
    back();
    tap("button_PP");
    EXPECT_EQ(textOf("title"), "Privacy policy");
    EXPECT_THAT(textOf("Text"), AllOf(StartsWith("On your device"), HasSubstr("Политика"), Not(HasSubstr("<")),
                                      Not(HasSubstr("{contact}"))))
        << "without an operator's contact, its block is left out";
}

} // namespace
} // namespace lt
