/*
 * Passes each result of the tap controller straight on to the field, which must exist before the
 * first touch arrives.
 */
#include "board/touch/action_controller.h"

#include "board/field/field.h"

namespace lt {

void ActionController::awake() {
    Instance = this;
    listen(tapController->onCompletedResultat, [this](const auto& resultat) { onCompletedResultat(resultat); });
}

void ActionController::onCompletedResultat(const TapController::ResultatTap& resultat) {
    Field::Instance->ToShift(resultat);
}

} // namespace lt
