/*
 * Checks the robot's word search from three sides: single rules on tiny boards, whole games in
 * which each answer is compared with that of a plainer search, and the delayed search that the
 * players controller starts and stops. The first two call WordSearch directly and compare moves as
 * text made by summary. The third runs through the task queue, where a test decides when the work
 * is finished and how much time passes.
 */
#include "base/unicode.h"
#include "model/game/validation.h"
#include "model/robot/word_search.h"
#include "model/support/fixtures.h"
#include "model/support/plain_search.h"

#include <fmt/format.h>

namespace lt {
namespace {

// The number after the new letter is its index in the word, not a cell: in "CATS 3,4,5,2 +S3" the
// S is letter 3 and therefore lies in cell 2, the last of the path.
std::string summary(const std::optional<ComposedWord>& move) {
    if (!move)
        return "nothing";
    return fmt::format("{} {} +{}{}", move->word, fmt::join(move->composed, ","), move->insertLetter.letter,
                       move->insertLetter.indexinword);
}

// Rows are separated by spaces, with _ for an empty cell. The order of the words matters, since
// the earlier of two equally long words wins.
struct SearchCase {
    const char* rule;
    const char* rows;
    const char* words;
    const char* answer;
    bool diagonal = false;
    int maxlength = 20;
};

// The last cases pin down moves that the search misses although the rules allow them, so a more
// thorough search would fail here. TEAT could be laid by adding its final T beside the A, but the
// missing T is tried at the front only, and from there the board offers no E, A, T.
TEST(WordSearch, KeepsToItsRulesAndBlindSpots) {
    // BAXA would fit as 5,4,3,0. The answer for ZAXA, 1,0,3,4, shows that the A after the X is
    // taken from cell 4, the very cell BAXA needs for its first A; cell 0 is not tried instead.
    const SearchCase cases[] = {
        {"the longest word, in the first cell", "___ CAT ___", "AT CART CATS", "CATS 3,4,5,2 +S3"},
        {"no longer than allowed", "___ CAT ___", "CATS BAT", "BAT 1,4,5 +B0", false, 3},
        {"of equal words the earlier", "___ CAT ___", "RAT BAT", "RAT 1,4,5 +R0"},
        {"never a played word", "___ DOG ___", "DOG", "nothing"},
        {"never two new letters", "___ CAT ___", "CARD", "nothing"},
        {"always one new letter, at the first position that fits", "___ CAT ___", "AT", "AT 2,5 +A0"},
        {"no diagonal step", "___ CAT ___", "COT", "nothing"},
        {"diagonal steps", "___ CAT ___", "COT", "COT 3,1,5 +O1", true},
        {"no cell twice", "___ CAT __A", "ACAS", "nothing"},
        {"no step around the edge", "__A T__ ___", "ATE", "nothing"},
        {"a full board", "CA TS", "CAT AT", "nothing"},
        {"a board that is not square", "__ __ ЯД __", "ЯДЫ", "ЯДЫ 4,5,3 +Ы2"},
        {"letters that share a code", "___ CAT ___", "CAДS", "nothing"},
        {"the mark of an empty cell is no letter", "___ CAT ___", "CAT_", "nothing"},
        {"the forward path is not sought again", "AZZ _AB ZZZ", "BAXA", "nothing"},
        {"it is found when the first forward path suits", "AZZ _AB ZZZ", "ZAXA", "ZAXA 1,0,3,4 +X2"},
        {"a missing letter is tried at its first place only", "___ ZTO ___", "TOT", "TOT 2,5,4 +T0"},
        {"so this one is missed", "___ TEA ___", "TEAT", "nothing"},
    };
    for (const SearchCase& given : cases) {
        const std::vector<std::string> rows = split(given.rows, " ");
        // The width is counted in letters, since ЯД takes four bytes in UTF-8. It comes from the
        // first row, so the rows of a case must be equally long.
        const Position position{.fieldsize = {letterCount(rows[0]), static_cast<int>(rows.size())},
                                .diagonal = given.diagonal,
                                .thisfield = decodeUtf8(join(rows, "")),
                                .played = {"DOG"}};
        WordMap map;
        for (const std::string& word : split(given.words, " "))
            map.add(word, "");
        EXPECT_EQ(summary(WordSearch(position).RunFindWords(WordList(map), given.maxlength)), given.answer)
            << given.rule;
    }
}

// The parameters are the language and whether diagonal steps are allowed.
class SelfPlay : public ModelTest, public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(SelfPlay, EveryMoveIsThePlainProceduresAndKeepsTheGameValid) {
    const auto [language, diagonal] = GetParam();
    useLanguage(language);
    // Taken after useLanguage, so that both searches read the dictionary of the language under
    // test.
    const WordList& words = *core.wordController.OnlyWordDict;
    PlainSearch plain(words);

