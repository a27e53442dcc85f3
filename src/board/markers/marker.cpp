/*
 * Holds what the marker styles share: laying a letter over a cell, removing parts that live under
 * other nodes, and starting tweens according to the smooth animation option.
 */
#include "board/markers/marker.h"

#include "board/field/pref_cell.h"
#include "model/config/core_config_controller.h"
#include "ui/themes/theme_followers.h"
#include "ui/tweens/animation_curves.h"
#include "ui/tweens/fade_tweens.h"
#include "ui/tweens/graphic_tweens.h"
#include "ui/tweens/shape_tweens.h"

namespace lt {
namespace {

void runIfSmooth(AnimateBase& tween) {
    if (configuration().smoothturncell)
        tween.RunAnimateBegin();
}

} // namespace

void Marker::putLetterOn(pref_cell& cell) {
    // Remembered so that onDestroy can bring back the letter that this one covers.
    _lettered = cell;
    label->node().setParent(cell.pointjump->node()).stretch();
    label->setColor(Themes::GetCurretTheme().MarkerTextColor);
    if (auto* follower = label->node().get<DinamicCellTextColorByConfig>())
        follower->DestroyThis();
    cell.showTopLetter();
}

void Marker::onDestroy() {
    // The label goes before showTopLetter is called, which then skips it as dying and shows the
    // newest letter left.
    destroyNode(label);
    destroyNode(InsertImage);
    if (_lettered)
        _lettered->showTopLetter();
}

void Marker::RunAnimateScale(AnimateBaseScaleGUI& scaleGUI) {
    scaleGUI.From = {0.7f, 0.7f};
    scaleGUI.To = {1, 1};
    scaleGUI.animationCurve = AnimationCurves::Instance->BigSpring;
    // This tween is run even without smooth animation, in zero time, whereas the others are simply
    // not started.
    scaleGUI.Timer = configuration().smoothturncell ? 0.2f : 0;
    scaleGUI.RunAnimateBegin();
}

void Marker::RunAnimateSize(AnimateBaseSizeRectGUI& sizeGUI) const {
    sizeGUI.Timer = timer;
    runIfSmooth(sizeGUI);
}

void Marker::RunAnimateFill(AnimateBaseFillGUI& fillGUI) {
    runIfSmooth(fillGUI);
}

void Marker::RunAnimateFadeIn(AnimateBaseFaderInGUI& fadeGUI) {
    runIfSmooth(fadeGUI);
}

} // namespace lt
