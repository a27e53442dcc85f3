#include "server/tables/table.h"

#include "base/json.h"
#include "model/game/options.h"
#include "model/game/validation.h"
#include "server/tables/standing.h"

#include <algorithm>
#include <fmt/core.h>

namespace lt::server {
namespace {

using State = GameOnlineData;

bool isInGame(const State& state, int seat) {
    return state.playersGameScore[seat].playerstatus == PlayerStatus::ingame;
}

/// A state may be older than a departure, so the seats have the last word.
bool isPlaying(const Table& table, const State& state, int seat) {
    return isInGame(state, seat) && !table.seats[seat].departed;
}

/// The first seat after `seat` that `takesPart`, going round; `seat` itself when there is no other.
int nextSeat(const Table& table, int seat, const auto& takesPart) {
    const int count = table.settings.countplayers;
    for (int step = 1; step < count; ++step) {
        if (takesPart((seat + step) % count))
            return (seat + step) % count;
    }
    return seat;
}

bool hasEnded(const Table& table, const State& state) {
    int playing = 0;
    for (int seat = 0; seat < table.settings.countplayers; ++seat)
        playing += isPlaying(table, state, seat);
    // The starting word fills one row, and every later word one cell.
    const auto [width, height] = table.settings.fieldsize;
    const auto words =
        static_cast<int>(std::ranges::count(state.composedWordlist, ComposeWordType::word, &ComposedWord::composetype));
    return playing < 2 || width + words - 1 == width * height;
}

/// The turn player, or in the place of one who has left, the next in the game.
int seatToAct(const Table& table, const State& state) {
    const auto plays = [&](int seat) { return isPlaying(table, state, seat); };
    return plays(state.playerturnindex) ? state.playerturnindex : nextSeat(table, state.playerturnindex, plays);
}

/// One word or skip of the sender's own is added; none need be when the sender only takes over the turn.
bool addsOwnMove(const State& before, const State& after, int sender) {
    const auto& earlier = before.composedWordlist;
    const auto& now = after.composedWordlist;
    if (now.size() < earlier.size() || !std::equal(earlier.begin(), earlier.end(), now.begin()))
        return false;
    if (now.size() == earlier.size())
        return sender != before.playerturnindex;
    return now.size() == earlier.size() + 1 && now.back().PlayerIndex == sender;
}

/// What a game does on hearing of a departure.
PlayerGameScore departed(PlayerGameScore standing) {
    standing.playerstatus = PlayerStatus::outgame;
    standing.score = 0;
    return standing;
}

/// The other seats' standings are as they were, but for the departures that the sender's game has heard of.
bool sparesOthers(const Table& table, const State& before, const State& after, int sender) {
    for (int seat = 0; seat < table.settings.countplayers; ++seat) {
        const PlayerGameScore& was = before.playersGameScore[seat];
        const PlayerGameScore& is = after.playersGameScore[seat];
        if (seat != sender && is != was && !(table.seats[seat].departed && is == departed(was)))
            return false;
    }
    return true;
}

/// The sender's own standing follows from its moves; one who only takes over the turn keeps it as it was.
bool isOwnStanding(const State& before, const State& after, int sender) {
    if (after.composedWordlist.size() == before.composedWordlist.size())
        return after.playersGameScore[sender] == before.playersGameScore[sender];
    return isDerived(after.composedWordlist, sender, after.playersGameScore[sender]);
}

/// Exactly one standing for each seat: the game ignores more, and they would only make the table large.
bool hasEverySeat(const Table& table, const State& state) {
    return std::ssize(state.playersGameScore) == table.settings.countplayers;
}

bool passesTurnOn(const Table& table, const State& before, const State& after, int sender) {
    const bool moved = after.composedWordlist.size() > before.composedWordlist.size();
    const int expected = moved ? nextSeat(table, sender, [&](int seat) { return isInGame(after, seat); }) : sender;
    return after.playerturnindex == expected && (moved || isInGame(after, sender));
}

State skipped(const Table& table, const State& before, int seat) {
    State after = before;
    for (int other = 0; other < table.settings.countplayers; ++other) {
        if (table.seats[other].departed)
            after.playersGameScore[other] = departed(after.playersGameScore[other]);
    }
    // A seat that was to take over from one who has left is given the turn first, with a whole move's time.
    if (seat == before.playerturnindex) {
        after.composedWordlist.push_back({.index = static_cast<int>(before.composedWordlist.size()),
                                          .PlayerIndex = seat,
                                          .composetype = ComposeWordType::skip});
        after.playersGameScore[seat] = derivedStanding(after.composedWordlist, seat, after.playersGameScore[seat]);
        after.playerturnindex = nextSeat(table, seat, [&](int next) { return isInGame(after, next); });
    } else {
        after.playerturnindex = seat;
    }
    return after;
}

} // namespace

bool isOpening(const std::string& data, const GameSettings& settings) {
    const auto state = fromJson<State>(data);
    const auto isFresh = [](const PlayerGameScore& standing) {
        return standing == PlayerGameScore{.date = standing.date};
    };
    return state && isValid(*state, settings) && state->composedWordlist.size() == 1 &&
           std::ssize(state->playersGameScore) == settings.countplayers &&
           std::ranges::all_of(state->playersGameScore, isFresh);
}

bool Seat::isInterrupted(Time now) const {
    // Well above the pause between the polls of a slow network, whose replies may take seconds.
    constexpr Duration silence = 5s;
    return !vacated && now - lastPoll > silence;
}

bool Table::isDeserted() const {
    return std::ranges::all_of(seats, &Seat::vacated);
}

int Table::seatOf(std::string_view netindex) const {
    const auto found =
        std::ranges::find_if(seats, [&](const Seat& seat) { return !seat.vacated && seat.netindex == netindex; });
    return found == seats.end() ? -1 : static_cast<int>(found - seats.begin());
}

std::string Table::turntoken() const {
    return fmt::format("{}-{}", id, turns);
}

bool Table::issued(std::string_view turntoken) const {
    return turntoken.starts_with(id);
}

const GameOnlineData& Table::state() const {
    if (!parsed)
        parsed = fromJson<State>(data).value();
    return *parsed;
}

int Table::secondsUsed(Time now) const {
    return static_cast<int>(std::max(now - Time(Duration(beginning)), Duration::zero()) / 1s);
}

void Table::seat(const DataLogin& player, Time now) {
    seats.push_back(
        {.netindex = player.netindex, .name = player.playername, .likes = player.likerscount, .lastPoll = now});
    if (seats.size() == 1 || hasStarted())
        beginning = now.time_since_epoch().count();
}

void Table::vacate(int seat) {
    if (!hasStarted()) {
        seats.erase(seats.begin() + seat);
        return;
    }
    seats[seat].vacated = true;
    seats[seat].inbox.clear();
    if (!over) {
        seats[seat].departed = true;
        over = hasEnded(*this, state());
    }
}

bool Table::play(int seat, const std::string& uploaded, Time now) {
    if (!hasStarted() || over)
        return false;
    const State& before = state();
    auto after = fromJson<State>(uploaded);
    if (seat != seatToAct(*this, before) || !after || !hasEverySeat(*this, *after) || !isValid(*after, settings) ||
        !addsOwnMove(before, *after, seat) || !sparesOthers(*this, before, *after, seat) ||
        !isOwnStanding(before, *after, seat) || !passesTurnOn(*this, before, *after, seat))
        return false;
    if (after->composedWordlist.size() > before.composedWordlist.size() &&
        after->composedWordlist.back().composetype == ComposeWordType::word)
        seats[seat].lastWord = now.time_since_epoch().count();
    data = uploaded;
    parsed = std::move(after);
    ++turns;
    beginning = now.time_since_epoch().count();
    over = hasEnded(*this, *parsed);
    return true;
}

bool Table::isLate(Time now, Duration grace) const {
    // The turn player's own game skips three seconds after the time is up.
    constexpr Duration gameSkipsAfter = 3s;
    return hasStarted() && !over && settings.timer != options::noTimer &&
           now >= Time(Duration(beginning)) + std::chrono::seconds(settings.timer) + gameSkipsAfter + grace;
}

bool Table::skipLate(Time now, Duration grace) {
    if (!isLate(now, grace))
        return false;
    const State before = state();
    const int seat = seatToAct(*this, before);
    return play(seat, toJson(skipped(*this, before, seat)), now);
}

} // namespace lt::server
