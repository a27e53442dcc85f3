#include "base/environment.h"
#include "engine/graphics/draw_list.h"
#include "flow/parts.h"
#include "flow/turns/game_controller.h"
#include "flow/turns/server_controller.h"
#include "flow/turns/shadow_field.h"
#include "model/robot/word_search.h"
#include "scene_support/test_scene.h"
#include "screens/application.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace lt {
namespace {

using namespace parts;

/// Ten friends on a 9 by 9 board, and the moves that nearly fill it.
class CrowdedGame : public TestDevices {
public:
    static constexpr size_t moveCount = 70;
    /// Of the last moves, each with the game as it stood before it.
    static constexpr size_t keptMoves = 20;

    struct Move {
        Game before;
        ComposedWord word;
    };

    CrowdedGame() {
        preferences().setInt("firstconfig0", 1);
        wait(0.5);
        CoreController& model = CoreController::CoreBuild();
        model.chosenSettings = {.gametype = GameType::friends, .lang = 1};
        model.setUpGame({.gametype = GameType::friends,
                         .lang = 1,
                         .fieldsize = {9, 9},
                         .firstword = "CARPENTER",
                         .countplayers = 10,
                         .timer = options::noTimer});
        model.playersController.SetNamePlayers(configuration().playersname);
        ServerController::Instance->RunGame();
        while (game().composedWordlist.size() < moveCount) {
            const ComposedWord word = findMove();
            if (game().composedWordlist.size() + keptMoves >= moveCount)
                lastMoves.push_back({game(), word});
            Field::TurnAccepted(word);
        }
        liftCover();
    }

    std::vector<Move> lastMoves;

    static ComposedWord findMove() {
        const Position position = Position::of(game(), boardLetters(game()), game().gameSettings.fieldsize);
        return WordSearch(position).RunFindWords(*CoreController::CoreBuild().wordController.OnlyWordDict, 100).value();
    }

    void liftCover() {
        board().ShadowField->ActionOpenLocalPlayer();
        for (int i = 0; i < 180; ++i)
            timedFrame({});
    }

    /// Seconds for the events, the update and the draw list.
    double timedFrame(const std::function<void()>& events) {
        const auto begin = std::chrono::steady_clock::now();
        scene().beginFrame(frameSeconds);
        if (events)
            events();
        scene().endFrame();
        scene().draw(_list);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }

private:
    Application _application{devices(), Scene::referenceSize};
    DrawList _list;
};

void measure(benchmark::State& state, const std::function<double()>& nextFrame) {
    std::vector<double> seconds;
    for (auto _ : state)
        state.SetIterationTime(seconds.emplace_back(nextFrame()));
    std::ranges::sort(seconds);
    state.counters["median_ms"] = 1000 * seconds[seconds.size() / 2];
    state.counters["p99_ms"] = 1000 * seconds[seconds.size() * 99 / 100];
}

/// The finger runs along the longest word, four frames to a cell, and back. The goal is a p99 under 2 ms.
void tracingFrame(benchmark::State& state) {
    CrowdedGame table;
    const auto cells =
        std::ranges::max(game().composedWordlist, {}, [](const auto& word) { return word.composed.size(); }).composed;
    const auto centre = [&](size_t letter) { return board().celllist[cells[letter]]->node().worldRect().center(); };
    std::vector<Vec2> way;
    for (size_t letter = 1; letter < cells.size(); ++letter)
        for (const float part : {0.25f, 0.5f, 0.75f, 1.f})
            way.push_back(lerp(centre(letter - 1), centre(letter), part));
    const std::vector<Vec2> back(way.rbegin(), way.rend());
    way.insert(way.end(), back.begin(), back.end());

    table.press(centre(0));
    size_t step = 0;
    size_t longestPath = 0;
    measure(state, [&] {
        longestPath = std::max(longestPath, board().fieldTurn.compostletter.size());
        return table.timedFrame([&] { scene().input().move(way[step++ % way.size()]); });
    });
    if (longestPath != cells.size())
        state.SkipWithError("the word was not traced");
}

/// The board, the history and the badges are rebuilt and the next turn opens. The goal is under 8 ms.
void newStateFrame(benchmark::State& state) {
    CrowdedGame table;
    measure(state, [&] {
        table.liftCover();
        return table.timedFrame([] { GameController::Instance->OnceReceiveFromServer(); });
    });
}

/// The same with all that a local move does before it, the save included. Each frame plays another of the last
/// moves, so that the save always has a new state to write.
void acceptedWordFrame(benchmark::State& state) {
    CrowdedGame table;
    size_t played = 0;
    measure(state, [&] {
        const CrowdedGame::Move& move = table.lastMoves[played++ % table.lastMoves.size()];
        game() = move.before;
        GameController::Instance->OnceReceiveFromServer();
        table.liftCover();
        return table.timedFrame([&] { Field::TurnAccepted(move.word); });
    });
}

BENCHMARK(tracingFrame)->UseManualTime()->Iterations(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(newStateFrame)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(acceptedWordFrame)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lt

BENCHMARK_MAIN();
