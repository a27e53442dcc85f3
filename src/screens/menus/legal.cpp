/*
 * Builds the reader for legal texts: a page whose title and text start empty, with the text on a
 * card in a scroll column, so that it can outgrow the screen.
 */
#include "menus/info/panel_eula_pp.h"
#include "screens/menus/menu_screens.h"
#include "screens/style.h"

namespace lt {
using namespace style;

PanelEULA_PP& legalScreen(Node& parent) {
    auto& viewer = panel<PanelEULA_PP>(parent, "panelEULA_PP");
    const Page screen = page(viewer, {});
    viewer.title = screen.title;
    viewer.scrollRect = scrollColumn(screen.body, "scrollRect");
    Node& paperSheet = column(*viewer.scrollRect->content, 0, Insets::all(margin));
    card(paperSheet);
    viewer.Text = label(paperSheet, "Text", {}, leftAligned(sized(bodyText, 28)));
    return viewer;
}

} // namespace lt
