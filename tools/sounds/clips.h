#pragma once

#include "track.h"

#include <map>

namespace lt {

// Everything is in C major, so that effects sit well on the music and on each other.

/// By the clip's name.
std::map<std::string, Track> composeEffects();
Track composeMusic();

} // namespace lt
