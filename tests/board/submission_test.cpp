/*
 * Plays strokes and letter taps on a board and checks what becomes of the move: accepted, refused
 * with a message, offered for the dictionary or dropped. A stroke that takes in an empty cell
 * opens the keyboard, and the letter chosen there completes the word, unless the cell was given
 * its letter beforehand. The outcome is read from `accepted`, while expectNoMove() checks that a
 * dropped move left nothing behind. On the default board TAPER fills cells 10 to 14 in rows of
 * five, so 7 lies above 12 and 17 below it.
 */
#include "board/board_fixture.h"
#include "flow/history/gui_composed_word_list.h"

namespace lt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Submission : public BoardFixture {
protected:
    // The trace has to come first, because its end opens the keyboard whose key is tapped.
    void play(const std::vector<int>& cells, const std::string& letter) {
        trace(cells);
        tap(keyOf(letter));
    }
    // Comparing the labels with the letters of the game's own words catches a pending letter that
    // was left on the board.
    void expectNoMove() {
        EXPECT_THAT(accepted, IsEmpty());
        EXPECT_FALSE(field().fieldTurn.insertcell);
        EXPECT_EQ(field().cellLabels(), boardLetters(game()));
        EXPECT_FALSE(keyboard().isOpen());
    }

    // The 3 is a position in `composed`, not a cell: composed[3] is 7, where the E goes.
    const ComposedWord tape{.word = "TAPE", .composed = {10, 11, 12, 7}, .insertLetter = {"E", 3}};
};

TEST_F(Submission, TheLetterMayComeAfterTheTrace) {
    start();
    trace({10, 11, 12, 7});
    press(keyOf("B").node().worldPosition());
    EXPECT_EQ(labelText(), "TAP<color=#ff0000>B</color>");
    // The finger slides on from B without lifting, so the key under it at the release counts, not
    // the one first pressed.
    for (const char* letter : {"C", "D", "E"})
        move(keyOf(letter).node().worldPosition());
    release();
    EXPECT_THAT(accepted, ElementsAre(tape));
}

TEST_F(Submission, TheLetterMayComeFirstAndBeChanged) {
    start();
    // A stroke over one empty cell stores its letter without making a word. The second letter
    // replaces the first, and the later trace then needs no keyboard.
    play({7}, "X");
    play({7}, "E");
    EXPECT_EQ(letterIn(7), "E");
    EXPECT_THAT(path(), IsEmpty());
    trace({10, 11, 12, 7});
    EXPECT_THAT(accepted, ElementsAre(tape));
}

TEST_F(Submission, TheOpenKeyboardKeepsTheBoardStillUntilItIsClosed) {
    start();
    trace({10, 11, 12, 7});
    trace({5, 6});
    EXPECT_THAT(path(), ElementsAre(10, 11, 12, 7));
    key(Key::back);
    expectNoMove();
}

TEST_F(Submission, APlayedWordIsRefusedAndShown) {
    start();
    // With T in cell 6, above 11, these cells spell TAPER by another way. The marks afterwards
    // show where the word already lies, not what was traced.
    play({6, 11, 12, 13, 14}, "T");
    EXPECT_TRUE(sees("This is the initial word"));
    wait(1);
    EXPECT_THAT(markedCells(), ElementsAre(10, 11, 12, 13, 14));
    expectNoMove();

    game().composedWordlist.push_back(
        {.index = 1, .PlayerIndex = 1, .word = "TAPE", .composed = tape.composed, .insertLetter = {"E", 3}});
    field().PrepareField();
    // TAPE now lies on the board through 7. Spelling it through 17 is refused as well, since the
    // word is compared and not its cells.
    play({10, 11, 12, 17}, "E");
    EXPECT_TRUE(sees("This word was"));
    expectNoMove();
}

TEST_F(Submission, AnUnknownWordIsOnlyRefusedWithoutTheUsersDictionary) {
    configuration().userdict = false;
    start();
    play({10, 11, 12, 7}, "Q");
    EXPECT_TRUE(sees("There is no such word in the dictionary"));
    expectNoMove();
}

TEST_F(Submission, AnUnknownWordCountsOnceItIsAddedWithADescription) {
    start();
    play({10, 11, 12, 7}, "Q");
    tap("Cancel");
    expectNoMove();

    play({10, 11, 12, 7}, "Q");
    EXPECT_FALSE(screen().find("Add")->enabled);
    tap("If you want to add");
    // Add is disabled until there is a description. The outer blanks are trimmed before it is
    // stored, and the apostrophe has to survive.
    type(" a tap's echo ");
    tap("Add");
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0].word, "TAPQ");
    EXPECT_EQ(CoreController::CoreBuild().wordController.getDictWord("TAPQ"), "a tap's echo");
}

TEST_F(Submission, OnlineAnUnknownWordIsSentForCheckingAndDoesNotCount) {
    configuration().userdict = false;
    start();
    // An online game offers the addition even with `userdict` off, but the word goes out in a
    // request and stays out of the main dictionary.
    game().gameSettings.gametype = GameType::online;
    play({10, 11, 12, 7}, "Q");
    tap("If you want to add");
    type("an echo");
    tap("Add");
    EXPECT_EQ(http.last().field("word"), "TAPQ");
    EXPECT_FALSE(CoreController::CoreBuild().wordController.CheckWordInMain("TAPQ"));
    expectNoMove();
}

TEST_F(Submission, ShowingAWordEndsTheMoveAtWhateverStageItIs) {
    start();
    // The stages are a finger still down, an open keyboard and an unknown word just entered. None
    // may react to the move and release that follow ShowWord().
    const std::vector<std::function<void()>> stages{[this] {
                                                        holdThrough({12, 7});
                                                    },
                                                    [this] {
                                                        trace({12, 7});
                                                    },
                                                    [this] {
                                                        play({10, 11, 12, 7}, "Q");
                                                    }};
    for (const auto& reach : stages) {
        reach();
        GUIComposedWordList::Instance->ShowWord(game().composedWordlist.front());
        move(at(17));
        release();
        wait(1);
        EXPECT_THAT(markedCells(), ElementsAre(10, 11, 12, 13, 14));
        EXPECT_FALSE(sees("This word is not in the dictionary"));
        expectNoMove();
    }
}

TEST_F(Submission, NothingIsSubmittedAfterTheTurnHasEnded) {
    start();
    trace({10, 11, 12, 7});
    press(keyOf("E").node().worldPosition());
    // The turn ends between pressing the key and letting it go, so the release must not submit the
    // word.
    field().BlockField();
    release();
    wait(0.5);

    field().PrepareField();
    field().UnBlockField();
    play({10, 11, 12, 7}, "Q");
    field().BlockField();
    wait(0.5);
    EXPECT_FALSE(sees("This word is not in the dictionary"));
    EXPECT_THAT(accepted, IsEmpty());
}

TEST_F(Submission, APendingCellDoesNotFillTheBoard) {
    start({.word = "AT"});
    game().composedWordlist.push_back({.word = "CAT", .composed = {0, 2, 3}, .insertLetter = {"C", 0}});
    field().PrepareField();
    // CAT takes cells 0, 2 and 3 of this 2 by 2 board, so the S labels the last one. It belongs to
    // no played word yet, so the field is not full.
    play({1}, "S");
    ASSERT_EQ(letterIn(1), "S");
    EXPECT_FALSE(field().isFullField());
}

} // namespace
} // namespace lt
