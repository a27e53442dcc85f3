#pragma once

#include "ui/panels/mono_panel.h"

namespace lt {

/// The panel that holds the game screen.
class MenuGameLayer : public MonoPanel {};

} // namespace lt
