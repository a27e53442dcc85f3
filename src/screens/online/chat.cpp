/*
 * Builds the chat popup as a sheet with a fixed-height message log above a scrolling grid of
 * phrase buttons. Each part goes into a field of the PopupMessageChat component, which is made
 * first because the builders fill it. For its messages the component gets a label that already
 * stands in the log, for its phrases a Template.
 */
#include "engine/graphics/canvas_group.h"
#include "online/chat/popup_message_chat.h"
#include "screens/online/online_screens.h"
#include "screens/style.h"
#include "ui/dialogs/pref_button_ask.h"
#include "ui/widgets/aligned_grid_layout.h"

namespace lt {
namespace {

using namespace style;

// The size stays empty because the grid's cells set it.
Template<prefButton_Ask> phraseButton() {
    return {"phrase", {}, [](Node& node) -> prefButton_Ask& {
                auto& phrase = node.add<prefButton_Ask>();
                phrase.BG = card(node);
                phrase.Label = label(node, "Label", {}, sized(buttonText, 26));
                phrase.Label->node().stretch(Insets::symmetric(12, 10));
                phrase.Mark = picture(node, "Mark", plateSprite(12), 24, berry);
                phrase.button = pressable(node);
                return phrase;
            }};
}

void conversation(PopupMessageChat& chat, Node& parent) {
    Node& log = card(parent.addChild("log").setSizeDelta({0, 280})).node();
    chat.scrollRectLabel = scrollArea(log, "scrollRectLabel");
    chat.scrollRectLabel->node().stretch(Insets::all(4));
    chat.prefTextMessage =
        label(*chat.scrollRectLabel->content, "prefTextMessage", {}, leftAligned(sized(bodyText, 30)));
    chat.prefTextMessage->setMargin(Insets::symmetric(24, gap));
    chat.prefTextMessage->node().band(anchor::top, 0, 0);
}

void phrases(PopupMessageChat& chat, Node& parent) {
    // Half a row at the bottom shows that there are more.
    chat.scrollRectSend =
        scrollArea(parent.addChild("phrases").setSizeDelta({0, 5.5f * (touchSize + 8)}), "scrollRectSend");
    auto& grid = chat.scrollRectSend->content->add<AlignedGridLayout>();
    grid.cellSize = {206, touchSize};
    grid.spacing = {8, 8};
    // The 4 above puts the sixth row at 4 + 5 * 96 = 484, so the 528-high area shows 44 of its 88.
    grid.padding = {.top = 4, .bottom = 8};
    grid.alignment = anchor::top;
    grid.fitHeight = true;
    // One group on the content's node covers all the phrase buttons at once.
    chat.SendContentGroup = grid.node().add<CanvasGroup>();
    chat.prefButton = phraseButton();
}

} // namespace

PopupMessageChat& chatScreen(Node& parent) {
    auto& chat = panel<PopupMessageChat>(parent, "popupMessageChat");
    const Sheet frame = sheet(chat, {});
    chat.TextName = frame.title;
    // The sheet supplies Button_back, so this must come after sheet().
    chat.button_cancel = chat.Button_back;
    conversation(chat, frame.body);
    phrases(chat, frame.body);
    return chat;
}

} // namespace lt
