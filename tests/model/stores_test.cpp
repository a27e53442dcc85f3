/*
 * Checks the small stores kept in the preferences: the configuration with its player names and
 * themes, the choices for a new game, and the wallet. Tests put a text under a store's key, let
 * the store load it and look at the record it then holds, at what reached the disk and, for
 * damaged texts, at the copy kept aside. Out-of-range values are repaired one by one, whereas a
 * text of the wrong shape is dropped as a whole.
 */
#include "model/storage/core_set_settings_controller.h"
#include "model/storage/core_store_controller.h"
#include "model/support/fixtures.h"
#include "text/language.h"

namespace lt {
namespace {

using testing::ElementsAre;

class Configuration : public ModelTest {
protected:
    // Returns the live record, not a copy, so a later load changes what an earlier reference
    // shows.
    const ConfigSystem& load(const std::string& stored) {
        preferences().setString("configsystem", stored);
        config.Load();
        return config.configSystem;
    }

    CoreConfigController& config = CoreConfigController::CoreBuild();
};

TEST_F(Configuration, WhatWasSavedComesBack) {
    config.configSystem = {.setSoundsUser = {.music = true}, .levelrobot = 3, .playersname = {"Ёж"}, .givennames = {0}};
    const ConfigSystem saved = config.configSystem;
    config.Save();
    // Cleared first, so that the values compared below must come from the disk.
    config.configSystem = {};
    EXPECT_EQ(load(onDisk().getString("configsystem")), saved);
    EXPECT_FALSE(preferences().has("configsystem.damaged"));
}

TEST_F(Configuration, ADamagedTextIsKeptAsideAndReadsAsTheDefaults) {
    // One value of the wrong type spoils the whole text: in the third case longname is lost too,
    // although it was readable.
    for (const char* text : {"{", "[]", R"({"longname":true,"levelrobot":"hard"})"}) {
        EXPECT_EQ(load(text), ConfigSystem{});
        EXPECT_EQ(onDisk().getString("configsystem.damaged"), text);
    }
}

TEST_F(Configuration, AnIndexOutsideItsTableReadsAsItsDefault) {
    // Each of these indexes falls back by itself and longname survives.
    EXPECT_EQ(load(R"({"longname":true,"systemlanguage":2,"levelrobot":4,"selectWordsList":-1,"keyboardlayout":2,)"
                   R"("indexSelectNumberAlphaRow":5,"themesselector":-3})"),
              ConfigSystem{.longname = true});
    // The fourteen themes have the indexes 0 to 13. The index 14 reads as 0, while the negative
    // one above gave the record's default, 1.
    EXPECT_EQ(load(R"({"themesselector":13})").themesselector, 13);
    EXPECT_EQ(load(R"({"themesselector":14})").themesselector, 0);
}

TEST_F(Configuration, AListStoredBeforeItsGivenNamesWereKeptReadsThemByTheirForm) {
    // No list of given names is stored, so the form decides: a default name carrying the number of
    // its own seat counts as given, anything else as typed. Игрок1 and Игрок5 therefore follow the
    // language, while Player7 on seat four stays.
    load(R"({"playersname":["Игрок1","Ann","Player3","Player7","Игрок5"]})");
    Language::selectlang = 1;
    CoreConfigController::CheckListNamesInStartConfig(config.configSystem.playersname);
    const auto renames = config.FollowLanguage();
    // Seat seven cannot be Player7, since seat four has it, and takes the lowest free number, 2,
    // which Ann's seat leaves unused.
    EXPECT_THAT(config.configSystem.playersname, ElementsAre("Player1", "Ann", "Player3", "Player7", "Player5",
                                                             "Player6", "Player2", "Player8", "Player9", "Player10"))
        << "Player7 at the fourth seat was typed, and the seventh gives way to it";
    // Игрок2 is not in the stored list, yet it needs its rename, because a saved game may still
    // carry that name.
    for (const auto& [from, to] : {std::pair{"Игрок1", "Player1"}, {"Игрок5", "Player5"}, {"Игрок2", "Player2"}})
        EXPECT_EQ(
            std::ranges::count_if(renames, [&](const auto& rename) { return rename.from == from && rename.to == to; }),
            1)
            << from;
    EXPECT_EQ(std::ranges::count_if(renames, [](const auto& rename) { return rename.from == "Player7"; }), 0);
    // Игрок4 keeps its name because the list holds no Player4 for it to become.
    for (const auto& [earlier, now] :
         {std::pair{"Игрок1", "Player1"}, {"Игрок2", "Player2"}, {"Игрок4", "Игрок4"}, {"Ann", "Ann"}})
        EXPECT_EQ(config.CurrentName(earlier), now) << "a saved game's player " << earlier;
}

TEST_F(Configuration, TheNameListBecomesTenDistinctNames) {
    std::vector<std::string> names;
    // The result tells whether an entry had to be replaced; filling up a short list or cutting a
    // long one returns false.
    EXPECT_FALSE(config.CheckListNamesInStartConfig(names));
    EXPECT_EQ(names.at(9), "Игрок10");
    names.resize(12, "A");
    EXPECT_FALSE(config.CheckListNamesInStartConfig(names));
    EXPECT_EQ(names.size(), 10);

    Language::selectlang = 1;
    names = {"A", "", "A", "A"};
    EXPECT_TRUE(config.CheckListNamesInStartConfig(names));
    // The empty second seat gets its own number. The repeated A's get the lowest numbers still
    // free, first 1 and then 3, and the added seats take their own again.
    EXPECT_THAT(names, ElementsAre("A", "Player2", "Player1", "Player3", "Player5", "Player6", "Player7", "Player8",
                                   "Player9", "Player10"));
}

TEST_F(Configuration, QuietHoursLastFromTenToEight) {
    // The span crosses midnight and includes 22:00 but not 08:00.
    for (const auto& [time, quiet] : {std::pair{"21:59", false}, {"22:00", true}, {"07:59", true}, {"08:00", false}}) {
        TestEnvironment::setNow("2026/03/14 " + std::string(time) + ":00");
        EXPECT_EQ(config.GetQuietHour(), quiet) << time;
    }
}

TEST_F(Configuration, ThemesKeepTextReadableOnTheirBackgrounds) {
    constexpr Color dark = ColorController::TextDarkColor;
    constexpr Color light = ColorController::TextLightColor;
    ASSERT_EQ(config.Themes.ThemeList.size(), 14);
    for (int index = 0; index < 14; ++index) {
        config.configSystem.themesselector = index;
        const Themes::Theme& theme = Themes::GetCurretTheme();
        // Themes come in pairs of one without and one with an edge. The pairs 0 and 3, that is the
        // indexes 0, 1, 6 and 7, have dark text, the others light.
        const Color onBackground = index / 2 == 0 || index / 2 == 3 ? dark : light;
        EXPECT_EQ(theme.isEdge, index % 2 == 1);
        EXPECT_EQ(theme.textRGBAColorNoEdge, onBackground) << index;
        EXPECT_EQ(theme.CellTextRGBAColor, onBackground) << index;
        EXPECT_EQ(Color::parse(theme.textHexColor), onBackground) << index;
        // With an edge this colour is dark whatever the background is.
        EXPECT_EQ(theme.textRGBAColor, theme.isEdge ? dark : onBackground) << index;
    }
    const Color beige = config.Themes.ThemeList[0].BGRGBAColor;
    EXPECT_NEAR(Themes::GetLuminance(beige.r, beige.g, beige.b, 0), 0.8137, 0.0001);
}

using Stores = ModelTest;

TEST_F(Stores, NewGameChoicesAreKeptApartAndRepaired) {
    CoreSetSettingsController& store = CoreSetSettingsController::CoreBuild();
    const auto open = [&](GameType type, int lang) {
        // The key has to be set before Load and Save, since both work on the entry it names.
        store.namepref = CoreSetSettingsController::keyFor({.gametype = type, .lang = lang});
        store.Load();
        return store.gameSetSettings;
    };
    open(GameType::single, 0);
    store.gameSetSettings.idextimer = 0;
    store.Save();
    EXPECT_TRUE(onDisk().has("gamesettings_single_0"));
    // Nothing is stored for language 1, so the default timer shows that the choice saved for
    // language 0 did not spill over.
    EXPECT_EQ(store.timerlist[open(GameType::single, 1).idextimer], 120);
    EXPECT_EQ(store.timerlist[open(GameType::single, 0).idextimer], store.NOTIMER);

    // Size, player count and timer lie outside their tables and return to their defaults; the
    // valid diagonal choice is kept.
    preferences().setString("gamesettings_friends_0", R"({"indexfieldsize":{"x":8,"y":-1},"indexcountplayers":9,)"
                                                      R"("idextimer":10,"diagonal":true})");
    EXPECT_EQ(open(GameType::friends, 0), CoreSetSettingsController::GameSetSettings{.diagonal = true});
}

TEST_F(Stores, OldCoinsJoinTheWalletOnce) {
    preferences().setString("newshop", R"({"coin":5})");
    preferences().setString("shop", R"({"coin":7})");
    preferences().setInt("add_try", 3);
    // The first start adds 5 + 7 + 3 = 15, one coin for each counted try, and removes the old
    // entries. The second finds nothing left to add.
    for (int start = 0; start < 2; ++start) {
        CoreStoreController::CoreBuild().LoadLastCoins();
        EXPECT_EQ(onDisk().getString("newshop"), R"({"coin":15})");
        EXPECT_FALSE(onDisk().has("shop") || onDisk().has("add_try"));
    }
}

TEST_F(Stores, TheStoredWalletIsTheOneThatCounts) {
    CoreStoreController& wallet = CoreStoreController::CoreBuild();
    EXPECT_FALSE(wallet.ShopLoad());
    // A balance may go below zero, 2 - 5 = -3, but stops at the largest integer. An unreadable
    // text counts as 0 coins.
    const std::tuple<const char*, int, int> cases[] = {
        {R"({"coin":2})", -5, -3}, {R"({"coin":2147483647})", 1, INT32_MAX}, {"coins", 1, 1}};
    for (const auto& [stored, added, balance] : cases) {
        preferences().setString("newshop", stored);
        // The stored amount is read before adding, so the balance left in memory by the previous
        // case plays no part.
        wallet.AddCoins(added);
        EXPECT_EQ(wallet.gameShop.coin, balance);
    }
    EXPECT_EQ(onDisk().getString("newshop.damaged"), "coins");
}

} // namespace
} // namespace lt
