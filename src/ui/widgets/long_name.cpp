#include "ui/widgets/long_name.h"

#include "engine/scene/scene.h"
#include "ui/tweens/animation_curves.h"
#include "ui/tweens/shape_tweens.h"

namespace lt {

void LongName::start() {
    node().tag = tagobject;
    ToShortName();
}

void LongName::ToLongName() {
    if (islong) {
        ToShortName();
        return;
    }
    ToShortNameAnyBody();
    const float width = label->preferredWidth() + padding;
    if (framelong->size().x >= width)
        return;

    islong = true;
    LabelBG->setEnabled(true);
    auto& pop = framelong->setWidth(width).getOrAdd<AnimateBaseScaleGUI>();
    pop.From = AnimateBase::Single2Vector(0.9f);
    pop.animationCurve = AnimationCurves::Instance->MiniSpring;
    pop.RunAnimateBegin();
}

void LongName::ToShortName() {
    islong = false;
    LabelBG->setEnabled(isShowShortLabelBG);
    framelong->setSize(node().size()).setAnchoredPosition({});
}

void LongName::ToShortNameAnyBody() {
    for (const Node* tagged : scene().findByTag(tagobject))
        if (auto* name = tagged->get<LongName>())
            name->ToShortName();
}

void LongName::update(float) {
    if (islong)
        keepOnScreen();
    else // a layout may size the node after it has started
        framelong->setSize(node().size());
}

void LongName::keepOnScreen() {
    const Vec2 screen = scene().screenSize();
    const Vec2 centre = node().worldRect().center();
    if (!Rect{{}, screen}.contains(centre)) {
        ToShortName();
        return;
    }
    const float half = framelong->worldRect().width() / 2;
    const float x = centre.x < half ? half : std::min(centre.x, std::abs(screen.x - half));
    framelong->setWorldPosition({x, centre.y});
}

} // namespace lt
