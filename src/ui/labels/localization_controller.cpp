/*
 * Sets the label's text on waking and at each change of language, and leaves it alone when the
 * list has no entry for the language.
 */
#include "ui/labels/localization_controller.h"

namespace lt {

void LocalizationController::awake() {
    listen(Language::GlobalChangeLang, [this] { GlobalChangeLang(); });
    GlobalChangeLang();
}

void LocalizationController::GlobalChangeLang() {
    auto* label = node().get<Label>();
    // A component that replace has destroyed may still be called before it is gone; the dying
    // check keeps it from overwriting the new text.
    if (label && !dying() && selectlang < std::ssize(local))
        label->setText(local[selectlang]);
}

void LocalizationController::replace(Label& label, const std::string& text) {
    if (auto* localized = label.node().get<LocalizationController>())
        localized->destroy();
    label.setText(text);
}

} // namespace lt
