/*
 * Builds the marker styles and arrow templates and hands them to the field. The four path styles
 * share `pathMarker`, which sets the sprites, label, ghost and insert; each builder then adds the
 * images of its own type. `addMarkerStyles` builds one specimen of each style on an inactive shelf
 * and gives it the template it came from. A style names its arrow by position, so the arrow list
 * and `ArrowKind` must keep the same order.
 */
#include "screens/board/marker_templates.h"

#include "board/field/field.h"
#include "board/markers/marker_styles.h"
#include "screens/board/cell_look.h"
#include "ui/tweens/fade_tweens.h"
#include "ui/tweens/graphic_tweens.h"

#include <fmt/core.h>

namespace lt {

using namespace style;

namespace {

/// Positions in the board's list of arrow templates.
enum ArrowKind { chevron, ribbon, badge, dart };

Sprite art(const std::string& name) {
    return Sprite::load("Board/" + name);
}

Template<prefArrow> signArrow(const std::string& name) {
    // The sprite is loaded once, when the template is made, and the function keeps its own copy.
    // The arrow takes its size from the sprite, which is why the template itself gives none.
    return {name, {}, [sign = art(name)](Node& node) -> prefArrow& {
                auto& made = node.add<prefArrow>();
                made.arrow = node.addChild("arrow").setSizeDelta(sign.size());
                made.arrowDirect = overlay(*made.arrow, "arrowDirect", sign);
                made.isTiled = false;
                made.useLayerArrow = UseLayerArrow::Up;
                return made;
            }};
}

prefArrow& buildRibbon(Node& node) {
    // Runs the plain arrow's function on the same node and then changes only what differs, so a
    // change in `signArrow` reaches the ribbon too.
    prefArrow& made = signArrow("ribbon").build(node);
    made.arrowDirect->setMode(Image::Mode::tiled);
    made.isTiled = true;
    made.scrollSpeed = 1.5f;
    made.useLayerArrow = UseLayerArrow::Down;
    return made;
}

/// As large as a cell, and hidden until the marker needs it.
Image& part(Node& parent, const std::string& name) {
    Image& image = overlay(parent, name, {});
    // The pin replaces the stretch that `overlay` gave. The part thus keeps the size of a cell
    // also under a parent that has no size of its own, such as `ScalePoint`.
    image.node().pin(anchor::center, {}, cellSize).setActive(false);
    return image;
}

Template<pref_unmark> ghostOf(const Sprite& patch) {
    // The patch is captured by value, because the template outlives the reference it was made
    // from.
    return {"ghost", cellSize, [patch](Node& node) -> pref_unmark& {
                auto& ghost = node.add<pref_unmark>();
                ghost.image = {overlay(node, "image", patch)};
                return ghost;
            }};
}

template <class Style>
Style& pathMarker(Node& node, const Sprite& patch, const Sprite& insert, ArrowKind arrow) {
    auto& marker = node.add<Style>();
    // One sprite serves as both emblem and patch; a style that wants another emblem sets it after
    // this call, as the trail does.
    marker.emblem = marker.mark_patch = patch;
    marker.mark_insert = insert;
    // An index into `field.prefArrow`: `badge` is 2 and so picks the third template there.
    marker.UseTypeArrow = arrow;
    marker.prefUnMark = ghostOf(patch);
    marker.label = label(node, "label", {}, cellText);
    marker.InsertImage = part(node, "InsertImage");
    // The new letter stands on pink in every role; the role's own colour is left as a rim.
    overlay(marker.InsertImage->node(), "core", insert, ColorController::CELLTarget).node().setScale({0.88f, 0.88f});
    return marker;
}

/// A white shape in the middle of a cell.
Sprite cellShape(const std::string& shape, Insets border = {}) {
    return Sprite::fromMarkup(
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" fill="#fff">{}</svg>)", shape),
        border);
}

Sprite disc(float reach) {
    return cellShape(fmt::format(R"(<circle cx="50" cy="50" r="{}"/>)", reach));
}

/// A disc with a neck that runs out to the left; only the neck stretches.
Sprite link(float reach, float neck) {
    // The distance from the centre to where the neck meets the circle, by Pythagoras; `neck` must
    // not exceed `reach`, or the root has no real value. For reach 39 and neck 19 it is about
    // 34.1: the neck runs from x = 0 to 15.9, and the right border of 84.1 keeps the disc from
    // being stretched. With both at 39 it is 0, and the sides run straight to the centre.
    const float shoulder = std::sqrt(reach * reach - neck * neck);
    return cellShape(
        fmt::format(R"(<path d="M0 {0}H{1}a{2} {2} 0 1 1 0 {3}H0z"/>)", 50 - neck, 50 - shoulder, reach, 2 * neck),
        {.right = 50 + shoulder});
}

Marker& buildTrail(Node& node) {
    constexpr float reach = 39;
    constexpr float slantedReach = 19;
    constexpr float outline = 2.2f;
    auto& marker = pathMarker<pref_mark>(node, disc(reach), disc(34), chevron);
    marker.emblem = art("trail");
    marker.mark_full_outline = disc(reach + outline);
    marker.mark_cotinues = link(reach, reach);
    // Reach and neck grow by the same amount, so the outline stands out equally round the disc and
    // along the neck.
    marker.mark_cotinues_outline = link(reach + outline, reach + outline);
    marker.mark_slanted = link(reach, slantedReach);
    marker.mark_slanted_outline = link(reach + outline, slantedReach + outline);
    // Both images hang under `ScalePoint`, and that under `DirectPoint`, so a transform on either
    // node applies to the two together.
    marker.DirectPoint = node.addChild("DirectPoint");
    marker.ScalePoint = marker.DirectPoint->addChild("ScalePoint");
    marker.SubPatchImage = part(*marker.ScalePoint, "SubPatchImage");
    marker.PatchImage = part(*marker.ScalePoint, "PatchImage");
    return marker;
}

Marker& buildBead(Node& node) {
    auto& marker = pathMarker<pref_mark1>(node, art("bead"), disc(33), ribbon);
    marker.point = node.addChild("point");
    marker.PatchImage = part(*marker.point, "PatchImage");
    return marker;
}

Marker& buildTile(Node& node) {
    auto& marker = pathMarker<pref_mark2>(node, art("tile"), art("tile_insert"), badge);
    marker.PatchImage = part(node, "PatchImage");
    // The group is on this image's own node, so the label, the insert and `SubPatchImage` keep
    // their full strength.
    marker.PatchImage->node().add<CanvasGroup>().setAlpha(0.6f);
    marker.SubPatchImage = part(node, "SubPatchImage");
    for (const auto& coat : {marker.PatchImage, marker.SubPatchImage})
        coat->node().add<AnimateBaseFillGUI>().Timer = 0.1f;
    return marker;
}

Marker& buildStone(Node& node) {
    auto& marker = pathMarker<pref_mark3>(node, art("stone"), art("stone_insert"), dart);
    marker.PatchImage = part(node, "PatchImage");
    marker.PatchImage->node().add<AnimateBaseFaderInGUI>().Timer = 0.15f;
    return marker;
}

// An empty cell's marker does without `pathMarker`: it has a smaller label, and no patch, insert,
// ghost or arrow.
Marker& buildVacancy(Node& node) {
    auto& marker = node.add<pref_mark_empty>();
    marker.label = label(node, "label", {}, sized(cellText, 34));
    marker.label->node().stretch();
    return marker;
}

} // namespace

void addMarkerStyles(Field& field) {
    // The specimens are real markers in the tree, and the inactive shelf keeps them from being
    // shown.
    Node& shelf = field.node().addChild("styles").setActive(false);
    const auto specimen = [&](const Template<Marker>& style) -> Marker& {
        Marker& marker = style.embed(shelf);
        marker.copies = style;
        return marker;
    };
    field.pref_Mark = {specimen({"trail", cellSize, buildTrail}), specimen({"bead", cellSize, buildBead}),
                       specimen({"tile", cellSize, buildTile}), specimen({"stone", cellSize, buildStone})};
    field.pref_Mark_empty = specimen({"vacancy", cellSize, buildVacancy});
    // In the order of `ArrowKind`. A template put in between would shift the arrows of the styles
    // after it.
    field.prefArrow = {signArrow("chevron"), {"ribbon", {}, buildRibbon}, signArrow("badge"), signArrow("dart")};
    // Called last, when the lists above are filled.
    field.PrepareMark();
}

} // namespace lt
