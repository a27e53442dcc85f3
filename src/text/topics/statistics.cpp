/*
 * Supplies the wording for player statistics, results and the list of free games, with the notices
 * for when there is nothing to list or no connection. The texts are chosen at the time of the
 * call; index40_16_forms differs, as it returns both languages at once. Long texts are written as
 * neighbouring literals that join into one, so the comma between the Russian and the English part
 * is what makes them a pair.
 */
#include "text/language.h"
#include "text/localization_text.h"

#include <fmt/core.h>

namespace lt {

std::string LocalizationText::index40() {
    return Language::localization({"Имя", "Name"});
}

std::string LocalizationText::index40_0() {
    return Language::localization({"Опыт", "Exp"});
}

std::string LocalizationText::index40_1() {
    return Language::localization({"Победа", "Win"});
}

std::string LocalizationText::index40_2() {
    return Language::localization({"Проигрыш", "Lose"});
}

std::string LocalizationText::index40_3() {
    return Language::localization({"Ничья", "Draw"});
}

std::string LocalizationText::index40_4() {
    return Language::localization({"Эло", "Elo"});
}

std::string LocalizationText::index40_5() {
    return Language::localization({"Рейтинг", "Rating"});
}

std::string LocalizationText::index40_6() {
    return Language::localization({"Лучшее слово", "Best word"});
}

std::string LocalizationText::index40_7() {
    return Language::localization({"Счёт", "Score"});
}

// Same wording as index17_4 in score_headings.cpp but a separate copy, so a change to one leaves
// the other as it was.
std::string LocalizationText::index40_8() {
    return Language::localization({"Счёт игры", "Game score"});
}

std::string LocalizationText::index40_9() {
    return Language::localization({"Статистика", "Statistics"});
}

std::string LocalizationText::index40_9_0() {
    return Language::localization({"Статистика недоступна...", "Statistics not available..."});
}

std::string LocalizationText::index40_9_1() {
    return Language::localization({"Слова игрока", "Player's words"});
}

std::string LocalizationText::index40_10() {
    return Language::localization({"Пропуск", "Skip"});
}

// The name in square brackets has to match the caption of the button it points to, in both
// languages.
std::string LocalizationText::index40_11() {
    return Language::localization({"Свободных игр нет, но Вы можете создать свою игру.\n"
                                   "Если хотите видеть только друзей, коснитесь кнопки\n"
                                   "[только друзья]\n"
                                   "(для зарегистрированных игроков)",
                                   "There are no free games, but you can create your own game.\n"
                                   "If you want to see only friends, tap the\n"
                                   "[only friends] button\n"
                                   "(for registered players)"});
}

// Repeats the opening sentence of index40_11 without the advice about friends, so a new wording
// belongs in both.
std::string LocalizationText::noFreeGames() {
    return Language::localization({"Свободных игр нет, но Вы можете создать свою игру.",
                                   "There are no free games, but you can create your own game."});
}

// ver goes into the middle of the sentence, so "2.1" gives "This 2.1 version is not supported!"
// and a second line asking for the update.
std::string LocalizationText::index40_11_1(std::string_view ver) {
    return fmt::format(
        fmt::runtime(Language::localization({"Эта {} версия не поддерживается!\nПожалуйста обновите приложение.",
                                             "This {} version is not supported!\nPlease update the app."})),
        ver);
}

std::string LocalizationText::index40_12() {
    return Language::localization(
        {"Начните играть и тут появятся лучшие результаты", "Start playing and the best results will appear here"});
}

// A full sentence with advice; noConnection in turns.cpp is the short status with dots.
std::string LocalizationText::index40_12_1() {
    return Language::localization(
        {"Нет связи с игровым сервером. Проверьте подключение к интернету и попробуйте ещё раз.",
         "No connection to the game server. Check your internet connection and try again."});
}

std::string LocalizationText::index40_13() {
    return Language::localization({"Это я", "It's me"});
}

std::string LocalizationText::index40_13_1() {
    return Language::localization({"Я", "I"});
}

std::string LocalizationText::index40_14() {
    return Language::localization({"Имя игрока", "Player name"});
}

std::string LocalizationText::index40_15() {
    return Language::localization({"Такое имя уже есть", "There is already such a name"});
}

namespace {

// Kept in one place because index40_16 and index40_16_forms must give the very same words.
constexpr Language::Pair player{"Игрок", "Player"};

} // namespace

std::string LocalizationText::index40_16() {
    return Language::localization(player);
}

// Answers the Russian form first and the English second, whatever language is in use, so a caller
// can recognise the word in either.
std::vector<std::string> LocalizationText::index40_16_forms() {
    return {std::string(player.russian), std::string(player.english)};
}

std::string LocalizationText::index40_17() {
    return Language::localization({"Статистика на выбранном поле", "Statistics on the selected field"});
}

std::string LocalizationText::index40_17_1() {
    return Language::localization(
        {"На выбранном поле нет Вашего результата", "There is no result for your selected field"});
}

} // namespace lt
