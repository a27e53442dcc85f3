#pragma once

#include "ui/panels/mono_panel.h"

namespace lt {

class Label;

/// Hides the board between the turns of friends who share the device.
class ShadowField : public MonoPanel {
public:
    Ref<Button> Button_ready;
    Ref<Label> Sign;

    /// Names the turn player.
    void ActionShowPanel() override;
    /// Opens the turn and lifts the cover.
    void ActionOpenLocalPlayer();

protected:
    void awake() override;
    void start() override;
};

} // namespace lt
