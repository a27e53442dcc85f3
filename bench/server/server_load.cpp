// Starts the real server and loads it over loopback. Each figure is reported beside the baseline that it must meet.
#include "crowd.h"
#include "server/harness/sample_game.h"
#include "server/harness/server_process.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <fstream>
#include <future>
#include <numeric>
#include <type_traits>

namespace lt::server {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;
constexpr auto now = std::chrono::steady_clock::now;

std::string between(std::string_view text, std::string_view opening, char closing) {
    const size_t found = text.find(opening);
    if (found == std::string_view::npos)
        return {};
    text.remove_prefix(found + opening.size());
    return std::string(text.substr(0, text.find(closing)));
}

std::string valueOf(std::string_view response, std::string_view key) {
    return between(response, fmt::format("\"{}\":\"", key), '"');
}

/// The smallest static file.
constexpr std::string_view pageRequest = "GET /tile.svg HTTP/1.1\r\nHost: localhost\r\n\r\n";

bool isBusy(std::string_view response) {
    return response.starts_with("HTTP/1.1 503");
}

/// Guests in pairs at 5 × 5 games that are up to ten moves old. The first `seated` players are at their tables when
/// it begins; the others are newcomers, who log in, make or join a table and play as soon as the server lets them.
/// One process may open only so many connections, so that beyond those the players take turns on them, as they do
/// behind a reverse proxy.
class Club {
public:
    /// Its connections are counted from `firstConnection` among those of every club at the server.
    Club(int port, int players, int connections, int seated, int firstConnection = 0)
        : _players(players), _tables(players / 2), _connections(connections),
          _crowd(port, connections, firstConnection) {
        SampleGame game;
        _info = game.info();
        for (int move = 0; move <= 20; ++move)
            _states.push_back(move == 0 ? game.data() : game.playWord().data());
        inStep(seated, [](Club* club, int player) { club->logIn(player, {}); });
        inStep(seated / 2, [](Club* club, int table) { club->make(table, {}); });
        inStep(seated / 2, [](Club* club, int table) { club->join(table, {}); });
        for (int round = 0; round < 10; ++round) {
            inStep(seated / 2, [round](Club* club, int table) {
                if (table % 11 > round)
                    club->move(table, {});
            });
            inStep(seated, [](Club* club, int player) { club->poll(player, {}); });
        }
    }

    std::string pollRequest(int index) const { return request(index, "table/table", pollForm(index)); }

    bool isPlaying(int table) const { return _tables[table].isFull; }
    /// Whether the player has made a table that nobody has joined yet.
    bool isWaiting(int player) const {
        const Game& table = _tables[player / 2];
        return player % 2 == 0 && !table.id.empty() && !table.isFull;
    }

    void poll(int index, const Crowd::Answer& done) {
        ask(index, pollRequest(index), [=, this](std::string_view response) {
            expect(response, "0");
            _players[index].turntoken = valueOf(response, "turntoken");
            if (done)
                done(response);
        });
    }

    /// The waiting room's poll, by which the maker of a table keeps its seat until somebody joins.
    void wait(int index, const Crowd::Answer& done) {
        Form form = pollForm(index);
        form.emplace_back("waitertimer", "1");
        ask(index, request(index, "table/table", form), [=, this](std::string_view response) {
            expect(response, "0");
            done(response);
        });
    }

    void move(int index, const Crowd::Answer& done) {
        Game& table = _tables[index];
        const int mover = 2 * index + table.moves++ % 2;
        const Form form{{"game_id", table.id}, {"gametoken", table.token}, {"data", _states.at(table.moves)}};
        ask(mover, request(mover, "table/turn", form), [=, this](std::string_view response) {
            expect(response, "0");
            if (done)
                done(response);
        });
    }

    /// The newcomer's next step: a login, a table made or joined. False while the player waits for the maker.
    bool comeIn(int player, const Crowd::Answer& done) {
        const Game& table = _tables[player / 2];
        if (_players[player].cookie.empty())
            logIn(player, done);
        else if (player % 2 == 0 && table.id.empty())
            make(player / 2, done);
        else if (player % 2 == 1 && !table.id.empty() && !table.isFull)
            join(player / 2, done);
        else
            return false;
        return true;
    }

    void page(int connection, const Crowd::Answer& done) {
        _crowd.ask(connection, std::string(pageRequest), [=, this](auto response) {
            check(response.starts_with("HTTP/1.1 200"));
            done(response);
        });
    }

