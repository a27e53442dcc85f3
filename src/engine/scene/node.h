#pragma once

#include "engine/scene/component.h"
#include "engine/scene/placement.h"

#include <optional>
#include <string>
#include <vector>

namespace lt {

class CanvasGroup;
class Control;
class Graphic;
class Layout;

/// One rectangle of the scene. It owns its children, drawn in order over it, and its components.
/// Setters return the node, so that they chain.
class Node final : public Object {
public:
    /// The components that every frame asks for, at most one of each kind.
    struct Roles {
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        Control* control = nullptr;
        Layout* layout = nullptr;
    };

    std::string name;
    std::string tag;

    // The tree

    /// A new last child: active, centred and of no size.
    Node& addChild(std::string childName);
    Node* parent() const { return _parent; }
    const std::vector<std::unique_ptr<Node>>& children() const { return _children; }
    /// Becomes the last child of `parent`, keeping its placement values.
    Node& setParent(Node& parent);
    /// Becomes the last child of `parent`, keeping its place, size, scale and rotation on screen.
    Node& setParentInPlace(Node& parent);
    int siblingIndex() const;
    /// The index is clamped.
    Node& setSiblingIndex(int index);
    Node& moveToFront() { return setSiblingIndex(std::numeric_limits<int>::max()); }
    /// True for `ancestor` itself too.
    bool isInside(const Node& ancestor) const;
    /// This node and all below it, active or not, parents first.
    std::vector<Node*> subtree();

    // Life

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    Node& setActive(bool active);
    /// At the end of the frame. Until then the node takes no input and no room in a layout.
    void destroy();
    bool dying() const { return _dying; }

    // Components

    /// The component's `awake` runs at once, or, inside a template, when the template is complete.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The first that is not being destroyed.
    template <class T>
    T* get() const {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->dying())
                return found;
        return nullptr;
    }
    template <class T>
    T& getOrAdd() {
        T* found = get<T>();
        return found ? *found : add<T>();
    }
    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* getInParents() const {
        T* found = get<T>();
        return found || !_parent ? found : _parent->getInParents<T>();
    }
    /// On this node and all below it, active or not.
    template <class T>
    std::vector<T*> getAllInChildren() {
        std::vector<T*> all;
        for (const Node* node : subtree())
            if (T* found = node->get<T>())
                all.push_back(found);
        return all;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    const Roles& roles() const { return _roles; }

    // Placement, in the parent's units

    const Placement& placement() const { return _placement; }
    Node& setPlacement(const Placement& placement);
    Vec2 anchoredPosition() const { return _placement.anchoredPosition; }
    Vec2 sizeDelta() const { return _placement.sizeDelta; }
    Vec2 scale() const { return _placement.scale; }
    float rotation() const { return _placement.rotation; }
    Node& setAnchors(Vec2 min, Vec2 max);
    Node& setPivot(Vec2 pivot) { return change(_placement.pivot, pivot); }
    Node& setAnchoredPosition(Vec2 position) { return change(_placement.anchoredPosition, position); }
    Node& setSizeDelta(Vec2 size) { return change(_placement.sizeDelta, size); }
    Node& setScale(Vec2 scale) { return change(_placement.scale, scale); }
    Node& setRotation(float degrees) { return change(_placement.rotation, degrees); }
    /// A stretched node stops growing here, and stays around its pivot.
    Node& setMaxWidth(float width) { return change(_placement.maxWidth, width); }

    /// The lower left and the upper right corner, each from its own anchor.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    Node& setOffsets(Vec2 min, Vec2 max);
    /// The resulting size, whatever the anchors are.
    Vec2 size() const;
    Node& setSize(Vec2 size);
    Node& setWidth(float width) { return setSize({width, size().y}); }
    Node& setHeight(float height) { return setSize({size().x, height}); }

    /// Covers the parent.
    Node& stretch(Insets margin = {});
    /// Both anchors and the pivot at `point`, one of `anchor`.
    Node& pin(Vec2 point, Vec2 position, Vec2 size);
    /// The parent's whole width at the height `point.y`, with the pivot there: `anchor::top` hangs from the top.
    Node& band(Vec2 point, float y, float height, float sideMargin = 0);

    // On screen, in pixels from the lower left

    Frame frame() const;
    Rect worldRect() const { return frame().worldBounds(); }
    /// Of the pivot.
    Vec2 worldPosition() const { return frame().toWorld.origin; }
    Node& setWorldPosition(Vec2 position);
    Vec2 worldScale() const { return frame().toWorld.scale(); }
    float worldRotation() const;
    Node& setWorldRotation(float degrees) { return setRotation(degrees - worldRotation() + rotation()); }

    // Drawing

    /// Children are drawn and hit only inside this node's upright box.
    Node& setClipsChildren(bool clips) { return change(_clipsChildren, clips); }
    bool clipsChildren() const { return _clipsChildren; }
    /// Lifts the subtree out of the tree's order (and its ancestors' clipping): higher orders lie on top.
    Node& setSortOrder(std::optional<int> order) { return change(_sortOrder, order); }
    std::optional<int> sortOrder() const { return _sortOrder; }
    /// Asks for a new layout and a new picture, if the node is in sight.
    void markChanged() const;

private:
    friend class Scene;

    Node() = default;
    Component& attach(std::unique_ptr<Component> component);
    void detach(const Component& component);
    std::unique_ptr<Node> leaveParent();
    void refreshRoles();
    void refreshActivity();

    template <class T>
    Node& change(T& field, const T& value) {
        if (field != value) {
            field = value;
            markChanged();
        }
        return *this;
    }

    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Roles _roles;
    Placement _placement;
    std::optional<int> _sortOrder;
    bool _clipsChildren = false;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _dying = false;
};

/// Destroys the node, or the component's node, if it still exists, and empties the reference.
template <class T>
void destroyNode(Ref<T>& ref) {
    if (T* object = std::exchange(ref, {}).get()) {
        if constexpr (std::is_same_v<T, Node>)
            object->destroy();
        else
            object->node().destroy();
    }
}

template <class T>
void destroyNodes(std::vector<Ref<T>>& refs) {
    for (Ref<T>& ref : std::exchange(refs, {}))
        destroyNode(ref);
}

} // namespace lt
