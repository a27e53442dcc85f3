#pragma once

#include "flow/parts.h"
#include "flow/turns/game_controller.h"
#include "scene_support/test_scene.h"
#include "screens/application.h"

#include <gmock/gmock.h>

namespace lt {

/// The real game in English, at the main menu. On the usual board TAPER fills the cells 10 to 14.
class FlowFixture : public testing::Test, public TestDevices {
protected:
    static inline const ComposedWord tape{.word = "TAPE", .composed = {10, 11, 12, 7}, .insertLetter = {"E", 3}};
    static inline const ComposedWord paper{.word = "PAPER", .composed = {6, 11, 12, 13, 14}, .insertLetter = {"P", 0}};
    static inline const ComposedWord apex{.word = "APEX", .composed = {11, 12, 13, 18}, .insertLetter = {"X", 3}};

    struct Setup {
        GameType type = GameType::single;
        int players = 2;
        int timer = options::noTimer;
        int firstturn = 0;
        std::string word = "TAPER";
    };

    FlowFixture();

    /// As the new-game panel does, up to the start.
    static void setUpGame(const Setup& setup);
    /// Returns half a second into the first turn.
    void start(const Setup& setup);
    /// Plays the word for the turn player, lifting the cover first if it is down.
    void play(const ComposedWord& word);
    void skip();
    /// Runs frames until the move's clock shows that many seconds left.
    void runClockTo(int seconds);

    static GameController& controller() { return *GameController::Instance; }
    static Player& player(int seat) { return parts::game().players.playerslist.at(seat); }
    /// Of the entries after the starting word; a skip has an empty one.
    static std::vector<std::string> words();
    static std::string timerText() { return parts::topBar().TimerText->text(); }
    /// How often the log holds that text.
    size_t logged(std::string_view text) const;

    /// In a friends game, shows the turn player the board.
    void liftCover();

    Application app{devices(), Scene::referenceSize};
};

} // namespace lt
