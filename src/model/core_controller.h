#pragma once

#include "model/dictionary/word_controller.h"
#include "model/game/core_composed_word_controller.h"
#include "model/game/core_players_controller.h"
#include "model/game/game.h"
#include "model/scores/core_score_controller.h"
#include "model/storage/save_controller.h"

namespace lt {

/// The root of the model: the current game and the services that work on it. Main thread only.
class CoreController {
public:
    using Game = lt::Game;
    using GameSettings = lt::GameSettings;
    using GameOnlineData = lt::GameOnlineData;
    using Players = lt::Players;
    using ComposedWord = lt::ComposedWord;
    using GameType = lt::GameType;
    using PlayerType = lt::PlayerType;
    using PlayerStatus = lt::PlayerStatus;
    using PlayerGameResult = lt::PlayerGameResult;
    using ComposeWordType = lt::ComposeWordType;

    /// Made on first use; ended by ModelLifetime.
    static CoreController& CoreBuild();
    static inline CoreController* Instance = nullptr;

    CoreController() = default;
    CoreController(const CoreController&) = delete;

    /// Replaces the current game: the starting word lies on the board, the seats are filled and the first player has
    /// the turn. Bonus coins, names and the first save are the caller's next steps.
    void setUpGame(GameSettings settings);

    /// Empty while no game is set up. Setting up, continuing and undoing replace it, so remember a player or a
    /// played word by its index, not by its address.
    Game game;
    /// The game type and language chosen in the main menu, which writes them here. The type selects the save slots.
    GameSettings chosenSettings;

    WordController wordController;
    SaveController saveController{*this};
    CoreScoreController scoreController{*this};
    CoreComposedWordController composedWordController{*this};
    CorePlayersController playersController{*this};
};

} // namespace lt
