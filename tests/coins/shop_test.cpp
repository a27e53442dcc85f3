/*
 * Checks the wallet, the bonus coins and the shop panel in a launched game, from paying and
 * topping up to rewarded advertisements. Payments use the bonus of the player whose turn it is
 * before the stored wallet, so several tests set up a game first. CheckOutCoin() asks whether a
 * price can be met and may offer the shop, while OutCoinWithBonus() takes the coins. Counters run
 * towards a new amount over time, which is why texts are read after a wait.
 */
#include "coins/coins_fixture.h"
#include "coins/shop/counter.h"
#include "menus/menu_main.h"
#include "model/core_controller.h"
#include "screens/coins/coin_screens.h"
#include "ui/effects/effect_simple.h"

namespace lt {
namespace {

using testing::ElementsAre;

class Shop : public CoinsFixture {
protected:
    // The first word has to be as long as `side`, since it fills one row. The returned game
    // belongs to the core, so changes to it are seen by the shop.
    static Game& setUpGame(int side = 5, int players = 2, const std::string& word = "TAPER") {
        CoreController& core = CoreController::CoreBuild();
        core.setUpGame({.gametype = GameType::friends,
                        .lang = 1,
                        .fieldsize = {side, side},
                        .firstword = word,
                        .countplayers = players});
        return core.game;
    }

