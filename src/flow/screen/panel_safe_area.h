#pragma once

#include "engine/scene/node.h"

namespace lt {

/// Keeps panels inside the device's safe area and below the banner.
class PanelSafeArea : public Component {
public:
    static inline Ref<PanelSafeArea> Instanse;

    Ref<Node> canvas;
    /// When it starts, every node of the canvas with this tag joins `lisrpanels`.
    std::string panelTag;
    std::vector<Ref<Node>> lisrpanels;
    // Sides that stay as they are.
    bool _ignoreTop = false;
    bool _ignoreBottom = false;
    bool _ignoreLeft = false;
    bool _ignoreRight = false;
    // The fit computed last.
    Vec2 offsetMin;
    Vec2 offsetMax;

    /// Without `force`, only when the fit has changed. The banner's offset stays in effect.
    void UpdateSafeArea(bool force);
    /// Moves the panels' top edge by that many screen pixels from the fit; negative is down.
    void OffsetAds(float offset);

protected:
    void start() override;

private:
    Routine fitAfterFirstFrame();
    void fit(Node& _rectTransform, bool force);

    Vec2 _lastMin;
    Vec2 _lastMax;
    float _adsOffset = 0;
};

} // namespace lt
