/*
 * Makes the template for one answer of a question: a card with a main label, a small second line,
 * a gold mark in the corner and a hook that recolours it as the primary answer.
 */
#include "screens/common/common.h"
#include "screens/style.h"
#include "ui/dialogs/pref_button_ask.h"

namespace lt {

using namespace style;

Template<prefButton_Ask> answerButtonTemplate() {
    constexpr float markSize = 28;
    return {"answer", {400, touchSize + 8 + gap}, [](Node& node) -> prefButton_Ask& {
                auto& parts = node.add<prefButton_Ask>();
                // Half a gap is left above and below the card, so stacked answers stand one full
                // gap apart and the card keeps a height of touchSize + 8.
                Node& face = node.addChild("BG").stretch(Insets::symmetric(4, gap / 2));
                parts.BG = card(face);
                parts.Label = label(face, "Label", {}, sized(buttonText, 34));
                parts.Label->node().stretch(Insets::symmetric(24, 6));
                parts.Sing = label(face, "Sing", {}, sized(captionText, 20));
                parts.Sing->node().band(anchor::bottom, 4, 24, 24);
                parts.Mark = card(face.addChild("Mark").pin(anchor::topRight, {-12, -12}, {markSize, markSize}), gold,
                                  markSize / 2);
                parts.button = pressable(node);
                // The closure refers to parts and is stored in parts, so it stays valid for as
                // long as the component does, but must not be copied to another answer.
                parts.makePrimary = [&parts] {
                    parts.BG->setColor(blue);
                    parts.Label->setColor(paper);
                    parts.Sing->setColor(mist);
                };
                return parts;
            }};
}

} // namespace lt
