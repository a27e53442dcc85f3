#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace lt::server {

/// A fixed number of threads behind a bounded queue, so that a flood of slow work takes bounded memory.
class Workers {
public:
    Workers(int threads, size_t queueLimit);

    /// False when the queue is full. `job` must not throw.
    bool submit(std::function<void()> job);

private:
    void serve(std::stop_token stop);

    const size_t _queueLimit;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::function<void()>> _queue;
    std::vector<std::jthread> _threads;
};

} // namespace lt::server
