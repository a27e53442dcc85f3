/*
 * Finds the link under a click and signals its id with the heading; a click beside any link, or
 * without a label, signals nothing.
 */
#include "ui/labels/rich_link_detector.h"

#include "engine/graphics/label.h"

namespace lt {

void RichLinkDetector::onPointerClick(Vec2 position) {
    const auto* label = node().get<Label>();
    if (const auto id = label ? label->linkAt(position) : std::nullopt)
        ProLikAction(namepanel, *id);
}

} // namespace lt
