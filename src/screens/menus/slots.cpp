#include "menus/menu_slot_save.h"
#include "screens/menus/menu_screens.h"
#include "screens/style.h"
#include "ui/panels/content_start_position.h"
#include "ui/widgets/buttons.h"

namespace lt {
using namespace style;
namespace {

/// Two columns of cards of any height: each goes under the column that is shorter so far.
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
        Vec2 left{padding.left, padding.top};
        Vec2 right = left + Vec2{cardWidth + gap, 0};
        for (Node* item : items()) {
            Vec2& next = right.y < left.y ? right : left;
            const float height = preferredHeight(*item, cardWidth);
            place(*item, next, {cardWidth, height});
            next.y += height + gap;
        }
        return std::max(left.y, right.y) - gap + padding.bottom;
    }
};

Template<button_menu> slotCard() {
    return {"slot", {}, [](Node& node) -> button_menu& {
                auto& parts = node.add<button_menu>();
                parts.BG = card(node);
                stack(node, 0, Insets::symmetric(24, 16));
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
