/*
 * Keeps the coin wallet in the preferences. AddCoins reads, adds and stores in one go, so a stored
 * balance replaces the one in memory before the sum is made.
 */
#include "model/storage/core_store_controller.h"

#include "model/model_lifetime.h"
#include "model/storage/stored_record.h"

#include <algorithm>
#include <limits>

namespace lt {
namespace {

constexpr const char* oldWalletKey = "shop";
constexpr const char* oldCounterKey = "add_try";

// The sum of two ints fits into 64 bits, so 2147483647 + 1 stays at 2147483647 instead of
// overflowing.
int saturatedSum(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(a + b, Limits::min(), Limits::max()));
}

} // namespace

CoreStoreController& CoreStoreController::CoreBuild() {
    return ModelLifetime::build(Instant);
}

bool CoreStoreController::ShopLoad() {
    // Without a stored wallet gameShop stays as it is; with an unreadable one it falls back to no
    // coins.
    if (!preferences().has(namepref))
        return false;
    const std::optional<GameShop> stored = loadRecord<GameShop>(namepref);
    gameShop = stored.value_or(GameShop{});
    return stored.has_value();
}

void CoreStoreController::ShopSave() const {
    storeRecord(namepref, gameShop);
}

void CoreStoreController::AddCoins(int coin) {
    ShopLoad();
    gameShop.coin = saturatedSum(gameShop.coin, coin);
    ShopSave();
}

void CoreStoreController::LoadLastCoins() {
    const int oldCoins =
        saturatedSum(loadRecord<GameShop>(oldWalletKey).value_or(GameShop{}).coin, preferences().getInt(oldCounterKey));
    // Flushed together with the new balance, so that a crash neither loses nor doubles the coins.
    preferences().remove(oldWalletKey);
    preferences().remove(oldCounterKey);
    // The ShopSave inside does the flush for the removals too.
    AddCoins(oldCoins);
}

} // namespace lt
