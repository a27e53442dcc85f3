/*
 * Builds a waiting overlay with a spinner on a disc, switched off until it is needed.
 */
#include "ui/widgets/waiter.h"
#include "screens/common/common.h"
#include "screens/style.h"

namespace lt {

using namespace style;

PanelWaiter& buildWaiter(Node& parent, const std::string& name) {
    constexpr float diameter = 144;
    auto& waiter = panel<PanelWaiter>(parent, name);
    floating(waiter.node());
    waiter.Panel->setActive(false).add<Image>(Sprite{}, dim.withAlpha(0.25f));
    Node& disc = card(waiter.Panel->addChild("disc").setSizeDelta({diameter, diameter}), paper, diameter / 2).node();
    picture(disc, "spinner", Sprite::load("Art/spinner"), touchSize).node().add<Awaiting>();
    return waiter;
}

PanelWaiter& waiterInPlace(Node& parent, const std::string& name) {
    PanelWaiter& waiter = buildWaiter(parent, name);
    // The image is made clear and not removed, because it is what stops the pointer while the
    // spinner shows.
    waiter.Panel->get<Image>()->setColor(colors::clear);
    return waiter;
}

} // namespace lt
