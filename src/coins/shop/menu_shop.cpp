/*
 * Checks prices, moves coins between the wallet and the turn player's bonus, and offers
 * advertisements that earn more. A purchase goes through CheckOutCoin() first and
 * OutCoinWithBonus() after it, since the payment does not check the balance itself. Wallet changes
 * pass through AddCoins(), and ShowGain() then brings the counter up to date. CreditAhead() leaves
 * that second step to its caller.
 */
#include "coins/shop/menu_shop.h"

#include "base/unicode.h"
#include "coins/ads/app_open_ad_controller.h"
#include "coins/ads/banner_ad_controller.h"
#include "coins/ads/interstitial_ad_controller.h"
#include "coins/ads/rewarded_ad_controller.h"
#include "coins/shop/counter_event_controller.h"
#include "menus/info/panel_eula_pp.h"
#include "menus/menu_controller.h"
#include "menus/menu_main.h"
#include "model/config/color_controller.h"
#include "model/core_controller.h"
#include "text/localization_text.h"
#include "ui/dialogs/ask_panel.h"
#include "ui/effects/effect_simple.h"
#include "ui/messages/popup_message.h"
#include "ui/sound/audio_controller.h"

namespace lt {

namespace {

CoreStoreController& wallet() {
    return CoreStoreController::CoreBuild();
}

/// Null while no game is set up.
Player* turnPlayer() {
    CoreController& core = CoreController::CoreBuild();
    return core.playersController.GetPlayerByIndex(core.game.playerturnindex);
}

int turnPlayersBonus() {
    // With no turn player the bonus counts as 0, so that prices fall on the wallet alone.
    const Player* player = turnPlayer();
    return player ? player->bonuscoins : 0;
}

// Grades a game by the moves each player can expect. A 5x5 field with a five-letter first word has
// 20 free cells: two players get 10 moves each and 1 coin, six get 3 each and none. From 11 moves
// on it is 2 coins. The division drops the remainder, and a count of 0 players is caught before
// it.
int bonusCoinsFor(const GameSettings& settings) {
    const int freeCells = settings.fieldsize.x * settings.fieldsize.y - letterCount(settings.firstword);
    const int movesEach = settings.countplayers == 0 ? 0 : freeCells / settings.countplayers;
    return movesEach < 4 ? 0 : movesEach <= 10 ? 1 : 2;
}

void askToView(const std::string& title, std::function<void()> accepted) {
    AskPanel::Build()->MakeAskPanel({.title = title,
                                     .answers = {LocalizationText::index23()},
                                     .cancelCaption = LocalizationText::index1(),
                                     .canceledBG = true,
                                     .response = [accepted = std::move(accepted)](int) { accepted(); }});
}

} // namespace

void MenuShop::awake() {
    MonoPanel::awake();
    GetStartCoins();
    SetButton(button_reward, [this] { ActionReward(); });
    SetButton(button_EULA, [] { MenuController::Instance->panelEULA_PP->ShowEULA(); });
    SetButton(button_PP, [] { MenuController::Instance->panelEULA_PP->ShowPP(); });
    SetButton(counter_coins_button, [this] { ActionInfo(); });
}

void MenuShop::start() {
    MonoPanel::start();
    wallet().LoadLastCoins();
    UpdateCoin();
    BeginRequestAds();
    // Coming back to the foreground is another chance to fill the controllers that hold no
    // advertisement.
    listen(adNetwork().foregroundChanged, [this](bool foreground) {
        if (foreground)
            BeginRequestAds();
    });
}

bool MenuShop::CheckOutCoin(std::function<void(bool)> responcecoin, int _coin, bool withask) {
    // The bonus lowers what the wallet must hold: a price of 3 with a bonus of 1 needs 2 coins
    // there.
    if (GetStartCoins().coin >= _coin - turnPlayersBonus())
        return true;
    CounterEventController::Build().counter_coins.AnimePoint();
    // The question is answered later, through the callback, while this call returns false right
    // away. An empty callback is replaced by one that does nothing, because offerTopUp() calls it
    // without a test.
    if (withask)
        offerTopUp(responcecoin ? std::move(responcecoin) : [](bool) {});
    return false;
}

void MenuShop::offerTopUp(const std::function<void(bool)>& declined) {
    const auto topUp = [this, declined](int) {
        // The caller hears that the user accepted before the shop panel opens.
        declined(false);
        ActionShowPanel();
    };
    AskPanel::Build()->MakeAskPanel({.title = LocalizationText::index3_1(),
                                     .answers = {LocalizationText::index3_1_1()},
                                     .cancelCaption = LocalizationText::index1(),
                                     .canceledBG = true,
                                     .response = topUp,
                                     .cancel = [declined] { declined(true); }});
}

void MenuShop::OutCoinWithBonus(int _coin) {
    // At a price of 3 with a bonus of 2, the bonus pays 2 and the wallet gets 2 - 3 = -1. A
    // negative price is clamped to 0 here and moves nothing. A positive result also proves that
    // turnPlayer() is not null below.
    const int fromBonus = std::max(0, std::min(turnPlayersBonus(), _coin));
    if (fromBonus > 0)
        turnPlayer()->bonuscoins -= fromBonus;
    if (fromBonus < _coin)
        InOutCoin(Panel, fromBonus - _coin);
    CounterEventController::Build().counter_bonus.SetPoint(turnPlayersBonus());
}

void MenuShop::InOutCoin(const Ref<Node>& panel, int _coin) {
    wallet().AddCoins(_coin);
    ShowGain(panel, _coin);
}

void MenuShop::CreditAhead(int _coin) {
    wallet().AddCoins(_coin);
}

void MenuShop::ShowGain(const Ref<Node>& panel, int _coin) {
    UpdateCoin();
    // A payment arrives here as a negative amount and just refreshes the counter.
    if (_coin > 0 && panel && panel->activeSelf()) {
        AudioController::Build()->PlayCollectCoins();
        EffectSimple::Build()->ActiveShopShine(*panel, _coin, wallet().gameShop.coin);
    }
}

void MenuShop::SetBonusCoinsCurrentField() {
    Game& game = CoreController::CoreBuild().game;
    // Assigned rather than added, so coins left from before are replaced.
    for (Player& player : game.players.playerslist)
        player.bonuscoins = bonusCoinsFor(game.gameSettings);
}

void MenuShop::UpdateCoin() {
    CounterEventController::Build().counter_coins.SetPoint(wallet().gameShop.coin);
}

const CoreStoreController::GameShop& MenuShop::GetStartCoins() {
    wallet().ShopLoad();
    return wallet().gameShop;
}

void MenuShop::ActionReward() {
    if (RewardedAdController::Instance->canReward())
        AskRewardAdsShow(LocalizationText::index4(), [this] { userEarnedRewardCallBack(); });
    else
        PopupMessage::Build()->SetTextFast(LocalizationText::index4_1_1(), ColorController::Popup1);
}

void MenuShop::AskRewardAdsShow(const std::string& Label, std::function<void()> action) {
    const auto show = [reward = whileAlive(*this, std::move(action))] {
        // The shop and the wheel share this callback, so it is set right before the showing, once
        // the user has agreed. Set earlier, it would stand even if the user declined.
        RewardedAdController::UserEarnedRewardCallBack.set(reward);
        RewardedAdController::Instance->ShowRewardedAd();
    };
    askToView(Label, [show] {
        // During an online game the user must confirm a second time before the advertisement
        // starts.
        if (MenuController::Instance->menuMain->_gameType == GameType::online)
            askToView(LocalizationText::index23_0(), show);
        else
            show();
    });
}

void MenuShop::BeginRequestAds() {
    // The interstitial and rewarded controllers skip the request while they hold an advertisement
    // or show one, so calling this repeatedly does not pile up requests for them.
    BannerAdController::Instance->ForceRequestIsNullNotShowing();
    InterstitialAdController::Instance->ForceRequestIsNullNotShowing();
    AppOpenAdController::Instance->ForceRequestIsNull();
    RewardedAdController::Instance->ForceRequestIsNullNotShowing();
}

void MenuShop::ActionInfo() {
    PopupMessage::Build()->SetTextFast(LocalizationText::index3_1_2(), ColorController::Popup1);
}

void MenuShop::ActionBack() {
    MonoPanel::ActionBack();
    ActionHidePanel();
}

} // namespace lt
