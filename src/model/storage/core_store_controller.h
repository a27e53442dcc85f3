#pragma once

namespace lt {

/// The coin wallet. The stored value is the one that counts: every change reads it first.
class CoreStoreController {
public:
    struct GameShop {
        int coin = 0;

        void fields(auto& field) { field("coin", coin); }
    };

    static constexpr const char* namepref = "newshop";

    /// Made on first use with no coins; ended by ModelLifetime.
    static CoreStoreController& CoreBuild();
    static inline CoreStoreController* Instant = nullptr;

    /// False when no wallet is stored.
    bool ShopLoad();
    void ShopSave() const;
    /// A negative amount spends. The balance is the caller's to check.
    void AddCoins(int coin);
    /// Moves the coins that earlier versions stored under other keys into the wallet.
    void LoadLastCoins();

    GameShop gameShop;
};

} // namespace lt
