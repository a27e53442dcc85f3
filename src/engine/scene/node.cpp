/*
 * Keeps the tree of nodes, their activity and their components. A parent owns its children, so
 * every move takes the node out through leaveParent and puts it back elsewhere. Activity is cached
 * in each node and refreshed downwards when a node is switched or moved, after which the
 * components are told. Destroying only queues the node; the scene frees it later.
 */
#include "engine/scene/node.h"

#include "engine/controls/control.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/graphic.h"
#include "engine/layout/layout.h"
#include "engine/scene/scene.h"

namespace lt {
namespace {

void collect(Node& node, std::vector<Node*>& nodes) {
    nodes.push_back(&node);
    for (const auto& child : node.children())
        collect(*child, nodes);
}

} // namespace

Node& Node::addChild(std::string childName) {
    Node& child = *_children.emplace_back(new Node);
    child.name = std::move(childName);
    child._parent = this;
    child._activeInHierarchy = _activeInHierarchy;
    markChanged();
    return child;
}

// Needs a parent. Ownership passes to the caller, and dropping the result deletes the subtree.
// _parent is left as it was, which setSiblingIndex relies on.
std::unique_ptr<Node> Node::leaveParent() {
    const auto place = _parent->_children.begin() + siblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    markChanged();
    return self;
}

// parent must not lie inside this node, or the branch would end up owning itself.
Node& Node::setParent(Node& parent) {
    parent._children.push_back(leaveParent());
    _parent = &parent;
    refreshActivity();
    return *this;
}

Node& Node::setParentInPlace(Node& parent) {
    // All three are read before the move, because they depend on the old ancestors.
    const Transform before = frame().toWorld;
    const Vec2 sizeBefore = size();
    const float rotationBefore = worldRotation();
    setParent(parent).setSize(sizeBefore);
    // A node at screen scale 2 that moves under a parent at 0.5 gets scale 4. A flat parent would
    // mean dividing by zero, so the scale is then left alone.
    if (const Transform outer = parent.frame().toWorld; !outer.flat())
        setScale({before.scale().x / outer.scale().x, before.scale().y / outer.scale().y});
    return setWorldRotation(rotationBefore).setWorldPosition(before.origin);
}

int Node::siblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

Node& Node::setSiblingIndex(int index) {
    auto self = leaveParent();
    auto& siblings = _parent->_children;
    // The index counts the siblings without this node: in A, B, C, moving A to 1 gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
    return *this;
}

bool Node::isInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->isInside(ancestor));
}

std::vector<Node*> Node::subtree() {
    std::vector<Node*> nodes;
    collect(*this, nodes);
    return nodes;
}

Node& Node::setActive(bool active) {
    _activeSelf = active;
    refreshActivity();
    return *this;
}

void Node::refreshActivity() {
    const auto shouldBeActive = [](const Node& node) {
        return node._activeSelf && (!node._parent || node._parent->_activeInHierarchy);
    };
    if (_activeInHierarchy == shouldBeActive(*this))
        return;

    // Every flag is right before the first hook runs, since hooks may look at the tree and change it.
    std::vector<Component*> affected;
    // Parents come first in subtree, so each node reads a parent flag that is already refreshed. A
    // child switched off itself stays inactive.
    for (Node* node : subtree()) {
        node->_activeInHierarchy = shouldBeActive(*node);
        for (const auto& component : node->_components)
            affected.push_back(component.get());
    }
    // Node::markChanged would stay silent for a node that has just been hidden, so the scene is
    // told directly.
    scene().markChanged();
    for (Component* component : affected)
        component->syncEnabled();
}

void Node::destroy() {
    if (!std::exchange(_dying, true))
        scene()._dyingNodes.emplace_back(*this);
}

Component& Node::attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    // The node and its roles are set before admit, which may run awake at once.
    added._node = this;
    refreshRoles();
    scene().admit(added);
    return added;
}

void Node::detach(const Component& component) {
    std::erase_if(_components, [&](const auto& owned) { return owned.get() == &component; });
    refreshRoles();
}

// get passes over dying components, so once one is detached, another of the same kind on the node
// takes its role.
void Node::refreshRoles() {
    _roles = {get<Graphic>(), get<CanvasGroup>(), get<Control>(), get<Layout>()};
    markChanged();
}

void Node::markChanged() const {
    if (_activeInHierarchy)
        scene().markChanged();
}

} // namespace lt
