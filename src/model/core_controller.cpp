/*
 * Starts a game in fixed order: the settings replace the old game first, since the later steps
 * work on the new one.
 */
#include "model/core_controller.h"

#include "model/model_lifetime.h"

namespace lt {

CoreController& CoreController::CoreBuild() {
    return ModelLifetime::build(Instance);
}

void CoreController::setUpGame(GameSettings settings) {
    game = {.gameSettings = std::move(settings)};
    composedWordController.AddFirstWord();
    playersController.MakeData();
    playersController.SetTypePlayers();
    game.playerturnindex = game.gameSettings.firstturn;
}

} // namespace lt
