/*
 * Saves the current game as a JSON state in a slot's list and brings the newest state, or the one
 * before it, back. The methods that work on the current game build the key with gamename and pass
 * it to the static slot methods, which treat the states as plain texts. Before a load or an undo,
 * dropDamagedStates cuts the list down to the states that follow the newest damaged one. The slot
 * stored last is also held in memory, shared by all controllers.
 */
#include "model/storage/save_controller.h"

#include "model/config/core_config_controller.h"
#include "model/core_controller.h"
#include "model/game/validation.h"
#include "model/storage/stored_record.h"

#include <algorithm>
#include <fmt/core.h>

namespace lt {
namespace {

bool isEverSaved(GameType type) {
    return type != GameType::online && type != GameType::tutorial;
}

// Readable JSON is not enough: the game must also pass isValid and be of a type that is saved.
std::optional<Game> readState(const std::string& text) {
    std::optional<Game> game = fromJson<Game>(text);
    return game && isValid(*game) && isEverSaved(game->gameSettings.gametype) ? game : std::nullopt;
}

/// A damaged older state costs the undo but not the game. Behind a damaged newest state nothing is trusted: the
/// one before it may belong to an earlier game.
void dropDamagedStates(const std::string& slotname) {
    SaveController::Slot slot = SaveController::LoadSlot(slotname);
    std::vector<std::string>& states = slot.recordslist;
    const auto damaged =
        std::find_if(states.rbegin(), states.rend(), [](const auto& text) { return !readState(text); });
    if (damaged == states.rend())
        return;
    // Must come before SaveSlot, which overwrites the damaged text.
    keepDamagedAside(slotname);
    // The base of the reverse iterator is the place just behind the newest damaged state, so that
    // state and all older ones go: of good, damaged, good, good the last two stay. If the newest
    // is damaged, the slot ends up empty.
    states.erase(states.begin(), damaged.base());
    SaveController::SaveSlot(slotname, slot);
}

/// A game saved before a change of language goes on under the names that its players go by now, so that its end
/// counts in their lines of the score table.
void followGivenNames(Game& game) {
    const CoreConfigController& config = CoreConfigController::CoreBuild();
    for (Player& player : game.players.playerslist)
        if (player.playertype == PlayerType::local)
            player.pname = config.CurrentName(player.pname);
}

/// The slot stored last, as stored and as read: every hand-over adds to it, and need not read it back.
struct StoredSlot {
    std::string key;
    std::string text;
    SaveController::Slot slot;
};

StoredSlot& lastStored() {
    static StoredSlot stored;
    return stored;
}

} // namespace

std::string SaveController::gamename() const {
    return fmt::format("savestates_{}_{}_{}", SlotSelected, gameTypeName(coreController.chosenSettings.gametype),
                       CoreConfigController::SystemLanguageForTypeGame());
}

void SaveController::GameStateAddSave(int maxload) const {
    if (isEverSaved(coreController.chosenSettings.gametype))
        AddRecordToSlot(gamename(), toJson(coreController.game), maxload);
}

bool SaveController::GameTryLoadState() {
    dropDamagedStates(gamename());
    std::optional<Game> newest = readState(GetLastRecordFromSlot(gamename()));
    if (newest) {
        followGivenNames(*newest);
        coreController.game = std::move(*newest);
    } else
        SlotErase(gamename());
    // Moving the game out leaves the optional filled, so this still answers true after a load.
    return newest.has_value();
}

SaveController::Slot SaveController::GameTryLoadSlot() const {
    return LoadSlot(gamename());
}

void SaveController::GameStateBack() {
    dropDamagedStates(gamename());
    // The shortened slot is already stored when the state is read. A slot with a single state
    // gives that state again.
    if (std::optional<Game> earlier = readState(BackRecordFromSlot(gamename()))) {
        followGivenNames(*earlier);
        coreController.game = std::move(*earlier);
    }
}

bool SaveController::GameStateCheckBack() const {
    return CheckBackRecordFromSlot(gamename());
}

void SaveController::GameStateErase() const {
    if (coreController.chosenSettings.gametype != GameType::tutorial)
        SlotErase(gamename());
}

SaveController::Slot SaveController::LoadSlot(const std::string& slotname) {
    // The copy in memory counts only while the preferences hold the very same text, so an erase or
    // a write from elsewhere needs no reset here.
    if (const StoredSlot& stored = lastStored();
        slotname == stored.key && preferences().getString(slotname) == stored.text)
        return stored.slot;
    return loadRecord<Slot>(slotname).value_or(Slot{});
}

void SaveController::SaveSlot(const std::string& slotname, const Slot& slot) {
    StoredSlot& stored = lastStored();
    stored = {slotname, toJson(slot), slot};
    preferences().setString(slotname, stored.text);
    preferences().flush();
}

void SaveController::SlotErase(const std::string& slotname) {
    eraseRecord(slotname);
}

void SaveController::AddRecordToSlot(const std::string& slotname, std::string record, int maxcount) {
    Slot slot = LoadSlot(slotname);
    slot.recordslist.push_back(std::move(record));
    // With a limit of 3, the fourth state pushes out the first. Only one state goes per call, and
    // an undo needs a limit of at least 2.
    if (std::ssize(slot.recordslist) > maxcount)
        slot.recordslist.erase(slot.recordslist.begin());
    slot.lastdate = localNow().text();
    SaveSlot(slotname, slot);
}

std::string SaveController::GetLastRecordFromSlot(const std::string& slotname) {
    const Slot slot = LoadSlot(slotname);
    return slot.recordslist.empty() ? "" : slot.recordslist.back();
}

std::string SaveController::BackRecordFromSlot(const std::string& slotname) {
    Slot slot = LoadSlot(slotname);
    if (slot.recordslist.size() > 1) {
        slot.recordslist.pop_back();
        SaveSlot(slotname, slot);
    }
    return slot.recordslist.empty() ? "" : slot.recordslist.back();
}

bool SaveController::CheckBackRecordFromSlot(const std::string& slotname) {
    return LoadSlot(slotname).recordslist.size() > 1;
}

} // namespace lt
