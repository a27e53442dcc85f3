/*
 * Supplies the short answers and button labels that dialogs share, such as yes, no, back, next and
 * repeat. Each method gives Language::localization the Russian text first and the English one
 * second. Since the labels are general, a change to one shows wherever it is used, so a special
 * wording deserves a method of its own.
 */
#include "text/language.h"
#include "text/localization_text.h"

#include <fmt/core.h>

namespace lt {

std::string LocalizationText::index1() {
    return Language::localization({"Отмена", "Cancel"});
}

std::string LocalizationText::index1_0_1() {
    return Language::localization({"Назад", "Back"});
}

std::string LocalizationText::index1_0() {
    return Language::localization({"Нет", "No"});
}

std::string LocalizationText::index1_0_2() {
    return Language::localization({"Выкл", "Off"});
}

std::string LocalizationText::index1_0_3() {
    return Language::localization({"Вкл", "On"});
}

std::string LocalizationText::index2() {
    return Language::localization({"Да", "Yes"});
}

// A separate answer from index2, because choosing it also promises that the question will not come
// back.
std::string LocalizationText::index2_0_0() {
    return Language::localization({"Да. Больше не показывать.", "Yes. Don't show this again."});
}

std::string LocalizationText::index2_5() {
    return Language::localization({"ОК", "OK"});
}

std::string LocalizationText::index2_7() {
    return Language::localization({"Включить", "Turn on"});
}

std::string LocalizationText::index2_8() {
    return Language::localization({"Вернуть", "Return"});
}

std::string LocalizationText::index2_9() {
    return Language::localization({"Далее", "Next"});
}

std::string LocalizationText::index2_10() {
    return Language::localization({"Завершить", "Finish"});
}

// Puts progress into words: part 2 and full 5 give "2 of 5" in English. The numbers are printed as
// they come, with no check that part stays within full.
std::string LocalizationText::index2_11(int part, int full) {
    return fmt::format(fmt::runtime(Language::localization({"{0} из {1}", "{0} of {1}"})), part, full);
}

std::string LocalizationText::index2_0() {
    return Language::localization({"Использовать", "Use"});
}

std::string LocalizationText::index2_1() {
    return Language::localization({"Продолжить", "Continue"});
}

std::string LocalizationText::index2_3() {
    return Language::localization({"Повторить", "Repeat"});
}

std::string LocalizationText::index2_4() {
    return Language::localization({"Новая игра", "New game"});
}

std::string LocalizationText::index2_6() {
    return Language::localization({"Ожидание других игроков...", "Waiting for other players..."});
}

} // namespace lt
