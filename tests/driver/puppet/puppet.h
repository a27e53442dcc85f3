#pragma once

#include "driver/puppet/refusal.h"
#include "engine/input/input.h"

#include <chrono>
#include <functional>

namespace lt {

/// Plays the current scene as a player would, on virtual time or on the wall clock. Positions are screen pixels from
/// the lower left. What a finger could not do throws a `Refusal`, saying why.
class Puppet {
public:
    static constexpr double frameSeconds = 1.0 / 60;

    /// Frames come at most `frameSeconds` apart on the wall clock and last as long as they take, as in the game.
    bool realTime = false;

    /// Raised before each frame, once the worker tasks have finished.
    Signal<> beforeFrame;

    /// One frame, with `events` where the main loop hands on its input.
    void frame(const std::function<void()>& events = {});
    void wait(double seconds);

    // Each of these is one frame.
    void press(Vec2 position);
    void move(Vec2 position);
    void release();
    void type(std::string_view text);
    void key(Key key);

    // Each of these is a whole gesture, after which half a second passes.
    void tap(Vec2 position);
    /// Scrolls the node into view first.
    void tap(const Node& node);
    void tap(const Component& component) { tap(component.node()); }
    /// By node name or text: see `findTapPoint`.
    void tap(std::string_view what);
    /// Presses at the first point, slides through the others in small steps and lifts.
    void drag(const std::vector<Vec2>& path);
    /// Drags through the board's cells with these indices.
    void trace(const std::vector<int>& cells);

private:
    void slide(Vec2 from, Vec2 to);
    /// Waits for the next frame's time on the wall clock, and gives the seconds since the last.
    double pace();

    std::chrono::steady_clock::time_point _lastFrame = std::chrono::steady_clock::now();
};

} // namespace lt
