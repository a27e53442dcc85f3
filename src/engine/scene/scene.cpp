/*
 * Owns the canvas and runs each frame over it. beginFrame moves the clocks on; endFrame runs start
 * hooks, updates, timers and routines, then removes what is dying and lays out the rest. draw
 * fills the list from the finished tree. Hooks may add, hide or destroy things at almost any
 * point, so additions and removals pass through queues that are swapped out before they are
 * walked. Between frames, secondsUntilNextFrame tells how long the loop may sleep.
 */
#include "engine/scene/scene.h"

#include "base/environment.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/painter.h"
#include "engine/layout/layout.h"
#include "engine/scene/template.h"
#include "engine/scene/traversal.h"

#include <cassert>

namespace lt {
namespace {

// In seconds. After a pause of 0.3, updates see 0.05, while the scheduler and the tasks still
// advance by the full 0.3.
constexpr double longestAnimationStep = 0.05;

Scene* current = nullptr;

// Goes from parents to children, because a layout sets the sizes that the layouts below it work
// with.
void layOut(const Node& node) {
    if (Layout* layout = node.roles().layout; layout && layout->enabled())
        layout->apply();
    for (const auto& child : node.children())
        if (child->activeSelf())
            layOut(*child);
}

} // namespace

Scene& scene() {
    assert(current && "no Scene exists");
    return *current;
}

const Devices& devices() {
    return scene().devices();
}

void buildTogether(const std::function<void()>& build) {
    auto& building = scene()._building;
    // Each nested build gets its own list, and admit fills the innermost. The list is moved out
    // before pop_back so that it outlives its entry.
    building.emplace_back();
    build();
    const auto added = std::move(building.back());
    building.pop_back();
    scene().wakeTogether(added);
}

Scene::Scene(Devices devices, Vec2 screenSize) : _devices(devices), _canvas(new Node) {
    assert(!current && "only one Scene may exist at a time");
    // Must be set before resize, whose changes to the canvas reach the scene through scene().
    current = this;
    _canvas->name = "Canvas";
    resize(screenSize);
}

Scene::~Scene() {
    // Hooks and Component::retire still call scene(), so current is cleared only after the whole
    // tree is gone.
    retire(*_canvas);
    _canvas.reset();
    current = nullptr;
}

void Scene::resize(Vec2 screenSize) {
    _screenSize = {std::max(screenSize.x, 1.f), std::max(screenSize.y, 1.f)};
    // The smaller ratio keeps the whole reference area on screen. If the reference were 100 by
    // 100, a screen of 300 by 200 would give scale 2 and a canvas of 150 by 100 units. The minimum
    // of one pixel above keeps the scale from being 0.
    const float scale = std::min(_screenSize.x / referenceSize.x, _screenSize.y / referenceSize.y);
    _canvas->pin(anchor::bottomLeft, {}, _screenSize / scale).setScale({scale, scale});
    updateLayout();
    resized();
}

void Scene::setBackground(Color color) {
    _background = color;
    markChanged();
}

void Scene::releaseSpare() {
    ++_spareReleases;
    _needsDrawing = true;
    requestFrame();
}

std::vector<Node*> Scene::findByTag(const std::string& tag) {
    std::vector<Node*> nodes = _canvas->subtree();
    std::erase_if(nodes,
                  [&](const Node* node) { return node->tag != tag || !node->activeInHierarchy() || node->dying(); });
    return nodes;
}

void Scene::updateLayout() {
    layOut(*_canvas);
}

void Scene::wakeAt(double time) {
    // The earliest request wins, and beginFrame forgets it, so whoever needs a later frame too
    // must ask again.
    _wakeTime = std::min(time, _wakeTime.value_or(time));
}

void Scene::markChanged() {
    _needsLayout = _needsDrawing = true;
    // One more frame lets the components that follow others catch up.
    requestFrame();
}

void Scene::admit(Component& component) {
    if (_building.empty())
        component.wake();
    else
        _building.back().emplace_back(component);
}

void Scene::wakeTogether(const std::vector<Ref<Component>>& components) {
    // What these hooks add wakes at once, even when an outer template is still being built.
    auto outer = std::exchange(_building, {});
    for (const auto& component : components)
        component->wake();
    _building = std::move(outer);
}

void Scene::beginFrame(double elapsedSeconds) {
    _scheduler.advance(elapsedSeconds);
    _deltaTime = static_cast<float>(std::min(elapsedSeconds, longestAnimationStep));
    _wakeTime.reset();
    tasks().advance(elapsedSeconds);
}

void Scene::endFrame() {
    runStartHooks();
    _scheduler.resume(Wait::Kind::fixedTick);
    runUpdates();
    _scheduler.runTimers();
    for (const auto kind : {Wait::Kind::seconds, Wait::Kind::condition, Wait::Kind::endOfFrame})
        _scheduler.resume(kind);
    // Components that came alive during updates, timers or routines start before they are first
    // laid out; their first update comes in the next frame.
    runStartHooks();
    removeDying();
    if (_needsLayout)
        updateLayout();
    // Cleared after the layout, so that the placements it sets do not count as a reason for
    // another.
    _needsLayout = false;
}

void Scene::step(double elapsedSeconds) {
    beginFrame(elapsedSeconds);
    endFrame();
}

// Repeats until the queue stays empty, since a start may bring further components to life. One
// that is no longer live is dropped here, and syncEnabled lists it again when it returns.
void Scene::runStartHooks() {
    while (!_starting.empty())
        for (const auto& component : std::exchange(_starting, {}))
            if (component && component->_live && !std::exchange(component->_started, true)) {
                _updating.push_back(component);
                component->start();
            }
}

void Scene::runUpdates() {
    // The base update clears _updates, so a component that does not override it is called once and
    // then leaves the list.
    std::erase_if(_updating, [](const auto& component) { return !component || !component->_updates; });
    for (const auto& component : _updating)
        if (component->_live)
            component->update(_deltaTime);
}

void Scene::removeDying() {
    // Hooks that run here may destroy more, hence the outer loop. The references are checked
    // because an earlier removal may have taken the object along.
    while (!_dyingComponents.empty() || !_dyingNodes.empty()) {
        for (const auto& component : std::exchange(_dyingComponents, {}))
            if (component) {
                component->retire();
                component->node().detach(*component);
            }
        for (const auto& node : std::exchange(_dyingNodes, {}))
            if (node) {
                retire(*node);
                // The returned owner is dropped at once, which deletes the node and all below it.
                node->leaveParent();
            }
    }
}

// Hides the branch first, so every onDisable comes before the first onDestroy. The passes repeat
// until one retires nothing. Components are reached by index because a hook may lengthen the list,
// and isInside spares nodes that a hook has moved out.
void Scene::retire(Node& root) {
    root.setActive(false);
    // A hook may add components, or move nodes, while the others retire.
    for (bool again = true; std::exchange(again, false);)
        for (const Node* node : root.subtree())
            for (size_t i = 0; i < node->components().size(); ++i)
                if (Component& component = *node->components()[i]; !component._retired && node->isInside(root)) {
                    component.retire();
                    again = true;
                }
}

void Scene::draw(DrawList& list) {
    list.background = _background;
    list.spareReleases = _spareReleases;
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    // Cleared before the visit, so that a graphic's wish to be drawn again survives until the next
    // frame.
    _needsDrawing = false;
    visitInDrawOrder([&](const Visit& visit) {
        if (visit.tint.a <= 0 || visit.frame.toWorld.flat())
            return false;
        if (Graphic* graphic = visit.node->roles().graphic; graphic && graphic->enabled()) {
            Painter painter(list, visit.frame, visit.clip, visit.tint);
            if (painter.mayShow())
                graphic->draw(painter);
            _needsDrawing |= painter.wantsToDrawAgain();
        }
        return true;
    });
    if (_needsDrawing)
        requestFrame();
}

// Tasks report a remaining time, the other two a point in time. At time 10 with a wake at 12 and a
// timer at 10.5, the result is 0.5. Overdue work gives 0, and nullopt means that nothing is
// scheduled.
std::optional<double> Scene::secondsUntilNextFrame() const {
    if (!_starting.empty() || !_dyingNodes.empty() || !_dyingComponents.empty())
        return 0;
    std::optional<double> seconds = tasks().secondsUntilDue();
    for (const auto due : {_wakeTime, _scheduler.nextDue()})
        if (due && (!seconds || *due - time() < *seconds))
            seconds = *due - time();
    return seconds ? std::optional(std::max(*seconds, 0.0)) : std::nullopt;
}

} // namespace lt
