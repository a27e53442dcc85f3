/*
 * Hands out the lines of a stream one at a time. Without real time, a call reads the stream itself
 * and blocks. In real time, a thread fills a queue that `next` drains.
 */
#include "driver/command_lines.h"

#include <deque>
#include <istream>
#include <mutex>
#include <optional>
#include <thread>

namespace lt {

struct CommandLines::Shared {
    std::mutex mutex;
    std::deque<std::string> lines;
    bool ended = false;
};

CommandLines::CommandLines(std::istream& input, bool realTime) : _input(input) {
    if (!realTime)
        return;
    // The thread holds its own pointer to the queue but only a reference to the stream, which must
    // outlive the thread.
    _shared = std::make_shared<Shared>();
    // Detached: a read cannot be interrupted, and the input ends only when whoever drives the game closes it.
    std::thread([&input, shared = _shared] {
        for (std::string line; std::getline(input, line);) {
            const std::scoped_lock lock(shared->mutex);
            shared->lines.push_back(std::move(line));
        }
        const std::scoped_lock lock(shared->mutex);
        shared->ended = true;
    }).detach();
}

CommandLines::~CommandLines() = default;

bool CommandLines::next(std::string& line, const std::function<void()>& idle) {
    if (!_shared)
        return static_cast<bool>(std::getline(_input, line));
    for (;;) {
        {
            // Released before `idle` runs, so a long frame does not hold up the reader.
            const std::scoped_lock lock(_shared->mutex);
            if (!_shared->lines.empty()) {
                line = std::move(_shared->lines.front());
                _shared->lines.pop_front();
                return true;
            }
            // Looked at only once the queue is empty, so lines read before the end are still
            // delivered.
            if (_shared->ended)
                return false;
        }
        idle();
    }
}

} // namespace lt
