/*
 * Runs single tweens, then a whole panel, through simulated time and checks the state between and
 * after the steps. The tween tests cover the delay, the callbacks, restarting and stopping. The
 * panel tests cover interrupted shows and hides, going back, and rebinding a toggle.
 */
#include "screens/style.h"
#include "ui/panels/mono_panel.h"
#include "ui/tweens/animate_image_gui.h"
#include "ui/tweens/animation_curves.h"
#include "ui/tweens/fade_tweens.h"
#include "ui/tweens/graphic_tweens.h"
#include "ui/tweens/shape_tweens.h"
#include "ui/ui_fixture.h"

namespace lt {

namespace {

using Tweens = UiTest;

TEST_F(Tweens, WaitOutTheDelayOvershootAndLandExactly) {
    Node& box = addBox();
    auto& scale = box.add<AnimateBaseScaleGUI>();
    // Both ends of the random range are 1, so the delay is exactly one second.
    scale.DelayRandomVector = {1, 1};
    scale.animationCurve = AnimationCurves::Instance->Spring;
    std::string calls;
    scale.Begin = [&] { calls += "begin "; };
    scale.Done = [&] { calls += "done"; };
    scale.RunAnimateBegin();

    wait(0.9);
    // At 0.9 s the delay is still running: the box is already at its starting scale, but Begin has
    // not been called.
    EXPECT_EQ(box.scale().x, 0);
    EXPECT_EQ(calls, "");
    // The clock is now at 1.17 s, early enough in the animation to catch the spring above its
    // target.
    wait(0.27);
    EXPECT_GT(box.scale().x, 1);
    wait(0.5);
    EXPECT_EQ(box.scale(), (Vec2{1, 1}));
    EXPECT_EQ(calls, "begin done");
    EXPECT_TRUE(sleeps());
}

TEST_F(Tweens, ThatCannotRunTakeTheirEndStateWithoutCallbacks) {
    // There are two reasons not to run: a Timer of 0 on a visible node, and a hidden node with a
    // Timer of 1.
    for (const bool hidden : {false, true}) {
        auto& move = addBox().setActive(!hidden).add<AnimateBaseMoveAnchoredGUI>();
        move.Timer = hidden ? 1 : 0;
        move.To = {5, 7};
        move.Begin = move.Done = [] { FAIL(); };
        move.RunAnimateBegin();
        EXPECT_EQ(move.node().anchoredPosition(), move.To);
        // This outlasts the one-second Timer, so a callback that came late would fail the test
        // too.
        wait(1.2);
    }
}

TEST_F(Tweens, MayBeRestartedFromADoneThatReplacesItself) {
    const Ref<Node> box = addBox();
    auto& move = box->add<AnimateBaseMoveAnchoredGUI>();
    std::vector<std::string> calls;
    // Done overwrites itself while it is running and reads its captured name afterwards. Forty
    // characters are too many for a string's inline buffer, so a closure destroyed too early would
    // leave the name pointing at freed memory.
    move.Done = [&, name = std::string(40, 'a')] {
        move.Done = [&] { calls.push_back(box->name); };
        // The second Done reads the box's name, so the node may be destroyed only after that
        // callback. The Ref then turns empty.
        move.DestroyAfter = true;
        move.RunAnimateContinue();
        calls.push_back(name);
    };
    move.RunAnimateBegin();
    wait(1);
    EXPECT_THAT(calls, testing::ElementsAre(std::string(40, 'a'), "box"));
    EXPECT_FALSE(box);
}

TEST_F(Tweens, StoppedInBeginMakeNoStep) {
    auto& fade = addBox().add<AnimateBaseFaderInGUI>();
    fade.Begin = [&] { fade.EndAnimating(); };
    fade.RunAnimateBegin();
    wait(0.1);
    EXPECT_EQ(fade.canvasGroup().alpha(), 1);
}

TEST_F(Tweens, AHopKeepsItsRestingPlace) {
    Node& box = addBox().setAnchoredPosition({10, 20});
    auto& jump = box.add<AnimateBaseJumpGUI>();
    jump.heigher = 50;
    jump.RunAnimateBegin();
    wait(0.15);
    EXPECT_GT(box.anchoredPosition().y, 50);
    // Restarting in mid-air must not take the raised position for the resting place. Hiding the
    // box next has to bring it back to the place from before the first hop.
    jump.RunAnimateBegin();
    box.setActive(false);
    EXPECT_EQ(box.anchoredPosition(), (Vec2{10, 20}));

    box.setActive(true).setAnchoredPosition({1, 2}).setActive(false);
    EXPECT_EQ(box.anchoredPosition(), (Vec2{1, 2})) << "an idle tween leaves its node alone";
}

TEST_F(Tweens, CountFromZeroWhenTheLabelIsNoNumberAndNeverOvershoot) {
    auto& label = addBox().add<Label>("?");
    auto& digits = label.node().add<AnimateBaseDigitGUI>();
    digits.To = 100;
    digits.Timer = 2;
    digits.animationCurve = AnimationCurves::Instance->BigSpring;
    digits.RunAnimateBegin();
    std::vector<int> shown;
    // The label is skipped while it still shows "?", which stoi could not parse. The first number
    // must be below 10, and even with a springy curve none may exceed 100.
    for (int i = 0; i < 130; ++i)
        if (frame(); label.text() != "?")
            shown.push_back(std::stoi(label.text()));
    EXPECT_LT(shown.front(), 10);
    EXPECT_EQ(std::ranges::max(shown), 100);
    EXPECT_EQ(shown.back(), 100);
}

TEST_F(Tweens, AFlipBookShowsEveryFrameAndRestsOnTheFirst) {
    const Sprite sheet = Sprite::load("Roboticons/roboticon");
    const std::vector frames{sheet.frame(0, {4, 1}), sheet.frame(1, {4, 1}), sheet.frame(2, {4, 1})};
    auto& image = addBox().add<Image>();
    image.node().add<AnimateImageGUI>().RunAnimate(frames);
    // Looks at 0, 0.1, 0.2 and 0.3 s: the first frame shows at once, and after the last one the
    // image returns to it.
    for (const int index : {0, 1, 2, 0}) {
        EXPECT_TRUE(image.sprite() == frames[index]) << index;
        wait(0.1);
    }
}

class Panels : public UiTest {
protected:
    struct Sample : MonoPanel {
        int backs = 0;
        void ActionBack() override { ++backs; }
    };

