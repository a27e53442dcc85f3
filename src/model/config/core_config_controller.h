#pragma once

#include "model/config/config_system.h"
#include "model/config/themes.h"
#include "model/game/options.h"

namespace lt {

/// Holds the user's configuration. Whoever changes a setting calls `Save` at once.
class CoreConfigController {
public:
    using ConfigSystem = lt::ConfigSystem;

    static constexpr int limitsaves = 2; ///< states kept in a save slot
    static constexpr int limitslotsave = 10;
    static constexpr int limitswordlength = 25;
    static constexpr std::array NumberAlphaRowList{2, 3, 4, 5, 6};
    static constexpr auto NumberLanguageList = options::languages;

    /// Made on first use with the default record; ended by ModelLifetime.
    static CoreConfigController& CoreBuild();
    static inline CoreConfigController* Instant = nullptr;
    ~CoreConfigController();

    /// Afterwards every index of the record lies inside its table.
    void Load();
    void Save() const;
    static std::string namepref() { return "configsystem"; }

    static int SystemLanguageForTypeGame();
    /// The language buttons' captions.
    static std::vector<std::string> LANG() { return {"РУС", "ENG"}; }
    /// "(5)", or nothing when word lengths are switched off.
    std::string ShowLenghtWord(int lword) const;
    /// From 22:00 to 07:59.
    static bool GetQuietHour();

    /// Makes the list one distinct name for every possible seat. True when it held a duplicate.
    static bool CheckListNamesInStartConfig(std::vector<std::string>& stringlist);
    /// A name that the game gave, before and after a change of language.
    struct Rename {
        std::string from;
        std::string to;
    };
    /// The names that the game gave take the present language's form; the ones the player chose stay as typed.
    /// Answers what changed, so that whatever knows a player by name can follow.
    std::vector<Rename> FollowLanguage();
    /// Seat `index` takes the name that the player typed, and keeps it in every language.
    void ChooseName(size_t index, std::string name);
    /// The name that a player of an earlier game goes by now: a name that the game gave, in another language, is
    /// the same name in this one.
    std::string CurrentName(const std::string& name) const;
    /// The position of the second name of the first equal pair, or -1.
    static int CheckMatchInsideArray(const std::vector<std::string>& stringlist);
    /// The first default name that the list lacks.
    static std::string AddDefaultName(const std::vector<std::string>& stringlist);

    const lt::Themes Themes;
    ConfigSystem configSystem;
};

/// The configuration in effect.
inline ConfigSystem& configuration() {
    return CoreConfigController::CoreBuild().configSystem;
}

} // namespace lt
