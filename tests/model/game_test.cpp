/*
 * Runs short scripted games on the model and checks what its controllers report about the board,
 * the played words, the seats and the turn. The fixture's tests set up a game in the shared core,
 * act on it through playWord, skipTurn or a controller, and read the result back. The last test
 * goes without the fixture, because it has to end one ModelLifetime and begin another by itself.
 */
#include "model/support/fixtures.h"
#include "text/language.h"

#include <set>

namespace lt {
namespace {

using testing::ElementsAre;

class CurrentGame : public ModelTest {
protected:
    // Not GoogleTest's SetUp, which has a capital S: a test calls this one itself, and each
    // further call replaces the game.
    void setUp(GameType type, int count) {
        GameSettings settings = settingsFor("TAPER");
        settings.gametype = type;
        settings.countplayers = count;
        core.setUpGame(settings);
    }

    template <class T>
    std::vector<T> ofEachPlayer(T Player::*field) const {
        std::vector<T> values;
        for (const Player& player : core.game.players.playerslist)
            values.push_back(player.*field);
        return values;
    }

    CorePlayersController& players = core.playersController;
    CoreComposedWordController& words = core.composedWordController;
};

TEST_F(CurrentGame, TheStartingWordLiesInTheMiddleRow) {
    // Cells are numbered row by row and the board is as wide as the word. Nine letters make 9 / 2
    // = 4 the middle row, which runs from 4 * 9 = 36 to 44; with two rows the lower one counts as
    // the middle.
    const std::tuple<std::string, int, int> cases[] = {{"ЯД", 2, 3}, {"СЛОВО", 10, 14}, {"CROCODILE", 36, 44}};
    for (const auto& [word, first, last] : cases) {
        core.setUpGame(settingsFor(word));
        ASSERT_EQ(core.game.composedWordlist.size(), 1);
        EXPECT_EQ(words.GetLastCompose().composed.front(), first);
        EXPECT_EQ(words.GetLastCompose().composed.back(), last);
        EXPECT_EQ(words.GetComposeByWord(word)->PlayerIndex, -1);
        EXPECT_EQ(words.GetIndexInsertCell(words.GetLastCompose()), -1);
    }
    // Three wide and four high: row 4 / 2 = 2 begins at cell 2 * 3 = 6.
    EXPECT_THAT(startingWord({.fieldsize = {3, 4}, .firstword = "CAT"}).composed, ElementsAre(6, 7, 8));
}

TEST_F(CurrentGame, WordsScoreByLettersAndSkipsScoreNothing) {
    core.setUpGame(settingsFor("СЛОВО"));
    // The last argument is the new letter's place in the word: Н has index 3, so it goes into cell
    // 7, right above the О in cell 12.
    playWord("СЛОН", {10, 11, 12, 7}, 3);
    EXPECT_EQ(words.GetIndexInsertCell(words.GetLastCompose()), 7);
    playWord("ВОЛК", {13, 12, 11, 16}, 3);
    skipTurn();

    // The starting word is entry 0 and the two moves are 1 and 2, so index 3 shows that a skip is
    // recorded as an entry too.
    EXPECT_EQ(words.GetLastCompose().index, 3);
    EXPECT_EQ(words.GetResultWord(0), 4);
    EXPECT_THAT(words.GetWordListByPlayer(0), ElementsAre("СЛОН"));
    EXPECT_EQ(words.GetComposeByWord("ВОЛК")->PlayerIndex, 1);
    EXPECT_EQ(words.GetComposeByWord("волк"), nullptr);
    EXPECT_EQ(boardLetters(core.game)[16], "К");
}

TEST_F(CurrentGame, SeatsTakeTheirTypesAndNamesFromTheGameType) {
    using enum PlayerType;
    Language::selectlang = 1;
    setUp(GameType::single, 4);
    // A robot's seat ignores the name given for it, and names beyond the last seat have no effect.
    players.SetNamePlayers({"Ann", "Bob", "Cy", "Di", "Ed"});
    EXPECT_THAT(ofEachPlayer(&Player::playertype), ElementsAre(local, npc, npc, npc));
    EXPECT_THAT(ofEachPlayer(&Player::pname), ElementsAre("Ann", "Robot", "Robot2", "Robot3"));
    EXPECT_EQ(players.GetPlayerByNetIndex("NPC"), players.GetPlayerByIndex(1));
    EXPECT_EQ(players.GetPlayerByNetIndex("17"), nullptr);
    EXPECT_EQ(players.GetPlayerByIndex(4), nullptr);
    EXPECT_EQ(players.GetPlayerByIndex(-1), nullptr);

    setUp(GameType::friends, 3);
    players.SetNamePlayers({"Ann", "Bob"});
    EXPECT_THAT(ofEachPlayer(&Player::pname), ElementsAre("Ann", "Bob", ""));

    setUp(GameType::online, 2);
    EXPECT_THAT(ofEachPlayer(&Player::playertype), ElementsAre(online, online));

    setUp(GameType::tutorial, 2);
    // The hook returns true without naming anyone, and the list passed to SetNamePlayers is then
    // not applied either.
    players.nameTutorialPlayers = [] { return true; };
    players.SetNamePlayers({"Ann", "Bob"});
    EXPECT_THAT(ofEachPlayer(&Player::pname), ElementsAre("", ""));
}

TEST_F(CurrentGame, TheTurnPassesOverPlayersWhoAreOut) {
    setUp(GameType::friends, 3);
    players.GetPlayerByIndex(1)->playerGameScore.playerstatus = PlayerStatus::endgame;
    // This call looks ahead without moving the turn; NextPlayerInList moves it.
    EXPECT_EQ(players.GetNextActivePlayerInList().index, 2);
    players.NextPlayerInList();
    EXPECT_EQ(players.GetTurnPlayer().index, 2);
    players.NextPlayerInList();
    EXPECT_EQ(players.GetTurnPlayer().index, 0);
    EXPECT_FALSE(players.OnePlayerInGame());

    // After seat 2 leaves, seat 0 is its own successor. After seat 0 leaves as well nobody is
    // active, yet the answers stay the same, so OnePlayerInGame means one player at most.
    for (const int leaving : {2, 0}) {
        players.GetPlayerByIndex(leaving)->playerGameScore.playerstatus = PlayerStatus::outgame;
        EXPECT_TRUE(players.OnePlayerInGame());
        EXPECT_EQ(players.GetNextActivePlayerInList().index, 0);
    }
}

TEST_F(CurrentGame, TheRobotsLevelLimitsItsWords) {
    const auto autoLimits = [&] {
        std::set<int> seen;
        // Level 0 draws its limit at random. If the four values are equally likely, a hundred
        // draws miss one of them about once in 10^12 runs.
        for (int draw = 0; draw < 100; ++draw)
            seen.insert(players.SelectLevelBot(0));
        return seen;
    };
    core.setUpGame(settingsFor("РАБОТА"));
    EXPECT_EQ(players.SelectLevelBot(1), 4);
    EXPECT_EQ(players.SelectLevelBot(2), 5);
    EXPECT_EQ(players.SelectLevelBot(3), 20);
    EXPECT_THAT(autoLimits(), ElementsAre(4, 5, 6, 7));
    skipTurn();
    EXPECT_THAT(autoLimits(), ElementsAre(3));
}

TEST(ModelLifetime, EndsTheSingleInstancesSoThatTheNextStartIsClean) {
    // Declared before the lifetimes, so it outlives them and its log can still be read after the
    // first has ended.
    TestEnvironment environment;
    {
        const ModelLifetime lifetime;
        configuration().levelrobot = 3;
        Language::selectlang = 1;
        CoreController::CoreBuild().saveController.SlotSelected = 4;
    }
    EXPECT_EQ(CoreController::Instance, nullptr);
    EXPECT_EQ(environment.log, "CoreConfigController removed\n");
    // Without a living ModelLifetime, CoreBuild refuses to create an instance.
    EXPECT_THROW(CoreController::CoreBuild(), std::logic_error);

    const ModelLifetime lifetime;
    EXPECT_EQ(configuration().levelrobot, 0);
    EXPECT_EQ(Language::selectlang, 0);
    EXPECT_EQ(CoreController::CoreBuild().saveController.SlotSelected, 0);
}

} // namespace
} // namespace lt