    void check(bool holds) { _errors += !holds; }
    void expect(std::string_view response, const char* code) { check(valueOf(response, "error") == code); }
    int errors() const { return _errors; }
    Crowd& crowd() { return _crowd; }
    int players() const { return static_cast<int>(_players.size()); }
    int connections() const { return _connections; }

private:
    struct Guest {
        std::string cookie, netindex, regtoken, turntoken = "0";
    };
    struct Game {
        std::string id, token;
        int moves = 0;
        bool isFull = false;
    };

    Form pollForm(int index) const {
        const Guest& player = _players[index];
        const Game& table = _tables[index / 2];
        return {
            {"game_id", table.id},           {"gametoken", table.token},    {"placeindex", std::to_string(index % 2)},
            {"turntoken", player.turntoken}, {"regtoken", player.regtoken}, {"netindex", player.netindex},
            {"playername", "Phone"}};
    }

    void inStep(int count, const std::function<void(Club*, int)>& step) {
        for (int index = 0; index < count; ++index) {
            step(this, index);
            if (index % 100 == 99)
                _crowd.drain();
        }
        _crowd.drain();
    }

    void ask(int player, std::string request, Crowd::Answer answer) {
        _crowd.ask(player % _connections, std::move(request), std::move(answer));
    }

    std::string request(int player, const std::string& script, const Form& form) const {
        return postRequest(script, encodeForm(form), "Cookie: " + _players[player].cookie + "\r\n");
    }

    /// Answers `done` also when the server is too busy for the step, which a later one tries again.
    void answer(std::string_view response, const char* code, const Crowd::Answer& done, const auto& take) {
        if (!isBusy(response)) {
            expect(response, code);
            take();
        }
        if (done)
            done(response);
    }

    void logIn(int index, const Crowd::Answer& done) {
        const Form form{{"playername", "Phone"}, {"netversion", "1.0.0"}, {"gamename", "lettertrail"}};
        ask(index, request(index, "login/login", form), [=, this](std::string_view response) {
            answer(response, "101", done, [&] {
                _players[index] = {between(response, "Set-Cookie: ", ';'), valueOf(response, "netindex"),
                                   valueOf(response, "regtoken")};
            });
        });
    }

    void make(int table, const Crowd::Answer& done) {
        const int maker = 2 * table;
        const Form form{{"gamename", "lettertrail"},
                        {"playerscount", "2"},
                        {"info", _info},
                        {"netindex", _players[maker].netindex},
                        {"data", _states[0]}};
        ask(maker, request(maker, "lobby/make", form), [=, this](std::string_view response) {
            answer(response, "500", done, [&] {
                _tables[table].id = valueOf(response, "game_id");
                _tables[table].token = valueOf(response, "gametoken");
            });
        });
    }

    void join(int table, const Crowd::Answer& done) {
        const int player = 2 * table + 1;
        const Form form{{"game_id", _tables[table].id}, {"netindex", _players[player].netindex}};
        ask(player, request(player, "lobby/join", form), [=, this](std::string_view response) {
            answer(response, "700", done, [&] { _tables[table].isFull = true; });
        });
    }

    std::string _info;
    std::vector<std::string> _states;
    std::vector<Guest> _players;
    std::vector<Game> _tables;
    int _connections;
    Crowd _crowd;
    int _errors = 0;
};

void reportMachine(benchmark::State& state) {
    getloadavg(&state.counters["machine_load"].value, 1);
}

/// The server of one case, in a folder of its own.
struct LoadedServer {
    double peakMegabytes() const {
        std::string status;
        std::getline(std::ifstream(fmt::format("/proc/{}/status", process.pid())), status, '\0');
        return std::stod(between(status, "VmHWM:", 'k')) / 1024;
    }

    TempFolder folder;
    /// The crowd comes from few addresses, each with hundreds of players, which the limits for one address would
    /// turn away as a flood: they stand as high as the whole server's.
    ServerProcess process{folder.path(), {"--tables-per-address", "1000000", "--most-waiting-per-address", "1000000"}};
};

double percentile(std::vector<double>& values, int percent) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[values.size() * percent / 100];
}

