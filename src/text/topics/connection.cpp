#include "text/language.h"
#include "text/localization_text.h"

#include <fmt/core.h>

namespace lt {
std::string LocalizationText::connectionInterrupted(std::string_view pname) {
    return fmt::format(fmt::runtime(Language::localization({"{}: связь прервана", "{}: connection interrupted"})),
                       pname);
}

std::string LocalizationText::connectionRestored(std::string_view pname) {
    return fmt::format(fmt::runtime(Language::localization({"{}: связь восстановлена", "{}: connection restored"})),
                       pname);
}

std::string LocalizationText::connectionLostBy(std::string_view pname) {
    return fmt::format(fmt::runtime(Language::localization({"{}: связь потеряна", "{}: connection lost"})), pname);
}

std::string LocalizationText::connectionLost() {
    return Language::localization(
        {"Связь с игровым сервером потеряна.", "The connection to the game server was lost."});
}

std::string LocalizationText::gameIsOver() {
    return Language::localization({"Игра окончена.", "The game is over."});
}

std::string LocalizationText::answeredByNetwork() {
    return Language::localization(
        {"Вместо игрового сервера ответила сама сеть: возможно, в ней нужно сначала войти, например на странице Wi-Fi.",
         "The network answered in place of the game server: it may want you to sign in first, on a Wi-Fi page for "
         "example."});
}

std::string LocalizationText::moveRefused() {
    return Language::localization({"Сервер не принял ваше слово: пока оно шло, ход перешёл к другому игроку.",
                                   "The game server did not take your word: the turn had passed on while it was on "
                                   "its way."});
}

std::string LocalizationText::moveUndelivered() {
    return Language::localization(
        {"Ваше слово не дошло до игрового сервера.", "Your word did not reach the game server."});
}

std::string LocalizationText::chatUndelivered() {
    return Language::localization({"не доставлено", "not delivered"});
}

} // namespace lt
