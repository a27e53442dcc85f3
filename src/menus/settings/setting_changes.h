#pragma once

#include "model/config/core_config_controller.h"

namespace lt {

/// Changes one field of the configuration and saves it.
template <class T>
void storeSetting(T ConfigSystem::*field, const T& value) {
    configuration().*field = value;
    CoreConfigController::CoreBuild().Save();
}

/// Tells what depends on both the theme and the board's background that one of them has changed.
void recolorBoard();
/// Tells everything that follows the theme.
void recolorAll();

} // namespace lt
