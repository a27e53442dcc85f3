/*
 * Loads and stores the choices of the new-game panel under namepref. keyFor only builds a key; it
 * has to be put into namepref before Load or Save if they are to work on that game type and
 * language.
 */
#include "model/storage/core_set_settings_controller.h"

#include "base/log.h"
#include "model/model_lifetime.h"
#include "model/storage/stored_record.h"
#include "text/language.h"

#include <fmt/core.h>

namespace lt {

CoreSetSettingsController& CoreSetSettingsController::CoreBuild() {
    return ModelLifetime::build(Instant);
}

CoreSetSettingsController::~CoreSetSettingsController() {
    preferences().flush();
    logLine(Language::localization({"CoreSettingsController удален", "CoreSettingsController removed"}));
}

std::string CoreSetSettingsController::keyFor(const GameSettings& chosen) {
    return fmt::format("gamesettings_{}_{}", gameTypeName(chosen.gametype), chosen.lang);
}

void CoreSetSettingsController::Load() {
    const GameSetSettings defaults;
    gameSetSettings = loadRecord<GameSetSettings>(namepref).value_or(defaults);
    // Each index is repaired by itself, so a bad one does not cost the other choices. In a table
    // of 6 entries, 6 and -1 both give way to the default. The repair reaches the storage only
    // with the next Save.
    repairIndex(gameSetSettings.indexfieldsize.x, fieldssizelist.size(), defaults.indexfieldsize.x);
    repairIndex(gameSetSettings.indexfieldsize.y, fieldssizelist.size(), defaults.indexfieldsize.y);
    repairIndex(gameSetSettings.indexcountplayers, countplayerlist.size(), defaults.indexcountplayers);
    repairIndex(gameSetSettings.idextimer, timerlist.size(), defaults.idextimer);
}

void CoreSetSettingsController::Save() const {
    storeRecord(namepref, gameSetSettings);
}

} // namespace lt
