/*
 * Tests the toasts of PopupMessage and the speech bubbles of PopupMessageCloud. The helpers `show`
 * and `say` put one up and return a Ref to it, which turns false when its object is destroyed; the
 * tests let time pass with `wait` and then check which Refs still hold. Many of the waits are
 * chosen to fall between two events, so a change of the display times or animations moves them
 * too.
 */
#include "base/unicode.h"
#include "ui/dialogs/ask_panel.h"
#include "ui/messages/popup_message.h"
#include "ui/messages/popup_message_cloud.h"
#include "ui/ui_fixture.h"

namespace lt {

namespace {

class Toasts : public UiTest {
protected:
    Ref<prefsettext> show(const std::string& text) {
        toasts.SetTextFast(text, colors::white);
        // The newest toast stands at the end of the list.
        return toasts.messagelist.back();
    }

    PopupMessage& toasts = *PopupMessage::Build();
};

TEST_F(Toasts, LeaveOldestFirstWhileTheStackClosesUp) {
    const auto first = show("first");
    const auto second = show("second");
    const Vec2 firstSlot = first->node().anchoredPosition();
    wait(1.4);
    ASSERT_TRUE(first);
    // The y axis points up, so the second is still below the place it will take over. At 2.2
    // seconds the first is gone and the second has arrived there; at 3.2 seconds it is gone too.
    EXPECT_LT(second->node().anchoredPosition().y, firstSlot.y);
    wait(0.8);
    EXPECT_FALSE(first);
    EXPECT_EQ(second->node().anchoredPosition(), firstSlot);
    wait(1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(sleeps());
}

TEST_F(Toasts, AFourthClearsTheFirstTwoAndAFloodDrains) {
    const std::array shown{show("1"), show("2"), show("3"), show("4")};
    wait(1.5);
    EXPECT_THAT(toasts.messagelist, testing::ElementsAre(shown[2], shown[3]));

    // Twenty toasts come within two seconds, faster than they would leave by their own time. In
    // the end their nodes must be gone as well, not just their entries in the list.
    for (int i = 0; i < 20; ++i, wait(0.1))
        show("more");
    wait(10);
    EXPECT_THAT(toasts.content->children(), testing::IsEmpty());
}

TEST_F(Toasts, MayBeDestroyedWhileTheStackClosesUp) {
    const std::array shown{show("1"), show("2"), show("3")};
    // Destroyed from outside, without the toasts being told, and the second one just 0.1 seconds
    // later. The third must still end in the topmost place.
    shown[0]->node().destroy();
    wait(0.1);
    shown[1]->node().destroy();
    wait(0.6);
    EXPECT_EQ(shown[2]->node().anchoredPosition().y, -toasts.offsetup);

    toasts.DestroyAllPop();
    // Two toasts are deliberately left standing, so that the end of the test has to cope with live
    // ones.
    show("these two stand");
    show("when the scene ends");
    frame();
    EXPECT_EQ(toasts.content->children().size(), 2u);
}

TEST_F(Toasts, TheSeparateOneReplacesItselfAndLeavesTheStackAlone) {
    const auto stacked = show("stacked");
    wait(1);
    toasts.SetOnceFastText("old", colors::white);
    toasts.SetOnceFastText("new", colors::white);
    EXPECT_LT(toasts.Once->node().anchoredPosition().y, stacked->node().anchoredPosition().y);
    // The stacked toast is now 1.8 seconds old and gone, while the separate one is at 0.8 and
    // stays. Another second ends that one as well.
    wait(0.8);
    EXPECT_FALSE(stacked);
    EXPECT_FALSE(sees("old"));
    EXPECT_TRUE(sees("new"));
    wait(1);
    EXPECT_FALSE(toasts.Once);
}

TEST_F(Toasts, StandClearOfTheQuestionOnScreenAndElseInTheirUsualPlace) {
    // Measures after half a second, when the toast has come to rest, and then waits until it is
    // gone, so that each measurement starts with an empty stack.
    const auto topOfOne = [this](const std::string& text) {
        const auto toast = show(text);
        wait(0.5);
        const float top = toast->node().worldRect().max.y;
        wait(1.5);
        return top;
    };
    const float usualTop = topOfOne("alone");
    // A low box and a tall one, since the toast has to avoid the box wherever its edges lie.
    for (const int lines : {1, 12}) {
        AskPanel::Build()->MakeAskPanel(
            Question{.title = join(std::vector<std::string>(lines, "A line"), "\n"), .cancelCaption = "OK"});
        const auto toast = show("over a question?");
        wait(0.5);
        const Rect box = AskPanel::Build()->askItemslist.back()->SubPanel->worldRect();
        EXPECT_TRUE(toast->node().worldRect().intersection(box).empty()) << lines << " lines";
        AskPanel::Build()->DestroyAllAsk();
        wait(2);
    }
    EXPECT_FLOAT_EQ(topOfOne("alone again"), usualTop);

    stage->setActive(false);
    EXPECT_GT(topOfOne("over a menu's title"), usualTop + 300) << "off the list that a menu shows under its title";
}

class Bubbles : public UiTest {
protected:
    // The least a speaker needs: its own node serves as the avatar.
    struct Badge : Speaker {
        Node& avatarIcon() const override { return node(); }
    };

    Ref<Node> say(bool destroyafter) {
        PopupMessageCloud::Build()->SetNetMessage("Well played", badge, *stage, colors::white, destroyafter);
        return badge.CloudMessage;
    }

    // With the pivot in the centre, the node's world position is the middle of the avatar, at
    // which the tail has to point.
    Badge& badge = addBox().pin(anchor::topLeft, {20, -20}, {100, 100}).setPivot(anchor::center).add<Badge>();
};

TEST_F(Bubbles, StandOnScreenBesideTheSpeakerPointAtTheAvatarAndLetTheLoopSleep) {
    const auto bubble = say(false);
    // The same bubble goes through both sizes, so the second round checks that it is laid out
    // anew. It also outlasts each wait of three seconds, as it is not a timed one.
    for (const Vec2 screen : {Vec2{720, 1280}, Vec2{481, 803}}) {
        scene().resize(screen);
        wait(3);
        const Rect speaker = badge.node().worldRect();
        const Rect said = bubble->worldRect();
        EXPECT_GT(said.min.x, speaker.max.x) << "it hides neither the speaker nor what lies below its layer";
        EXPECT_LE(said.max.y, screen.y - 30 + 0.1f);
        const Frame tail = bubble->get<prefTextMessageCloud>()->LineShadow->frame();
        const Vec2 base = tail.toWorld.apply({0, tail.rect.min.y});
        const Vec2 along = tail.toWorld.apply({0, tail.rect.max.y}) - base;
        const Vec2 toAvatar = badge.node().worldPosition() - base;
        // The cross product is the product of both lengths and the sine of the angle between them,
        // so the bound allows about 0.6 degrees. It would also accept a tail that points the
        // opposite way, which the dot product below rules out.
        EXPECT_NEAR(along.x * toAvatar.y - along.y * toAvatar.x, 0, 0.01f * along.length() * toAvatar.length());
        EXPECT_GT(along.x * toAvatar.x + along.y * toAvatar.y, 0);
        EXPECT_TRUE(sleeps());
    }
    badge.node().pin(anchor::topRight, {-20, -20}, {100, 100});
    wait(0.5);
    EXPECT_LT(bubble->worldRect().max.x, badge.node().worldRect().min.x) << "on the side with more room";
}

TEST_F(Bubbles, GoWhenReplacedAfterTheirTimeAndWithTheirBadge) {
    const auto replaced = say(false);
    const auto timed = say(true);
    // The replaced bubble was not timed, so only the second message can have removed it. The timed
    // one lives on at 2.2 seconds and is gone at 2.9.
    wait(2.2);
    EXPECT_FALSE(replaced);
    EXPECT_TRUE(timed);
    wait(0.7);
    EXPECT_FALSE(timed);

    // Not timed either, so the loss of its speaker is all that can end it.
    const auto orphan = say(false);
    wait(0.1);
    badge.node().destroy();
    frame();
    EXPECT_FALSE(orphan);
}

TEST_F(Bubbles, ATimedOneDoesNotOutlastAHiddenScreen) {
    const auto interrupted = say(true);
    stage->setActive(false);
    frame();
    EXPECT_FALSE(interrupted);
    // Shown while the stage is still hidden, unlike the first, which was already up when the stage
    // was switched off.
    const auto unseen = say(true);
    frame();
    EXPECT_FALSE(unseen);
}

} // namespace

} // namespace lt
