/*
 * Plays the game through input events placed inside frames. Press, move and release take a frame
 * each; taps and traces are built from them by `drag`, which ends with a pause. Waiting counts
 * frames on virtual time and watches the wall clock in real time.
 */
#include "driver/puppet/puppet.h"

#include "base/environment.h"
#include "driver/puppet/tap_target.h"
#include "engine/scene/scene.h"

#include <thread>

namespace lt {
namespace {

constexpr double pauseAfterGesture = 0.5;
constexpr float unitsPerMove = 4;
constexpr int movesPerFrame = 6;

Vec2 centerOfCell(int index) {
    const std::string name = "cell" + std::to_string(index);
    // A dying cell of the same name is passed over, so the finger goes to the one that stays.
    for (const Node* cell : scene().findByTag("cell"))
        if (cell->name == name && !cell->dying())
            return cell->worldRect().center();
    throw Refusal("the board has no cell " + std::to_string(index));
}

} // namespace

// Finished background work and the `beforeFrame` listeners come first, so the frame begins with
// their effects. `events` runs between begin and end and so belongs to this same frame.
void Puppet::frame(const std::function<void()>& events) {
    tasks().finishWork();
    beforeFrame();
    scene().beginFrame(realTime ? pace() : frameSeconds);
    if (events)
        events();
    scene().endFrame();
}

double Puppet::pace() {
    using namespace std::chrono;
    // Returns at once if the last frame overran. The step is the time really elapsed, so a 50 ms
    // frame yields 0.05.
    std::this_thread::sleep_until(_lastFrame + duration<double>(frameSeconds));
    const steady_clock::time_point now = steady_clock::now();
    return duration<double>(now - std::exchange(_lastFrame, now)).count();
}

void Puppet::wait(double seconds) {
    if (realTime) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end)
            frame();
        return;
    }
    // Repeated subtraction leaves a rounding remainder, which would cost an extra frame if
    // compared with zero.
    for (double left = seconds; left > 1e-6; left -= frameSeconds)
        frame();
}

void Puppet::press(Vec2 position) {
    frame([=] { scene().input().press(position); });
}

void Puppet::move(Vec2 position) {
    frame([=] { scene().input().move(position); });
}

void Puppet::release() {
    frame([] { scene().input().release(scene().input().pointerPosition()); });
}

void Puppet::type(std::string_view text) {
    if (!scene().input().focus())
        throw Refusal("no text input has the focus");
    frame([=] { scene().input().type(text); });
}

void Puppet::key(Key key) {
    frame([=] { scene().input().key(key); });
}

void Puppet::tap(Vec2 position) {
    drag({position});
}

void Puppet::tap(const Node& node) {
    // Positions are measured next, so the layout must be current.
    scene().updateLayout();
    const auto point = scrollWithinReach(node);
    if (!point)
        throw Refusal("a finger cannot reach \"" + node.name + "\"");
    tap(*point);
}

void Puppet::tap(std::string_view what) {
    scene().updateLayout();
    tap(findTapPoint(what));
}

void Puppet::drag(const std::vector<Vec2>& path) {
    if (path.empty())
        throw Refusal("a drag needs a point to start at");
    press(path.front());
    for (size_t i = 1; i < path.size(); ++i)
        slide(path[i - 1], path[i]);
    release();
    wait(pauseAfterGesture);
}

void Puppet::trace(const std::vector<int>& cells) {
    // The cells are looked up before the finger goes down, so an unknown one is refused without
    // leaving it pressed.
    std::vector<Vec2> path;
    path.reserve(cells.size());
    for (const int cell : cells)
        path.push_back(centerOfCell(cell));
    drag(path);
}

void Puppet::slide(Vec2 from, Vec2 to) {
    // The added one keeps steps within the limit and gives at least one move: 10 units at scale 1
    // make 3 moves.
    const int moves = static_cast<int>((to - from).length() / (unitsPerMove * scene().scaleFactor())) + 1;
    for (int done = 0; done < moves;)
        frame([&] {
            // Carries on across frames: 8 moves become 6 and then 2, and the last lands exactly on
            // `to`.
            for (const int last = std::min(done + movesPerFrame, moves); done < last;)
                scene().input().move(lerp(from, to, static_cast<float>(++done) / static_cast<float>(moves)));
        });
}

} // namespace lt
