/*
 * Builds option lists and the names of two letter orders in the current language. The list entries
 * carry no key, so a caller can tell them apart just by place or wording.
 */
#include "text/language.h"
#include "text/localization_text.h"

namespace lt {

// Places count from 0, so "Easy" is 1; an entry put in front would move it to 2.
std::vector<std::string> LocalizationText::index31_1() {
    return Language::localizeEach({
        {"Авто", "Auto"},
        {"Легко", "Easy"},
        {"Норма", "Normal"},
        {"Трудно", "Hard"},
    });
}

std::string LocalizationText::index32_1() {
    return Language::localization({"АБВГД", "ABCDE"});
}

// Not a translation: each language names the start of its own keyboard's top row.
std::string LocalizationText::index32_2() {
    return Language::localization({"ЙЦУКЕН", "QWERTY"});
}

std::vector<std::string> LocalizationText::index301() {
    return Language::localizeEach({
        {"Очень низкий", "Very Low"},
        {"Низкий", "Low"},
        {"Средний", "Medium"},
        {"Высокий", "High"},
        {"Очень высокий", "Very High"},
        {"Крайний", "Ultra"},
    });
}

std::vector<std::string> LocalizationText::index302() {
    return Language::localizeEach({
        {"Один столбец", "One column"},
        {"Для двух игроков, рядом", "For two players, near"},
        {"Для двух игроков, к игрокам", "For two players, to players"},
        {"Для двух игроков, лесенка", "For two players, ladder"},
    });
}

} // namespace lt
