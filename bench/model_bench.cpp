// The robot against the plain procedure, and loading a dictionary against parsing its file. Each benchmark times
// both sides in turn and reports their ratio, so that a busy machine slows them alike.
#include "base/environment.h"
#include "base/log.h"
#include "base/random.h"
#include "model/model_lifetime.h"
#include "model/robot/word_search.h"
#include "model/support/plain_search.h"
#include "model/support/play.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fmt/core.h>
#include <pugixml.hpp>

namespace lt {
namespace {

constexpr int gamesPerBoard = 3;
// Given to self-play and to both searches alike, so that they answer the same question.
constexpr int hardLevelLimit = 20;

double milliseconds(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::vector<Position> positionsOfWholeGames(int side, bool diagonal) {
    CoreController& core = CoreController::CoreBuild();
    std::vector<Position> positions;
    // Seeded before the first word is drawn, so that the random choices start from the same state
    // on each call.
    seedRandom(1);
    for (int game = 0; game < gamesPerBoard; ++game) {
        GameSettings settings = settingsFor(core.wordController.GetAnyWordByLenght(side));
        settings.diagonal = diagonal;
        core.setUpGame(settings);
        selfPlay(hardLevelLimit, [&](const Position& position) {
            // A full board has no cell for a new letter, so only positions with an empty one are
            // kept.
            if (position.thisfield.find(Position::emptyCell) != std::u32string::npos)
                positions.push_back(position);
        });
    }
    return positions;
}

void robot(benchmark::State& state) {
    // The language comes first, since the starting words are drawn from its dictionary and `words`
    // refers to it.
    useLanguage(static_cast<int>(state.range(0)));
    const auto positions = positionsOfWholeGames(static_cast<int>(state.range(1)), state.range(2) != 0);
    const WordList& words = *CoreController::CoreBuild().wordController.OnlyWordDict;
    // Built outside the clock, whereas constructing `WordSearch` is part of the time measured for
    // it.
    PlainSearch plain(words);

    double plainTime = 0;
    double ourTime = 0;
    for (auto _ : state) {
        for (const Position& position : positions) {
            std::optional<ComposedWord> expected;
            std::optional<ComposedWord> found;
            plainTime += milliseconds([&] { expected = plain.find(position, hardLevelLimit); });
            ourTime += milliseconds([&] { found = WordSearch(position).RunFindWords(words, hardLevelLimit); });
            // A mismatch ends the case before the counters are set, so differing answers never
            // yield a speedup.
            if (found != expected)
                return state.SkipWithError("the two searches disagree");
        }
    }
    // Two iterations over 40 positions make 80 moves; totals of 800 ms and 80 ms then give 10 ms,
    // 1 ms and a speedup of 10.
    const auto moves = static_cast<double>(state.iterations() * positions.size());
    state.counters = {{"plain_ms", plainTime / moves}, {"robot_ms", ourTime / moves}, {"speedup", plainTime / ourTime}};
}

/// Without freeing the document, which can take longer than parsing it.
double bareParseTime(const std::filesystem::path& file) {
    // Declared outside the timed lambda, so that its destructor runs after the clock has been
    // read.
    pugi::xml_document document;
    return milliseconds([&] { benchmark::DoNotOptimize(document.load_file(file.c_str())); });
}

void dictionaryLoad(benchmark::State& state) {
    const auto language = static_cast<int>(state.range(0));
    const auto file = assetPath(fmt::format("Dictionary/words{}.xml", language));
    double parseTime = 0;
    double loadTime = 0;
    for (auto _ : state) {
        parseTime += bareParseTime(file);
        loadTime += milliseconds([&] { useLanguage(language); });
    }
    // The ratio is load over parse, the other way up from the robot's speedup: 30 ms against 120
    // ms gives 0.25.
    const auto loads = static_cast<double>(state.iterations());
    state.counters = {{"parse_ms", parseTime / loads}, {"load_ms", loadTime / loads}, {"ratio", loadTime / parseTime}};
}

BENCHMARK(robot)
    ->ArgNames({"lang", "side", "diagonal"})
    ->ArgsProduct({{0, 1}, {5, 9}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(dictionaryLoad)->ArgName("lang")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lt

int main(int argc, char** argv) try {
    lt::setLogSink([](std::string_view) {});
    // Locals are destroyed in reverse order, so the model goes before the environment and the
    // folder goes last. The function try block also catches what their constructors throw.
    const lt::TempFolder data;
    const lt::Environment environment({data.path(), lt::defaultAssetFolder()});
    const lt::ModelLifetime model;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
} catch (const std::exception& error) {
    std::fprintf(stderr, "model_bench: %s\n", error.what());
    return 1;
}
