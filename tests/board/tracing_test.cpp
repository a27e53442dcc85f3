/*
 * Draws strokes across the board and checks which cells join the path, which are refused and what
 * the board shows meanwhile. A path may hold one empty cell, and going back over it takes cells
 * off again. The same stroke is repeated with few and many motion events, since the path must not
 * depend on how finely the finger was sampled. Tests that need the path while it grows keep the
 * finger down with holdThrough(), because a path without an empty cell is wiped at the release.
 */
#include "board/board_fixture.h"
#include "board/feedback/direction_indicator.h"
#include "board/touch/action_controller.h"

namespace lt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tracing : public BoardFixture {
protected:
    /// The path of a stroke through `corners` with that many motion events a leg. It must end on an empty cell, so that
    /// the path outlasts the release.
    std::vector<int> traced(const std::vector<Vec2>& corners, int events) {
        // The stroke before left its path standing, so the field is prepared anew and given time
        // to settle.
        field().PrepareField();
        wait(0.5);
        frame([&] {
            // The whole stroke goes into one frame, so the path has to come from the events and
            // not from one position a frame.
            Input& input = scene().input();
            input.press(corners.front());
            // Each leg ends exactly on its corner, as the last step is events / events = 1. With 0
            // events no move is sent, and the release alone brings the finger to the last corner.
            for (size_t leg = 1; leg < corners.size(); ++leg)
                for (int event = 1; event <= events; ++event)
                    input.move(lerp(corners[leg - 1], corners[leg], static_cast<float>(event) / events));
            input.release(corners.back());
        });
        return path();
    }
};

TEST_F(Tracing, FollowsTheFingerAtAnySpeed) {
    start();
    for (const int events : {1, 2, 3, 17, 200}) {
        SCOPED_TRACE(events);
        EXPECT_THAT(traced({at(10), at(14), at(9)}, events), ElementsAre(10, 11, 12, 13, 14, 9));
        // Coming back from 14 to 12 takes 13 and 14 off the path before it turns to 17.
        EXPECT_THAT(traced({at(10), at(14), at(12), at(17)}, events), ElementsAre(10, 11, 12, 17));
    }
    EXPECT_THAT(traced({at(12), at(7)}, 0), ElementsAre(12, 7)) << "the release alone";
    // Cell 7 touches 11 at a corner only. The shift of 0.02 leads the line just through 12, which
    // must join because this board has no diagonal steps.
    EXPECT_THAT(traced({at(11, {0, -0.02f}), at(7, {0, -0.02f})}, 1), ElementsAre(11, 12, 7))
        << "a corner that is barely cut";
}

TEST_F(Tracing, ADiagonalStrokeSlipsBetweenItsNeighbours) {
    start({.diagonal = true});
    for (const int events : {1, 2, 9, 200})
        for (const float stray : {0.f, 0.3f, -0.3f}) {
            SCOPED_TRACE(testing::Message() << events << " events, straying " << stray);
            const Vec2 aside{stray, 0};
            // The leg from 11 to 7 passes between 6 and 12, and a stray of 0.3 to either side must
            // bring in neither.
            EXPECT_THAT(traced({at(10), at(11, aside), at(7, aside)}, events), ElementsAre(10, 11, 7));
            EXPECT_THAT(traced({at(10, {0, stray}), at(13, {0, stray}), at(18)}, events),
                        ElementsAre(10, 11, 12, 13, 18));
        }
}

TEST_F(Tracing, CellsAreHitByTheBoardsOwnShape) {
    start({.diagonal = true});
    // The point lies near a corner of the cell. A diagonal board leaves corners out to make room
    // for slanting strokes, while the plain board counts them as the cell.
    press(at(12, {0.4f, 0.4f}));
    EXPECT_THAT(path(), IsEmpty());
    release();
    start();
    press(at(12, {0.4f, 0.4f}));
    EXPECT_THAT(path(), ElementsAre(12));
}

TEST_F(Tracing, TheDeadZoneFollowsTheBoardAndTheWindow) {
    for (const auto& [word, window] : {std::pair{"AT", Vec2{720, 1280}}, {"CHOCOLATE", {480, 800}}}) {
        start({.word = word});
        scene().resize(window);
        wait(0.5);
        press(at(0));
        // The dead zone is a quarter of the distance between neighbouring cells, so it must be
        // worked out again for another board or window size.
        EXPECT_NEAR(ActionController::Instance->tapController->distoffset, (at(1).x - at(0).x) / 4, 0.01);
        release();
        field().PrepareField();
    }
}

