#pragma once

#include "engine/scene/node.h"

namespace lt {

/// Runs `build`, holding back the `awake` and `onEnable` of the components that it adds until it has returned.
void buildTogether(const std::function<void()>& build);

/// A recipe for a subtree. `T` is the component by which its users know it, or `Node`.
///
///     Template<Row> rowTemplate() {
///         return {"Row", {600, 96}, [](Node& node) -> Row& { ... }};
///     }
template <class T = Node>
struct Template {
    std::string name;
    Vec2 size; ///< the root's size delta before `build` runs; layouts may read it without making a copy
    std::function<T&(Node& root)> build;

    /// A new copy as the last child of `parent`, wired and awake.
    T& instantiate(Node& parent) const {
        T* made = nullptr;
        buildTogether([&] { made = &embed(parent); });
        return *made;
    }

    /// For use inside another template: the copy wakes together with the rest.
    T& embed(Node& parent) const { return build(parent.addChild(name).setSizeDelta(size)); }
};

} // namespace lt
