/*
 * Checks that a signal bears handlers that change or destroy it while it is raised, and that
 * continuations and delayed calls run on the thread that advances the tasks.
 */
#include "base/signal.h"
#include "base/tasks.h"

#include <gtest/gtest.h>
#include <thread>

namespace lt {
namespace {

TEST(Signal, HandlersMayJoinLeaveAndRaiseAgain) {
    Signal<int> signal;
    std::string calls;
    Subscription leaver;
    Subscription late;
    const Subscription first = signal.join([&](int depth) {
        calls += "a";
        if (depth > 0)
            return;
        leaver.leave();
        late = signal.join([&](int) { calls += "c"; });
        signal(1);
    });
    leaver = signal.join([&](int) { calls += "b"; });
    signal(0);
    // Both raises call a, b has left before its turn in either, and c is called once, though it
    // joined during the outer raise.
    EXPECT_EQ(calls, "aac");
}

TEST(Signal, MayBeDestroyedByItsHandler) {
    auto signal = std::make_unique<Signal<>>();
    const Subscription killer = signal->join([&] { signal.reset(); });
    signal->add([] { FAIL() << "called after the signal's end"; });
    (*signal)();
}

TEST(Tasks, ContinueOnTheMainThreadAfterTheirDelay) {
    Tasks tasks;
    std::thread::id worker;
    std::thread::id continuation;
    tasks.run([&] { worker = std::this_thread::get_id(); },
              [&] { tasks.after(2, [&] { continuation = std::this_thread::get_id(); }); });
    tasks.finishWork();
    tasks.advance(5);
    tasks.advance(1.5);
    // The delay counts from the continuation, so the 5 seconds advanced before use up none of it:
    // 2 less 1.5 leaves 0.5.
    EXPECT_EQ(tasks.secondsUntilDue(), 0.5);
    tasks.advance(0.5);
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(continuation, std::this_thread::get_id());
}

} // namespace
} // namespace lt
