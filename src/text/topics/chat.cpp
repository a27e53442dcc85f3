/*
 * Supplies the wording for the score, the chat and dealings with other players, along with a list
 * of ready-made phrases. Single texts go through Language::localization as a Russian and English
 * pair, and the phrase list through Language::localizeEach. Two questions also have a player's
 * name filled in.
 */
#include "text/language.h"
#include "text/localization_text.h"

#include <fmt/core.h>

namespace lt {

std::string LocalizationText::index60() {
    return Language::localization({"", ""});
}

std::string LocalizationText::index60_0() {
    return Language::localization({"Счёт", "Score"});
}

std::string LocalizationText::index60_1() {
    return Language::localization({"Чат", "Chat"});
}

std::string LocalizationText::index60_2() {
    return Language::localization({"В друзья", "Add to friends"});
}

std::string LocalizationText::index60_3() {
    return Language::localization({"Лайк", "Like"});
}

std::string LocalizationText::index60_4() {
    return Language::localization({"Жалоба", "Complaint"});
}

// The name is passed as an argument and not joined to the template, so braces in it are printed
// and not read as placeholders. "Ann" gives "Do you want to file a complaint against: Ann?"
std::string LocalizationText::index60_4_1(std::string_view pname) {
    return fmt::format(fmt::runtime(Language::localization(
                           {"Хотите отправить жалобу на: {}?", "Do you want to file a complaint against: {}?"})),
                       pname);
}

std::string LocalizationText::index60_3_1(std::string_view pname) {
    return fmt::format(fmt::runtime(Language::localization(
                           {"Хотите добавить в друзья: {}?", "Would you like to add as a friend: {}?"})),
                       pname);
}

std::string LocalizationText::index60_5() {
    return Language::localization({"Отправлено", "Sent"});
}

// Each row is one phrase in both languages, Russian first. The emoji need no translation but are
// written twice, so that a row has a text for either language.
std::vector<std::string> LocalizationText::index100() {
    return Language::localizeEach({
        {"😀", "😀"},
        {"😁", "😁"},
        {"😂", "😂"},
        {"😅", "😅"},
        {"😆", "😆"},
        {"😉", "😉"},
        {"😊", "😊"},
        {"😋", "😋"},
        {"😍", "😍"},
        {"Я есть Грунт", "I am Groont"},
        {"Хмм..", "Hmm.."},
        {"Привет!", "Hello!"},
        {"Как дела", "How are you"},
        {"Спасибо", "Thank you"},
        {"Хорошо", "Fine"},
        {"Отличное слово", "Great word"},
        {"Смешное слово", "Funny word"},
        {"Извините", "Sorry"},
        {"Не могу играть", "I can not play"},
        {"Думаю", "I think"},
        {"Ок", "Ok"},
    });
}

} // namespace lt
