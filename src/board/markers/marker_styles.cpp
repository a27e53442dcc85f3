/*
 * Draws a marker according to its role and leaves a fading ghost when it is taken away. ToMark
 * sends path cells to the style's own drawPatch, while the insert and target roles share
 * drawInsert. One style joins each cell to the previous one as a trail, with an outline on a layer
 * of its own; the others draw every cell by itself and differ in how the picture appears.
 */
#include "board/markers/marker_styles.h"

#include "model/config/core_config_controller.h"
#include "ui/effects/destroy_on.h"
#include "ui/tweens/fade_tweens.h"
#include "ui/tweens/graphic_tweens.h"
#include "ui/tweens/shape_tweens.h"

namespace lt {
namespace {

constexpr Color outlineColor = ColorController::TextDarkColor;

/// A marker's images stay hidden until its role needs them.
Node& show(Image& image, const Sprite& sprite, Color color) {
    image.setSprite(sprite);
    image.setColor(color);
    return image.node().setActive(true);
}

template <class Tween>
void finish(Node& node) {
    if (auto* tween = node.get<Tween>())
        tween->EndAnimating();
}

} // namespace

void pref_unmark::SetColor(Color color) {
    for (const auto& part : image)
        part->setColor(color);
}

void PathMarker::ToMark(lt::MarkCellType markCellType, const List& markerlist) {
    const Themes::Theme& theme = Themes::GetCurretTheme();
    switch (markCellType) {
    case MarkCellType::Patch: {
        // The last marker in the list is taken for the previous cell of the path, so this marker
        // must not be in the list yet.
        Marker* previous = markerlist.empty() ? nullptr : markerlist.back().get();
        drawPatch(previous);
        // The previous piece jumps to its full size, so a fast finger doesn't leave half-grown
        // pieces behind.
        if (previous)
            previous->StopAnimate();
        break;
    }
    // The pending cell bears both marks while the path runs through it, and the target's is the one to show.
    case MarkCellType::Insert: drawInsert(theme.MarkerInsertColor).setSiblingIndex(0); break;
    case MarkCellType::Target: drawInsert(theme.MarkerTargetColor); break;
    case MarkCellType::Empty: break;
    }
}

Node& PathMarker::drawInsert(Color color) {
    Node& mark = show(*InsertImage, mark_insert, color);
    // On the other layer the image no longer follows this node, so it is given the node's
    // position.
    mark.setParent(*InsertLayer).setAnchoredPosition(node().anchoredPosition());
    RunAnimateScale(mark.getOrAdd<AnimateBaseScaleGUI>());
    return mark;
}

void PathMarker::UnMark() {
    if (!configuration().smoothturncell)
        return;
    // Made under the marker's parent, so the ghost can go on fading after the marker is destroyed.
    pref_unmark& ghost = prefUnMark.instantiate(*node().parent());
    ghost.node().setAnchoredPosition(node().anchoredPosition()).setSizeDelta(ghostSize());
    ghost.node().add<destroyon>();
    ghost.SetColor(PatchImage->color());

    auto& fade = finalFadeOut(ghost.node(), 0);
    fade.Timer = 0.2f;
    fade.RunAnimateBegin();
}

void pref_mark::drawPatch(const Marker* previous) {
    if (previous)
        continueTrail(node().anchoredPosition() - previous->node().anchoredPosition());
    else
        beginTrail();
}

void pref_mark::beginTrail() {
    show(*PatchImage, mark_patch, GetPatchColor());
    show(*SubPatchImage, mark_full_outline, outlineColor);
    RunAnimateScale(ScalePoint->getOrAdd<AnimateBaseScaleGUI>());
}

void pref_mark::continueTrail(Vec2 step) {
    // A step of (80, 0) is straight; (80, -80) is slanted and takes the other pair of sprites.
    const bool slanted = step.x != 0 && step.y != 0;
    Node& patch = show(*PatchImage, slanted ? mark_slanted : mark_cotinues, GetPatchColor());
    Node& outline = show(*SubPatchImage, slanted ? mark_slanted_outline : mark_cotinues_outline, outlineColor);
    const Vec2 roundEnd{SubPatchImage->sprite().border.right, patch.size().y};
    // Reaches from the previous cell's centre to half a patch beyond this one: a step of 80 and a
    // patch 60 wide give 110. Both sizes are read here, before the loop below changes the patch.
    const Vec2 whole{step.length() + patch.size().x / 2, patch.size().y};

    DirectPoint->setRotation(angleOf(step));
    // Pivoted at its left end and moved back by the step's length, the piece grows from the
    // previous cell towards this one.
    patch.setPivot(anchor::left).setAnchoredPosition({-step.length(), 0});
    // The outline leaves this marker for the shared layer, so it needs its own position and
    // rotation. Index 0 puts it behind what is already there.
    outline.setParent(*MarkLayer).setSiblingIndex(0);
    outline.setPivot(anchor::left).setAnchoredPosition(node().anchoredPosition() - step).setRotation(angleOf(step));
    for (Node* piece : {&patch, &outline}) {
        // The full size is set before the tween starts, so the piece is complete even when
        // RunAnimateSize starts nothing.
        auto& growth = piece->setSizeDelta(whole).getOrAdd<AnimateBaseSizeRectGUI>();
        growth.From = roundEnd;
        growth.To = whole;
        RunAnimateSize(growth);
    }
}

void pref_mark::StopAnimate() {
    finish<AnimateBaseSizeRectGUI>(PatchImage->node());
    finish<AnimateBaseSizeRectGUI>(SubPatchImage->node());
    finish<AnimateBaseScaleGUI>(*ScalePoint);
}

void pref_mark::onDestroy() {
    PathMarker::onDestroy();
    // continueTrail may have moved the outline to MarkLayer, where it wouldn't go with this node.
    destroyNode(SubPatchImage);
}

void pref_mark1::drawPatch(const Marker*) {
    RunAnimateScale(show(*PatchImage, mark_patch, GetPatchColor()).getOrAdd<AnimateBaseScaleGUI>());
}

void pref_mark2::drawPatch(const Marker*) {
    auto& firstCoat = show(*PatchImage, mark_patch, GetPatchColor()).getOrAdd<AnimateBaseFillGUI>();
    auto& secondCoat = show(*SubPatchImage, mark_patch, GetPatchColor()).getOrAdd<AnimateBaseFillGUI>();
    // The second coat waits as long as the first takes: with a timer of 0.1, it begins to fill
    // after 0.1 seconds.
    secondCoat.DelayRandomVector = AnimateBase::Single2Vector(firstCoat.Timer);
    RunAnimateFill(firstCoat);
    RunAnimateFill(secondCoat);
}

void pref_mark3::drawPatch(const Marker*) {
    RunAnimateFadeIn(show(*PatchImage, mark_patch, GetPatchColor()).getOrAdd<AnimateBaseFaderInGUI>());
}

} // namespace lt
