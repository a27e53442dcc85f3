/*
 * Starts the game anew for each launch and gives tests access to the stored wallet and the texts
 * on screen.
 */
#include "coins/coins_fixture.h"

#include "model/storage/stored_record.h"

namespace lt {

using Wallet = CoreStoreController::GameShop;

void CoinsFixture::launchOn(AdNetwork* ads) {
    // The old application goes before the new one is built, so the two never overlap.
    _application.reset();
    preferences().setInt("firstconfig0", 1);
    Devices all = devices();
    all.ads = ads;
    _application.emplace(all, Scene::referenceSize);
    wait(1);
}

void CoinsFixture::back() {
    key(Key::back);
    wait(0.5);
}

int CoinsFixture::coins() {
    return loadRecord<Wallet>("newshop").value().coin;
}

void CoinsFixture::storeCoins(int coin) {
    storeRecord("newshop", Wallet{coin});
}

std::string CoinsFixture::textOf(std::string_view name) const {
    const Screen shown = screen();
    // `item` points into `shown`, which therefore has to outlive it.
    const ScreenItem* item = shown.find(name);
    return item ? item->text : "";
}

} // namespace lt
