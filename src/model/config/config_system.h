#pragma once

#include <string>
#include <vector>

namespace lt {

/// The user's configuration, as it is stored. A few keys are only carried along.
struct ConfigSystem {
    struct SetSounds {
        bool sfx = false;
        bool music = false;
        bool vibro = false;

        bool operator==(const SetSounds&) const = default;
        void fields(auto& field) {
            field("sfx", sfx);
            field("music", music);
            field("vibro", vibro);
        }
    };

    struct Offset {
        float x = 0;
        float y = 0;
        float z = 0;

        bool operator==(const Offset&) const = default;
        void fields(auto& field) {
            field("x", x);
            field("y", y);
            field("z", z);
        }
    };

    bool tutorialpassed = false;
    bool startselectlang = true; ///< until the first start has taken the device's language
    bool startselecttheme = true;
    SetSounds setSoundsSystems;           ///< in effect; quiet hours may turn them off
    SetSounds setSoundsUser;              ///< as the user chose them
    bool quietmode = true;                ///< start muted during quiet hours
    bool savebattery = false;             ///< 60 frames a second instead of 120
    bool sleepmode = false;               ///< the screen may sleep
    int levelrobot = 0;                   ///< 0 Auto, 1 Easy, 2 Normal, 3 Hard
    std::vector<std::string> playersname; ///< for new games, in seat order
    int systemlanguage = 0;               ///< of the interface and the dictionary: 0 Russian, 1 English
    int indexfieldselectonline = 0;
    bool motivationmessage = true; ///< the robot praises and boasts
    int selectWordsList = 0;       ///< the view of the played words, 0 to 3
    int themesselector = 1;
    std::string login;    ///< of earlier versions; the online client moves it out
    std::string password; ///< likewise
    bool markvowels = true;
    int keyboardlayout = 0;            ///< 0 alphabetical, 1 keyboard order
    int indexSelectNumberAlphaRow = 2; ///< into NumberAlphaRowList
    bool markinsertletter = true;      ///< in the list of played words
    bool showlenghtwords = true;
    bool typedwordlikemarker = true; ///< the word label takes the path marker's colour
    bool wavefield = true;           ///< a wave runs over the background from a played cell
    bool userdict = true;
    bool longname = false; ///< long names shrink to fit their badge
    bool flylettereffect = true;
    int selectmarkernodiagonal = 0; ///< the path marker's style on boards without diagonal moves
    int selectmarkerdiagonal = 0;   ///< and on boards with them
    bool typeinsertcell = true;     ///< cells where a letter may go are marked
    bool drawline = true;           ///< the board's grid
    bool bgfield = true;            ///< the board has its own background
    bool smoothturncell = true;     ///< markers, arrows and cells animate
    bool robotintopscore = true;
    Offset offsetfinger;
    /// By seat, 1 where the name is the one that the game gave, which follows the language, and 0 where the player
    /// chose it.
    std::vector<int> givennames;

    bool operator==(const ConfigSystem&) const = default;
    void fields(auto& field) {
        field("tutorialpassed", tutorialpassed);
        field("startselectlang", startselectlang);
        field("startselecttheme", startselecttheme);
        field("setSoundsSystems", setSoundsSystems);
        field("setSoundsUser", setSoundsUser);
        field("quietmode", quietmode);
        field("savebattery", savebattery);
        field("sleepmode", sleepmode);
        field("levelrobot", levelrobot);
        field("playersname", playersname);
        field("systemlanguage", systemlanguage);
        field("indexfieldselectonline", indexfieldselectonline);
        field("motivationmessage", motivationmessage);
        field("selectWordsList", selectWordsList);
        field("themesselector", themesselector);
        field("login", login);
        field("password", password);
        field("markvowels", markvowels);
        field("keyboardlayout", keyboardlayout);
        field("indexSelectNumberAlphaRow", indexSelectNumberAlphaRow);
        field("markinsertletter", markinsertletter);
        field("showlenghtwords", showlenghtwords);
        field("typedwordlikemarker", typedwordlikemarker);
        field("wavefield", wavefield);
        field("userdict", userdict);
        field("longname", longname);
        field("flylettereffect", flylettereffect);
        field("selectmarkernodiagonal", selectmarkernodiagonal);
        field("selectmarkerdiagonal", selectmarkerdiagonal);
        field("typeinsertcell", typeinsertcell);
        field("drawline", drawline);
        field("bgfield", bgfield);
        field("smoothturncell", smoothturncell);
        field("robotintopscore", robotintopscore);
        field("offsetfinger", offsetfinger);
        field("givennames", givennames);
    }
};

} // namespace lt
