// Starts the real server and loads it over loopback. Each figure is reported beside the baseline that it must meet.
#include "crowd.h"
#include "server/harness/sample_game.h"
#include "server/harness/server_process.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <fstream>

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

bool isBusy(std::string_view response) {
    return response.starts_with("HTTP/1.1 503");
}

/// Guests in pairs at 5 × 5 games that are up to ten moves old. The first `seated` players are at their tables when
/// it begins; the others are newcomers, who log in, make or join a table and play as soon as the server lets them.
/// One process may open only so many connections, so that beyond those the players take turns on them, as they do
/// behind a reverse proxy.
class Club {
public:
    Club(int players, int connections, int seated)
        : _players(players), _tables(players / 2), _connections(connections), _crowd(_server.port(), connections) {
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

    std::string pollRequest(int index) const {
        const Guest& player = _players[index];
        const Game& table = _tables[index / 2];
        return request(index, "table/table",
                       {{"game_id", table.id},
                        {"gametoken", table.token},
                        {"placeindex", std::to_string(index % 2)},
                        {"turntoken", player.turntoken},
                        {"regtoken", player.regtoken},
                        {"netindex", player.netindex},
                        {"playername", "Phone"}});
    }

    bool isPlaying(int table) const { return _tables[table].isFull; }

    void poll(int index, const Crowd::Answer& done) {
        ask(index, pollRequest(index), [=, this](std::string_view response) {
            expect(response, "0");
            _players[index].turntoken = valueOf(response, "turntoken");
            if (done)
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
        _crowd.ask(connection, "GET /tile.svg HTTP/1.1\r\nHost: localhost\r\n\r\n", [=, this](auto response) {
            check(response.starts_with("HTTP/1.1 200"));
            done(response);
        });
    }

    void check(bool holds) { _errors += !holds; }
    void expect(std::string_view response, const char* code) { check(valueOf(response, "error") == code); }
    int errors() const { return _errors; }
    Crowd& crowd() { return _crowd; }

    double peakMegabytes() const {
        std::string status;
        std::getline(std::ifstream(fmt::format("/proc/{}/status", _server.pid())), status, '\0');
        return std::stod(between(status, "VmHWM:", 'k')) / 1024;
    }

private:
    struct Guest {
        std::string cookie, netindex, regtoken, turntoken = "0";
    };
    struct Game {
        std::string id, token;
        int moves = 0;
        bool isFull = false;
    };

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

    TempFolder _folder;
    ServerProcess _server{_folder.path()};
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
/// once a second while the server lets it; one request in a hundred is for a static page.
Timings play(Club& club, int players, int connections) {
    constexpr int seconds = 30;
    Timings timings;
    std::vector<Patience> patience(players);
    const Moment start = now();
    for (int tick = 0; tick < seconds * players; ++tick) {
        const auto due = start + std::chrono::duration_cast<Moment::duration>(Seconds(double(tick) / players));
        while (now() < due)
            club.crowd().pump();
        const int player = tick % players;
        if (club.isPlaying(player / 2)) {
            club.poll(player, timings.record(timings.seated, due));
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
            club.page(tick / 100 % connections, timings.record(timings.pages, due));
    }
    club.crowd().drain();
    return timings;
}

/// Players up to the server's capacity, all at their tables.
void steadyPlay(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    const int connections = static_cast<int>(state.range(1));
    Club club(players, connections, players);
    Timings timings;
    for (auto _ : state)
        timings = play(club, players, connections);
    state.counters = {{"requests", timings.seated.size()},
                      {"errors", club.errors()},
                      {"p50_ms", percentile(timings.seated, 50)},
                      {"p99_ms", percentile(timings.seated, 99)},
                      {"page_p99_ms", percentile(timings.pages, 99)},
                      {"slowest_ms", timings.seated.empty() ? 0 : timings.seated.back()},
                      {"peak_MB", club.peakMegabytes()}};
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
    const int connections = static_cast<int>(state.range(1));
    Club club(players, connections, players / 2);
    Timings timings;
    for (auto _ : state)
        timings = play(club, players, connections);
    state.counters = {{"errors", club.errors()},
                      {"seated_p99_ms", percentile(timings.seated, 99)},
                      {"page_p99_ms", percentile(timings.pages, 99)},
                      {"newcomer_p99_ms", percentile(timings.newcomers, 99)},
                      {"turned_away", timings.turnedAway},
                      {"came_in", timings.cameIn},
                      {"gave_up", timings.gaveUp},
                      {"peak_MB", club.peakMegabytes()}};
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
    Club club(players, players, players);
    const std::vector<std::string> pages(players, "GET /tile.svg HTTP/1.1\r\nHost: localhost\r\n\r\n");
    std::vector<std::string> polls;
    polls.reserve(players);
    for (int player = 0; player < players; ++player)
        polls.push_back(club.pollRequest(player));

    double pageCount = 0;
    double pollCount = 0;
    for (auto _ : state) {
        pageCount += answersInASecond(club.crowd(), pages,
                                      [&](auto response) { club.check(response.starts_with("HTTP/1.1 200")); });
        pollCount += answersInASecond(club.crowd(), polls, [&](auto response) { club.expect(response, "0"); });
    }
    state.counters = {{"errors", club.errors()},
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
