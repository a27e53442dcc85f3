/*
 * Stacks the rows in one column, each a pitch below the one before, stripes their backgrounds by
 * row number, and lights up the marked row with a fade-in and a springy scale.
 */
#include "flow/history/word_list_line.h"

#include "model/config/color_controller.h"
#include "ui/tweens/animation_curves.h"
#include "ui/tweens/fade_tweens.h"
#include "ui/tweens/shape_tweens.h"

namespace lt {

void WordListLine::place(HistoreLabel& row, const ComposedWord&) {
    // With a pitch of 40, row 3 stands at -120 and, being odd, takes the alternation colour.
    row.node().setAnchoredPosition({0, -pitch() * row.index});
    row.node().get<Image>()->setColor(row.index % 2 ? ColorController::WORDLISTColumnalternation
                                                    : ColorController::WORDLISTColumnClear);
}

void WordListLine::highlight(Node& marker) {
    marker.getOrAdd<AnimateBaseFaderInGUI>().RunAnimateBegin();
    auto& scale = marker.getOrAdd<AnimateBaseScaleGUI>();
    scale.animationCurve = AnimationCurves::Instance->MiniSpring;
    scale.RunAnimateBegin();
}

} // namespace lt
