#pragma once

#include "model/game/game.h"

namespace lt {

/// The pages and the demonstration of the tutorial game. Outside it every operation does nothing and answers false.
class Tutorial {
public:
    /// Made on first use; ended by ModelLifetime.
    static Tutorial& Build();
    static inline Tutorial* Instance = nullptr;

    Tutorial();

    ComposedWord composedWord; ///< the scripted move
    std::vector<std::string> tiledtext;
    int totall = 0;
    int part = 0; ///< the page shown

    const ComposedWord& ThecomposedWord() const { return composedWord; }
    bool isTutorial() const;

    /// Replaces settings of the tutorial's type with its fixed ones.
    bool SetSetting(GameSettings& settings);
    bool SetPlayersName() const;

    bool TutorialStart();
    bool TutorialNext();
    /// The hand traces the scripted move while the teacher explains it.
    bool HowTurn();
    /// Frames the key of the scripted letter when it is being chosen for the right cell.
    bool SetAlphaKeyboard();
    /// Takes an accepted word. True tells the caller not to pass the turn.
    bool EndGame();
    bool EndTutorial();

    bool BlockOrNotButtons() const;
    bool ComposeTutorWord();

private:
    void turnPage();
    bool targetIsPending() const;
};

} // namespace lt
