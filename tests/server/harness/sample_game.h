#pragma once

#include "model/game/game.h"

namespace lt::server {

/// An English online game in which seat 0 begins.
GameSettings sampleSettings(int players = 2, int side = 5);

/// Builds the states that a well-behaved game uploads. Its words are nonsense, but lawful on the board.
struct SampleGame {
    explicit SampleGame(GameSettings chosen = sampleSettings());

    SampleGame& playWord();
    SampleGame& skip();
    /// What a game does on hearing that this seat has left.
    SampleGame& noteDeparture(int seat);
    SampleGame& passTurn();

    std::string info() const;
    std::string data() const;

    GameSettings settings;
    GameOnlineData state;
};

} // namespace lt::server
