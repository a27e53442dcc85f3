/*
 * Builds the grid for the current game's settings, fits it into its frame and looks up cells and
 * neighbours. SetBoard clears the old move first, then adds the cells, sizes the content for
 * Rescale and finally lets PrepareMark choose styles by the new diagonal rule. A cell's position
 * in `celllist` equals its `indexcell`, and the lookups by index rely on that. Letters go through
 * `letters_temp`: UpdateLettersList fills it and DropLettersCellsField puts it on the labels.
 */
#include "board/field/field.h"

#include "model/config/core_config_controller.h"
#include "model/core_controller.h"
#include "ui/themes/theme_followers.h"
#include "ui/tweens/graphic_tweens.h"

namespace lt {
namespace {

constexpr float secondsBetweenLines = 0.1f;
constexpr float upright = 0;
constexpr float lying = -90;

} // namespace

void Field::awake() {
    Instance = this;
}

void Field::SetBoard() {
    ClearAllMark();
    ClearMarInsertedCells();
    // Rescale returns early when there is no room, and the old board's scale would then remain.
    Content->setScale({1, 1});
    letters_temp.clear();
    destroyNodes(celllist);

    const GameSettings& settings = CoreController::CoreBuild().game.gameSettings;
    fieldsize = settings.fieldsize;
    diagonal = settings.diagonal;
    // The template's width serves for both sides, so cells are square.
    temp_zerocell = {.size = {pref_cell.size.x, pref_cell.size.x}, .lossyscale = FieldLayer->worldScale()};
    for (int row = 0; row < fieldsize.y; ++row)
        for (int column = 0; column < fieldsize.x; ++column)
            addCell({column, row});

    Content->setSizeDelta(temp_zerocell.sizeOf(fieldsize));
    Rescale();
    PrepareMark();
}

void Field::addCell(Vec2i place) {
    Cell& cell = pref_cell.instantiate(*CellLayer);
    // With 5 columns, column 2 of row 1 gets index 7.
    cell.indexcell = place.y * fieldsize.x + place.x;
    cell.indexXY = place;
    cell.label->node().add<DinamicCellTextColorByConfig>();
    cell.node().name = "cell" + std::to_string(cell.indexcell);
    cell.node().tag = "cell";
    cell.node().setSizeDelta(temp_zerocell.size);
    cell.anchoredPlaceTo(temp_zerocell.centreOf(place, fieldsize), false);
    celllist.push_back(cell);
    letters_temp.emplace_back();
}

void Field::Rescale() {
    // A frame of 310 x 510 with padding 5 leaves 300 x 500. A grid of 250 x 250 is then scaled by
    // min(1.2, 2) = 1.2, and the frame shrinks to 310 x 310. Calling again without resizing the
    // frame gives the same result.
    const Vec2 room = FieldLayer->size() - padding * 2;
    if (celllist.empty() || room.x <= 0 || room.y <= 0)
        return;
    const Vec2 grid = Content->size();
    const float scale = std::min(room.x / grid.x, room.y / grid.y);
    ContentScale = {scale, scale};
    Content->setScale(ContentScale).setAnchoredPosition({});
    FieldLayer->setSize(grid * scale + padding * 2);
    UpdateLine();
}

void Field::UpdateLine() {
    const Vec2 area = LineLayer->stretch(Insets::symmetric(padding.x, padding.y)).size();
    // The old lines go before the setting is checked, so that switching it off removes them.
    destroyNodes(listLines);
    if (!configuration().drawline)
        return;
    MakeLines(0, fieldsize.x, area.x, upright, false);
    MakeLines(fieldsize.y * secondsBetweenLines, fieldsize.y, area.y, lying, false);
}

void Field::MakeLines(float waitingline, int countcells, float sizefield, float direct, bool edgeline) {
    const bool columns = direct == upright;
    const float thickness = prefLine.size.x;
    const float length = columns ? LineLayer->size().y : LineLayer->size().x;
    const int skipped = edgeline ? 0 : 1;
    for (int i = skipped; i <= countcells - skipped; ++i) {
        const float border = i * sizefield / countcells;
        // Half the thickness centres a line on its border. The turn by -90 degrees swings the
        // thickness of a lying line to the other side, hence the plus.
        const Vec2 position = columns ? Vec2{border - thickness / 2, 0} : Vec2{0, border + thickness / 2};
        Node& line = prefLine.instantiate(*LineLayer);
        line.pin(anchor::bottomLeft, position, {thickness, length}).setRotation(direct);
        listLines.push_back(line);

        auto& fill = line.getOrAdd<AnimateBaseFillGUI>();
        fill.DelayRandomVector = AnimateBase::Single2Vector(waitingline + (i - skipped) * secondsBetweenLines);
        fill.RunAnimateBegin();
    }
}

void Field::UpdateLettersList(const Game& game) {
    letters_temp = boardLetters(game);
    // Pads with empty strings or cuts off the surplus, so that each cell has an entry for `at` in
    // DropLettersCellsField.
    letters_temp.resize(celllist.size());
}

void Field::DropLettersCellsField() {
    for (const auto& cell : celllist)
        cell->label->setText(letters_temp.at(cell->indexcell));
}

Field::Cell* Field::GetGuiCellByIndex(int index) const {
    return index >= 0 && index < std::ssize(celllist) ? celllist[index].get() : nullptr;
}

Field::Cell* Field::neighbourOf(const Cell& cell, Vec2i offset) const {
    // Two axes make a diagonal step. The column needs its own check: column 5 of row 0 on a board
    // 5 wide would give index 5, the first cell of row 1. A row off the board gives an index
    // outside the list, which GetGuiCellByIndex turns into null.
    const int axes = (offset.x != 0) + (offset.y != 0);
    const Vec2i place{cell.indexXY.x + offset.x, cell.indexXY.y + offset.y};
    if (axes == 0 || (axes == 2 && !diagonal) || place.x < 0 || place.x >= fieldsize.x)
        return nullptr;
    return GetGuiCellByIndex(place.y * fieldsize.x + place.x);
}

std::vector<std::string> Field::cellLabels() const {
    std::vector<std::string> labels;
    for (const auto& cell : celllist)
        labels.push_back(cell->letter());
    return labels;
}

bool Field::isFullField() const {
    return !fieldTurn.insertcell && std::ranges::none_of(celllist, [](const auto& cell) { return cell->isEmpty(); });
}

bool Field::hits(Vec2 position, const Cell& cell) const {
    return diagonal ? TapController::CheckCastMouse(position, cell)
                    : TapController::CheckCastMouseCorner(position, cell);
}

float Field::JumpAllLetters() {
    constexpr float waveSeconds = 1.5f;
    constexpr float height = 20;
    // The float factor comes first, so this is no integer division: cell 5 of 25 gets 0.3 s.
    for (const auto& cell : celllist)
        cell->hop(height, waveSeconds * cell->indexcell / celllist.size());
    return waveSeconds;
}

} // namespace lt
