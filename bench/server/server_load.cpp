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

/// Guests in pairs, each on a connection of their own, at 5 × 5 games that are up to ten moves old.
class Club {
public:
    explicit Club(int players) : _players(players), _tables(players / 2), _crowd(_server.port(), players) {
        SampleGame game;
        _info = game.info();
        for (int move = 0; move <= 20; ++move)
            _states.push_back(move == 0 ? game.data() : game.playWord().data());
        inStep(players, &Club::logIn);
        inStep(players / 2, &Club::make);
        inStep(players / 2, &Club::join);
        for (int round = 0; round < 10; ++round) {
            inStep(players / 2, [round](Club* club, int table) {
                if (table % 11 > round)
                    club->move(table, {});
            });
            inStep(players, [](Club* club, int player) { club->poll(player, {}); });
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

    void poll(int index, const std::function<void()>& done) {
        _crowd.ask(index, pollRequest(index), [=, this](std::string_view response) {
            expect(response, "0");
            _players[index].turntoken = valueOf(response, "turntoken");
            if (done)
                done();
        });
    }

    void move(int index, const std::function<void()>& done) {
        Game& table = _tables[index];
        const int mover = 2 * index + table.moves++ % 2;
        const Form form{{"game_id", table.id}, {"gametoken", table.token}, {"data", _states.at(table.moves)}};
        _crowd.ask(mover, request(mover, "table/turn", form), [=, this](std::string_view response) {
            expect(response, "0");
            if (done)
                done();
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
    };

    void inStep(int count, const std::function<void(Club*, int)>& step) {
        for (int index = 0; index < count; ++index) {
            step(this, index);
            if (index % 100 == 99)
                _crowd.drain();
        }
        _crowd.drain();
    }

    std::string request(int player, const std::string& script, const Form& form) const {
        return postRequest(script, encodeForm(form), "Cookie: " + _players[player].cookie + "\r\n");
    }

    void logIn(int index) {
        const Form form{{"playername", "Phone"}, {"netversion", "1.0.0"}, {"gamename", "lettertrail"}};
        _crowd.ask(index, request(index, "login/login", form), [=, this](std::string_view response) {
            expect(response, "101");
            _players[index] = {between(response, "Set-Cookie: ", ';'), valueOf(response, "netindex"),
                               valueOf(response, "regtoken")};
        });
    }

    void make(int table) {
        const int maker = 2 * table;
        const Form form{{"gamename", "lettertrail"},
                        {"playerscount", "2"},
                        {"info", _info},
                        {"netindex", _players[maker].netindex},
                        {"data", _states[0]}};
        _crowd.ask(maker, request(maker, "lobby/make", form), [=, this](std::string_view response) {
            expect(response, "500");
            _tables[table] = {valueOf(response, "game_id"), valueOf(response, "gametoken")};
        });
    }

    void join(int table) {
        const int player = 2 * table + 1;
        const Form form{{"game_id", _tables[table].id}, {"netindex", _players[player].netindex}};
        _crowd.ask(player, request(player, "lobby/join", form), [this](auto response) { expect(response, "700"); });
    }

    TempFolder _folder;
    ServerProcess _server{_folder.path()};
    std::string _info;
    std::vector<std::string> _states;
    std::vector<Guest> _players;
    std::vector<Game> _tables;
    Crowd _crowd;
    int _errors = 0;
};

void reportMachine(benchmark::State& state) {
    getloadavg(&state.counters["machine_load"].value, 1);
}

/// Every player polls once a second and moves once in the 30 seconds. A request's time counts from when it was due,
/// so that a stall shows in every request that it holds up.
void steadyPlay(benchmark::State& state) {
    constexpr int seconds = 30;
    const int players = static_cast<int>(state.range(0));
    Club club(players);
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const Moment start = now();
        for (int tick = 0; tick < seconds * players; ++tick) {
            const auto due = start + Seconds(static_cast<double>(tick) / players);
            while (now() < due)
                club.crowd().pump();
            const auto record = [&milliseconds, due] {
                milliseconds.push_back(std::chrono::duration<double, std::milli>(now() - due).count());
            };
            club.poll(tick % players, record);
            if (tick % seconds == 0)
                club.move(tick / seconds % (players / 2), record);
        }
        club.crowd().drain();
    }
    std::ranges::sort(milliseconds);
    state.counters = {{"requests", milliseconds.size()},
                      {"errors", club.errors()},
                      {"errors_baseline", 0},
                      {"p50_ms", milliseconds[milliseconds.size() / 2]},
                      {"p99_ms", milliseconds[milliseconds.size() * 99 / 100]},
                      {"p99_ms_baseline", 20},
                      {"slowest_ms", milliseconds.back()},
                      {"peak_MB", club.peakMegabytes()},
                      {"peak_MB_baseline", 300}};
    reportMachine(state);
}
BENCHMARK(steadyPlay)->Arg(10'000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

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
    Club club(players);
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
