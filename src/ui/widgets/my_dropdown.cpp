/*
 * Hands a new caption to the localization controller, and enables or disables the dropdown's
 * decorations as a group.
 */
#include "ui/widgets/my_dropdown.h"

#include "ui/labels/localization_controller.h"

namespace lt {

void MyDropdown::AboveReplaceLocallization(const std::string& text) {
    LocalizationController::replace(*AboveLabel, text);
}

void MyDropdown::ActiveImages(bool active) {
    for (const auto& image : {border, sbgborder, arrow})
        if (image)
            image->setEnabled(active);
}

} // namespace lt
