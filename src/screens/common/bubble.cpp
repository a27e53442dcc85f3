#include "engine/graphics/canvas_group.h"
#include "screens/common/common.h"
#include "screens/style.h"
#include "ui/messages/popup_message_cloud.h"

namespace lt {

using namespace style;

namespace {

constexpr float tailRoom = prefTextMessageCloud::tailRoom;
constexpr float outline = 3;

/// A triangle whose base lies a little inside the body.
Node& tail(Node& bubble, const std::string& name, Color color) {
    const Sprite triangle = Sprite::fromMarkup(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="48"><path d="M16 0l16 48H0z" fill="#fff"/></svg>)");
    Node& node = bubble.addChild(name).setAnchors(anchor::top, anchor::top).setPivot(anchor::bottom);
    return node.setAnchoredPosition({0, -tailRoom - 8}).add<Image>(triangle, color).node();
}

Template<prefTextMessageCloud> bubble() {
    // As wide as the room between the two outer badges of the game screen, less the room for the tail.
    return {"bubble", {304, 0}, [](Node& node) -> prefTextMessageCloud& {
                floating(node).add<CanvasGroup>().blocksRaycasts = false;
                auto& parts = node.add<prefTextMessageCloud>();
                // The outlined shapes lie below both plain ones, so that body and tail share one outline.
                parts.bgimageshadow = card(node.addChild("bgimageshadow").band(anchor::top, -tailRoom, 0)).node();
                parts.LineShadow = tail(node, "LineShadow", ink);
                Sprite inside = plateSprite(radius - outline);
                inside.bleed = Insets::all(-outline);
                parts.bgimage = node.addChild("bgimage").band(anchor::top, -tailRoom, 0).add<Image>(inside).node();
                parts.Line = tail(node, "Line", paper);

                TextStyle text = sized(bodyText, 30);
                text.minFontSize = 0;
                parts.text = label(*parts.bgimage, "text", {}, text);
                parts.text->node().stretch(Insets::symmetric(24, 20));
                node.add<MessageToView>();
                return parts;
            }};
}

} // namespace

PopupMessageCloud& addBubbles(Node& node) {
    auto& bubbles = node.add<PopupMessageCloud>();
    bubbles.prefTextMessage = bubble();
    return bubbles;
}

} // namespace lt
