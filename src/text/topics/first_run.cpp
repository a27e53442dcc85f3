/*
 * Supplies the labels and questions about music, sounds, vibration, themes and the tutorial. Most
 * methods return a fixed Russian and English pair by way of Language::localization; the quiet-time
 * question is also filled in by fmt. Several questions tell the player that the choice can be made
 * later in the settings, so their wording depends on the settings offering it.
 */
#include "text/language.h"
#include "text/localization_text.h"

#include <fmt/core.h>

namespace lt {

std::string LocalizationText::index14() {
    return Language::localization({"Музыка", "Мusic"});
}

std::string LocalizationText::index15() {
    return Language::localization({"Есть звуки", "There are sounds"});
}

// The second line tells the player that vibration also depends on the device's own settings.
std::string LocalizationText::index16() {
    return Language::localization({"Вибро\n(из настроек устройства)", "Vibrate\n(from device settings)"});
}

std::string LocalizationText::index16_1() {
    return Language::localization({"Темы", "Themes"});
}

std::string LocalizationText::index14_1() {
    return Language::localization({"Хотите включить музыку, звуки и вибрацию прямо сейчас?\n"
                                   "Это можно сделать позднее в настройках.\n\n"
                                   "Чтобы избежать резких и громких звуков, проверьте громкость устройства.",
                                   "Want to turn on music, sounds, vibration now?\n"
                                   "You can do this later in the settings.\n\n"
                                   "To avoid sudden and loud sounds, check the volume of the device."});
}

// index14_1_2 holds the short label for the same choice, a look without edges, so the two should
// keep describing it alike.
std::string LocalizationText::index14_1_1() {
    return Language::localization(
        {"Хотите использовать простую тему?\n\n"
         "В простой теме нет отрисовки граней на элементах при игре на поле.\n\n"
         "Настроить темы и вид списка составленных слов можно в настройках.",
         "Do you want to use the simple theme?\n\n"
         "In the simple theme, there is no rendering of edges on elements when playing on the "
         "field.\n\n"
         "You can customize the themes and the appearance of the list of composed words in the "
         "settings."});
}

std::string LocalizationText::index14_1_2() {
    return Language::localization({"Без граней", "Without edges"});
}

// Each argument goes directly before its label, so it must bring its own spacing: "+ ", "- " and
// "+ " give the lines "+ Music", "- Sounds" and "+ Vibro". The placeholders have no index and are
// filled in order, so both languages must list music, sounds and vibration in the same sequence.
// The question may stand before the list in one language and after it in the other, since it takes
// no argument.
std::string LocalizationText::index14_2(std::string_view music, std::string_view sfx, std::string_view vibro) {
    return fmt::format(
        fmt::runtime(Language::localization({"Тихое время суток, звуки в игре заглушены!\n"
                                             "Хотите вернуть ранее выбранные настройки звуков?\n\n"
                                             "{}Музыка\n"
                                             "{}Звуки\n"
                                             "{}Вибро\n\n"
                                             "Чтобы избежать резких и громких звуков, проверьте громкость устройства.",
                                             "Quiet time, sounds in the game are muted!\n\n"
                                             "{}Music\n"
                                             "{}Sounds\n"
                                             "{}Vibro\n\n"
                                             "Do you want to return to the previously selected sound settings?\n"
                                             "To avoid sudden and loud sounds, check the volume of the device."})),
        music, sfx, vibro);
}

std::string LocalizationText::index200_1() {
    return Language::localization({"Хотите пройти обучение\n\"Как играть\"?\nЭто можно сделать позднее в настройках.",
                                   "Want to learn\n\"How to play\"?\nYou can do it later from the configuration."});
}

} // namespace lt
