/*
 * Makes the shadow, fits it around its node and puts it behind. `cast` runs at the start and at
 * each enabling, so it reuses a shadow that is still there.
 */
#include "ui/widgets/shadow_bg.h"

namespace lt {

void ShadowBG::UpdateSize() {
    if (pl)
        pl->setSizeDelta(node().sizeDelta());
}

void ShadowBG::UpdatePosition() {
    if (pl)
        pl->setAnchoredPosition(node().anchoredPosition());
}

void ShadowBG::onDisable() {
    if (!dontdestroy)
        destroyNode(pl);
}

void ShadowBG::cast() {
    constexpr Insets reach{20, 5, 20, 20};
    const Node& owner = node();
    if (!pl)
        pl = prefShadowBG.instantiate(*owner.parent());

    // With the owner's anchors the shadow follows it through a resize.
    pl->setPlacement(owner.placement()).setScale({1, 1}).setMaxWidth(owner.placement().maxWidth + reach.total().x);
    pl->setOffsets(owner.offsetMin() - Vec2{reach.left, reach.bottom},
                   owner.offsetMax() + Vec2{reach.right, reach.top});
    // Moving away first keeps the shadow out of the owner's index: with the shadow at 0 and the
    // owner at 1, the owner drops to 0, then the shadow takes 0 and pushes it back to 1.
    pl->moveToFront().setSiblingIndex(owner.siblingIndex());
}

} // namespace lt
