/*
 * Gives a node a ShadowBG with a template for its shadow image, which lets the pointer through to
 * whatever lies beneath.
 */
#include "screens/common/common.h"
#include "screens/style.h"
#include "ui/widgets/shadow_bg.h"

namespace lt {

void addShadow(Node& node) {
    node.add<ShadowBG>().prefShadowBG = {
        "prefShadowBG", {}, [](Node& shadow) -> Node& {
            style::floating(shadow).add<Image>(Sprite::load("Art/shadow", Insets::all(56))).raycastTarget = false;
            return shadow;
        }};
}

} // namespace lt
