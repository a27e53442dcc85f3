#pragma once

#include "engine/devices/audio.h"

#include <filesystem>

namespace lt {

/// Its sources never block, and must not outlive it. The clips come from the folder `assets`.
std::unique_ptr<Audio> makeOpenAlAudio(std::filesystem::path assets);

} // namespace lt
