/*
 * Checks the scripted player that finds things on the screen by name or text and touches them.
 * Each test builds a small scene on the canvas, taps, traces or describes it, and then reads what
 * the buttons or the listener recorded. What counts as reachable depends on drawing order: a node
 * added later lies on top and can cover or dim the ones before it.
 */
#include "engine/controls/button.h"
#include "engine/controls/scroll_view.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "scene_support/test_scene.h"

#include <gmock/gmock.h>

namespace lt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Touches : Component, PointerListener {
    // Each press starts a new path, so only the latest gesture is kept.
    void onPointerDown(Vec2 position) override { path = {position}; }
    void onPointerMove(Vec2 position) override { path.push_back(position); }
    std::vector<Vec2> path;
};

struct PuppetTest : testing::Test, TestScene {
    Button& button(Node& parent, const std::string& name, const std::string& text, float y) {
        Node& node = parent.addChild(name).pin(anchor::top, {0, -y}, {400, 100});
        node.addChild("caption").stretch().add<Label>(text);
        Button& made = node.add<Button>();
        // The name is captured by value, because the parameter is gone when the click comes.
        made.onClick.add([this, name] { clicks.push_back(name); });
        return made;
    }

    std::vector<std::string> clicks;
};

TEST_F(PuppetTest, TapPrefersWholeTextsThenTheTopmost) {
    button(canvas(), "low", "Play", 0);
    button(canvas(), "high", "<b>Play</b>", 100);
    button(canvas(), "longer", "Play online", 200);
    button(canvas(), "off", "online", 300).setInteractable(false);

    // "Play" fits two buttons as a whole text, tags aside, and the later one lies on top. "low"
    // fits a name, "PLAY" shows that case is ignored, and "y on" occurs only inside "Play online".
    for (const char* what : {"Play", "low", "PLAY", "y on"})
        tap(what);
    // The disabled button matches as a whole text and wins over the part of "Play online", so the
    // tap is refused rather than passed to the other button.
    EXPECT_THAT([&] { tap("online"); }, ThrowsMessage<Refusal>(HasSubstr("disabled")));
    EXPECT_THROW(tap("Quit"), Refusal);
    EXPECT_THAT(clicks, ElementsAre("high", "low", "high", "longer"));
}

TEST_F(PuppetTest, TapScrollsOnlyToWhatItCanThenReach) {
    const ScrollView& list = ScrollView::addTo(canvas().addChild("list").stretch());
    button(list.content->setHeight(3000), "far", "Far", 2500);
    Node& dim = canvas().addChild("dim").stretch();
    dim.add<Image>(Sprite{}, colors::black.withAlpha(0.5f));

    EXPECT_THROW(tap("Far"), Refusal);
    // The refused tap must leave the list where it was, though the button was there to scroll to.
    EXPECT_EQ(list.content->anchoredPosition().y, 0);
    dim.setActive(false);
    // Looking does not scroll, so the button stays unseen until the tap brings it into view.
    EXPECT_FALSE(sees("Far"));
    tap("Far");
    EXPECT_THAT(clicks, ElementsAre("far"));
}

TEST_F(PuppetTest, LabelsUnderOneListenerAreTappedAndTraced) {
    Node& board = canvas().addChild("board").stretch();
    const auto& touches = board.add<Touches>();
    for (const int i : {0, 1}) {
        Node& cell = board.addChild("cell" + std::to_string(i)).pin(anchor::bottomLeft, {i * 100.f, 0}, {100, 100});
        cell.tag = "cell";
        cell.add<Label>(i == 0 ? "Я" : "Ю");
    }
    const auto& links =
        board.addChild("words").band(anchor::top, 0, 100).add<Label>("a long line, <link=w>word</link>");

    tap("Ю");
    // The second cell spans 100 to 200 across and 0 to 100 up, so its centre is (150, 50).
    EXPECT_THAT(touches.path, ElementsAre(Vec2{150, 50}));
    tap("word");
    // A tap on a link's text has to land on the word itself and not on the centre of the whole
    // label.
    EXPECT_EQ(links.linkAt(touches.path.at(0)), "w");
    trace({0, 1});
    // Two cells give more than 20 points, so the finger glides between them instead of jumping.
    EXPECT_GT(touches.path.size(), 20u);
    EXPECT_EQ(touches.path.back(), (Vec2{150, 50}));
}

TEST_F(PuppetTest, TheScreenListsWhatAPlayerSees) {
    button(canvas(), "dimmed", "Dimmed", 0);
    button(canvas(), "covered", "Covered", 600);
    // Lies below the lower edge of the screen, so it must not be listed.
    button(canvas(), "outside", "Outside", 1300);
    canvas().addChild("dim").stretch().add<Image>(Sprite{}, colors::black.withAlpha(0.5f));
    // The card begins 500 below the top and hides the button at 600, while the one at 0 stays
    // visible under the dim layer and is listed as disabled.
    Node& card = canvas().addChild("card").stretch({0, 500, 0, 0});
    card.add<Image>(Sprite::fromMarkup(R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60">
        <rect width="60" height="60" rx="24"/></svg>)",
                                       Insets::all(24)));
    card.addChild("title").band(anchor::top, 0, 50).add<Label>("<u>Sure?</u>");
    button(card, "yes", "Yes", 300);

    EXPECT_EQ(screen().describe(), "  dimmed: \"Dimmed\" (disabled)\n  caption: \"Dimmed\" (disabled)\n"
                                   "  title: \"Sure?\"\n  yes: \"Yes\"\n  caption: \"Yes\"\n");
    // The button is 300 below the card's top, at 500 + 300 = 800, and centred on a width of 720:
    // (720 - 400) / 2 = 160.
    EXPECT_THAT(screen().find("yes")->rect, ElementsAre(160, 800, 400, 100));
}

} // namespace
} // namespace lt
