#pragma once

#include "engine/scene/component.h"

namespace lt {

/// The place for a system's request to track the user. The game tracks nobody, so it asks nothing.
class AttPermissionRequest : public Component {};

} // namespace lt
