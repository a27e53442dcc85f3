#include "server/core/workers.h"

namespace lt::server {

Workers::Workers(int threads, size_t queueLimit) : _queueLimit(queueLimit) {
    for (int i = 0; i < threads; ++i)
        _threads.emplace_back([this](std::stop_token stop) { serve(stop); });
}

bool Workers::submit(std::function<void()> job) {
    const std::scoped_lock lock(_mutex);
    if (_queue.size() >= _queueLimit)
        return false;
    _queue.push_back(std::move(job));
    _wake.notify_one();
    return true;
}

void Workers::serve(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    while (_wake.wait(lock, stop, [this] { return !_queue.empty(); })) {
        const auto job = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace lt::server
