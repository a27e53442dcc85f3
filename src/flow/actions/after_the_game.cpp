#include "base/rich_text.h"
#include "coins/ads/count_access.h"
#include "coins/ads/interstitial_ad_controller.h"
#include "flow/parts.h"
#include "menus/settings/menu_config_system.h"

namespace lt {
namespace {

using namespace parts;

constexpr float pauseBeforeAd = 2;

/// The advertisement's waiter tells what it earns: when none comes, there is nothing to tell, and the result stands
/// alone on the screen.
void showAd(float delay) {
    InterstitialAdController::Instance->ShowInterstitial(delay);
}

/// A rating earns the spin of the wheel that the advertisement would have.
void acceptRating() {
    CountAccess::setQuestionComplete();
    if (InterstitialAdController::Instance->isInterstitial())
        InterstitialAdController::HandleAdDismissedCallBack();
}

} // namespace

void ActionGUIButton::ActionTimer_EndGame() {
    const Player* drawn = strip().GetGameResultPlayer(PlayerGameResult::draw);
    const Player* winner = strip().GetGameResultPlayer(PlayerGameResult::win);
    if (!winner) {
        if (drawn && game().players.playerslist.size() == 2)
            topBar().UpdateTimerText(LocalizationText::index40_3());
        toast(LocalizationText::index75_0());
        return;
    }
    strip().MakePlayerWin();
    toast(escapeRichText(winner->pname) + "\n" + LocalizationText::index40_1());
    if (strip().CheckGameResultCurrentPlayer(winner))
        topBar().UpdateTimerText(LocalizationText::index40_1());
}

bool ActionGUIButton::userWonOrDrew() const {
    const Player* winner = strip().GetGameResultPlayer(PlayerGameResult::win);
    return strip().CheckGameResultCurrentPlayer(winner ? winner : strip().GetGameResultPlayer(PlayerGameResult::draw));
}

void ActionGUIButton::QuestForRate(float delay) {
    bool first = false;
    if (CountAccess::isQuestionNotComplete() && CountAccess::Build().qrate.CounterShow(first) && userWonOrDrew())
        menus().menuConfigSystem->RateApp(
            acceptRating, [] { showAd(pauseBeforeAd); }, first ? 0 : 1);
    else
        showAd(delay + pauseBeforeAd);
}

} // namespace lt
