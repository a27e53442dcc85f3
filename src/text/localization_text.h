#pragma once

#include "base/local_server_trouble.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lt {

struct SettingsProblem;

/// Every text that code builds, in the language of the moment. The first number of a name gathers a topic, and
/// text/topics holds one file for each. Arguments are rich text: escape what comes from outside.
struct LocalizationText {
    /// Two hexadecimal digits for each of three dots: "FF" shows it, "00" hides it.
    using DotAlphas = std::array<std::string, 3>;

    // Answers and common buttons
    static std::string index1();                      ///< Cancel
    static std::string index1_0_1();                  ///< Back
    static std::string index1_0();                    ///< No
    static std::string index1_0_2();                  ///< Off
    static std::string index1_0_3();                  ///< On
    static std::string index2();                      ///< Yes
    static std::string index2_0_0();                  ///< Yes. Don't show this again.
    static std::string index2_5();                    ///< OK
    static std::string index2_7();                    ///< Turn on
    static std::string index2_8();                    ///< Return
    static std::string index2_9();                    ///< Next
    static std::string index2_10();                   ///< Finish
    static std::string index2_11(int part, int full); ///< {0} of {1}
    static std::string index2_0();                    ///< Use
    static std::string index2_1();                    ///< Continue
    static std::string index2_3();                    ///< Repeat
    static std::string index2_4();                    ///< New game
    static std::string index2_6();                    ///< Waiting for other players...

    // Game questions, turn labels and word checks
    static std::string index3();                           ///< Want to use a coin to show a hint?
    static std::string index3_0();                         ///< Want to use a free coin to show a hint?
    static std::string index3_1();                         ///< Not enough coins
    static std::string index3_1_1();                       ///< Top up
    static std::string index3_1_2();                       ///< Number of coins
    static std::string index3_1_3();                       ///< Coins
    static std::string index3_2();                         ///< Do you want to continue?
    static std::string index3_3();                         ///< Begin
    static std::string index3_3_2();                       ///< Slots of save games
    static std::string index3_3_4();                       ///< Select this slot  (will be freed after the end of…
    static std::string index3_4();                         ///< Want to skip a turn?
    static std::string index3_5();                         ///< If you skip your turn now, you will leave the…
    static std::string index3_6();                         ///< Skip a turn
    static std::string index3_6_0();                       ///< Skipping a turn
    static std::string index3_7();                         ///< Time is up
    static std::string index3_9();                         ///< Do you want to remove this word from your…
    static std::string index3_10();                        ///< This word was
    static std::string index3_11();                        ///< This is the initial word
    static std::string index3_12();                        ///< There is no such word in the dictionary
    static std::string index3_8();                         ///< Player turn
    static std::string index3_8_0();                       ///< Your turn
    static std::string index3_8_1(const DotAlphas& alpha); ///< Thinks...
    static std::string index3_8_2(const DotAlphas& alpha); ///< Waiting...
    static std::string index8_1();                         ///< Do you want to exit to the menu?
    static std::string index75_0();                        ///< Game is complete
    static std::string index76();                          ///< Exit to main menu?
    static std::string index77();                          ///< Change the difficulty level of the robot

    // Advertisements and the wheel of fortune
    static std::string index4();      ///< To get a coin you need to watch the AD
    static std::string index4_1();    ///< To spin the wheel and increase the number of…
    static std::string index4_1_1();  ///< Waiting for advertising to be prepared...
    static std::string index23();     ///< View
    static std::string index23_0();   ///< You may be taken out of the online game by…
    static std::string index50_6_2(); ///< After viewing the ad, spin the coin roulette
    static std::string index61();     ///< The Wheel of Fortune is active

    // What start-up could not use
    static std::string settingsProblem(const SettingsProblem& problem); ///< The settings file … cannot be read…
    static std::string savesDamaged(std::string_view copy);             ///< The saved games and settings were…
    static std::string savesFailing();                                  ///< The game cannot save: the disk is full…
    static std::string savesWorkAgain();                                ///< The game saves again…

    // Sound, theme and first-run questions
    static std::string index14();     ///< Мusic
    static std::string index15();     ///< There are sounds
    static std::string index16();     ///< Vibrate (from device settings)
    static std::string index16_1();   ///< Themes
    static std::string index14_1();   ///< Want to turn on music, sounds, vibration now? You…
    static std::string index14_1_1(); ///< Do you want to use the simple theme?…
    static std::string index14_1_2(); ///< Without edges
    static std::string index14_2(std::string_view music, std::string_view sfx, std::string_view vibro);
    static std::string index200_1(); ///< Want to learn "How to play"? You can do it later…