/// Response times in milliseconds, each counted from when its request was due, so that a stall shows in every
/// request that it holds up.
struct Timings {
    std::vector<double> seated; ///< polls and moves of players at their tables
    std::vector<double> pages;  ///< the smallest static file, as a reference that asks nothing of the game
    std::vector<double> newcomers;
    int turnedAway = 0;
    int cameIn = 0;
    int gaveUp = 0;

    Crowd::Answer record(std::vector<double>& into, auto due) {
        return [&into, due](std::string_view) {
            into.push_back(std::chrono::duration<double, std::milli>(now() - due).count());
        };
    }

    void add(const Timings& other) {
        seated.insert(seated.end(), other.seated.begin(), other.seated.end());
        pages.insert(pages.end(), other.pages.begin(), other.pages.end());
        newcomers.insert(newcomers.end(), other.newcomers.begin(), other.newcomers.end());
        turnedAway += other.turnedAway;
        cameIn += other.cameIn;
        gaveUp += other.gaveUp;
    }
};

/// A newcomer that the server turns away tries again as the game does: after half a second, then after twice as
/// long each time up to four seconds, and gives up after ten attempts.
struct Patience {
    Seconds pause() const { return Seconds(std::min(0.5 * (1 << std::min(refusals - 1, 3)), 4.0)); }
    bool isOver() const { return refusals >= 10; }

    int refusals = 0;
    std::chrono::steady_clock::time_point nextTry;
};

/// Every player at a table polls once a second and moves once in the 30 seconds; every newcomer takes its next step
/// once a second while the server lets it, and polls its waiting room once it has made a table; one request in a
/// hundred is for a static page.
Timings play(Club& club, Moment start) {
    constexpr int seconds = 30;
    const int players = club.players();
    Timings timings;
    std::vector<Patience> patience(players);
    for (int tick = 0; tick < seconds * players; ++tick) {
        const auto due = start + std::chrono::duration_cast<Moment::duration>(Seconds(double(tick) / players));
        while (now() < due)
            club.crowd().pump(due);
        const int player = tick % players;
        if (club.isPlaying(player / 2)) {
            club.poll(player, timings.record(timings.seated, due));
        } else if (club.isWaiting(player)) {
            club.wait(player, timings.record(timings.newcomers, due));
        } else if (Patience& waiting = patience[player]; !waiting.isOver() && due >= waiting.nextTry) {
            const auto timed = timings.record(timings.newcomers, due);
            club.comeIn(player, [&timings, &waiting, timed, due](std::string_view response) {
                timed(response);
                if (!isBusy(response))
                    return ++timings.cameIn, void();
                ++timings.turnedAway;
                ++waiting.refusals;
                waiting.nextTry = due + std::chrono::duration_cast<Moment::duration>(waiting.pause());
                timings.gaveUp += waiting.isOver();
            });
        }
        if (const int table = tick / seconds % (players / 2); tick % seconds == 0 && club.isPlaying(table))
            club.move(table, timings.record(timings.seated, due));
        if (tick % 100 == 0)
            club.page(tick / 100 % club.connections(), timings.record(timings.pages, due));
    }
    club.crowd().drain();
    return timings;
}

/// One thread cannot send and read some sixty thousand requests a second without falling behind now and then, and a
/// reply that waits for the loader would count against the server. So each of a few threads plays a share of the
/// players over connections of its own.
class Clubs {
public:
    static constexpr int loaders = 4;

    /// The shares take their seats one after another, since a club seats its players a hundred at a time so as not
    /// to crowd the server.
    Clubs(const LoadedServer& server, int players, int connections, int seated) {
        for (int share = 0; share < loaders; ++share) {
            _clubs.push_back(std::make_unique<Club>(server.process.port(), players / loaders, connections / loaders,
                                                    seated / loaders, share * (connections / loaders)));
        }
    }

    /// Runs `work` on every club at once, each on a thread of its own, and returns what each gave.
    template <typename Work>
    auto together(const Work& work) {
        using Result = std::invoke_result_t<Work, Club&>;
        std::vector<std::future<Result>> running;
        for (const auto& club : _clubs)
            running.push_back(std::async(std::launch::async, [&work, &club] { return work(*club); }));
        std::vector<Result> results;
        for (auto& result : running)
            results.push_back(result.get());
        return results;
    }

    /// Every share begins at the same moment.
    Timings play() {
        const Moment start = now() + 100ms;
        Timings all;
        for (const Timings& share : together([start](Club& club) { return server::play(club, start); }))
            all.add(share);
        return all;
    }

