/*
 * Checks what the board shows: frame and grid lines, path markers, the replaying hand and the word
 * label. Each test starts a board through BoardFixture, changes the shared configuration or the
 * field directly, lets time pass and then measures nodes in world coordinates. Time has to pass in
 * between because markers, lines and replays are animated. Positions are compared with a small
 * tolerance.
 */
#include "board/board_fixture.h"
#include "board/feedback/hand_of_fate.h"
#include "engine/graphics/draw_list.h"

namespace lt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Display : public BoardFixture {
protected:
    static HandOfFate& hand() { return *field().handOfFate; }
    // Lets animations run out, draws a few frames and then asks the scene when it needs the next
    // one. Zero means at once, so anything still moving makes this false.
    bool fallsAsleep() {
        wait(10);
        DrawList list;
        for (int i = 0; i < 3; ++i) {
            frame();
            scene().draw(list);
        }
        return scene().secondsUntilNextFrame() != 0.0;
    }

    // TAPER lies in cells 10 to 14, so this path reads it backwards from R to A. The inserted P
    // has index 2 in the word, which is cell 12.
    const ComposedWord repa{.word = "REPA", .composed = {14, 13, 12, 11}, .insertLetter = {"P", 2}};
};

TEST_F(Display, TheFrameWrapsTheCellsWhateverRoomItIsGiven) {
    start({.word = "CAT"});
    // Both rooms are 310 on their short side, once in width and once in height. Three cells of 100
    // and a margin of 5 at each end fill it exactly.
    for (const Vec2 room : {Vec2{310, 900}, Vec2{900, 310}}) {
        field().FieldLayer->setSize(room);
        field().Rescale();
        const Rect frame = field().FieldLayer->worldRect();
        EXPECT_NEAR((frame.size() - Vec2{310, 310}).length(), 0, 0.01);
        // Cell 6 starts the bottom row of the 3 by 3 board, so its lower left corner lies one
        // margin inside the frame's.
        EXPECT_NEAR((at(6, {-0.5f, -0.5f}) - frame.min - Vec2{5, 5}).length(), 0, 0.01);
    }
    wait(1.5);
    // Three cells a side have two inner lines in each direction.
    ASSERT_EQ(field().listLines.size(), 4u);
    EXPECT_NEAR(field().listLines.front()->worldRect().center().x, at(0, {0.5f, 0}).x, 0.01);
    EXPECT_NEAR(field().listLines.back()->worldRect().center().y, at(0, {0, -0.5f}).y, 0.01);

    configuration().drawline = false;
    field().UpdateLine();
    frame();
    EXPECT_THAT(field().LineLayer->children(), IsEmpty());
}

TEST_F(Display, EveryStyleMarksAPathLetsTheLoopSleepAndLeavesNothingBehind) {
    for (const bool diagonal : {false, true}) {
        start({.diagonal = diagonal});
        ASSERT_EQ(field().currentmarkerslist.size(), 4u);
        field().ClearAllMark();
        wait(1);
        // The baseline is counted after the marks are cleared, so every style must return to this
        // same number of nodes.
        const size_t nodesAtRest = field().node().subtree().size();
        for (int style = 0; style < 4; ++style) {
            SCOPED_TRACE(style);
            // Both settings get the style, so the loop needs no case for the kind of board.
            configuration().selectmarkerdiagonal = configuration().selectmarkernodiagonal = style;
            trace({10, 11, 12, 7});
            // Four cells make three steps, with one arrow each.
            EXPECT_EQ(field().arrowlist.size(), 3u);
            EXPECT_TRUE(fallsAsleep());
            key(Key::back);
            wait(1);
            EXPECT_EQ(field().node().subtree().size(), nodesAtRest);
            EXPECT_TRUE(field().celllist[10]->label->enabled());
        }
    }
}