    static bool shines() { return !shop().Panel->getAllInChildren<bigstar>().empty(); }
};

TEST_F(Shop, PaysFromTheTurnPlayersBonusFirst) {
    struct Case {
        int wallet, bonus, price;
        bool affordable;
        int walletLeft, bonusLeft;
    };
    launch();
    Game& game = setUpGame();
    game.playerturnindex = 1;
    auto& players = game.players.playerslist;
    players[0].bonuscoins = 9;
    // With 5 in the wallet and a bonus of 1, a price of 3 uses up the bonus and takes 2 from the
    // wallet, leaving 3. Refused cases leave out the remainders, which are not read for them.
    for (const Case& c : {Case{0, 1, 1, true, 0, 0},
                          {5, 1, 3, true, 3, 0},
                          {5, 2, 1, true, 5, 1},
                          {1, 0, 1, true, 0, 0},
                          {1, 1, 3, false},
                          {0, 0, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.wallet << " + " << c.bonus << " - " << c.price);
        storeCoins(c.wallet);
        players[1].bonuscoins = c.bonus;
        // The last argument asks for no offer when coins are short, which the check for "Not
        // enough coins" at the end confirms.
        ASSERT_EQ(shop().CheckOutCoin({}, c.price, false), c.affordable);
        if (!c.affordable)
            continue;
        shop().OutCoinWithBonus(c.price);
        EXPECT_EQ(coins(), c.walletLeft);
        EXPECT_EQ(players[1].bonuscoins, c.bonusLeft);
    }
    // Player 0 is not on turn, so this bonus must neither pay nor count as available.
    EXPECT_EQ(players[0].bonuscoins, 9);
    wait(0.5);
    EXPECT_FALSE(sees("Not enough coins"));
}

TEST_F(Shop, GivesBonusCoinsByTheMovesThatEachPlayerHas) {
    struct Case {
        int side, players;
        std::string word;
        int bonus;
    };
    launch();
    // 1, 3, 4, 10, 10, 11 and 21 moves each; a Russian word counts by its letters, not its bytes.
    for (const Case& c : {Case{2, 2, "AT", 0},
                          {5, 6, "TAPER", 0},
                          {5, 5, "СЛОВО", 1},
                          {5, 2, "TAPER", 1},
                          {6, 3, "ДОРОГА", 1},
                          {8, 5, "ПАРОВОЗЫ", 2},
                          {7, 2, "LETTERS", 2}}) {
        // Moves are the empty cells shared among the players, rounded down: (49 - 7) / 2 = 21.
        // Four moves earn one coin and eleven earn two. Counting СЛОВО as 10 bytes would give (25
        // - 10) / 5 = 3 moves and no coin.
        const Game& game = setUpGame(c.side, c.players, c.word);
        shop().SetBonusCoinsCurrentField();
        for (const Player& player : game.players.playerslist)
            EXPECT_EQ(player.bonuscoins, c.bonus) << c.word << " for " << c.players;
    }
}

TEST_F(Shop, OffersItselfWhenCoinsAreShort) {
    launch();
    int bounces = 0;
    const auto counting = CounterEventController::Build().counter_coins.animepoint.join([&](auto&) { ++bounces; });
    std::vector<bool> declined;
    // Cancel has to come first, because topping up opens the panel that each pass expects to be
    // closed.
    for (const char* answer : {"Cancel", "Top up"}) {
        EXPECT_FALSE(shop().Panel->activeSelf());
        // The refusal is returned at once, and the player's answer follows through the callback:
        // true for Cancel, false for Top up.
        EXPECT_FALSE(shop().CheckOutCoin([&](bool no) { declined.push_back(no); }, 1, true));
        wait(0.5);
        EXPECT_TRUE(sees("Not enough coins"));
        tap(answer);
    }
    EXPECT_THAT(declined, ElementsAre(true, false));
    EXPECT_EQ(bounces, 2);
    EXPECT_TRUE(shop().Panel->activeSelf());
}

TEST_F(Shop, ShowsTheMergedWalletAndCelebratesOnlyGainsInSight) {
    // Both amounts are stored before the launch, which merges them: 2 + 3 = 5.
    storeCoins(2);
    preferences().setInt("add_try", 3);
    launch();
    EXPECT_EQ(textOf("Button_shop"), "5");

    // Takes away the sounds made so far, so that the next call returns those of the reward alone.
    audio.takeClips();
    shop().userEarnedRewardCallBack();
    EXPECT_THAT(audio.takeClips(), testing::IsEmpty());
    wait(1);
    EXPECT_EQ(textOf("Button_shop"), "6");

    tap("Button_shop");
    // Spending in sight brings no stars. The gain that follows does, with its sound.
    shop().InOutCoin(shop().Panel, -1);
    EXPECT_FALSE(shines());
    shop().userEarnedRewardCallBack();
    EXPECT_TRUE(shines());
    EXPECT_THAT(audio.takeClips(), testing::Contains("Sounds/collectcoins"));
}

TEST_F(Shop, CounterHiddenWhileCountingShowsTheRightNumberNextTime) {
    launch();
    tap("Button_shop");
    shop().InOutCoin({}, 100);
    // Leaving hides the counter before it has run up to 100, and it must not stay at a number in
    // between.
    back();
    tap("Button_shop");
    EXPECT_EQ(shop().counter_coins_button->node().get<Counter>()->label->text(), "100");
}

TEST_F(Shop, BonusBadgeShowsOnlyWhileThereAreBonusCoins) {
    launch();
    Ref<Node> badge;
    buildTogether([&] { badge = bonusCounter(scene().canvas()); });
    Game& game = setUpGame();
    game.players.playerslist[0].bonuscoins = 2;

    shop().OutCoinWithBonus(1);
    wait(1);
    EXPECT_EQ(textOf("bonus"), "1");
    // This takes the last bonus coin, so the badge goes altogether instead of showing 0.
    shop().OutCoinWithBonus(1);
    EXPECT_FALSE(badge->activeSelf());
}

TEST_F(Shop, WaitsForAnAdvertisementAndWarnsAnOnlinePlayer) {
    launchScripted();
    tap("Button_shop");
    const Image& face = *shop().button_reward->node().get<Image>();
    // The button is half transparent until an advertisement is loaded, and a tap just tells the
    // player to wait.
    EXPECT_EQ(face.color().a, 0.5f);
    tap("button_reward");
    EXPECT_TRUE(sees("Waiting for advertising"));

    auto& ad = loader(AdFormat::rewarded).deliver();
    EXPECT_EQ(face.color().a, 1);
    // In an online game the View button leads to a warning first, and the advertisement shows
    // after a second View.
    hub().menuMain->_gameType = GameType::online;
    for (const char* answer : {"Cancel", "View"}) {
        tap("button_reward");
        tap("View");
        EXPECT_TRUE(sees("You may be taken out"));
        EXPECT_EQ(ad.showings, 0);
        tap(answer);
    }
    EXPECT_EQ(ad.showings, 1);
    // The network's amount of 10 is ignored, and the reward is one coin.
    ad.rewarded({10, "gems"});
    EXPECT_EQ(coins(), 1);
}

TEST_F(Shop, RewardsAtOnceWhereAdvertisementsAreSkipped) {
    // No advertisement is shown in this mode, so the coin is in the wallet as soon as View is
    // tapped.
    settings.ads.rewarded.mode = AdTypeShow::CallHadleWithoutAds;
    launch();
    tap("Button_shop");
    for (const int expected : {1, 2}) {
        tap("button_reward");
        tap("View");
        EXPECT_EQ(coins(), expected);
    }
}

} // namespace
} // namespace lt
