#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace lt {

/// The lines of the commands. In real time they are read on a thread of their own, so that frames go on while none
/// has come.
class CommandLines {
public:
    CommandLines(std::istream& input, bool realTime);
    ~CommandLines();

    /// False at the end of the input. In real time, runs `idle` until a line has come.
    bool next(std::string& line, const std::function<void()>& idle);

private:
    struct Shared;

    std::istream& _input;
    /// Shared with the reading thread, which may still wait for input when the game quits.
    std::shared_ptr<Shared> _shared;
};

} // namespace lt
