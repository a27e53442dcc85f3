/*
 * Puts markers on cells and arrows between them as the path grows, and takes them off again.
 * AddMarkCell copies the chosen style onto a cell and appends the copy to `GetmarCellList` before
 * AddArrow joins the two newest entries. A target marker stays out of that list and is held in
 * `Targetcell` alone. DestroyLastMarkCell takes the newest arrow along, whereas ClearMarkCells
 * leaves the arrows to ClearArrow.
 */
#include "board/field/field.h"

#include "model/config/core_config_controller.h"
#include "ui/effects/destroy_on.h"
#include "ui/effects/effect_simple.h"
#include "ui/sound/audio_controller.h"
#include "ui/themes/theme_followers.h"
#include "ui/tweens/animation_curves.h"
#include "ui/tweens/fade_tweens.h"
#include "ui/tweens/shape_tweens.h"

namespace lt {

// Must run again whenever `diagonal` changes, because the configured position counts within this
// filtered copy. At least one style has to fit the rule: GetCurrentMarker falls back to position
// 0, and `at` throws on an empty list.
void Field::PrepareMark() {
    const auto rule = diagonal ? Marker::TypeTurn::diagoal : Marker::TypeTurn::nondiagonal;
    currentmarkerslist = pref_Mark;
    std::erase_if(currentmarkerslist, [&](const auto& style) {
        return style->typeTurn != rule && style->typeTurn != Marker::TypeTurn::both;
    });
}

int Field::currentMarkerIndex() const {
    const int chosen = diagonal ? configuration().selectmarkerdiagonal : configuration().selectmarkernodiagonal;
    return chosen >= 0 && chosen < std::ssize(currentmarkerslist) ? chosen : 0;
}

Marker& Field::InstantiateMark(const Marker& mark, Node& layer, const Cell& cell, const std::string& str,
                               MarkCellType markCellType) {
    Marker& marker = mark.copies.instantiate(layer);
    marker.node().setAnchoredPosition(cell.node().anchoredPosition());
    marker.MarkCellType = markCellType;
    marker.indexcell = cell.indexcell;
    marker.MarkLayer = MarkLayer;
    marker.InsertLayer = InsertLayer;
    marker.label->setText(str);
    return marker;
}

void Field::AddMarkCell(Cell& pref_Cell, MarkCellType markCellType, float timer) {
    const Marker& style = GetCurrentMarker();
    Marker& marker = InstantiateMark(style, *MarkLayer, pref_Cell, pref_Cell.letter(), markCellType);
    marker.putLetterOn(pref_Cell);
    LetterOnTap(pref_Cell.node(), *marker.label);
    marker.timer = timer;

    if (markCellType == MarkCellType::Target) {
        Targetcell = marker;
        marker.ToMark(MarkCellType::Target, {});
        playStep();
        return;
    }
    // The list does not hold this marker yet, so its last entry is the previous step of the path.
    // An inserted letter is marked as part of the path first and as inserted on top of that.
    marker.ToMark(MarkCellType::Patch, GetmarCellList);
    if (markCellType == MarkCellType::Insert) {
        EffectSimple::Instance->RunTilesCirscle(pref_Cell.node());
        marker.ToMark(MarkCellType::Insert, GetmarCellList);
        Insertcell = marker;
    }
    GetmarCellList.push_back(marker);
    playStep();
    // A negative value means a style without arrows; others must be valid positions in
    // `prefArrow`.
    if (style.UseTypeArrow >= 0) {
        prefarrow = prefArrow.at(style.UseTypeArrow);
        AddArrow();
    }
}

void Field::playStep() const {
    constexpr size_t highestTone = 30;
    // The tone follows the path's length and stays at 30 from there on. The marker is appended
    // before this call, so the first cell of a path plays 1; a target, which is not appended,
    // plays the length as it stands.
    AudioController::Instance->PlayTurn(static_cast<float>(std::min(GetmarCellList.size(), highestTone)));
}

void Field::DestroyLastMarkCell() {
    if (GetmarCellList.empty())
        return;
    // UnMark needs the marker alive, so it comes before the node is destroyed.
    GetmarCellList.back()->UnMark();
    destroyNode(GetmarCellList.back());
    GetmarCellList.pop_back();
    // A path of n markers has at most n - 1 arrows, so for the first marker this finds an empty
    // list and does nothing.
    DestroyLastArrow();
}

void Field::ClearMarkCells() {
    for (const auto& marker : GetmarCellList)
        marker->UnMark();
    destroyNodes(GetmarCellList);
}

void Field::AddArrow() {
    if (GetmarCellList.size() < 2 || !prefarrow)
        return;
    // The layer is known only from the copy's own `useLayerArrow`, so the arrow starts under
    // `Content` and moves to its layer afterwards.
    auto& arrow = prefarrow->instantiate(*Content);
    ArrowLayer = arrow.useLayerArrow == UseLayerArrow::Up ? ArrowUpLayer : ArrowDownLayer;
    arrow.node().setParent(*ArrowLayer);
    // Counted from the end, `newest[1]` is the previous marker and `newest[0]` the latest, so the
    // arrow points the way the path was traced.
    const auto newest = GetmarCellList.rbegin();
    arrow.point(newest[1]->node().anchoredPosition(), newest[0]->node().anchoredPosition());
    arrowlist.push_back(arrow);
    for (const auto& each : arrowlist)
        each->keepRunning();
}

void Field::DestroyLastArrow() {
    if (arrowlist.empty())
        return;
    destroyNode(arrowlist.back());
    arrowlist.pop_back();
}

void Field::LetterOnTap(Node& _outchipgui, const Label& label) {
    if (!configuration().flylettereffect)
        return;
    constexpr float seconds = 0.5f;
    Node& letter = _outchipgui.addChild("flying").stretch();
    letter.add<Label>(label.text(), label.style());
    letter.add<destroyon>();

    auto& growth = letter.add<AnimateBaseScaleGUI>();
    growth.To = {1.5f, 1.5f};
    growth.Timer = seconds;
    growth.RunAnimateContinue();

    auto& fade = finalFadeOut(letter, 0);
    fade.Timer = seconds;
    fade.RunAnimateBegin();
}

void Field::MarkLetterCanStand() {
    ClearMarInsertedCells();
    for (const auto& cell : celllist) {
        // The pending cell counts as free whatever letter it shows. It gets a marker as well, but
        // an inactive one.
        const bool pending = cell == fieldTurn.insertcell;
        if (!cell->isAccess || !(cell->isEmpty() || pending))
            continue;
        Marker& marker = InstantiateMark(*pref_Mark_empty, *MarkEmptyLayer, *cell, Cell::noLetter, MarkCellType::Empty);
        marker.label->node().add<DinamicCellEmptyColorByConfig>();
        marker.node().setActive(!pending);
        insertedcelllist.push_back(marker);

        auto& pop = marker.node().add<AnimateBaseScaleGUI>();
        pop.animationCurve = AnimationCurves::Instance->Spring;
        pop.DelayRandomVector = {0, 0.3f};
        pop.AutoAnimate = true;
        pop.RunAnimateBegin();
    }
}

void Field::VisibleMarkLetterCanStand(bool visible) {
    // Switches the whole layer, which leaves each marker's own active state untouched.
    MarkEmptyLayer->setActive(visible && configuration().typeinsertcell);
}

} // namespace lt
