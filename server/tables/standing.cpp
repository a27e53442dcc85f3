/*
 * Recomputes a seat's standing from the list of moves, and checks a claimed standing by deriving
 * it afresh and comparing. Status is settled before points, because the points depend on it.
 */
#include "server/tables/standing.h"

#include "model/scores/core_score_controller.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace lt::server {
namespace {

/// What two builds of the same arithmetic may differ by, once written as JSON and read again.
constexpr float ratingTolerance = 0.001f;

bool isWordOf(const ComposedWord& entry, int seat) {
    return entry.PlayerIndex == seat && entry.composetype == ComposeWordType::word;
}

} // namespace

int skipsInARow(const std::vector<ComposedWord>& played, int seat) {
    int skips = 0;
    // Other seats' moves are passed over and do not break the run: for seat 0, the moves word(0),
    // skip(0), word(1), skip(0) give 2.
    for (const ComposedWord& entry : played | std::views::reverse) {
        if (entry.PlayerIndex != seat)
            continue;
        if (entry.composetype != ComposeWordType::skip)
            break;
        ++skips;
    }
    return skips;
}

PlayerGameScore derivedStanding(const std::vector<ComposedWord>& played, int seat, PlayerGameScore given) {
    given.skipturn = skipsInARow(played, seat);
    // Overrides the status that the caller gave; a single skip leaves it alone.
    if (given.skipturn > 1)
        given.playerstatus = PlayerStatus::endgame;
    given.score = given.playerstatus == PlayerStatus::ingame ? pointsOf(played, seat) : 0;
    given.bestword.clear();
    for (const ComposedWord& entry : played) {
        if (isWordOf(entry, seat))
            given.bestword = CoreScoreController::CompareBestWord(entry.word, given.bestword).word;
    }
    // The game rates a player after each word, and a skip leaves the rating as it was.
    const auto lastWord = std::ranges::find_if(played | std::views::reverse,
                                               [seat](const ComposedWord& entry) { return isWordOf(entry, seat); });
    // The base of a reverse iterator lies one past its element, so the copied range ends with the
    // seat's last word. With word(0), word(1), skip(0), seat 0 is rated on the first move alone.
    given.rating =
        lastWord == played.rend() ? 0 : CoreScoreController::WordRating({played.begin(), lastWord.base()}, seat);
    return given;
}

bool isDerived(const std::vector<ComposedWord>& played, int seat, const PlayerGameScore& claimed) {
    PlayerGameScore rules = claimed;
    // The claimed status must not feed its own check. Starting from `ingame`, only the skips can
    // change it, so a claim of `outgame` never matches.
    rules.playerstatus = PlayerStatus::ingame;
    rules = derivedStanding(played, seat, rules);
    return claimed.playerGameResult == PlayerGameResult::none && claimed.score == rules.score &&
           claimed.skipturn == rules.skipturn && claimed.playerstatus == rules.playerstatus &&
           claimed.bestword == rules.bestword && std::abs(claimed.rating - rules.rating) <= ratingTolerance;
}

} // namespace lt::server