    int errors() const {
        int errors = 0;
        for (const auto& club : _clubs)
            errors += club->errors();
        return errors;
    }

private:
    std::vector<std::unique_ptr<Club>> _clubs;
};

/// Players up to the server's capacity, all at their tables.
void steadyPlay(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    const LoadedServer server;
    Clubs clubs(server, players, static_cast<int>(state.range(1)), players);
    Timings timings;
    for (auto _ : state)
        timings = clubs.play();
    state.counters = {{"requests", timings.seated.size()},
                      {"errors", clubs.errors()},
                      {"p50_ms", percentile(timings.seated, 50)},
                      {"p99_ms", percentile(timings.seated, 99)},
                      {"page_p99_ms", percentile(timings.pages, 99)},
                      {"slowest_ms", timings.seated.empty() ? 0 : timings.seated.back()},
                      {"peak_MB", server.peakMegabytes()}};
    reportMachine(state);
}
BENCHMARK(steadyPlay)
    ->ArgsProduct({{10'000}, {10'000}})
    ->ArgsProduct({{20'000}, {10'000}})
    ->ArgNames({"players", "connections"})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

/// Twice the capacity: as many newcomers as the 20,000 players at their tables of the larger steady case, who all try
/// to come in at once.
void crowdedPlay(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    const LoadedServer server;
    Clubs clubs(server, players, static_cast<int>(state.range(1)), players / 2);
    Timings timings;
    for (auto _ : state)
        timings = clubs.play();
    state.counters = {{"errors", clubs.errors()},
                      {"seated_p99_ms", percentile(timings.seated, 99)},
                      {"page_p99_ms", percentile(timings.pages, 99)},
                      {"newcomer_p99_ms", percentile(timings.newcomers, 99)},
                      {"turned_away", timings.turnedAway},
                      {"came_in", timings.cameIn},
                      {"gave_up", timings.gaveUp},
                      {"peak_MB", server.peakMegabytes()}};
    reportMachine(state);
}
BENCHMARK(crowdedPlay)
    ->ArgsProduct({{40'000}, {10'000}})
    ->ArgNames({"players", "connections"})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

/// How many are answered in one second while every connection repeats its request without a pause.
int answersInASecond(Crowd& crowd, const std::vector<std::string>& requests, const Crowd::Answer& check) {
    const Moment end = now() + 1s;
    int answers = 0;
    const std::function<void(int)> repeat = [&](int connection) {
        crowd.ask(connection, requests[connection], [&, connection](std::string_view response) {
            check(response);
            if (now() < end) {
                ++answers;
                repeat(connection);
            }
        });
    };
    for (int connection = 0; connection < std::ssize(requests); ++connection)
        repeat(connection);
    crowd.drain();
    return answers;
}

/// Table polls against the smallest static file, in alternating seconds so that both meet the same machine.
void flatOut(benchmark::State& state) {
    constexpr int players = 64;
    const LoadedServer server;
    Clubs clubs(server, players, players, players);
    const auto answers = [&clubs](auto requestOf, auto check) {
        const auto each = clubs.together([&](Club& club) {
            std::vector<std::string> requests;
            for (int player = 0; player < club.players(); ++player)
                requests.push_back(requestOf(club, player));
            return answersInASecond(club.crowd(), requests, [&](std::string_view response) { check(club, response); });
        });
        return std::reduce(each.begin(), each.end(), 0.0);
    };
    const auto page = [](const Club&, int) { return std::string(pageRequest); };
    const auto poll = [](const Club& club, int player) { return club.pollRequest(player); };
    const auto found = [](Club& club, std::string_view response) { club.check(response.starts_with("HTTP/1.1 200")); };
    const auto played = [](Club& club, std::string_view response) { club.expect(response, "0"); };

    double pageCount = 0;
    double pollCount = 0;
    for (auto _ : state) {
        pageCount += answers(page, found);
        pollCount += answers(poll, played);
    }
    state.counters = {{"errors", clubs.errors()},
                      {"pages_per_s", pageCount / state.iterations()},
                      {"polls_per_s", pollCount / state.iterations()},
                      {"poll_share", pollCount / pageCount},
                      {"poll_share_baseline", 1.0 / 3}};
    reportMachine(state);
}
BENCHMARK(flatOut)->Iterations(3)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace lt::server

int main(int argc, char** argv) {
    lt::server::raiseDescriptorLimit();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
