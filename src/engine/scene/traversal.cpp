/*
 * Walks the scene from back to front, handing the visitor each node with what its ancestors pass
 * down. `enter` derives a child's visit from its parent's, and `descend` recurses but sets nodes
 * with a sort order aside for `run` to walk after the rest.
 */
#include "engine/scene/traversal.h"

#include "engine/controls/control.h"
#include "engine/graphics/canvas_group.h"
#include "engine/scene/scene.h"

#include <map>

namespace lt {
namespace {

Visit enter(Node& node, const Visit& outer) {
    Visit visit{&node, node.placement().within(outer.frame), outer.clip, outer.tint,
                outer.takesPointer && !node.dying()};
    // Alphas multiply, so 0.5 inside 0.5 gives 0.25; once `takesPointer` is false, it stays so for
    // the whole subtree.
    if (const CanvasGroup* group = node.roles().group) {
        visit.tint.a *= group->alpha();
        visit.takesPointer &= group->blocksRaycasts;
    }
    if (const Control* control = node.roles().control)
        visit.tint = visit.tint * control->tint();
    return visit;
}

class Walk {
public:
    explicit Walk(const std::function<bool(const Visit&)>& visitor) : _visitor(visitor) {}

    void run(Node& root, const Rect& bounds) {
        descend(enter(root, {.clip = bounds}));
        while (!_lifted.empty()) {
            // Lowest order first, and equal orders as they were found. Lifted nodes inside this
            // one join the same queue.
            Visit visit = _lifted.extract(_lifted.begin()).mapped();
            // A lifted node escapes its ancestors' clips but keeps their frame and tint.
            visit.clip = bounds;
            descend(visit);
        }
    }

private:
    void descend(Visit visit) {
        if (!_visitor(visit))
            return;
        // Narrowed after the visitor has run, so it limits the children and not the node itself.
        if (visit.node->clipsChildren())
            visit.clip = visit.clip.intersection(visit.frame.worldBounds());
        for (const auto& child : visit.node->children()) {
            if (!child->activeSelf())
                continue;
            if (child->sortOrder())
                _lifted.emplace(*child->sortOrder(), enter(*child, visit));
            else
                descend(enter(*child, visit));
        }
    }

    const std::function<bool(const Visit&)>& _visitor;
    std::multimap<int, Visit> _lifted;
};

} // namespace

void visitInDrawOrder(const std::function<bool(const Visit&)>& visitor, std::optional<Rect> bounds) {
    Walk(visitor).run(scene().canvas(), bounds.value_or(Rect{{}, scene().screenSize()}));
}

} // namespace lt