TEST_F(Tracing, OnlyOneEmptyCellIsEnteredAndGoingBackEmptiesIt) {
    start();
    holdThrough({0, 1});
    EXPECT_THAT(path(), IsEmpty()) << "far from every letter";
    release();

    // Cell 6 takes the one empty place, so 7 is refused although the finger stands on it.
    holdThrough({10, 11, 6, 7});
    EXPECT_THAT(path(), ElementsAre(10, 11, 6));
    EXPECT_EQ(labelText(), "TA<color=#ff0000>?</color>");
    EXPECT_FALSE(field().MarkEmptyLayer->activeSelf());

    // Cell 6 is already the end of the path, so this move changes nothing. The next one steps back
    // to 11 and drops 6, leaving one arrow between two cells.
    move(at(6));
    move(at(11));
    EXPECT_THAT(markedCells(), ElementsAre(10, 11));
    EXPECT_EQ(field().arrowlist.size(), 1u);
    EXPECT_EQ(letterIn(6), "");
    EXPECT_FALSE(field().Targetcell);
    EXPECT_TRUE(field().MarkEmptyLayer->activeSelf());

    release();
    EXPECT_THAT(markedCells(), IsEmpty());
    EXPECT_EQ(labelText(), "");
    EXPECT_FALSE(keyboard().isOpen());
}

TEST_F(Tracing, AnotherEmptyCellTakesTheInsertionOver) {
    start();
    tap(at(7));
    tap("E");
    // The E in 7 was set but not played. Entering the empty 16 clears it and puts the placeholder
    // there.
    holdThrough({11, 16});
    EXPECT_EQ(letterIn(7), "");
    EXPECT_EQ(letterIn(16), "?");
}

TEST_F(Tracing, TheCompassShowsTheWaysOnAndTheWayBack) {
    start();
    holdThrough({7, 12, 13});
    const DirectionIndicator& compass = *field().directionIndicator;
    // The finger stands on 13: left leads back to 12 and is coloured, right leads on to the R in
    // 14 and is white.
    EXPECT_NE(compass.left->color(), colors::white);
    EXPECT_EQ(compass.right->color(), colors::white);
    EXPECT_TRUE(compass.right->node().activeSelf());
    EXPECT_FALSE(compass.up->node().activeSelf()) << "a second empty cell";
}

TEST_F(Tracing, TheTwentySixthCellIsRefused) {
    start({.word = "CHOCOLATE"});
    std::vector<int> snake;
    snake.reserve(26);
    // Rows of nine are run through by turns: 0 to 8, then 17 down to 9, then 18 to 25, so that
    // each cell touches the next.
    for (int i = 0; i < 26; ++i)
        snake.push_back(i / 9 == 1 ? 26 - i : i);
    // A word over these cells gives each a letter, so the limit is met before the rule of one
    // empty cell can interfere.
    game().composedWordlist.push_back({.word = std::string(26, 'A'), .composed = snake, .insertLetter = {}});
    field().PrepareField();
    const Image& counter = *field().wordMaker->lettercounter->node().getInParents<Image>();

    holdThrough({snake.begin(), snake.begin() + 24});
    EXPECT_EQ(counter.color(), ColorController::WORDMARKERWhite);
    // The move starts from the 24th cell and passes the 25th, which still joins. The 26th is
    // refused and turns the counter red.
    move(at(snake[25]));
    EXPECT_EQ(path(), std::vector(snake.begin(), snake.begin() + 25));
    EXPECT_EQ(counter.color(), ColorController::SmoothRED);
}

TEST_F(Tracing, ABlockedBoardOnlyLetsItsShownWordBeWiped) {
    start();
    field().BlockField();
    // The five marks are those of TAPER, shown while the board is blocked. The stroke wipes them
    // but starts no path of its own.
    ASSERT_EQ(markedCells().size(), 5u);
    trace({10, 11, 6});
    EXPECT_THAT(markedCells(), IsEmpty());
    EXPECT_FALSE(keyboard().isOpen());
}

} // namespace
} // namespace lt
