/*
 * Drives the scene's input with presses, moves, keys and text, and checks which control answers.
 * Buttons append their names to `clicks`, and some tests append values or texts there, so one
 * string shows both what was called and in which order; `std::exchange` empties it between stages.
 */
#include "engine/controls/button.h"
#include "engine/controls/dropdown.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/slider.h"
#include "engine/controls/text_input.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "scene_support/test_scene.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

constexpr Vec2 middle{360, 640};

class Controls : public testing::Test, public TestScene {
protected:
    Button& addButton(Node& parent, const std::string& name) {
        auto& button = parent.addChild(name).setSizeDelta({200, 200}).add<Button>();
        button.onClick.add([this, name] { clicks += name; });
        return button;
    }

    void click(Vec2 position) {
        input.press(position);
        input.release(position);
        wait(0.1);
    }

    // A frame passes after each move, so the scene sees the finger travel at 60 steps a second;
    // `from` ends at the last point, where the finger lifts.
    void swipe(Vec2 from, Vec2 step, int frames) {
        input.press(from);
        for (int i = 0; i < frames; ++i) {
            input.move(from += step);
            scene().step(1 / 60.0);
        }
        input.release(from);
    }

    TextInput& addInput() {
        Node& node = canvas().addChild("input").setSizeDelta({300, 100});
        auto& field = node.add<TextInput>();
        field.textLabel = node.addChild("text").stretch().add<Label>(
            "", TextStyle{.align = TextAlign::left, .overflow = Overflow::spill});
        click(middle);
        return field;
    }

    Input& input = scene().input();
    std::string clicks;
};

TEST_F(Controls, APressGoesToTheTopmostNodeThatTakesIt) {
    Button& lower = addButton(canvas(), "a");
    Node& layer = canvas().addChild("layer").setSizeDelta({20, 20}).setClipsChildren(true);
    auto& group = layer.add<CanvasGroup>();
    addButton(layer, "b");
    // The layer clips its button to 20 by 20, so the second click, 50 to the right, misses it and
    // lands on "a".
    click(middle);
    click(middle + Vec2{50, 0});
    EXPECT_EQ(std::exchange(clicks, ""), "ba");

    // A group that is not interactable still swallows the press; the one "a" comes from the second
    // click, when the group no longer blocks.
    group.setInteractable(false);
    click(middle);
    group.blocksRaycasts = false;
    click(middle);
    EXPECT_EQ(std::exchange(clicks, ""), "a");

    group.blocksRaycasts = true;
    // The sort order puts "a" on top; destroyed between press and release, it must not be clicked.
    lower.node().setSortOrder(1);
    input.press(middle);
    lower.node().destroy();
    input.release(middle);
    EXPECT_EQ(clicks, "");
}

TEST_F(Controls, TheBackKeyClicksOnlyWhatAFingerCouldReach) {
    addButton(canvas(), "a").answersBackKey = true;
    Button& upper = addButton(canvas(), "b");
    upper.answersBackKey = true;
    upper.node().setAnchoredPosition({0, 300});
    input.key(Key::back);
    canvas().addChild("cover").stretch().add<Image>();
    input.key(Key::back);
    EXPECT_EQ(clicks, "b");
}

TEST_F(Controls, TheBackKeyClicksAPanelOnItsWayInAndPassesOverOneOnItsWayOut) {
    addButton(canvas(), "a").answersBackKey = true;
    const auto panel = [this](const std::string& name, float y, bool blocks) -> CanvasGroup& {
        Node& layer = canvas().addChild(name + "panel").stretch().setAnchoredPosition({0, y});
        auto& group = layer.add<CanvasGroup>();
        group.setAlpha(0);
        group.blocksRaycasts = blocks;
        addButton(layer, name).answersBackKey = true;
        return group;
    };
    // Still transparent and below the screen's lower edge, as in the first frame of a slide up.
    CanvasGroup& coming = panel("b", -1280, true);
    input.key(Key::back);
    coming.node().destroy();
    // Half visible, but a group that does not block lets the key through to "a".
    panel("c", 0, false).setAlpha(0.5f);
    input.key(Key::back);
    EXPECT_EQ(clicks, "ba");
}

