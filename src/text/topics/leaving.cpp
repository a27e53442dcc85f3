/*
 * Hands out the Russian and English wordings for a left or busy game, choosing through Language on
 * every call and keeping nothing in between.
 */
#include "text/language.h"
#include "text/localization_text.h"

#include <fmt/core.h>

namespace lt {

std::string LocalizationText::index43_0() {
    return Language::localization({"Онлайн покинут", "Online abandoned"});
}

std::string LocalizationText::index43() {
    return Language::localization({"Игра покинута", "Game abandoned"});
}

std::string LocalizationText::index43_1() {
    return Language::localization({"Выбыл из хода", "Out of the running"});
}

// The pattern is picked at run time, hence fmt::runtime; both languages need one {}: "Ann" gives
// "Ann game abandoned".
std::string LocalizationText::index44(std::string_view pname) {
    return fmt::format(fmt::runtime(Language::localization({"{} игра покинута", "{} game abandoned"})), pname);
}

std::string LocalizationText::index86() {
    return Language::localization({"Игра занята", "The game is busy"});
}

} // namespace lt
