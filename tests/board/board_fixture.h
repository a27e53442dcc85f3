#pragma once

#include "board/feedback/word_maker.h"
#include "board/field/field.h"
#include "board/keyboard/alpha_controller.h"
#include "model/config/core_config_controller.h"
#include "model/core_controller.h"
#include "scene_support/test_scene.h"
#include "screens/application.h"

#include <gmock/gmock.h>

namespace lt {

/// The real game at the player's first turn against the robot. On the usual board TAPER fills the cells 10 to 14.
class BoardFixture : public testing::Test, public TestDevices {
protected:
    BoardFixture();

    struct Board {
        std::string word = "TAPER";
        bool diagonal = false;
        GameType type = GameType::single;
    };
    /// Returns when the starting word's replay is over.
    void start(const Board& board);
    void start() { start(Board{}); }

    static Field& field() { return *Field::Instance; }
    static AlphaController& keyboard() { return *AlphaController::Instance; }
    static Game& game() { return CoreController::CoreBuild().game; }
    /// On screen; `offset` is in cells, with y up.
    static Vec2 at(int cell, Vec2 offset = {});
    static std::vector<int> path() { return field().ComposedWordWordByPath().composed; }
    static std::vector<int> markedCells();
    static const std::string& letterIn(int cell) { return field().celllist.at(cell)->letter(); }
    /// Empty while the label is hidden.
    static std::string labelText();
    static pref_alphacell& keyOf(const std::string& letter);

    /// Presses on the first cell and moves to the others, with one event each. The finger stays down.
    void holdThrough(const std::vector<int>& cells);

    Application app{devices(), Scene::referenceSize};
    std::vector<ComposedWord> accepted;

private:
    Subscription _recording;
};

} // namespace lt
