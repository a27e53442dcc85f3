#pragma once

#include "engine/scene/template.h"

namespace lt {

class button_menu;

/// Chooses a board: a row of buttons by width, and a second one for the boards with diagonal moves.
/// With n buttons to a row, a button's index is width + n × diagonal.
class ButtonSelector : public Component {
public:
    Ref<Node> SelectButLayerField;
    Ref<Node> SelectButLayerDiagonal;
    Template<button_menu> PrefSelectBut;
    int currentSelectField = 5;
    int currentSelectDiagonal = 0;
    std::vector<Ref<button_menu>> listselectbutitemfsize;

    /// The buttons start hidden.
    void MakeButtons(int n, const std::function<void(int index)>& onSelect);
    void SetSelector(int index);
    /// Shows the flagged buttons. When the selected one is not among them, the first of them is selected.
    void SetButtonsFieldSize(const std::vector<bool>& flags);
    bool selectionShown() const;

    static Vec2i IndexToXY(int index, int n) { return {index % n, index / n}; }
    static int XYToIndex(Vec2i v, int n) { return n * v.y + v.x; }

private:
    int rowLength() const { return static_cast<int>(listselectbutitemfsize.size()) / 2; }
    int selectedIndex() const { return XYToIndex({currentSelectField, currentSelectDiagonal}, rowLength()); }
};

} // namespace lt