    // Game types and table headings
    static std::string index17();   ///< with robot
    static std::string index17_1(); ///< with friends
    static std::string index17_2(); ///< online
    static std::string index17_3(); ///< Best results
    static std::string index17_4(); ///< Game score

    // Option lists
    static std::vector<std::string> index31_1(); ///< robot levels
    static std::string index32_1();              ///< ABCDE
    static std::string index32_2();              ///< QWERTY
    static std::vector<std::string> index301();  ///< levels from Very Low to Ultra
    static std::vector<std::string> index302();  ///< views of the word list

    /// "2 players", in the form that the number takes
    static std::string playersCount(int count);

    // New-game settings and save slots
    static std::string index35();       ///< A word or size from 2 to 9 letters
    static std::string index35_0();     ///< Word
    static std::string index35_1();     ///< Number of players
    static std::string index35_1_0();   ///< Players
    static std::string index35_2();     ///< Time per move
    static std::string index35_2_1_0(); ///< min : sec
    static std::string index35_2_0();   ///< Timer
    static std::string index35_2_1();   ///< Time per move is disabled
    static std::string index35_3();     ///< Field size
    static std::string index35_3_1();   ///< w : h
    static std::string index35_3_0();   ///< Field
    static std::string index35_4();     ///< Robot level
    static std::string index35_5();     ///< Robot
    static std::string index35_5_1();   ///< Student
    static std::string index35_5_2();   ///< Shifu
    static std::string index35_6();     ///< Basic dictionary
    static std::string index35_6_1();   ///< My dictionary
    static std::string index35_7();     ///< Last turn
    static std::string index35_7_0();   ///< Started
    static std::string index35_8();     ///< Completed
    static std::string index35_9();     ///< Diagonal
    static std::string index35_10();    ///< Direction of movement

    // Dictionary
    static std::string index36();                         ///< This word is not in the dictionary
    static std::string index36_1();                       ///< Add
    static std::string index36_2();                       ///< If you want to add this word, enter a description…
    static std::string index36_2_1();                     ///< The word has been sent for verification
    static std::string index36_2_2();                     ///< The word was added to the dictionary
    static std::string timeLeft(const std::string& time); ///< Time left: 00:12
    static std::string index36_3();                       ///< I can't find the word
    static std::string index37();                         ///< Reset dictionary to basic? All words in Your…
    static std::string index37_1();                       ///< Dictionary reset to default
    static std::string index37_2();                       ///< The word was removed from the dictionary

    // Statistics, results, score tables and names
    static std::string index40();     ///< Name
    static std::string index40_0();   ///< Exp
    static std::string index40_1();   ///< Win
    static std::string index40_2();   ///< Lose
    static std::string index40_3();   ///< Draw
    static std::string index40_4();   ///< Elo
    static std::string index40_5();   ///< Rating
    static std::string index40_6();   ///< Best word
    static std::string index40_7();   ///< Score
    static std::string index40_8();   ///< Game score
    static std::string index40_9();   ///< Statistics
    static std::string index40_9_0(); ///< Statistics not available...
    static std::string index40_9_1(); ///< Player's words
    static std::string index40_10();  ///< Skip
    static std::string index40_11();  ///< There are no free games, but you can create your…
    /// The first sentence of index40_11 alone, for a guest, who has no friends button to tap.
    static std::string noFreeGames();
    static std::string index40_11_1(std::string_view ver); ///< This {} version is not supported! Please update…
    static std::string index40_12();                       ///< Start playing and the best results will appear here
    static std::string index40_12_1();                     ///< No connection to the game server…
    static std::string index40_13();                       ///< It's me
    static std::string index40_13_1();                     ///< I
    static std::string index40_14();                       ///< Player name
    static std::string index40_15();                       ///< There is already such a name
    static std::string index40_16();                       ///< Player
    static std::vector<std::string> index40_16_forms();    ///< Игрок, Player
    static std::string index40_17();                       ///< Statistics on the selected field
    static std::string index40_17_1();                     ///< There is no result for your selected field

