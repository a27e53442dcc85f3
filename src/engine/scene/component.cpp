/*
 * Carries a component through its life: wake, then any number of switches between live and not
 * live, then retire. Changes of the enabled flag or of the node's activity all end in syncEnabled,
 * which compares the wanted state with _live and calls the matching hook. Routines, timers and
 * removal are handed to the scene's queues and scheduler.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace lt {

void Component::setEnabled(bool enabled) {
    _enabled = enabled;
    syncEnabled();
}

bool Component::isActiveAndEnabled() const {
    return _enabled && !_retired && _node->activeInHierarchy();
}

void Component::destroy() {
    if (!std::exchange(_dying, true))
        scene()._dyingComponents.emplace_back(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (_retired || !_node->activeInHierarchy())
        return {};
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.running(); });
    // Listed before it runs, so that it ends even if it deactivates the node before its first wait.
    RoutineHandle handle = _routines.emplace_back(scene()._scheduler.add(std::move(routine)));
    // handle is a copy, since the routine may start or stop others while it runs and so change
    // _routines.
    scene()._scheduler.begin(handle);
    return handle;
}

void Component::stopAllRoutines() {
    for (RoutineHandle& handle : std::exchange(_routines, {}))
        handle.stop();
}

void Component::invoke(std::string name, double delay, std::function<void()> call) {
    if (!_retired)
        scene()._scheduler.addTimer({this, std::move(name), delay, std::nullopt, std::move(call)});
}

void Component::invokeRepeating(std::string name, double delay, double interval, std::function<void()> call) {
    if (!_retired)
        scene()._scheduler.addTimer({this, std::move(name), delay, interval, std::move(call)});
}

void Component::cancelInvoke(const std::string& name) {
    scene()._scheduler.cancelTimers(*this, name);
}

bool Component::isInvoking(const std::string& name) const {
    return scene()._scheduler.hasTimer(*this, name);
}

void Component::wake() {
    awake();
    _awake = true;
    scene().componentAwoke(*this);
    syncEnabled();
}

// Does nothing when the state already matches, so it may be called at any time. _live flips before
// the hook, so a hook that calls setEnabled compares against the new state.
void Component::syncEnabled() {
    if (!_node->activeInHierarchy())
        stopAllRoutines();
    if (!_awake || _live == isActiveAndEnabled())
        return;
    _live = !_live;
    // A component switched off and on again before its start is listed twice; _started lets only
    // one entry count.
    if (_live && !_started)
        scene()._starting.emplace_back(*this);
    if (_live)
        onEnable();
    else
        onDisable();
}

void Component::retire() {
    if (std::exchange(_retired, true))
        return;
    // With _retired set, isActiveAndEnabled is false, so a live component gets onDisable here,
    // before onDestroy.
    syncEnabled();
    if (_awake)
        onDestroy();
    stopAllRoutines();
    scene()._scheduler.cancelTimers(*this, std::nullopt);
    _subscriptions.clear();
}

} // namespace lt
