/*
 * Supplies headings for results, choosing the wording on each call; the three kinds of play are in
 * lower case and read as part of a longer line, while the two full headings begin with a capital.
 */
#include "text/language.h"
#include "text/localization_text.h"

namespace lt {

std::string LocalizationText::index17() {
    return Language::localization({"с роботом", "with robot"});
}

std::string LocalizationText::index17_1() {
    return Language::localization({"с друзьями", "with friends"});
}

std::string LocalizationText::index17_2() {
    return Language::localization({"онлайн", "online"});
}

std::string LocalizationText::index17_3() {
    return Language::localization({"Лучшие результаты", "Best results"});
}

std::string LocalizationText::index17_4() {
    return Language::localization({"Счёт игры", "Game score"});
}

} // namespace lt
