#include "menus/menu_slot_save.h"
#include "screens/menus/menu_screens.h"
#include "screens/style.h"
#include "ui/panels/content_start_position.h"
#include "ui/widgets/buttons.h"

namespace lt {
using namespace style;
namespace {

/// Cards two to a row. A row is as high as its higher card, and both take that height, so the rows line up.
class TwoColumns : public Layout {
public:
    float neededWidth() const override { return node().size().x; }
    float neededHeight(float width) const override {
        return deal(width, [](Node&, Vec2, Vec2) {});
    }

protected:
    void arrange(Vec2 size) override { deal(size.x, put); }

private:
    /// Tells `place` each card's offset and size, and answers the height of the whole.
    float deal(float width, const std::function<void(Node&, Vec2, Vec2)>& place) const {
        const float cardWidth = (width - padding.total().x - gap) / 2;
        const std::vector<Node*> cards = items();
        float top = padding.top;
        for (size_t first = 0; first < cards.size(); first += 2) {
            const size_t end = std::min(first + 2, cards.size());
            float height = 0;
            for (size_t i = first; i < end; ++i)
                height = std::max(height, preferredHeight(*cards[i], cardWidth));
            for (size_t i = first; i < end; ++i)
                place(*cards[i], {padding.left + static_cast<float>(i - first) * (cardWidth + gap), top},
                      {cardWidth, height});
            top += height + gap;
        }
        return (cards.empty() ? top : top - gap) + padding.bottom;
    }
};

Template<button_menu> slotCard() {
    return {"slot", {}, [](Node& node) -> button_menu& {
                auto& parts = node.add<button_menu>();
                parts.BG = card(node);
                // Beside a higher card an empty slot's text stands in the middle.
                stack(node, 0, Insets::symmetric(24, 16)).alignment = anchor::center;
                parts.Label = label(node, "Label", {}, sized(bodyText, 23));
                parts.Label->setMinFontSize(0);
                parts.Sing = label(node, "Sing", {}, captionText);
                floating(parts.Sing->node());
                // It stands in the blank lines in the middle of an empty slot's text.
                parts.BGLogo = icon(parts.Label->node(), "add_circle", 52);
                parts.BGLogo->node().pin(anchor::top, {0, -37}, {52, 52});
                pressable(node);
                return parts;
            }};
}

} // namespace

MenuSlotSave& slotsScreen(Node& parent) {
    auto& menu = panel<MenuSlotSave>(parent, "menuSlotSave");
    const Page screen = page(menu, {});
    screen.title.setFontSize(40);
    menu.sign = screen.title;
    menu.content = scrollArea(screen.body, "slots").content;
    menu.content->add<ContentStartPosition>();
    auto& columns = menu.content->add<TwoColumns>();
    columns.padding = {margin, 8, margin, gap};
    columns.fitHeight = true;
    menu.pref_item = slotCard();
    return menu;
}

} // namespace lt
