/*
 * Words the request to rate the app: two answers, go now or later, and the request itself in two
 * versions, a plain one and a more pressing one.
 */
#include "text/language.h"
#include "text/localization_text.h"

namespace lt {

std::string LocalizationText::index50_5_1() {
    return Language::localization({"Перейти для оценки", "Go to rating"});
}

std::string LocalizationText::index50_5_2() {
    return Language::localization({"Оценить позже", "Rate later"});
}

// The second text speaks of putting the rating off, so it suits a player who was asked before;
// keep it after the first.
std::vector<std::string> LocalizationText::index50_5_3() {
    return Language::localizeEach({
        {"Вам нравится это приложение? Пожалуйста оцените это приложение.\nСпасибо.",
         "Do you like this app? Please rate this app.\nThank you."},
        {"Вам же точно нравится это приложение. Не откладывайте оценку надолго. Пожалуйста, "
         "оцените его прямо сейчас.\n"
         "Спасибо.",
         "Come on, you definitely like this app. Don't put off rating it for too long. Please "
         "rate it right now.\n"
         "Thank you."},
    });
}

} // namespace lt