    // Accounts, online errors and help pages
    static std::string index50();       ///< Mail...
    static std::string index50_1();     ///< Password...
    static std::string index50_2();     ///< Login
    static std::string index50_3();     ///< Register
    static std::string index50_4();     ///< Drop password
    static std::string index50_9();     ///< Help
    static std::string index50_5();     ///< Go to the site to get acquainted?
    static std::string index50_6();     ///< Review the personal account management agreement.…
    static std::string index50_7();     ///< Login to your account Enter your email and password
    static std::string index50_7_1_1(); ///< Registration
    static std::string index50_7_1();   ///< Personal account
    static std::string index50_7_1_0(); ///< Log out
    static std::string index50_6_1();   ///< To continue, you must accept the agreement.
    static std::string index47();       ///< Enter mail and password
    static std::string index45();       ///< Check your mail or password.
    static std::string index46();       ///< Confirm by email
    static std::string index46_0();     ///< A confirmation email has been sent to the email…
    /// In place of index46_0, when the server kept the mail in its outbox folder.
    static std::string mailInOutbox(std::string_view folder);
    static std::string index46_2();         ///< This player is already in the game, if it's not…
    static std::string index46_2_2();       ///< This email address has already been registered,…
    static std::string index46_3();         ///< Your email address is not registered. Please…
    static std::string index46_1();         ///< Something went wrong. Please try again.
    static std::string index46_1_1();       ///< If you are using mobile internet, try connecting…
    static std::string index50_8();         ///< Resend via
    static std::string index50_10(int day); ///< {0} days left until your account is deleted.
    static std::string index50_10_1();      ///< To cancel the deletion, go to your account.
    static std::string index205_0();        ///< How to register. - Enter your email (login) -…
    static std::string index205_0_1();      ///< How to register
    static std::string index205_1();        ///< How to reset your password. - Enter your…
    static std::string index205_1_1();      ///< How to reset your password
    static std::string index206_0();        ///< Licence agreement
    static std::string index206_1();        ///< Privacy policy

    // Rating request
    static std::string index50_5_1();              ///< Go to rating
    static std::string index50_5_2();              ///< Rate later
    static std::vector<std::string> index50_5_3(); ///< requests to rate

    // Leaving and abandoned games
    static std::string index43_0();                     ///< Online abandoned
    static std::string index43();                       ///< Game abandoned
    static std::string index43_1();                     ///< Out of the running
    static std::string index44(std::string_view pname); ///< {} game abandoned
    static std::string index86();                       ///< The game is busy

    // A connection in trouble
    static std::string noConnection(const DotAlphas& alpha);          ///< No connection...
    static std::string playerOffline(const DotAlphas& alpha);         ///< Player offline...
    static std::string connectionInterrupted(std::string_view pname); ///< {}: connection interrupted
    static std::string connectionRestored(std::string_view pname);    ///< {}: connection restored
    static std::string connectionLostBy(std::string_view pname);      ///< {}: connection lost
    static std::string connectionLost();                              ///< The connection to the game server was…
    static std::string gameIsOver();                                  ///< The game is over.
    /// Why the game server that the game starts beside it does not answer.
    static std::string localServerTrouble(LocalServerTrouble trouble);
    static std::string answeredByNetwork();                  ///< The network answered in place of the…
    static std::string moveOnItsWay(const DotAlphas& alpha); ///< Sending your word...
    static std::string moveRefused();                        ///< The game server did not take your word…
    static std::string moveWithoutSession();                 ///< The game server did not take your word…
    static std::string moveUnlawful();                       ///< The game server did not take your word…
    static std::string moveUndelivered();                    ///< Your word did not reach the game server.
    static std::string chatUndelivered();                    ///< not delivered

    // Web pages that no browser opened
    static std::string noBrowser();     ///< No browser could open this page. Copy its…
    static std::string copyAddress();   ///< Copy
    static std::string addressCopied(); ///< The address is copied

    // Player dialog and chat
    static std::string index60();                           ///< empty
    static std::string index60_0();                         ///< Score
    static std::string index60_1();                         ///< Chat
    static std::string index60_2();                         ///< Add to friends
    static std::string index60_3();                         ///< Like
    static std::string index60_4();                         ///< Complaint
    static std::string index60_4_1(std::string_view pname); ///< Do you want to file a complaint against: {}?
    static std::string index60_3_1(std::string_view pname); ///< Would you like to add as a friend: {}?
    static std::string index60_5();                         ///< Sent
    static std::vector<std::string> index100();             ///< chat phrases

    // Tutorial and praise
    static std::string index81(std::string_view str, std::string_view l);
    static std::string index81_0(std::string_view str, std::string_view l);
    static std::string index200_0(std::string_view str, std::string_view l);
    static std::vector<std::string> index101();   ///< praise
    static std::vector<std::string> index101_1(); ///< the robot's boasts
};

} // namespace lt
