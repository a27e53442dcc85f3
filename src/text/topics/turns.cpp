/*
 * Supplies the texts shown during play: offers of a hint for a coin, skipping a turn, grounds for
 * refusing a word, whose turn it is, and leaving the game. The waiting states add three dots whose
 * opacities the caller passes in. Calling again with other values changes the look of the dots and
 * leaves the words alone, so the caller drives the animation and nothing is remembered here.
 */
#include "text/language.h"
#include "text/localization_text.h"

#include <fmt/core.h>

namespace lt {
namespace {

// Each dot gets an alpha tag of its own, so the text always has three dots and just their opacity
// differs. The entries must print as hex digits, since they follow the #: FF, 80 and 00 give a
// full, a half and a hidden dot. No tag closes the last alpha, so the dots belong at the end of a
// text.
std::string dots(const LocalizationText::DotAlphas& alpha) {
    return fmt::format("<alpha=#{}>.<alpha=#{}>.<alpha=#{}>.", alpha[0], alpha[1], alpha[2]);
}

} // namespace

std::string LocalizationText::index3() {
    return Language::localization(
        {"Хотите использовать монетку для показа подсказки?", "Want to use a coin to show a hint?"});
}

// Same question as index3 but for a coin that costs nothing, so the caller has to know which kind
// is about to be spent.
std::string LocalizationText::index3_0() {
    return Language::localization(
        {"Хотите использовать бесплатную монетку для показа подсказки?", "Want to use a free coin to show a hint?"});
}

std::string LocalizationText::index3_1() {
    return Language::localization({"Недостаточно монет", "Not enough coins"});
}

std::string LocalizationText::index3_1_1() {
    return Language::localization({"Пополнить", "Top up"});
}

std::string LocalizationText::index3_1_2() {
    return Language::localization({"Количество монет", "Number of coins"});
}

std::string LocalizationText::index3_1_3() {
    return Language::localization({"Монеты", "Coins"});
}

std::string LocalizationText::index3_2() {
    return Language::localization({"Хотите продолжить?", "Do you want to continue?"});
}

std::string LocalizationText::index3_3() {
    return Language::localization({"Начали", "Begin"});
}

std::string LocalizationText::index3_3_2() {
    return Language::localization({"Слоты сохранения игр", "Slots of save games"});
}

std::string LocalizationText::index3_3_4() {
    return Language::localization({"Выбрать этот слот\n\n\n(освободится после окончания игры)",
                                   "Select this slot\n\n\n(will be freed after the end of the game)"});
}

std::string LocalizationText::index3_4() {
    return Language::localization({"Хотите пропустить ход?", "Want to skip a turn?"});
}

// Stronger than index3_4: this one fits when the turn before was skipped too, as going on means
// leaving the game.
std::string LocalizationText::index3_5() {
    return Language::localization(
        {"Если пропустите свой ход сейчас, то покинете игру!\nНельзя пропускать два хода подряд",
         "If you skip your turn now, you will leave the game!\nYou cannot skip two turns in a row"});
}

std::string LocalizationText::index3_6() {
    return Language::localization({"Пропустить ход", "Skip a turn"});
}

std::string LocalizationText::index3_6_0() {
    return Language::localization({"Пропуск хода", "Skipping a turn"});
}

std::string LocalizationText::index3_7() {
    return Language::localization({"Время истекло", "Time is up"});
}

// Announces two effects, so a yes has to remove the word and also cancel the move.
std::string LocalizationText::index3_9() {
    return Language::localization(
        {"Хотите удалить это слово из словаря?\nХод будет отменён",
         "Do you want to remove this word from your dictionary?\nThe move will be cancelled"});
}

// This text, index3_11 and index3_12 give three separate grounds for refusing a word: already
// played, the starting word, or not in the dictionary.
std::string LocalizationText::index3_10() {
    return Language::localization({"Это слово было", "This word was"});
}

std::string LocalizationText::index3_11() {
    return Language::localization({"Это начальное слово", "This is the initial word"});
}

std::string LocalizationText::index3_12() {
    return Language::localization({"В словаре нет такого слова", "There is no such word in the dictionary"});
}

std::string LocalizationText::index3_8() {
    return Language::localization({"Ход игрока", "Player turn"});
}

std::string LocalizationText::index3_8_0() {
    return Language::localization({"Ваш ход", "Your turn"});
}

// The dots are added after the language is chosen, so the tags stay out of the translations.
std::string LocalizationText::index3_8_1(const DotAlphas& alpha) {
    return Language::localization({"Думает", "Thinks"}) + dots(alpha);
}

std::string LocalizationText::index3_8_2(const DotAlphas& alpha) {
    return Language::localization({"Ожидание", "Waiting"}) + dots(alpha);
}

std::string LocalizationText::noConnection(const DotAlphas& alpha) {
    return Language::localization({"Нет связи", "No connection"}) + dots(alpha);
}

std::string LocalizationText::moveOnItsWay(const DotAlphas& alpha) {
    return Language::localization({"Слово в пути", "Sending your word"}) + dots(alpha);
}

std::string LocalizationText::playerOffline(const DotAlphas& alpha) {
    return Language::localization({"Игрок без связи", "Player offline"}) + dots(alpha);
}

std::string LocalizationText::index8_1() {
    return Language::localization({"Хотите выйти в меню?", "Do you want to exit to the menu?"});
}

std::string LocalizationText::index75_0() {
    return Language::localization({"Игра завершена", "Game is complete"});
}

std::string LocalizationText::index76() {
    return Language::localization({"Выйти в главное меню?", "Exit to main menu?"});
}

std::string LocalizationText::index77() {
    return Language::localization({"Изменить уровень сложности робота", "Change the difficulty level of the robot"});
}

} // namespace lt
