/*
 * Feeds finger movements to a touch area and compares the phases and positions that it reports,
 * then checks which triangles a mesh draws. The touch tests collect each report through a
 * callback, so order and number count as well as position. Small movements after a press are held
 * back by a dead zone, which decides when and where the first Moved appears.
 */
#include "board/field/canvas_mesh.h"
#include "board/touch/tap_controller.h"
#include "scene_support/test_scene.h"

#include <gmock/gmock.h>

namespace lt {
namespace {

using Phase = TapController::Phase;
using testing::ElementsAre;

class Touch : public testing::Test, public TestScene {
protected:
    Touch() {
        // The strokes are horizontal, so the phase and x are enough to compare.
        touch.onCompletedResultat.add([this](const auto& result) {
            results.push_back({result.action, result.tapposnooffset.x});
        });
    }

    // Leaves the finger down, so that each test chooses how the stroke ends.
    void stroke(const std::vector<float>& xs) {
        press({100, 100});
        for (const float x : xs)
            move({x, 100});
    }

    using Result = std::pair<Phase, float>;
    // TestScene is a base class and so is built before this member, which needs its canvas.
    TapController& touch = canvas().addChild("area").stretch().add<TapController>();
    std::vector<Result> results;
};

TEST_F(Touch, UndoesTheSlideOfASettlingFinger) {
    // The steps to 120 and 140 stay silent as a slide of 40, which is then taken off: 300 - 40 =
    // 260, for the end too.
    stroke({120, 140, 300});
    release();
    EXPECT_THAT(results, ElementsAre(Result{Phase::Began, 100}, Result{Phase::Moved, 260}, Result{Phase::Ended, 260}));
}

TEST_F(Touch, ReportsAFingerThatLeftTheDeadZoneWhereItIs) {
    // Here 250 brings no report of its own, and 300 comes unchanged. Taking off the slide from 100
    // to 250 would have given 150.
    stroke({120, 250, 300});
    EXPECT_THAT(results, ElementsAre(Result{Phase::Began, 100}, Result{Phase::Moved, 300}));
}

TEST_F(Touch, EndsOnceWhenTheApplicationIsLeftAndNotAtAllWhenForgotten) {
    const std::vector<std::pair<std::function<void()>, size_t>> interruptions{
        {[] { scene().paused(true); }, 1}, {[] { scene().focused(false); }, 1}, {[this] { touch.UnTap(); }, 0}};
    for (const auto& [interrupt, endings] : interruptions) {
        stroke({100, 100});
        // Dropping the reports so far leaves the ending alone to be counted. It must carry 100,
        // since the later move to 400 belongs to a stroke that is already over.
        results.clear();
        interrupt();
        move({400, 100});
        release();
        EXPECT_EQ(results, std::vector(endings, Result{Phase::Ended, 100}));
    }
}

TEST(CanvasMesh, DrawsItsPresentTrianglesUnlessTheyNameAMissingVertex) {
    TestScene test;
    auto& mesh = test.canvas().addChild("mesh").add<CanvasMesh>();
    mesh.newVertices = {{0, 0}, {10, 0}, {0, 10}};
    const auto drawnWith = [&](std::vector<int> triangles) {
        mesh.newTriangles = std::move(triangles);
        test.frame();
        DrawList list;
        scene().draw(list);
        return list.indices;
    };
    EXPECT_THAT(drawnWith({0, 2, 1}), ElementsAre(0, 2, 1));
    // With three vertices the highest index is 2, so 3 empties the whole drawing, and the triangle
    // of the call before does not linger.
    EXPECT_THAT(drawnWith({0, 1, 3}), ElementsAre());
}

} // namespace
} // namespace lt
