/*
 * Turns the scene's visible nodes into the list of items a player could read or use. `readScreen`
 * walks the nodes from the top down and gathers the images that cover what lies below them, so
 * each node is tested just against covers above it. Labels and controls that pass are written down
 * with their text, rectangle and whether they can be used, and the list is turned round at the
 * end.
 */
#include "driver/puppet/screen_reader.h"

#include "base/unicode.h"
#include "engine/controls/control.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/input/raycast.h"
#include "engine/scene/scene.h"

#include <map>
#include <span>

namespace lt {
namespace {

std::string labelText(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(node.roles().graphic);
    return label && label->enabled() && label->color().a > 0 ? label->plainText() : "";
}

/// Leaves out the labels of the controls inside it.
void collectTexts(const Node& node, std::vector<std::string>& texts) {
    if (std::string text = labelText(node); !text.empty())
        texts.push_back(std::move(text));
    for (const auto& child : node.children())
        if (child->activeSelf() && !child->roles().control)
            collectTexts(*child, texts);
}

// Groups and controls fade what lies inside them, so the factors multiply: 0.5 inside 0.5 gives
// 0.25.
float opacityOf(const Node* node) {
    float opacity = 1;
    for (; node; node = node->parent()) {
        opacity *= node->roles().group ? node->roles().group->alpha() : 1;
        opacity *= node->roles().control ? node->roles().control->tint().a : 1;
    }
    return opacity;
}

/// Finds the images that hide what lies under them.
class CoverTest {
public:
    bool isCover(const Node& node) {
        const auto* image = dynamic_cast<const Image*>(node.roles().graphic);
        return image && image->enabled() && image->fillAmount() == 1 && image->color().a * opacityOf(&node) > 0.95f &&
               (!image->sprite() || isSolid(image->sprite()));
    }

private:
    /// A nine-sliced card is solid when its middle is, whatever its corners are.
    bool isSolid(const Sprite& sprite) {
        constexpr int side = 15;
        auto& pixels = _samples[sprite.picture.get()];
        if (pixels.empty())
            pixels = sprite.picture->rasterize({side, side}).pixels;
        // The top byte is the alpha, which must be at least 243 of 255, about 95%, much like the
        // limit for the image's colour.
        const auto opaque = [](std::uint32_t pixel) { return pixel >> 24 > 242; };
        // With 225 pixels the index is 112: row 7, column 7, the centre of the sample.
        return sprite.border != Insets{} ? opaque(pixels[pixels.size() / 2]) : std::ranges::all_of(pixels, opaque);
    }

    std::map<const Picture*, std::vector<std::uint32_t>> _samples;
};

bool isHidden(const VisibleNode& item, std::span<const VisibleNode> covers) {
    // Covers inside the item, such as a control's own picture, do not count against it.
    const auto covered = [&](Vec2 point) {
        return std::ranges::any_of(covers, [&](const VisibleNode& cover) {
            return cover.area.contains(point) && cover.node->frame().contains(point) &&
                   !cover.node->isInside(*item.node);
        });
    };
    // One free point of the nine is enough to be seen, and different covers may hide different
    // points.
    for (const float x : {0.1f, 0.5f, 0.9f})
        for (const float y : {0.1f, 0.5f, 0.9f})
            if (!covered(item.area.min + item.area.size() * Vec2{x, y}))
                return false;
    return true;
}

bool isEnabled(const VisibleNode& item, std::span<const VisibleNode> above) {
    if (const auto* control = item.node->getInParents<Control>(); control && !control->usable())
        return false;
    if (reachablePoint(*item.node))
        return true;
    const std::vector<Node*> hits = raycast(item.area.center());
    const bool dimmed = !hits.empty() && std::ranges::find(above, hits.front(), &VisibleNode::node) != above.end();
    // Out of a finger's reach, a control counts as disabled, but a label only if the front hit is
    // a node drawn above it.
    return !item.node->roles().control && !dimmed;
}

std::vector<int> screenshotRect(const Rect& area) {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    // The vertical axis is flipped: on a screen 1280 high, an area from y 100 to 300 starts at
    // 980.
    return {whole(area.min.x), whole(scene().screenSize().y - area.max.y), whole(area.width()), whole(area.height())};
}

} // namespace

std::string textOf(const Node& node) {
    if (!node.roles().control)
        return labelText(node);
    std::vector<std::string> texts;
    collectTexts(node, texts);
    return join(texts, " ");
}

Screen readScreen() {
    scene().updateLayout();
    const std::vector<VisibleNode> nodes = visibleNodes();
    Screen screen;
    CoverTest test;
    std::vector<VisibleNode> covers;
    for (size_t i = nodes.size(); i-- > 0;) {
        const VisibleNode& one = nodes[i];
        if (one.area.empty())
            continue;
        const std::string text = textOf(*one.node);
        if ((one.node->roles().control || !text.empty()) && !isHidden(one, covers))
            screen.items.push_back(
                {one.node->name, text, screenshotRect(one.area), isEnabled(one, std::span(nodes).subspan(i + 1))});
        // Comes after the item's own test, so `covers` holds just nodes drawn above it.
        if (test.isCover(*one.node))
            covers.push_back(one);
    }
    std::ranges::reverse(screen.items);
    return screen;
}

} // namespace lt
