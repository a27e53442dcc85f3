/*
 * Offers the template of one score row, which the scores screen hands to its sources.
 */
#pragma once

#include "engine/scene/template.h"

namespace lt {

class MenuScoreItem;

Template<MenuScoreItem> scoreRowTemplate();

} // namespace lt
