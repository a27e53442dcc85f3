/*
 * Lays out nodes of known size, lets frames pass or changes the screen, and compares the resulting
 * rectangles with expected ones. Where the painted result matters, `drawnBounds` gathers the
 * extent of all drawn vertices. The shared `box` stands in the screen's lower left corner, so
 * positions inside it are also positions on the screen.
 */
#include "engine/graphics/draw_list.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/layout/grid_layout.h"
#include "engine/layout/stack_layout.h"
#include "scene_support/test_scene.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

class Layouts : public testing::Test, public TestScene {
protected:
    static Rect drawnBounds() {
        DrawList list;
        scene().draw(list);
        // Starts inside out, so that the first vertex sets both corners; with nothing drawn the
        // width stays negative.
        Rect bounds{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (const auto& [position, color, uv] : list.vertices)
            bounds = {{std::min(bounds.min.x, position.x), std::min(bounds.min.y, position.y)},
                      {std::max(bounds.max.x, position.x), std::max(bounds.max.y, position.y)}};
        return bounds;
    }

    Node& box = canvas().addChild("box").pin(anchor::bottomLeft, {}, {400, 300});
};

TEST_F(Layouts, AWideWindowGetsACentredColumn) {
    const Node& column = canvas().addChild("column").stretch().setMaxWidth(720);
    scene().resize({1280, 640});
    // At half scale, 640 of 1280, the column's 720 units are 360 pixels, and (1280 - 360) / 2 =
    // 460 is left on each side.
    EXPECT_EQ(column.worldRect(), (Rect{{460, 0}, {820, 640}}));
    scene().resize({360, 800});
    EXPECT_EQ(column.size(), (Vec2{720, 1600}));
}

TEST_F(Layouts, ReparentingInPlaceKeepsThePictureAsItIs) {
    Node& node = box.addChild("node").stretch({10, 20, 30, 40});
    const Rect before = node.worldRect();
    node.setParentInPlace(canvas().addChild("other").setSizeDelta({50, 50}).setScale({2, 2}).setRotation(30));
    EXPECT_LT((node.worldRect().min - before.min).length(), 0.01f);
    EXPECT_LT((node.worldRect().max - before.max).length(), 0.01f);
}

TEST_F(Layouts, StacksShareTheRoomAndFitWrappedText) {
    auto& stack = box.add<VerticalLayout>();
    stack.padding = Insets::all(10);
    stack.fitHeight = true;
    Node& row = box.addChild("row");
    row.add<HorizontalLayout>().spacing = 20;
    const Node& fixed = row.addChild("fixed").setSizeDelta({100, 10});
    row.addChild("hidden").setSizeDelta({500, 500}).setActive(false);
    auto& label = row.addChild("label").add<Label>("Several words that will need more than one line");
    label.node().add<LayoutItem>(LayoutItem::Rules{.grow = 1});
    wait(0.1);

    // The padding leaves 380 of 400; the label gets the 260 that the fixed node's 100 and a gap of
    // 20 leave, and starts at 10 + 100 + 20 = 130. The hidden node takes neither room nor a gap.
    EXPECT_EQ(fixed.worldRect().min.x, 10);
    EXPECT_EQ(label.node().worldRect().min.x, 130);
    EXPECT_EQ(label.node().size().x, 260);
    EXPECT_GT(label.node().size().y, 2 * label.preferredHeight(10000));
    EXPECT_EQ(box.size().y, label.node().size().y + 20);
    EXPECT_EQ(scene().secondsUntilNextFrame(), std::nullopt);
}

TEST_F(Layouts, AGridWrapsItsCells) {
    auto& grid = box.add<GridLayout>();
    grid.spacing = {20, 20};
    grid.fitHeight = true;
    for (int i = 0; i < 7; ++i)
        box.addChild("cell");
    wait(0.1);
    // Three cells of 100 with two gaps of 20 fit into 400, while a fourth would need 460. Seven
    // cells make three rows, 340 high; the fifth is the middle one of the second row.
    EXPECT_EQ(box.size().y, 340);
    EXPECT_EQ(box.children()[4]->worldRect(), (Rect{{120, 120}, {220, 220}}));
}

TEST_F(Layouts, ALabelStaysInsideItsNodeByShrinkingOrCutting) {
    box.setHeight(100);
    auto& label = box.add<Label>("Достопримечательность <b>bad \xff<color=");
    for (const TextStyle& style :
         {TextStyle{.fontSize = 60, .minFontSize = 20}, TextStyle{.fontSize = 60, .overflow = Overflow::ellipsis},
          TextStyle{.fontSize = 60, .overflow = Overflow::spill, .minFontSize = 10}}) {
        label.setStyle(style);
        const Rect drawn = drawnBounds();
        // The lower bound catches a label that vanished or shrank too far; 4 pixels of overhang
        // are allowed.
        EXPECT_GT(drawn.width(), 300);
        EXPECT_EQ(drawn.intersection(box.worldRect().grown(4)), drawn);
    }
}

TEST_F(Layouts, APartlyFilledImageCoversThatMuchInEveryMode) {
    auto& image = box.add<Image>(Sprite::load("Art/tile", Insets::all(20)));
    image.setFillFrom(Image::FillFrom::top);
    image.setFillAmount(0.25f);
    image.setTileOffset({-0.3f, 2.5f});
    for (const auto mode : {Image::Mode::stretched, Image::Mode::tiled}) {
        image.setMode(mode);
        // A quarter of 300 is 75, taken from the top, and the tile offset may not push anything
        // outside it.
        EXPECT_EQ(drawnBounds(), (Rect{{0, 225}, {400, 300}}));
    }
}

} // namespace
} // namespace lt
