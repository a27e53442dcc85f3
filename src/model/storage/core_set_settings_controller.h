#pragma once

#include "model/game/game.h"
#include "model/game/options.h"

namespace lt {

/// Remembers the last choices of the new-game panel, apart for each game type and language.
class CoreSetSettingsController {
public:
    static constexpr int NOTIMER = options::noTimer;
    static constexpr auto countplayerlist = options::playerCounts;
    static constexpr auto timerlist = options::moveSeconds;
    static constexpr auto fieldssizelist = options::boardSides;

    /// The indexes point into the tables above.
    struct GameSetSettings {
        Vec2i indexfieldsize{3, 3};
        std::string firstword;
        int indexcountplayers = 0;
        int idextimer = 6;
        bool diagonal = false;
        bool onlyfriends = false;

        bool operator==(const GameSetSettings&) const = default;
        void fields(auto& field) {
            field("indexfieldsize", indexfieldsize);
            field("firstword", firstword);
            field("indexcountplayers", indexcountplayers);
            field("idextimer", idextimer);
            field("diagonal", diagonal);
            field("onlyfriends", onlyfriends);
        }
    };

    /// Made on first use with the default record; ended by ModelLifetime.
    static CoreSetSettingsController& CoreBuild();
    static inline CoreSetSettingsController* Instant = nullptr;
    ~CoreSetSettingsController();

    /// The `namepref` for that game type and language.
    static std::string keyFor(const GameSettings& chosen);
    /// Afterwards every index of the record lies inside its table.
    void Load();
    void Save() const;

    GameSetSettings gameSetSettings;
    std::string namepref = "gamesettings";
};

} // namespace lt
