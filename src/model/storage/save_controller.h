#pragma once

#include "base/clock.h"

#include <string>
#include <vector>

namespace lt {

class CoreController;

/// The save slots of robot and friends games, and the one-step undo. The `Game…` operations work on the selected
/// slot of the chosen game type and the configured language; they never load a state that is not valid.
class SaveController {
public:
    struct Slot {
        std::string ver = "0";
        std::string begindate = localNow().text();
        std::string lastdate = localNow().text();
        std::vector<std::string> recordslist; ///< games as JSON, oldest first

        void fields(auto& field) {
            field("ver", ver);
            field("begindate", begindate);
            field("lastdate", lastdate);
            field("recordslist", recordslist);
        }
    };

    explicit SaveController(CoreController& root) : coreController(root) {}

    /// The selected slot's key.
    std::string gamename() const;
    /// Adds the current game, unless it is an online or a tutorial one.
    void GameStateAddSave(int maxload) const;
    /// Makes the newest state the current game. A slot without a usable one loses its key.
    bool GameTryLoadState();
    Slot GameTryLoadSlot() const;
    /// Undo: drops the newest state and makes the one before it the current game.
    void GameStateBack();
    bool GameStateCheckBack() const;
    void GameStateErase() const;

    /// A new empty slot when nothing is stored.
    static Slot LoadSlot(const std::string& slotname);
    static void SaveSlot(const std::string& slotname, const Slot& slot);
    static void SlotErase(const std::string& slotname);
    static void AddRecordToSlot(const std::string& slotname, std::string record, int maxcount);
    /// Empty for an empty slot.
    static std::string GetLastRecordFromSlot(const std::string& slotname);
    /// Drops the newest state unless it is the only one, and answers the newest that remains.
    static std::string BackRecordFromSlot(const std::string& slotname);
    /// True when an undo is possible.
    static bool CheckBackRecordFromSlot(const std::string& slotname);

    CoreController& coreController;
    int SlotSelected = 0;
};

} // namespace lt
