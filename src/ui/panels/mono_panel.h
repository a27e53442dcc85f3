#pragma once

#include "ui/panels/mono_action.h"

namespace lt {

/// A screen, dialog or overlay. It sits on an always active holder and is shown while `Panel` is active.
/// The last show or hide wins. Overrides, of `awake` too, call the base version.
class MonoPanel : public MonoAction {
public:
    /// Of every animated show and hide.
    static constexpr float transitionSeconds = 0.3f;

    Ref<Node> Panel;
    // Optional parts.
    Ref<Node> SubPanel;          ///< hops when shown or hidden
    Ref<Node> SubPanelMove;      ///< slides up to the anchored position (0, 0), and down by its height
    Ref<Node> SubPanelScaleDown; ///< grows from a flat line, and flattens
    Ref<Button> Button_back;     ///< calls `ActionBack`, also for the back key

    virtual void ActionShowPanel();
    virtual void ActionHidePanel();
    virtual void ActionForceShowPanel();
    virtual void ActionForceHidePanel();
    virtual void ActionBack() {}
    void SetPanelParent(Node& Tparent);

    /// Nothing when `go` is gone. With a `Node&` at hand, `getOrAdd` says the same.
    template <class T>
    static T* GetOrAddComponent(const Ref<Node>& go) {
        return go ? &go->getOrAdd<T>() : nullptr;
    }
    template <class T>
    static void DestroyifAny(const Ref<Node>& go) {
        if (T* component = go ? go->get<T>() : nullptr)
            component->destroy();
    }

protected:
    void awake() override;

private:
    void fadeOut();
    void foldAway(float seconds);
};

} // namespace lt