TEST_F(Display, TheTrailReachesFromCellToCellAlsoDiagonally) {
    configuration().smoothturncell = false;
    start({.diagonal = true});
    holdThrough({11, 7});
    const Frame piece = field().GetmarCellList.back()->PatchImage->node().frame();
    const float capRadius = piece.rect.height() / 2;
    EXPECT_NEAR((piece.toWorld.apply({piece.rect.min.x, 0}) - at(11)).length(), 0, 0.01);
    // The trail's far end reaches past the centre of the last cell by its round cap, half the
    // piece's height, while the near end starts right at a centre.
    EXPECT_NEAR((piece.toWorld.apply({piece.rect.max.x - capRadius, 0}) - at(7)).length(), 0, 0.01);
}

TEST_F(Display, AStoredStyleThatTheBoardDoesNotOfferReadsAsTheFirst) {
    // With style 0 kept for diagonal boards, style 1 is the first that this board offers. Both a
    // negative number and one past the end must fall back to it.
    field().pref_Mark[0]->typeTurn = Marker::TypeTurn::diagoal;
    field().pref_Mark[1]->typeTurn = Marker::TypeTurn::nondiagonal;
    start();
    for (const int stored : {-1, 3}) {
        configuration().selectmarkernodiagonal = stored;
        EXPECT_EQ(field().pref_Mark[1], &field().GetCurrentMarker());
    }
}

TEST_F(Display, AReplayMarksEveryCellOnceAndEndsAtAnyFrameRate) {
    start();
    hand().normspeed = 0.01f; // several cells a frame at the lowest rate
    for (const double frameLength : {0.001, 0.007, 0.017, 1.0}) {
        field().ShowFieldTurn(repa);
        // The limit of 100 frames makes a replay that never ends fail below instead of hanging the
        // test.
        for (int frames = 0; frames < 100 && hand().enabled(); ++frames)
            scene().step(frameLength);
        EXPECT_FALSE(hand().Hand);
        EXPECT_EQ(markedCells(), repa.composed);
        EXPECT_EQ(field().Insertcell->indexcell, 12);
    }
    // A skipped turn has no cells, so no hand may appear.
    field().ShowFieldTurn({.composetype = ComposeWordType::skip, .word = "", .composed = {}, .insertLetter = {}});
    EXPECT_FALSE(hand().Hand);
}

TEST_F(Display, TheTutorialsReplayRepeatsWithoutMarkingUntilATouch) {
    start();
    CoreController::CoreBuild().chosenSettings.gametype = GameType::tutorial;
    field().ShowFieldTurn(repa);
    wait(5);
    EXPECT_TRUE(hand().Hand);
    // The hand is still there after several seconds, yet each cell is marked once, not once per
    // round.
    EXPECT_EQ(markedCells(), repa.composed);
    press(at(0));
    EXPECT_FALSE(hand().Hand);
}

TEST_F(Display, TheLabelColoursByLetterAndTakesNoTagsFromTheWord) {
    start();
    WordMaker& label = *field().wordMaker;
    label.setLabel({.word = "ВОЛК", .composed = {}, .insertLetter = {"Л", 2}});
    // The index 2 counts letters: Л is the third letter but starts at byte 4.
    EXPECT_EQ(labelText(), "ВО<color=#ff0000>Л</color>К");
    EXPECT_EQ(label.lettercounter->text(), "4");
    label.setLabel({.word = "<b>A", .composed = {}, .insertLetter = {"A", 3}});
    EXPECT_EQ(label.text->plainText(), "<b>A");
}

TEST_F(Display, ATapOnTheLabelReplaysTheWordLastShown) {
    start();
    field().ClearAllMark();
    // This changes only the label. The word last shown on the field is still TAPER, so the tap
    // replays cells 10 to 14 and not repa.
    field().wordMaker->setLabel(repa);
    wait(0.5);
    tap(*field().wordMaker->Marker);
    wait(1);
    EXPECT_THAT(markedCells(), ElementsAre(10, 11, 12, 13, 14));
}

} // namespace
} // namespace lt