    Panels() {
        buildTogether([this] {
            panel = style::panel<Sample>(*stage, "sample");
            // The sheet is 300 high and stands on the bottom edge, so y = -300 in the tests means
            // wholly out of view and 0 means fully shown.
            panel->SubPanelMove = panel->Panel->addChild("sheet").band(anchor::bottom, 0, 300);
            panel->Button_back = style::button(*panel->SubPanelMove, "Button_back", {});
        });
    }

    Ref<Sample> panel;
};

TEST_F(Panels, TheLastShowOrHideWins) {
    panel->ActionForceHidePanel();
    EXPECT_EQ(panel->SubPanelMove->anchoredPosition().y, -300);

    // Without a pause the calls follow each other directly. With 0.15 s each call interrupts an
    // animation under way, and the final state must be the same.
    for (const double pause : {0.0, 0.15}) {
        panel->ActionShowPanel();
        wait(pause);
        panel->ActionHidePanel();
        wait(pause);
        panel->ActionShowPanel();
        wait(1);
        EXPECT_TRUE(panel->Panel->activeSelf());
        EXPECT_EQ(panel->Panel->get<CanvasGroup>()->alpha(), 1);
        EXPECT_EQ(panel->SubPanelMove->anchoredPosition().y, 0);

        panel->ActionHidePanel();
        wait(1);
        EXPECT_FALSE(panel->Panel->activeSelf());
        EXPECT_EQ(panel->SubPanelMove->anchoredPosition().y, -300);
    }
}

TEST_F(Panels, GoBackByButtonAndKeyButNotWhileFadingOut) {
    tap("Button_back");
    key(Key::back);
    panel->ActionHidePanel();
    // This third attempt comes while the panel is fading out and must not be counted.
    key(Key::back);
    EXPECT_EQ(panel->backs, 2);
}

TEST_F(Panels, RebindingReplacesTheListenerAndCallsNone) {
    auto& toggle = addBox().add<Toggle>();
    std::vector<bool> calls;
    MonoAction::SetToggle(
        toggle, [](bool) { FAIL(); }, true);
    MonoAction::SetToggle(
        toggle,
        [&](bool on) {
            calls.push_back(on);
            // Changing the toggle silently inside its own listener must neither call the listener
            // again nor stick: after the tap the toggle still reads as on.
            toggle.setIsOnWithoutNotify(false);
        },
        false);
    tap(toggle);
    EXPECT_THAT(calls, testing::ElementsAre(true));
    EXPECT_TRUE(toggle.isOn());
}

} // namespace

} // namespace lt