TEST_F(Controls, ADragScrollsInsteadOfClickingAndGlidesToTheBorder) {
    ScrollView& view = ScrollView::addTo(canvas().addChild("view").stretch());
    view.content->setHeight(1280 + 400);
    addButton(*view.content, "a").node().stretch();
    swipe(middle, {0, 1}, 5);
    EXPECT_EQ(clicks, "a");

    swipe(middle, {0, 30}, 6);
    // The finger travels 180 pixels; the glide then runs on to 400, the content's height of 1680
    // less the view's 1280.
    EXPECT_NEAR(view.content->anchoredPosition().y, 170, 15);
    wait(2);
    EXPECT_NEAR(view.content->anchoredPosition().y, 400, 0.1);
    EXPECT_EQ(clicks, "a");
    EXPECT_EQ(scene().secondsUntilNextFrame(), std::nullopt);

    input.wheel(10);
    EXPECT_NEAR(view.content->anchoredPosition().y, 0, 0.1);
}

TEST_F(Controls, ASliderKeepsItsDragInsideAScrollView) {
    ScrollView& view = ScrollView::addTo(canvas().addChild("view").stretch(), ScrollView::Axis::horizontal);
    view.content->setWidth(1000);
    auto& slider = view.content->addChild("slider").stretch().add<Slider>();
    // The finger ends at 360 - 110 = 250, a quarter of the 1000 wide slider, and the content must
    // not have moved.
    swipe(middle, {-11, 0}, 10);
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    EXPECT_EQ(view.content->anchoredPosition().x, 0);
}

TEST_F(Controls, ADropdownOpensOnScreenAtItsValueAndReportsAChange) {
    auto& dropdown = canvas().addChild("dropdown").pin(anchor::bottomRight, {}, {100, 100}).add<Dropdown>();
    dropdown.listTemplate = {"list", {300, 400}, [](Node& node) -> ScrollView& { return ScrollView::addTo(node); }};
    dropdown.itemTemplate = {"row", {0, 100}, [](Node& node) -> OptionView& {
                                 auto& view = node.add<OptionView>();
                                 view.label = node.add<Label>();
                                 return view;
                             }};
    dropdown.onValueChanged.add([this](int value) { clicks += std::to_string(value); });
    dropdown.setOptions(std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g"});
    dropdown.setValueWithoutNotify(6);
    // Four of the 100 high rows show at a time. With value 6 the list opens with row 6 at the
    // bottom, from y 100 to 200, so 250 chooses 5. Opened again, the bottom row is 5 itself, so
    // 150 chooses the same value and reports nothing. At 900 the click misses the list and just
    // closes it.
    for (const float y : {250.f, 150.f, 900.f}) {
        click({700, 50});
        ASSERT_TRUE(dropdown.isOpen());
        click({450, y});
        EXPECT_FALSE(dropdown.isOpen());
    }
    EXPECT_EQ(clicks, "5");
}

TEST_F(Controls, TextIsEditedByLettersWithinItsLimit) {
    TextInput& field = addInput();
    field.characterLimit = 5;
    field.onEndEdit.add([this](const std::string& text) { clicks += text; });
    // The line break is dropped and the limit of 5 counts letters, not bytes, so the text ends at
    // "ё".
    input.type("я<b>\nёжик");
    EXPECT_EQ(field.textLabel->plainText(), "я<b>ё");
    // The caret steps before "ё", the ">" is deleted and the emoji takes its place; `home` and
    // `erase` then remove the "я", which leaves four letters.
    input.key(Key::left);
    input.key(Key::backspace);
    input.type("😀");
    field.masked = true;
    input.key(Key::home);
    input.key(Key::erase);
    EXPECT_EQ(field.textLabel->plainText(), "••••");

    // Clicking elsewhere ends the editing, so the "x" and the enter key change nothing and the end
    // is reported once.
    click({10, 10});
    input.type("x");
    input.key(Key::enter);
    EXPECT_EQ(clicks, "<b😀ё");
}

TEST_F(Controls, TheCaretStaysInSightAndHidingEndsTheEditing) {
    TextInput& field = addInput();
    // Sixty letters are far wider than the field's 300, so the text has to shift for its end to
    // show.
    input.type(std::string(60, 'w'));
    EXPECT_TRUE(field.node().worldRect().contains(field.textLabel->node().children()[0]->worldPosition()));
    field.node().setActive(false);
    EXPECT_EQ(input.focus(), nullptr);
}

} // namespace
} // namespace lt
