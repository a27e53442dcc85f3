/*
 * Covers the board until the next player at the shared device presses the ready button, which
 * opens the turn, then replays the last word and hides the cover.
 */
#include "flow/turns/shadow_field.h"

#include "base/rich_text.h"
#include "flow/parts.h"

namespace lt {

using namespace parts;

void ShadowField::awake() {
    MonoPanel::awake();
    Panel->stretch(Insets::all(15));
}

void ShadowField::start() {
    SetButton(Button_ready, [this] { ActionOpenLocalPlayer(); });
}

void ShadowField::ActionShowPanel() {
    MonoPanel::ActionShowPanel();
    Sign->setText(LocalizationText::index3_8() + "\n" + escapeRichText(turnPlayer().pname));
}

void ShadowField::ActionOpenLocalPlayer() {
    strip().OpenFieldControllPlayer();
    history().showLastWord();
    ActionHidePanel();
}

} // namespace lt
