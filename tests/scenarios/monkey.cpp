/*
 * Feeds a running game one random action per call to act(), through the driver, with the choices
 * drawn from the shared Chance. The actions are linked by _size: resize() changes it, and the
 * blind taps and drags pick their starting points inside it. Afterwards findsTheMainMenu() lets go
 * of the pointer and repeats stepBack() until the main menu can be used.
 */
#include "scenarios/monkey.h"

#include "scenarios/steps.h"

#include <array>
#include <fmt/format.h>

namespace lt {
namespace {

bool isEnabled(const Screen& screen, std::string_view what) {
    const ScreenItem* item = screen.find(what);
    return item && item->enabled;
}

} // namespace

void Monkey::act() {
    // The limits are cumulative out of 200, so an action's share is the gap to the limit before
    // it: 110 gives a tap on an item 55%, 168 - 144 = 24 gives a move 12%, and 199 alone takes a
    // picture.
    const int dice = _chance.below(200);
    if (dice < 110)
        tapAnItem();
    else if (dice < 124)
        tapAt(_chance.below(_size.x), _chance.below(_size.y));
    else if (dice < 144)
        drag();
    else if (dice < 168)
        playAMove();
    else if (dice < 180)
        typeSomething();
    else if (dice < 188)
        _driver.key(_chance.oneOf(std::array{"back", "back", "enter", "backspace"}));
    else if (dice < 192)
        _driver.command(_chance.oneOf(std::array{"pause", "resume"}));
    else if (dice < 195)
        resize();
    else if (dice < 199)
        _driver.wait(_chance.below(8));
    else
        _driver.shot(TempFolder().path() / "drawn.png");
}

void Monkey::tapAnItem() {
    std::vector<ScreenItem> items = _driver.screen().items;
    std::erase_if(items, [](const ScreenItem& item) { return !item.enabled; });
    if (items.empty())
        return _driver.wait(0.2);
    // A rectangle is left, top, width, height: {100, 200, 60, 40} is tapped at its centre, 130
    // 220.
    const std::vector<int> rect = _chance.oneOf(items).rect;
    tapAt(rect[0] + rect[2] / 2, rect[1] + rect[3] / 2);
}

void Monkey::tapAt(int x, int y) {
    _driver.command(fmt::format("press {} {}", x, y));
    _driver.command("release");
    // Often too short for the panels to come to rest.
    _driver.wait(_chance.oneOf(std::array{0.0, 0.1, 0.4, 0.4}));
}

void Monkey::drag() {
    Vec2i at{_chance.below(_size.x), _chance.below(_size.y)};
    _driver.command(fmt::format("press {} {}", at.x, at.y));
    for (int moves = _chance.below(8); moves > 0; --moves) {
        at = {at.x + _chance.below(241) - 120, at.y + _chance.below(401) - 200};
        _driver.command(fmt::format("move {} {}", at.x, at.y));
    }
    // One drag in five stays pressed, so the next action begins with the pointer down.
    if (_chance.below(5) > 0)
        _driver.command("release");
}

void Monkey::playAMove() {
    const Game game = _driver.game();
    const auto move = game.composedWordlist.empty() ? std::nullopt : steps::findMove(game, 4);
    if (!move)
        return tapAnItem();
    // Both fail when the board is covered. Now and then the letter is wrong, and the word is refused.
    _driver.attempt(fmt::format("trace {}", fmt::join(move->composed, " ")));
    _driver.attempt("tap " + (_chance.below(5) > 0          ? move->insertLetter.letter
                              : game.gameSettings.lang == 0 ? "Ъ"
                                                            : "Q"));
}

void Monkey::typeSomething() {
    static constexpr std::array texts{
        "2", "3", "9", "-7", "слово", "taper", "<b>x</b>", "ann@example.org", "😀 ё", "WWWWWWWWWWWWWWWWWWWW"};
    // An empty answer from attempt() means success, so the tap follows only when the typing
    // failed.
    if (!_driver.attempt(fmt::format("type {}", _chance.oneOf(texts))).empty())
        tapAnItem();
}

void Monkey::resize() {
    _size = _chance.oneOf(
        std::array<Vec2i, 6>{{{720, 1280}, {480, 800}, {720, 1600}, {1280, 800}, {360, 640}, {333, 777}}});
    _driver.command(fmt::format("resize {} {}", _size.x, _size.y));
}

bool Monkey::findsTheMainMenu() {
    constexpr int patience = 30;
    // A drag may have left the pointer pressed.
    _driver.command("release");
    // Thirty rounds of 0.6 s: it gives up after 18 s of waiting.
    for (int step = 0; step < patience; ++step) {
        _driver.wait(0.6);
        const Screen screen = _driver.screen();
        if (isEnabled(screen, "Button_single"))
            return true;
        stepBack(screen);
    }
    return false;
}

void Monkey::stepBack(const Screen& screen) {
    // On a board the exit button goes before the other answers. The game may be in either
    // language, so "Да" is tried when "Yes" fails.
    if (isEnabled(screen, "Button_exittomainmenu")) {
        _driver.attempt("tap Button_exittomainmenu");
        if (!_driver.attempt("tap Yes").empty())
            _driver.attempt("tap Да");
        return;
    }
    // Some questions insist on an answer.
    for (const std::string answer :
         {"Cancel", "Отмена", "No", "Нет", "Finish", "Завершить", "Rate later", "Оценить позже"})
        if (isEnabled(screen, answer) && _driver.attempt("tap " + answer).empty())
            return;
    _driver.key("back");
}

} // namespace lt
