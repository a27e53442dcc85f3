/*
 * Builds the two rows of board size buttons, keeps one of them selected and shows those that the
 * caller flags. The buttons lie in one list, the plain row first and the diagonal row after it,
 * and row length and selected index are worked out from that list's size.
 */
#include "online/lobby/button_selector.h"

#include "engine/controls/button.h"
#include "engine/controls/scroll_view.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "ui/widgets/buttons.h"

#include <fmt/core.h>

namespace lt {

// With n = 8, index 13 becomes width 5 and diagonal 1, labelled "D5X5". A tap moves the selection
// before it calls onSelect, so the callback can already read the new choice.
void ButtonSelector::MakeButtons(int n, const std::function<void(int)>& onSelect) {
    destroyNodes(listselectbutitemfsize);
    for (int index = 0; index < 2 * n; ++index) {
        const auto [width, diagonal] = IndexToXY(index, n);
        button_menu& made = PrefSelectBut.instantiate(diagonal ? *SelectButLayerDiagonal : *SelectButLayerField);
        made.node().setActive(false);
        made.Label->setText(diagonal ? fmt::format("D{0}X{1}", width, width) : fmt::format("{0}X{1}", width, width));
        made.button()->onClick.set([this, onSelect, index] {
            SetSelector(index);
            onSelect(index);
        });
        listselectbutitemfsize.emplace_back(made);
    }
}

// The index must lie within the list. Selecting from code does not call onSelect; only a tap does.
void ButtonSelector::SetSelector(int index) {
    constexpr Color green{0, 1, 0, 1};
    for (const auto& button : listselectbutitemfsize)
        button->BG->setColor(button == listselectbutitemfsize[index] ? green : colors::white);
    const Vec2i selection = IndexToXY(index, rowLength());
    currentSelectField = selection.x;
    currentSelectDiagonal = selection.y;
    // The chosen size is in sight, even when its line scrolls sideways.
    ScrollView::revealWhenPlaced(listselectbutitemfsize[index]->node());
}

// Too few flags change nothing. If the selected button is hidden, the first flagged one takes
// over; if none is flagged, first equals the number of flags and the selection stays.
void ButtonSelector::SetButtonsFieldSize(const std::vector<bool>& flags) {
    if (listselectbutitemfsize.empty() || flags.size() < listselectbutitemfsize.size())
        return;
    for (size_t i = 0; i < listselectbutitemfsize.size(); ++i)
        listselectbutitemfsize[i]->node().setActive(flags[i]);

    const auto first = std::ranges::find(flags, true) - flags.begin();
    if (selectionShown())
        SetSelector(selectedIndex());
    else if (first < std::ssize(listselectbutitemfsize))
        SetSelector(static_cast<int>(first));
}

bool ButtonSelector::selectionShown() const {
    // The range test comes first, as the default width of 5 may lie outside a short or empty list.
    return selectedIndex() < std::ssize(listselectbutitemfsize) &&
           listselectbutitemfsize[selectedIndex()]->node().activeSelf();
}

} // namespace lt
