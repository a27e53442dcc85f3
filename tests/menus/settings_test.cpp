/*
 * Works the settings screen through its controls and checks that a change reaches the places that
 * depend on it: the stored configuration, the running game, the platform and the other copies of
 * the same control. The fixture opens the screen before each test. storedConfig() shows what was
 * saved and configuration() what the game is using, and a restart between them proves that the
 * saved value is read back.
 */
#include "base/environment.h"
#include "base/json.h"
#include "board/keyboard/alpha_controller.h"
#include "engine/controls/dropdown.h"
#include "menus/menus_fixture.h"
#include "menus/settings/menu_config_system.h"
#include "model/storage/stored_record.h"
#include "ui/widgets/my_dropdown.h"

#include <SQLiteCpp/Database.h>

namespace lt {
namespace {

using testing::ElementsAre;

class Settings : public Menus {
protected:
    Settings() { tap("Button_config"); }

    // A source counts as music when it has a loop and a volume above zero, so a muted track counts
    // as silence and a sound without a loop is ignored.
    bool musicPlays() const {
        return std::ranges::any_of(audio.sources,
                                   [](const auto& source) { return !source.loop.empty() && source.volume > 0; });
    }
};

TEST_F(Settings, EachSwitchChangesItsOwnFieldAndNoOther) {
    // Pointers to members let one loop flip a switch on the screen and the matching field in the
    // expected copy.
    const std::pair<const char*, bool ConfigSystem::*> switches[]{
        {"ToggleSaveBattery", &ConfigSystem::savebattery},
        {"ToggleSleepmode", &ConfigSystem::sleepmode},
        {"ToggleMotivationMessage", &ConfigSystem::motivationmessage},
        {"ToggleFlyLetters", &ConfigSystem::flylettereffect},
        {"ToggleLongName", &ConfigSystem::longname},
        {"ToggleMarkIsertLetter", &ConfigSystem::markinsertletter},
        {"ToggleShowLenghtWords", &ConfigSystem::showlenghtwords},
        {"ToggleTypedWordlikemarker", &ConfigSystem::typedwordlikemarker},
        {"ToggleWaveField", &ConfigSystem::wavefield},
        {"ToggleAddWord", &ConfigSystem::userdict},
        {"ToggleSmoothTurnCell", &ConfigSystem::smoothturncell},
        {"ToggleQuietmode", &ConfigSystem::quietmode},
        {"ToggleMarkVowel", &ConfigSystem::markvowels},
    };
    EXPECT_EQ(platform.frameRate, 120);
    EXPECT_FALSE(platform.screenMaySleep);
    ConfigSystem expected = storedConfig();
    for (const auto& [name, field] : switches) {
        tap(name);
        expected.*field = !(expected.*field);
        // The whole configuration is compared as JSON, so a switch that also touched some other
        // field would fail here. The test stops at the first mismatch, since all later comparisons
        // would carry it along.
        ASSERT_EQ(toJson(storedConfig()), toJson(expected)) << name;
    }
    // The switches must reach the platform as well: the frame rate falls from 120 to 60 and the
    // screen may now sleep.
    EXPECT_EQ(platform.frameRate, 60);
    EXPECT_TRUE(platform.screenMaySleep);

    restart();
    EXPECT_EQ(toJson(configuration()), toJson(expected));
}

TEST_F(Settings, KeyboardOptionsOpenAPreviewAndQwertyFixesTheRows) {
    const AlphaController& keyboard = *AlphaController::Build();
    choose("SelectNumberAlphaRow", "2");
    EXPECT_TRUE(keyboard.isOpen());
    EXPECT_EQ(keyboard.counletters.y, 2);
    // Tapping a key of the preview closes it.
    tap("Q");
    EXPECT_FALSE(keyboard.isOpen());

    choose("SelectKeyboardlayout", "QWERTY");
    // QWERTY has three rows, so it overrides the two rows chosen above.
    EXPECT_EQ(keyboard.counletters.y, 3);
    wait(1);
    const Screen shown = screen();
    // In a rect, index 1 is the top and index 3 the height, with y growing downwards. An option is
    // in sight when top plus height stays above the first row of keys.
    const int keysTop = shown.find("Q")->rect[1];
    for (const char* option : {"SelectKeyboardlayout", "SelectNumberAlphaRow", "ToggleMarkVowel"})
        EXPECT_LT(shown.find(option)->rect[1] + shown.find(option)->rect[3], keysTop) << option << " is in sight";
    // The first step back closes just the keyboard and leaves the settings open.
    back();
    EXPECT_FALSE(keyboard.isOpen());
    EXPECT_TRUE(sees("Settings"));
    // With QWERTY the number of rows is no longer a choice, so its control cannot be tapped.
    EXPECT_THROW(tap("SelectNumberAlphaRow"), std::runtime_error);
}

TEST_F(Settings, ALanguageChangeTranslatesTheOpenScreenAndSwapsTheDictionary) {
    CoreConfigController::CoreBuild().ChooseName(2, "Ann");
    // Begins like a name given by the game, but the letter after the number makes it the player's
    // own, so it must not be translated.
    CoreConfigController::CoreBuild().ChooseName(3, "Player12x");
    choose("Button_changelang", "РУС");
    // A reference into the live configuration, so it shows the names as they are after the change.
    const std::vector<std::string>& names = configuration().playersname;
    EXPECT_TRUE(sees("Настройки"));
    EXPECT_EQ(names[0], "Игрок1") << "a name that the game gave takes the new language";
    EXPECT_EQ(names[9], "Игрок10");
    EXPECT_EQ(names[2], "Ann");
    EXPECT_EQ(names[3], "Player12x");
    EXPECT_TRUE(core().wordController.CheckWordInMain("слово"));
    EXPECT_FALSE(core().wordController.CheckWordInMain("word"));
    restart();
    EXPECT_TRUE(sees("С роботом"));
}

TEST_F(Settings, ANameThatTheGameGaveTakesItsStatisticsIntoTheOtherLanguage) {
    // Builds one line of a statistics table. The best word is the same throughout, and the names
    // and experience are what the test compares.
    const auto line = [](const std::string& name, int experience, int wins) {
        return Player{.pname = name, .playerStatistics = {.exp = experience, .win = wins, .bestword = "WORD"}};
    };
    const std::string table = CoreScoreController::SetLocalScoreName(GameType::friends, {5, 5}, 1, false);
    choose("Button_changelang", "РУС");
    // Typed while the game is in Russian. It equals the English name for this seat, yet it counts
    // as typed and must survive both language changes below.
    CoreConfigController::CoreBuild().ChooseName(6, "Player7");
    // A line that an earlier version split off under the translated name is counted in too.
    storeRecord(table, BestScore{{line("Игрок1", 12, 1), line("Player1", 5, 1), line("Игрок2", 3, 0)}});

    choose("Button_changelang", "ENG");
    const std::vector<std::string>& names = configuration().playersname;
    EXPECT_EQ(names[0], "Player1");
    EXPECT_EQ(names[6], "Player7") << "typed, and so kept as typed";
    // Loads the table afresh at each call, so it shows what was stored and not what the game holds
    // in memory.
    const auto lines = [&] {
        std::vector<std::pair<std::string, int>> found;
        for (const Player& player : CoreScoreController::LoadLocalStatistics(table).players)
            found.emplace_back(player.pname, player.playerStatistics.exp);
        return found;
    };
    // Both lines of the first player are joined under the English name: 12 + 5 = 17. The second is
    // just renamed and keeps its 3.
    EXPECT_THAT(lines(), ElementsAre(std::pair{"Player1", 17}, std::pair{"Player2", 3}));

    choose("Button_changelang", "РУС");
    EXPECT_EQ(names[0], "Игрок1");
    EXPECT_EQ(names[6], "Player7");
    // Changing back renames the lines again without adding anything twice, so the sum stays 17.
    EXPECT_THAT(lines(), ElementsAre(std::pair{"Игрок1", 17}, std::pair{"Игрок2", 3}));
    restart();
    EXPECT_EQ(configuration().playersname[6], "Player7") << "which names were typed outlives a restart";
}

TEST_F(Settings, TheUserDictionaryCanBeSwitchedOffAndReset) {
    WordController& words = core().wordController;
    words.AddWord("QQQ", "my own word");
    // Switching the user dictionary off hides the added word but does not delete it: the word is
    // back after the second tap.
    tap("ToggleAddWord");
    EXPECT_FALSE(words.CheckWordInMain("QQQ"));
    tap("ToggleAddWord");
    // Cancelling the question must leave the user dictionary as it was.
    choose("Button_dropdict", "Cancel");
    EXPECT_TRUE(words.CheckWordInMain("QQQ"));
    choose("Button_dropdict", "Yes");
    EXPECT_FALSE(words.CheckWordInMain("QQQ"));
    EXPECT_TRUE(sees("Dictionary reset to default"));
}

TEST_F(Settings, NamesAreTrimmedLimitedAndNeverEmptyOrEqual) {
    tap("Button_changename");
    wait(0.1);
    const Screen unfolded = screen();
    // Points into the snapshot above, which therefore has to stay alive while the item is used.
    const ScreenItem* third = unfolded.find("playerName2");
    ASSERT_TRUE(third);
    EXPECT_LE(third->rect[1] + third->rect[3], unfolded.find("Button_back")->rect[1]) << "the list scrolls to them";
    // The cases build on one another, as a refused name leaves the one before it. Blanks keep
    // "Ann", 18 letters are cut to 15, and "Player5" is refused because another seat has it.
    const std::pair<const char*, const char*> edits[]{{"  Ann ", "Ann"},
                                                      {"   ", "Ann"},
                                                      {"Абвгдежзиклмнопрст", "Абвгдежзиклмноп"},
                                                      {"<b>Bo", "<b>Bo"},
                                                      {"Player5", "<b>Bo"}};
    for (const auto& [typed, kept] : edits) {
        enter("playerName1", typed);
        EXPECT_EQ(storedConfig().playersname[1], kept);
        EXPECT_EQ(textOf("playerName1"), kept);
    }
    EXPECT_TRUE(sees("There is already such a name"));
}

TEST_F(Settings, TheCopiesInTheGameMenuFollowAndLead) {
    // Turns the music on here, so that the same switch in the game menu can turn it off later.
    tap("togglemusic");
    choose("SelectLevelRobot", "Hard");
    back();
    startGame("Button_single");
    tap("button_menu");
    EXPECT_EQ(textOf("SelectLevelRobot"), "Hard");
    EXPECT_TRUE(musicPlays());

    tap("togglemusic");
    choose("SelectLevelRobot", "Easy");
    choose("SelectThemeColor", "Without edges");
    EXPECT_FALSE(musicPlays());
    const MenuConfigSystem& settings = *hub().menuConfigSystem;
    // The level has several dropdowns, one in the settings and one in the game menu. A choice made
    // in one must show in all of them, and "Easy" is entry 1.
    for (const auto& copy : settings.SelectLevelRobot)
        EXPECT_EQ(copy->tMP_Dropdown->value(), 1);
    EXPECT_FALSE(Themes::GetCurretTheme().isEdge);
    for (const auto& copy : settings.SelectThemeColor)
        EXPECT_EQ(copy->tMP_Dropdown->value(), storedConfig().themesselector);
}

TEST_F(Settings, TheRobotLevelIsStillThereAfterSettingUpAFriendsGame) {
    back();
    choose("Button_friend", "slot0");
    // The friends' screen hides the robot level. The control must be back when the settings are
    // opened again, or the choice below could not be made.
    EXPECT_FALSE(sees("Robot level"));
    back();
    back();
    tap("Button_config");
    choose("SelectLevelRobot", "Normal");
    EXPECT_EQ(storedConfig().levelrobot, 2);
}

TEST_F(Settings, QuietModeMutesAtOnceDuringQuietHoursAndEachAnswerHolds) {
    struct Case {
        const char* answer;
        bool music;
        bool quietmode;
    };
    // Sets the clock to a time within the quiet hours, so that switching quiet mode on mutes at
    // once.
    setNow("2026/03/14 23:00:00");
    tap("togglemusic");
    // "Yes" keeps both music and quiet mode, "Don't show" keeps the music and ends quiet mode,
    // "No" gives up the music. "No" has to come last, because each round expects the music setting
    // to be on before the answer.
    for (const Case& expected : {Case{"Yes", true, true}, {"Don't show", true, false}, {"No", false, true}}) {
        SCOPED_TRACE(expected.answer);
        // An earlier answer may have left quiet mode on. It is switched off first, so that the
        // next tap switches it on and asks again.
        if (configuration().quietmode)
            tap("ToggleQuietmode");
        tap("ToggleQuietmode");
        EXPECT_FALSE(musicPlays());
        // Until the question is answered the sound is merely muted, and the player's stored choice
        // is untouched.
        EXPECT_TRUE(storedConfig().setSoundsUser.music);
        tap(expected.answer);
        EXPECT_EQ(musicPlays(), expected.music);
        EXPECT_EQ(storedConfig().setSoundsUser.music, expected.music);
        EXPECT_EQ(storedConfig().quietmode, expected.quietmode);
    }
}

/// A file that another program holds stands for a full disk: the store cannot write either way.
TEST_F(Settings, SavesThatFailAreToldOnceAndSoIsTheirReturnInEitherLanguage) {
    SQLite::Database rival((dataFolder() / "preferences.db").string(), SQLite::OPEN_READWRITE);
    for (const auto& [failing, working] :
         {std::pair("The game cannot save", "The game saves again"), {"Игра не может сохраниться", "Игра снова"}}) {
        // An exclusive transaction on a second connection keeps the game from writing until the
        // rollback.
        rival.exec("BEGIN EXCLUSIVE");
        tap("ToggleSaveBattery");
        EXPECT_TRUE(sees(failing));
        // Lets the first message disappear. Otherwise the next check could not tell an old message
        // from a repeated one.
        wait(3);
        tap("ToggleSaveBattery");
        EXPECT_FALSE(sees(failing)) << "told once";
        rival.exec("ROLLBACK");
        // The file is free again, and the next save that succeeds brings the second message.
        tap("ToggleSaveBattery");
        EXPECT_TRUE(sees(working));
        EXPECT_FALSE(sees(failing));
        wait(3);
        // Puts the second round into Russian, where the other pair of messages is expected.
        choose("Button_changelang", "РУС");
    }
}

TEST_F(Settings, RatingAndOtherGamesOpenTheirPages) {
    settings.home_page = "https://home.example";
    settings.store_page = "https://store.example";
    choose("Button_rateapp", "Rate later");
    // Putting the rating off leaves no mark in the store, while going to the rating page does.
    EXPECT_FALSE(preferences().has("questionrate"));
    choose("Button_rateapp", "Go to rating");
    EXPECT_TRUE(preferences().has("questionrate"));
    tap("Button_othergames");
    // The pages in the order they were opened: rating leads to the store page, other games to the
    // home page.
    EXPECT_THAT(platform.openedUrls, ElementsAre("https://store.example", "https://home.example"));
}

} // namespace
} // namespace lt
