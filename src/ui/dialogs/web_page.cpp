/*
 * Tries the browser first and otherwise asks a question whose single answer copies the address and
 * confirms it with a popup; false is returned before the user has answered.
 */
#include "ui/dialogs/web_page.h"

#include "base/rich_text.h"
#include "engine/devices/devices.h"
#include "engine/devices/platform.h"
#include "model/config/color_controller.h"
#include "text/localization_text.h"
#include "ui/dialogs/ask_panel.h"
#include "ui/messages/popup_message.h"

namespace lt {

bool openWebPage(const std::string& address) {
    if (devices().platform.openUrl(address))
        return true;
    using Texts = LocalizationText;
    // Keeps its own copy of the address, since the button is pressed after this function has
    // returned.
    const auto copy = [address](int) {
        devices().platform.copyText(address);
        PopupMessage::Build()->SetOnceFastText(Texts::addressCopied(), ColorController::Popup1);
    };
    // Titles are rich text, so the address is escaped to be shown literally.
    AskPanel::Build()->MakeAskPanel({.title = Texts::noBrowser() + "\n\n" + escapeRichText(address),
                                     .answers = {Texts::copyAddress()},
                                     .cancelCaption = Texts::index2_5(),
                                     .canceledBG = true,
                                     .response = copy});
    return false;
}

} // namespace lt
