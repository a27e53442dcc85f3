/*
 * Plays the game through its screen, with taps, traces and keys sent to a DriverProcess. A game
 * starts from the main menu and is then carried on by awaitTurn and playTurn in alternation, until
 * awaitTurn reports the end. Moves come from the game's own word search over the state the driver
 * returns, and the same state confirms them afterwards. Each step expects its screen to be open
 * already.
 */
#include "scenarios/steps.h"

#include "base/environment.h"
#include "base/files.h"
#include "model/dictionary/dict.h"
#include "model/robot/word_search.h"

#include <fmt/core.h>
#include <map>

namespace lt::steps {
namespace {

// Each language is parsed once per process. References into a std::map stay valid as others are
// added, so callers may keep the result. A file that cannot be read or parsed throws before
// anything is cached.
const WordList& builtInWords(int language) {
    static std::map<int, WordList> lists;
    if (!lists.contains(language)) {
        const auto file = defaultAssetFolder() / fmt::format("Dictionary/words{}.xml", language);
        lists.emplace(language, parseDict(readFile(file).value()).value().FullDict);
    }
    return lists.at(language);
}

void tapEither(DriverProcess& driver, const std::string& english, const std::string& russian) {
    driver.tap(driver.screen().find(russian) ? russian : english);
}

void replaceText(DriverProcess& driver, const std::string& input, const std::string& text) {
    // Text longer than nine characters would not be fully erased.
    constexpr int longestWord = 9;
    driver.tap(input);
    for (int i = 0; i < longestWord; ++i)
        driver.key("backspace");
    driver.type(text);
    driver.key("enter");
}

} // namespace

void passFirstRun(DriverProcess& driver) {
    driver.wait(1);
    for (int question = 0; question < 3; ++question)
        tapEither(driver, "No", "Нет");
}

void choose(DriverProcess& driver, const std::string& list, const std::string& option) {
    driver.tap(list);
    driver.tap(option);
}

void fillNewGame(DriverProcess& driver, const GameChoice& choice) {
    // One field takes either a size or a word: side 5 alone types "5", while "OX" is typed as it
    // is and side is not sent.
    replaceText(driver, "InputFieldFirstWord",
                choice.firstword.empty() ? std::to_string(choice.side) : choice.firstword);
    choose(driver, "SelectCounPlayers", std::to_string(choice.players));
    if (!choice.timer.empty())
        choose(driver, "SelectTimer", choice.timer);
    if (choice.diagonal)
        driver.tap("ToggleDiagonal");
    driver.tap("ButtonStartGame");
}

void startGame(DriverProcess& driver, const GameChoice& choice) {
    driver.tap(choice.type == GameType::friends ? "Button_friend" : "Button_single");
    driver.tap(fmt::format("slot{}", choice.slot));
    fillNewGame(driver, choice);
}

std::optional<ComposedWord> findMove(const Game& game, int maxLength) {
    const Position position = Position::of(game, boardLetters(game), game.gameSettings.fieldsize);
    return WordSearch(position).RunFindWords(builtInWords(game.gameSettings.lang), maxLength);
}

void playWord(DriverProcess& driver, const ComposedWord& word) {
    driver.trace(word.composed);
    driver.tap(word.insertLetter.letter);
}

bool isOver(DriverProcess& driver) {
    // Both lookups use one snapshot, so a screen changing in between cannot mix two states.
    const Screen screen = driver.screen();
    return screen.find("button_result") && !screen.find("button_tips");
}

bool awaitTurn(DriverProcess& driver) {
    constexpr double step = 0.5;
    constexpr double patience = 60;
    // Each pass counts as half a second, even one that taps the cover away, so the loop gives up
    // after 60 / 0.5 = 120 passes.
    for (double waited = 0; waited < patience; waited += step) {
        const Screen screen = driver.screen();
        if (screen.shows("Your turn") || screen.shows("Ваш ход"))
            return true;
        if (screen.find("Button_ready"))
            driver.tap("Button_ready");
        else if (isOver(driver))
            return false;
        else
            driver.wait(step);
    }
    throw std::runtime_error("the turn never came; the screen shows\n" + driver.screen().describe());
}

void playTurn(DriverProcess& driver) {
    const Game before = driver.game();
    const std::optional<ComposedWord> move = findMove(before);
    if (move)
        playWord(driver, *move);
    else
        skipTurn(driver);

    const std::string word = move ? move->word : "";
    const auto played = driver.game().composedWordlist;
    // With 3 words before the move, it must be at index 3. The list may already be longer if an
    // opponent has replied, so the last entry would be the wrong one to check. A skipped turn is
    // expected as an entry with an empty word.
    const size_t index = before.composedWordlist.size();
    if (played.size() <= index || played[index].word != word)
        throw std::runtime_error(
            fmt::format("the move \"{}\" was not recorded; the screen shows\n{}", word, driver.screen().describe()));
}

void skipTurn(DriverProcess& driver) {
    driver.tap("button_menu");
    driver.tap("Button_skipturn");
    tapEither(driver, "Skip a turn", "Пропустить ход");
}

void leaveGame(DriverProcess& driver) {
    driver.tap("button_menu");
    driver.tap("Button_exittomainmenu");
    tapEither(driver, "Yes", "Да");
}

void playToTheEnd(DriverProcess& driver) {
    while (awaitTurn(driver))
        playTurn(driver);
}

} // namespace lt::steps
