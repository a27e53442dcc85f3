#pragma once

#include "base/signal.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

#include <string>
#include <type_traits>
#include <vector>

namespace lt {

class Node;

/// Behaviour attached to a node. `node()` is not available in a constructor: use `awake`.
class Component : public Object {
public:
    Node& node() const { return *_node; }

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    /// Removes this component, not its node, at the end of the frame. `Node::get` stops finding it at once.
    void destroy();
    bool dying() const { return _dying; }

    /// Runs the routine up to its first wait. It ends when the node is deactivated or the component destroyed;
    /// on an inactive node it never begins.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

    /// Delayed and repeating calls come in a later frame, also while the node is inactive, until the component is
    /// destroyed.
    void invoke(std::string name, double delay, std::function<void()> call);
    void invokeRepeating(std::string name, double delay, double interval, std::function<void()> call);
    void cancelInvoke(const std::string& name);
    bool isInvoking(const std::string& name) const;

    /// Joins the signal until this component is destroyed.
    template <class... Args>
    void listen(Signal<Args...>& signal, std::type_identity_t<std::function<void(Args...)>> handler) {
        _subscriptions.push_back(signal.join(std::move(handler)));
    }

protected:
    /// Once, when the template's fields are wired, in the order of adding, whether the node is active or not.
    virtual void awake() {}
    /// Once, before the first update while active: never for a component whose node stays hidden.
    virtual void start() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// In every frame that runs while active and enabled. The loop sleeps when a frame changes nothing, so an update
    /// that must come again regardless calls `Scene::requestFrame` or `Scene::wakeAt`. Overrides do not call this.
    virtual void update(float /*seconds*/) { _updates = false; }
    /// After `onDisable`, while every `Ref` into the dying subtree still reads.
    virtual void onDestroy() {}

private:
    friend class Node;
    friend class Scene;

    void wake();
    void syncEnabled();
    void retire();

    Node* _node = nullptr;
    std::vector<Subscription> _subscriptions;
    std::vector<RoutineHandle> _routines;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false; ///< between `onEnable` and `onDisable`
    bool _started = false;
    bool _updates = true;
    bool _dying = false;
    bool _retired = false;
};

/// Wraps a callback that may outlive `owner`, such as a reply on its way, so that it then does nothing.
template <class Call>
auto whileAlive(const Object& owner, Call call) {
    return [life = owner.life(), call = std::move(call)](auto&&... args) {
        if (!life.expired())
            call(std::forward<decltype(args)>(args)...);
    };
}

} // namespace lt
