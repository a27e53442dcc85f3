/*
 * Tests in which order queued jobs run and which give way when the queue is full. The fixture
 * blocks its only thread, the tests queue jobs by account and origin, and run opens the gate and
 * returns the names in the order they ran.
 */
#include "server/core/workers.h"

#include <fmt/core.h>
#include <future>
#include <gmock/gmock.h>

namespace lt::server {
namespace {

using namespace testing;

/// One thread, held until `release`, so that the queue fills first and the order of the jobs shows.
class SharedWorkers : public Test {
protected:
    // Waiting for started makes sure the blocking job has left the queue, so it takes none of the
    // places being counted.
    SharedWorkers() {
        std::promise<void> started;
        workers.submit([&started, this] {
            started.set_value();
            held.wait();
        });
        started.get_future().wait();
    }
    ~SharedWorkers() override { release(); }

    void add(const std::string& name, const Share& share) {
        const bool taken = workers.submit(
            [this, name] {
                const std::scoped_lock lock(mutex);
                done.push_back(name);
            },
            share, [this, name] { dropped.push_back(name); });
        if (!taken)
            refused.push_back(name);
    }

    // The test must first set added to its number of add calls. The loop ends once each job is
    // accounted for as done, dropped or refused.
    std::vector<std::string> run() {
        release();
        while (true) {
            const std::scoped_lock lock(mutex);
            if (done.size() + dropped.size() + refused.size() == added)
                return done;
        }
    }

    // Both run and the destructor come here, and a second set_value would throw, so the exchange
    // lets only the first through.
    void release() {
        if (!released.exchange(true))
            gate.set_value();
    }

    // gate has to be declared before held, which is initialised from it.
    std::promise<void> gate;
    std::shared_future<void> held = gate.get_future().share();
    std::atomic<bool> released = false;
    Workers workers{1, 12, 6};
    std::mutex mutex;
    std::vector<std::string> done, dropped, refused;
    size_t added = 0;
};

TEST_F(SharedWorkers, AccountsAndThenOriginsTakeTurns) {
    for (int guess = 0; guess < 2; ++guess) {
        for (const char* origin : {"x", "y"})
            add(fmt::format("{}{}", origin, guess), {"ann", origin});
    }
    add("owner", {"ann", "o"});
    add("bob", {"bob", "b"});
    added = 6;
    // Accounts alternate first, so bob's only job runs second though added last; after that ann's
    // origins x and y take turns.
    EXPECT_THAT(run(), ElementsAre("owner", "bob", "x0", "y0", "x1", "y1"));
}

TEST_F(SharedWorkers, ANewcomerTakesThePlaceOfTheNewestJobOfWhoeverHasMost) {
    for (int guess = 0; guess < 6; ++guess)
        add(fmt::format("x{}", guess), {"ann", "x"});
    add("x6", {"ann", "x"});
    add("owner", {"ann", "o"});
    for (int other = 0; other < 7; ++other)
        add(fmt::format("b{}", other), {fmt::format("b{}", other), "b"});
    // Six of ann's jobs and b0 to b5 fill the 12 places. 15 added, less 1 refused and 2 dropped,
    // leaves 12 to run.
    added = 15;
    const std::vector<std::string> order = run();
    EXPECT_THAT(refused, ElementsAre("x6")) << "no worse off than those waiting";
    EXPECT_THAT(dropped, ElementsAre("x5", "x4")) << "for the owner, and then for b6 when the queue was full";
    EXPECT_THAT(order, AllOf(Contains("owner"), Contains("b6"), SizeIs(12)));
}

} // namespace
} // namespace lt::server
