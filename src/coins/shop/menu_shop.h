#pragma once

#include "model/storage/core_store_controller.h"
#include "ui/panels/mono_panel.h"

namespace lt {

/// The shop panel, and the owner of every movement of coins.
class MenuShop : public MonoPanel {
public:
    int coinsviewword = 1; ///< the price of a hint
    Ref<Button> button_reward;
    Ref<Button> counter_coins_button;
    Ref<Button> button_EULA;
    Ref<Button> button_PP;

    /// Whether the wallet and the turn player's bonus coins cover the price. If not, the counter bounces and,
    /// `withask`, the user is offered the shop: `responcecoin`, which may be empty, learns whether they declined.
    bool CheckOutCoin(std::function<void(bool)> responcecoin, int _coin, bool withask);
    /// Pays from the turn player's bonus coins first, and the rest from the wallet.
    void OutCoinWithBonus(int _coin);
    /// Adds a signed amount to the wallet. A gain sounds and shines on `panel`, a panel's `Panel`, if that is shown.
    void InOutCoin(const Ref<Node>& panel, int _coin);
    /// For a prize that is won before the user sees it: adds it to the wallet now, and `ShowGain` shows it later.
    void CreditAhead(int _coin);
    /// Shows as `InOutCoin` does a gain that is in the wallet already.
    void ShowGain(const Ref<Node>& panel, int _coin);
    /// Hands every player of the current game the bonus coins that its length earns.
    void SetBonusCoinsCurrentField();
    void UpdateCoin();
    const CoreStoreController::GameShop& GetStartCoins();

    void ActionReward();
    /// Asks whether to watch an advertisement, whose reward then runs `action`.
    void AskRewardAdsShow(const std::string& Label, std::function<void()> action);
    void userEarnedRewardCallBack() { InOutCoin(Panel, 1); }
    /// Requests every advertisement that its controller does not hold.
    void BeginRequestAds();

    void ActionInfo();
    void ActionBack() override;

protected:
    void awake() override;
    void start() override;

private:
    void offerTopUp(const std::function<void(bool)>& declined);
};

} // namespace lt
