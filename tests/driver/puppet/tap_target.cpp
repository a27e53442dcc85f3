/*
 * Finds the point where a tap on a named thing would land. `findTapPoint` tries the kinds of match
 * from strict to loose; for each it gathers the visible nodes that lead to a listener, and takes
 * the first that a finger reaches and whose listener is not disabled. When the words belong to a
 * link, the point is moved onto their first letter.
 */
#include "driver/puppet/tap_target.h"

#include "base/unicode.h"
#include "driver/puppet/refusal.h"
#include "driver/puppet/screen_reader.h"
#include "engine/controls/control.h"
#include "engine/controls/scroll_view.h"
#include "engine/graphics/label.h"
#include "engine/input/raycast.h"

#include <fmt/core.h>
#include <ranges>

namespace lt {
namespace {

enum class Match { whole, otherCase, part, none };

// Gives the strictest kind that fits, so a node is a candidate in one round only. A name counts
// just when it is equal; the looser kinds look at the text alone.
Match matchOf(const Node& node, std::string_view what) {
    const std::string text = trimmed(textOf(node));
    if (node.name == what || text == what)
        return Match::whole;
    if (toLower(text) == toLower(what))
        return Match::otherCase;
    return text.find(what) != std::string::npos ? Match::part : Match::none;
}

/// The node whose listeners take a press on this one; nothing when they only scroll.
const Node* tapListenerOf(const Node& node) {
    const std::vector<PointerListener*> listeners = pointerListeners(node);
    if (listeners.empty())
        return node.parent() ? tapListenerOf(*node.parent()) : nullptr;
    return listeners.size() == 1 && node.get<ScrollView>() ? nullptr : &node;
}

bool isDisabled(const Node& listener) {
    return listener.roles().control && !listener.roles().control->usable();
}

/// The middle of the first letter of `what` in the node's label, if that is a link within reach.
std::optional<Vec2> linkPoint(const Node& node, std::string_view what) {
    const Label* label = node.get<Label>();
    const size_t offset = label ? toLower(label->plainText()).find(toLower(what)) : std::string::npos;
    if (offset == std::string::npos)
        return std::nullopt;
    const Vec2 before = label->caretAt(offset).center();
    // The caret stands before the letter, so a fifth of the font size, 8 at size 40, moves the
    // point onto it.
    const Vec2 point = node.frame().toWorld.apply(before + Vec2{label->style().fontSize / 5, 0});
    // A press there must also go to the node's own listener, not to something that lies over the
    // link.
    return label->linkAt(point) && pressTarget(point) == tapListenerOf(node) ? std::optional(point) : std::nullopt;
}

std::vector<const Node*> candidates(std::string_view what, Match match) {
    std::vector<const Node*> found;
    for (const VisibleNode& one : visibleNodes())
        if (tapListenerOf(*one.node) && matchOf(*one.node, what) == match)
            found.push_back(one.node);
    // The topmost first.
    std::ranges::reverse(found);
    return found;
}

} // namespace

std::optional<Vec2> scrollWithinReach(const Node& node) {
    if (const auto point = reachablePoint(node))
        return point;
    std::vector<std::pair<Node*, Vec2>> before;
    // Nested views are scrolled from the innermost outward, and reach is judged again once all
    // have moved.
    for (const Node* above = node.parent(); above; above = above->parent())
        if (auto* view = above->get<ScrollView>(); view && view->canScroll() && node.isInside(*view->content)) {
            before.emplace_back(view->content.get(), view->content->anchoredPosition());
            view->reveal(node);
        }
    if (const auto point = reachablePoint(node))
        return point;
    for (const auto& [content, position] : before)
        content->setAnchoredPosition(position);
    return std::nullopt;
}

Vec2 findTapPoint(std::string_view what) {
    if (what.empty())
        throw Refusal("there is nothing to tap without a name or a text");
    for (const Match match : {Match::whole, Match::otherCase, Match::part}) {
        const std::vector<const Node*> nodes = candidates(what, match);
        bool disabled = false;
        // All candidates are tried where they stand before any view is scrolled.
        for (const auto reach : {reachablePoint, scrollWithinReach})
            for (const Node* node : nodes)
                if (const auto point = reach(*node)) {
                    if (!isDisabled(*tapListenerOf(*node)))
                        return linkPoint(*node, what).value_or(*point);
                    disabled = true;
                }
        // A disabled match ends the search, so a disabled "Play" is refused and a looser match
        // such as "Play again" is not tapped instead.
        if (disabled)
            throw Refusal(fmt::format("\"{}\" is disabled", what));
    }
    throw Refusal(fmt::format("nothing within reach is called \"{}\" or shows it", what));
}

} // namespace lt
