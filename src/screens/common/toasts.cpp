#include "engine/graphics/canvas_group.h"
#include "screens/common/common.h"
#include "screens/style.h"
#include "ui/messages/popup_message.h"

namespace lt {

using namespace style;

namespace {

constexpr Vec2 toastSize{656, 112};

Template<prefsettext> toast() {
    return {"toast", toastSize, [](Node& node) -> prefsettext& {
                node.setAnchors(anchor::top, anchor::top).setPivot(anchor::top).add<OnDestroyPopup>();
                node.add<CanvasGroup>().blocksRaycasts = false;
                auto& parts = node.add<prefsettext>();
                parts.bgimage = card(node);
                parts.text = label(node, "text", {}, sized(buttonText, 32));
                parts.text->node().stretch(Insets::symmetric(24, 8));
                return parts;
            }};
}

} // namespace

PopupMessage& buildToasts(Node& parent) {
    Node& holder = parent.addChild("toasts").stretch();
    auto& toasts = holder.add<PopupMessage>();
    toasts.Panel = holder.addChild("Panel").stretch();
    toasts.content = safeColumn(*toasts.Panel);
    toasts.prefTextPopup = toast();
    toasts.offsetup = gap;
    return toasts;
}

} // namespace lt
