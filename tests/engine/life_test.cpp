/*
 * Checks when components are woken, started, switched and destroyed, and how their routines and
 * timers end. `Probe` writes most of its hooks into a string in the order of the calls, while the
 * tests switch or destroy nodes and let time pass with `wait` before they read the results.
 */
#include "engine/scene/curve.h"
#include "engine/scene/template.h"
#include "scene_support/test_scene.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

class Probe : public Component {
public:
    std::string events;
    std::function<void()> whenDestroyed;

    // Taken by value, `eachStep` lives in the coroutine's own frame; `steps` is a reference and
    // must outlive the routine. The first step runs at once, inside `startRoutine`.
    Routine count(int& steps, std::function<void()> eachStep) {
        while (true) {
            ++steps;
            eachStep();
            co_await waitSeconds(1);
        }
    }

protected:
    void awake() override { events += "awake "; }
    void start() override { events += "start "; }
    void onEnable() override { events += "enable "; }
    void onDisable() override { events += "disable "; }
    void onDestroy() override {
        if (whenDestroyed)
            whenDestroyed();
    }
};

class Life : public testing::Test, public TestScene {
protected:
    Node& parent = canvas().addChild("parent");
    Node& child = parent.addChild("child");
};

TEST_F(Life, HooksFollowTheTemplateAndTheAncestry) {
    parent.setActive(false);
    const Template<Probe> recipe{"probe", {}, [](Node& node) -> Probe& {
                                     auto& probe = node.add<Probe>();
                                     probe.events += "wired ";
                                     return probe;
                                 }};
    const Probe& probe = recipe.instantiate(child);
    wait(0.1);
    // Under an inactive parent the probe is woken after the recipe has wired it, but neither
    // enabled nor started; the start comes once, at the first activation.
    EXPECT_EQ(probe.events, "wired awake ");

    for (const bool active : {true, false, true}) {
        parent.setActive(active);
        wait(0.1);
    }
    EXPECT_EQ(probe.events, "wired awake enable start disable enable ");
}

TEST_F(Life, DestructionWaitsForTheEndOfTheFrameAndMayCascade) {
    Ref<Node> other = canvas().addChild("other");
    const Ref<Probe> probe = child.add<Probe>();
    Signal<> signal;
    probe->listen(signal, [] { FAIL() << "a destroyed component was called"; });
    probe->invoke("late", 0.5, [] { FAIL() << "a destroyed component's timer ran"; });
    probe->whenDestroyed = [other] { other->destroy(); };

    child.destroy();
    parent.destroy();
    EXPECT_TRUE(probe && other);
    wait(1);
    signal();
    EXPECT_FALSE(probe || other);
}

TEST_F(Life, RoutinesEndWithTheirNodeWhileTimersGoOn) {
    auto& probe = child.add<Probe>();
    int steps = 0;
    int calls = 0;
    probe.startRoutine(probe.count(steps, [] {}));
    probe.invokeRepeating("tick", 1, 1, [&] { ++calls; });
    EXPECT_EQ(steps, 1);
    wait(2);
    parent.setActive(false).setActive(true).setActive(false);
    wait(2);
    // Steps at 0, 1 and 2 seconds make three; switching the node back on for a moment does not
    // revive the routine. The timer ticks at 1, 2, 3 and 4 regardless.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(calls, 4);
}

TEST_F(Life, ARoutineMayEndItselfInAnyWay) {
    const std::function<void(Probe&)> ways[] = {[](Probe& probe) { probe.stopAllRoutines(); },
                                                [](Probe& probe) { probe.node().setActive(false).setActive(true); },
                                                [](Probe& probe) { probe.node().destroy(); }};
    // Step 1 ends the routine while `startRoutine` is still running, step 2 after a wait has
    // resumed it. The four seconds leave time for further steps, which must not come.
    for (const auto& end : ways)
        for (const int lastStep : {1, 2}) {
            auto& probe = canvas().addChild("probe").add<Probe>();
            int steps = 0;
            const RoutineHandle handle =
                probe.startRoutine(probe.count(steps, [&] { steps == lastStep ? end(probe) : void(); }));
            wait(4);
            EXPECT_EQ(steps, lastStep);
            EXPECT_FALSE(handle.running());
        }
}

TEST_F(Life, TheLoopSleepsUntilSomethingIsDue) {
    wait(0.1);
    EXPECT_EQ(scene().secondsUntilNextFrame(), std::nullopt);
    child.add<Probe>().invoke("later", 3.1, [] {});
    parent.setActive(false);
    wait(0.1);
    child.setRotation(10);
    // Of the 3.1 seconds 0.1 are gone. Turning a node under an inactive parent asks for no frame,
    // whereas activation makes one due at once.
    EXPECT_NEAR(scene().secondsUntilNextFrame().value(), 3, 0.001);
    parent.setActive(true);
    EXPECT_EQ(scene().secondsUntilNextFrame(), 0);
}

TEST(Curve, FollowsItsTangentsAndHoldsItsEnds) {
    EXPECT_FLOAT_EQ(Curve().evaluate(0.3f), 0.3f);
    const Curve easeOut{{{0, 0, 2, 2}, {1, 1, 0, 0}}};
    // The starting tangent of 2 adds 2 * 0.125 to the 0.5 of the plain blend, which gives 0.75.
    EXPECT_FLOAT_EQ(easeOut.evaluate(0.5f), 0.75f);
    EXPECT_EQ(easeOut.evaluate(-1), 0);
    EXPECT_EQ(easeOut.evaluate(7), 1);
}

} // namespace
} // namespace lt
