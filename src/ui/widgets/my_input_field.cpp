/*
 * Hands a new caption to the localization controller, and lets a button on the node, if any, focus
 * the input.
 */
#include "ui/widgets/my_input_field.h"

#include "engine/controls/button.h"
#include "ui/labels/localization_controller.h"

namespace lt {

void MyInputField::AboveReplaceLocallization(const std::string& text) {
    LocalizationController::replace(*AboveLabel, text);
}

void MyInputField::start() {
    if (auto* button = node().get<Button>())
        listen(button->onClick, [this] { tMP_InputField->focus(); });
}

} // namespace lt