    // The limit of 4 makes one game run with the robot's word length cut short.
    for (const auto& [side, limit] : {std::pair{2, 20}, {3, 20}, {4, 4}, {5, 20}}) {
        GameSettings settings = settingsFor(core.wordController.GetAnyWordByLenght(side));
        settings.diagonal = diagonal;
        core.setUpGame(settings);
        selfPlay(limit, [&, maxlength = limit](const Position& position) {
            EXPECT_TRUE(isValid(core.game));
            EXPECT_EQ(summary(WordSearch(position).RunFindWords(words, maxlength)),
                      summary(plain.find(position, maxlength)))
                << encodeUtf8(position.thisfield);
        });
    }
    // The game left in core is the last one, five by five with 20 free cells, so at least 18
    // entries must have followed the starting word.
    EXPECT_GE(core.scoreController.PercentCompleted(), 90);
}

INSTANTIATE_TEST_SUITE_P(Each, SelfPlay, testing::Combine(testing::Values(0, 1), testing::Bool()));

// SmallAssets has to stay the first base: bases are constructed in the order written here, and
// ModelTest needs the path of the assets.
class Search : protected SmallAssets, public ModelTest {
protected:
    Search() : SmallAssets({"TAPER", "TAPE", "AX"}), ModelTest(assets.path()) {
        useLanguage(1);
        core.setUpGame(settingsFor("TAPER"));
    }

    void start(int maxlength, int delay, std::function<void()> then = {}) {
        players.NewLogic().RunLogicTurn(maxlength, boardLetters(core.game), {5, 5}, delay,
                                        [this, then = std::move(then)](const Logic::LogicToken& answer) {
                                            // Checked before then runs, because then may start
                                            // another search and so replace the logic this token
                                            // belongs to.
                                            EXPECT_TRUE(players.logic->IsPoolLogic(answer.token));
                                            if (then)
                                                then();
                                            // Runs after then and uses the captured this, so the
                                            // callback has to survive a NewLogic called from
                                            // within it.
                                            answers.push_back(answer.composedWord ? answer.composedWord->word : "");
                                        });
    }
    // Completes the background work, then lets what is due run without moving the clock. An answer
    // with a delay keeps waiting.
    static void finishSearching() {
        tasks().finishWork();
        tasks().advance(0);
    }

    CorePlayersController& players = core.playersController;
    std::vector<std::string> answers;
};

TEST_F(Search, AnswersAfterItsDelayAboutThePositionItWasGiven) {
    start(20, 2000);
    // Game and language change while the search is pending; TAPE still comes, since the search
    // holds the position and words it started with.
    core.game = {};
    useLanguage(0);
    finishSearching();
    // The delay is given in milliseconds and the clock moves in seconds, so 2000 is reached by 1.5
    // + 0.5.
    tasks().advance(1.5);
    EXPECT_TRUE(answers.empty());
    tasks().advance(0.5);
    EXPECT_THAT(answers, testing::ElementsAre("TAPE"));
}

TEST_F(Search, AlwaysAllowsTwoLettersAndAnswersAlsoWithoutAWord) {
    // A limit of 0 is raised to 2, which admits AX but not TAPE. Once AX has been played, the
    // callback still comes, with no word.
    start(0, 0);
    finishSearching();
    playWord("AX", {11, 6}, 1);
    start(0, 0);
    finishSearching();
    EXPECT_THAT(answers, testing::ElementsAre("AX", ""));
}

TEST_F(Search, NeverAnswersOnceStoppedOrReplaced) {
    const std::function<void()> endings[] = {[&] { players.StopLogic(); }, [&] { players.NewLogic(); }};
    for (const auto& end : endings) {
        // False ends the search before its work is finished, true while the finished answer waits
        // out its delay.
        for (const bool duringDelay : {false, true}) {
            start(20, 2000);
            if (duringDelay)
                finishSearching();
            end();
            finishSearching();
            tasks().advance(10);
        }
    }
    EXPECT_TRUE(answers.empty());
}

TEST_F(Search, AnAnswerMayStartTheNextSearch) {
    start(20, 0, [&] { start(2, 0); });
    finishSearching();
    // The search started from within the first answer needs a round of its own.
    finishSearching();
    EXPECT_THAT(answers, testing::ElementsAre("TAPE", "AX"));
}

} // namespace
} // namespace lt
