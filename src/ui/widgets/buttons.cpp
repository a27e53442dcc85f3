#include "ui/widgets/buttons.h"

namespace lt {

void GUIButton::awake() {
    if (indicator)
        indicator->setActive(false);
}

} // namespace lt
