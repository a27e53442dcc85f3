/*
 * Checks how the fate of a sent move is judged from the state the server holds and from a refusal,
 * if one came. Small builders make the states, three of which serve most cases: before the move,
 * after a word, and after a takeover. Each row of the table is run as a test of its own.
 */
#include "online/client/move_upload.h"
#include "online/transport/status.h"

#include <gmock/gmock.h>

namespace lt {
namespace {

using Fate = MoveUpload::Fate;

// An empty word makes the entry a skip, so the type and the text cannot disagree.
ComposedWord entry(int index, int player, const std::string& word) {
    return {.index = index,
            .PlayerIndex = player,
            .composetype = word.empty() ? ComposeWordType::skip : ComposeWordType::word,
            .word = word};
}

// Three seats with blank scores; the cases differ only in the entries and the turn.
GameOnlineData state(std::vector<ComposedWord> words, int turn) {
    return {.playersGameScore = std::vector<PlayerGameScore>(3),
            .composedWordlist = std::move(words),
            .playerturnindex = turn};
}

struct Judgement {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    std::string name;
    GameOnlineData sent;
    GameOnlineData held;
    std::string refusal; ///< empty for none
    Fate fate;
};

const GameOnlineData before = state({entry(0, -1, "CAT")}, 0);
const GameOnlineData word = state({entry(0, -1, "CAT"), entry(1, 0, "CAB")}, 1);
/// The next seat takes over the turn of one who has left: no word is added.
const GameOnlineData takeover = state({entry(0, -1, "CAT")}, 1);

class MoveFates : public testing::TestWithParam<Judgement> {};

TEST_P(MoveFates, FollowFromTheStateThatTheServerHolds) {
    const Judgement& judgement = GetParam();
    MoveUpload move;
    move.begin(judgement.sent, 0);
    // A refusal is noted before the judgement, which has to weigh it against the state held.
    if (!judgement.refusal.empty())
        move.noteRefusal(judgement.refusal);
    EXPECT_EQ(move.judge(judgement.held), judgement.fate);
}

// The state held outweighs a refusal: a word found there is taken even if a retry was barred, and
// later entries do not matter. A skip in the word's place means that the turn was passed on. Only
// while the state is still the old one does the refusal decide between unlawful, no session and
// undelivered. A takeover adds no entry, so it shows only in the turn, which goes from 0 to 1.
INSTANTIATE_TEST_SUITE_P(
    MoveUpload, MoveFates,
    testing::Values(Judgement{"NotThereYet", word, before, "", Fate::underway},
                    Judgement{"Taken", word, word, "", Fate::taken},
                    Judgement{"TakenAndMovedOn", word,
                              state({entry(0, -1, "CAT"), entry(1, 0, "CAB"), entry(2, 1, "")}, 2), "", Fate::taken},
                    Judgement{"TakenThoughARetryWasRefused", word, word, std::string(status::barred), Fate::taken},
                    Judgement{"SkippedByTheServer", word, state({entry(0, -1, "CAT"), entry(1, 0, "")}, 1), "",
                              Fate::passedOn},
                    Judgement{"Unlawful", word, before, std::string(status::barred), Fate::unlawful},
                    Judgement{"NoSession", word, before, std::string(status::refused), Fate::noSession},
                    Judgement{"GivenUp", word, before, std::string(status::gaveUp), Fate::undelivered},
                    Judgement{"ATakeoverNotThereYet", takeover, before, "", Fate::underway},
                    Judgement{"ATakeoverTaken", takeover, takeover, "", Fate::taken}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace lt
