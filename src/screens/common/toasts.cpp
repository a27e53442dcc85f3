#include "engine/graphics/canvas_group.h"
#include "screens/common/common.h"
#include "screens/game/game_screen.h"
#include "screens/style.h"
#include "ui/messages/popup_message.h"
#include "ui/messages/toast_place.h"

namespace lt {

using namespace style;

namespace {

constexpr Vec2 toastSize{592, 112};

/// Dark in every theme, and narrower than a row, so that it reads as a message over the screen and not a part of it.
Template<prefsettext> toast() {
    return {"toast", toastSize, [](Node& node) -> prefsettext& {
                node.setAnchors(anchor::top, anchor::top).setPivot(anchor::top).add<OnDestroyPopup>();
                node.add<CanvasGroup>().blocksRaycasts = false;
                auto& parts = node.add<prefsettext>();
                parts.bgimage = node.add<Image>(slateSprite(40));
                parts.text = label(node, "text", {}, colored(sized(buttonText, 30), paper));
                parts.text->node().stretch(Insets::symmetric(32, 8));
                return parts;
            }};
}

} // namespace

PopupMessage& buildToasts(Node& parent, Node& gameScreen) {
    Node& holder = parent.addChild("toasts").stretch();
    auto& toasts = holder.add<PopupMessage>();
    toasts.Panel = holder.addChild("Panel").stretch();
    Node& column = safeColumn(*toasts.Panel);
    toasts.content = column.addChild("content").stretch();
    toasts.prefTextPopup = toast();
    toasts.offsetup = gap;
    auto& place = column.add<ToastPlace>();
    place.toasts = toasts;
    // Below the game's badges, history and timer, where the board's top row and the word label lose little for a
    // moment; on every other screen over its title, off the list below it that a toast would cut into.
    place.gameScreen = gameScreen;
    place.usualTop = topBarDepth;
    place.menuTop = 0;
    place.margin = gap;
    return toasts;
}

} // namespace lt
