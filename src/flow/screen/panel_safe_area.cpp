/*
 * Fits panels to the device's safe area and lowers their top edge for a banner. The panels are
 * gathered by tag at the start, and the first fit follows at the end of that frame. The banner's
 * offset is remembered, so that a later fit can apply it again.
 */
#include "flow/screen/panel_safe_area.h"

#include "engine/devices/platform.h"
#include "engine/scene/scene.h"

namespace lt {

void PanelSafeArea::start() {
    Instanse = this;
    if (canvas && !panelTag.empty())
        for (Node* tagged : canvas->subtree())
            if (tagged->tag == panelTag)
                lisrpanels.emplace_back(tagged);
    startRoutine(fitAfterFirstFrame());
}

Routine PanelSafeArea::fitAfterFirstFrame() {
    co_await waitEndOfFrame();
    UpdateSafeArea(true);
}

void PanelSafeArea::UpdateSafeArea(bool force) {
    for (const Ref<Node>& panel : lisrpanels)
        if (canvas && panel && panel->parent())
            fit(*panel, force);
    // A fit writes the top edge anew and so loses the banner's room; it has to be given back
    // afterwards.
    if (_adsOffset != 0)
        OffsetAds(_adsOffset);
}

void PanelSafeArea::fit(Node& _rectTransform, bool force) {
    constexpr float noticeable = 1e-5f;
    const Rect safe = devices().platform.safeArea();
    const Frame parent = _rectTransform.parent()->frame();
    // Turns the safe area's corners into the parent's own units and takes their distance from the
    // parent's corners. In a parent from 0 to 1000, a safe area from 30 to 950 gives offsets of 30
    // and -50.
    offsetMin = parent.toWorld.invert(safe.min) - parent.rect.min;
    offsetMax = parent.toWorld.invert(safe.max) - parent.rect.max;
    if (!force && (offsetMin - _lastMin).length() < noticeable && (offsetMax - _lastMax).length() < noticeable)
        return;
    _lastMin = offsetMin;
    _lastMax = offsetMax;

    // An ignored side gets back the offset it already has.
    const Vec2 min = _rectTransform.offsetMin();
    const Vec2 max = _rectTransform.offsetMax();
    _rectTransform.setOffsets({_ignoreLeft ? min.x : offsetMin.x, _ignoreBottom ? min.y : offsetMin.y},
                              {_ignoreRight ? max.x : offsetMax.x, _ignoreTop ? max.y : offsetMax.y});
}

// Counts from the computed fit and not from the panel's present edge, so calls replace each other
// instead of adding up, and 0 takes the offset away. Pixels are divided by the scale factor: -150
// at a scale of 3 lowers the edge by 50 units.
void PanelSafeArea::OffsetAds(float offset) {
    _adsOffset = offset;
    for (const Ref<Node>& panel : lisrpanels)
        if (panel)
            panel->setOffsets(panel->offsetMin(), offsetMax + Vec2{0, offset / scene().scaleFactor()});
}

} // namespace lt
