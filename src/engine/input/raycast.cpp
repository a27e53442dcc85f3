/*
 * Finds the nodes under a point by walking the scene in draw order, and from the topmost one
 * climbs to the node whose listeners take the press. The search for a reachable point runs this
 * same test on sample points, so its answer agrees with what a press there would do.
 * `visibleNodes` shares the walk but asks about drawing instead of the pointer.
 */
#include "engine/input/raycast.h"

#include "engine/graphics/graphic.h"
#include "engine/scene/scene.h"
#include "engine/scene/traversal.h"

namespace lt {
namespace {

// An enabled graphic that is a raycast target counts even without listeners, and so covers what
// lies behind it.
bool catchesPointer(const Node& node) {
    const Graphic* graphic = node.roles().graphic;
    return (graphic && graphic->enabled() && graphic->raycastTarget) || !pointerListeners(node).empty();
}

template <class AnyNode>
AnyNode* nearestListening(AnyNode* node) {
    while (node && pointerListeners(*node).empty())
        node = node->parent();
    return node;
}

} // namespace

std::vector<PointerListener*> pointerListeners(const Node& node) {
    std::vector<PointerListener*> listeners;
    for (const auto& component : node.components())
        if (auto* listener = dynamic_cast<PointerListener*>(component.get()))
            if (component->isActiveAndEnabled() && !component->dying())
                listeners.push_back(listener);
    return listeners;
}

std::vector<Node*> raycast(Vec2 position, std::optional<Rect> bounds) {
    std::vector<Node*> hits;
    visitInDrawOrder(
        [&](const Visit& visit) {
            if (visit.takesPointer && visit.clip.contains(position) && visit.frame.contains(position) &&
                catchesPointer(*visit.node))
                hits.push_back(visit.node);
            return visit.takesPointer;
        },
        bounds);
    std::ranges::reverse(hits);
    return hits;
}

Node* pressTarget(Vec2 position, std::optional<Rect> bounds) {
    const std::vector<Node*> hits = raycast(position, bounds);
    // Only the topmost hit counts. When neither it nor an ancestor listens, the press goes to
    // nobody rather than to a node further down.
    return hits.empty() ? nullptr : nearestListening(hits.front());
}

Node* listeningNode(Node& node) {
    return nearestListening(&node);
}

std::optional<Vec2> reachablePoint(const Node& node) {
    return reachablePointWithin(node, {{}, scene().screenSize()});
}

std::optional<Vec2> reachablePointWithin(const Node& node, const Rect& bounds) {
    const Node* target = nearestListening(&node);
    if (!target || !node.activeInHierarchy())
        return std::nullopt;
    const Frame frame = node.frame();
    // Up to 15 points are tried, the centre first, then left and right at the same height. On an
    // upright 200 by 100 node these are (100, 50), (20, 50) and (180, 50) from its lower left
    // corner.
    for (const float y : {0.5f, 0.8f, 0.2f, 0.99f, 0.01f})
        for (const float x : {0.5f, 0.1f, 0.9f})
            if (const Vec2 point = frame.toWorld.apply(frame.rect.min + frame.rect.size() * Vec2{x, y});
                pressTarget(point, bounds) == target)
                return point;
    return std::nullopt;
}

std::vector<VisibleNode> visibleNodes() {
    std::vector<VisibleNode> nodes;
    visitInDrawOrder([&](const Visit& visit) {
        const bool shown = visit.tint.a > 0 && !visit.frame.toWorld.flat() && !visit.node->dying();
        if (shown)
            nodes.push_back({visit.node, visit.frame.worldBounds().intersection(visit.clip)});
        return shown;
    });
    return nodes;
}

} // namespace lt
