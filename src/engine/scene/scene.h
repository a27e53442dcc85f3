#pragma once

#include "base/color.h"
#include "engine/devices/devices.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"

namespace lt {

struct DrawList;

/// The tree of nodes with its clock and its input. One exists at a time, inside an `Environment`.
class Scene {
public:
    /// The canvas is scaled so that this fits, and grows along the longer side.
    static constexpr Vec2 referenceSize{720, 1280};

    Scene(Devices devices, Vec2 screenSize);
    Scene(const Scene&) = delete;
    ~Scene();

    /// The root node. It covers the whole window.
    Node& canvas() { return *_canvas; }
    /// Pixels per canvas unit.
    float scaleFactor() const { return _canvas->scale().x; }
    Vec2 screenSize() const { return _screenSize; }
    void setBackground(Color color);
    /// The active nodes with that tag.
    std::vector<Node*> findByTag(const std::string& tag);
    /// Brings every layout up to date now rather than at the end of the frame.
    void updateLayout();

    const Devices& devices() const { return _devices; }
    Input& input() { return _input; }

    /// Seconds since the scene began.
    double time() const { return _scheduler.time(); }
    /// The length of this frame for animations: a sleep or a stall counts as one short frame.
    float deltaTime() const { return _deltaTime; }
    void requestFrame() { wakeAt(time()); }
    /// For a screen that has given way to another for a while: the next frame drawn lets go of the textures that it
    /// does not use, and then of the heap's free memory.
    void releaseSpare();
    /// Makes sure that a frame runs at that time. The wish holds until the next frame, so repeat it in `update`.
    void wakeAt(double time);

    Signal<> resized; ///< after the canvas has taken its new size
    Signal<Component&> componentAwoke;
    Signal<bool> paused;
    Signal<bool> focused;
    Signal<> quitting;

    // For the main loop. A frame is `beginFrame`, the input events, `endFrame`, and `draw` if `needsDrawing`.

    void resize(Vec2 screenSize);
    /// Moves the clock on and runs the tasks that have finished.
    void beginFrame(double elapsedSeconds);
    /// Start hooks, routines, updates, timers, destruction, layout.
    void endFrame();
    void step(double elapsedSeconds);
    bool needsDrawing() const { return _needsDrawing; }
    /// Pictures keep their resolution while their scale moves and sharpen once it rests, so for a single exact
    /// picture draw until `needsDrawing` is false.
    void draw(DrawList& list);
    /// How long the loop may sleep unless an event comes: 0 while something moves, nothing when all is still.
    std::optional<double> secondsUntilNextFrame() const;

private:
    friend class Component;
    friend class Node;
    friend void buildTogether(const std::function<void()>& build);

    void markChanged();
    void admit(Component& component);
    void wakeTogether(const std::vector<Ref<Component>>& components);
    void runStartHooks();
    void runUpdates();
    void removeDying();
    void retire(Node& root);

    Devices _devices;
    Scheduler _scheduler;
    Input _input;
    std::unique_ptr<Node> _canvas;
    Vec2 _screenSize;
    Color _background = colors::white;
    size_t _spareReleases = 0;

    std::vector<std::vector<Ref<Component>>> _building; ///< added but not awake, for each template under way
    std::vector<Ref<Component>> _starting;
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<Component>> _dyingComponents;
    std::vector<Ref<Node>> _dyingNodes;

    std::optional<double> _wakeTime;
    float _deltaTime = 0;
    bool _needsLayout = true;
    bool _needsDrawing = true;
};

Scene& scene();

} // namespace lt
