#include "menus/menu_slot_save.h"
#include "screens/menus/menu_screens.h"
#include "screens/style.h"
#include "ui/panels/content_start_position.h"
#include "ui/widgets/buttons.h"

namespace lt {
using namespace style;
namespace {

/// Two columns; each row is as high as the higher of its pair.
class PairLayout : public Layout {
public:
    float neededWidth() const override { return node().size().x; }

    float neededHeight(float width) const override {
        const std::vector<Node*> cards = items();
        float height = padding.total().y - gap;
        for (size_t i = 0; i < cards.size(); i += 2)
            height += rowHeight(cards, i, cardWidth(width)) + gap;
        return height;
    }

protected:
    void arrange(Vec2 size) override {
        const std::vector<Node*> cards = items();
        const float width = cardWidth(size.x);
        float y = padding.top;
        for (size_t i = 0; i < cards.size(); i += 2) {
            const Vec2 cardSize{width, rowHeight(cards, i, width)};
            put(*cards[i], {padding.left, y}, cardSize);
            if (i + 1 < cards.size())
                put(*cards[i + 1], {padding.left + width + gap, y}, cardSize);
            y += cardSize.y + gap;
        }
    }

private:
    float cardWidth(float width) const { return (width - padding.total().x - gap) / 2; }

    static float rowHeight(const std::vector<Node*>& cards, size_t first, float width) {
        const Node& second = *cards[std::min(first + 1, cards.size() - 1)];
        return std::max(preferredHeight(*cards[first], width), preferredHeight(second, width));
    }
};

Template<button_menu> slotCard() {
    return {"slot", {}, [](Node& node) -> button_menu& {
                auto& parts = node.add<button_menu>();
                parts.BG = card(node);
                stack(node, 0, Insets::symmetric(20, 12)).alignment = anchor::center;
                parts.Label = label(node, "Label", {}, sized(bodyText, 23));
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
    auto& pairs = menu.content->add<PairLayout>();
    pairs.padding = {margin, 8, margin, gap};
    pairs.fitHeight = true;
    menu.pref_item = slotCard();
    return menu;
}

} // namespace lt
