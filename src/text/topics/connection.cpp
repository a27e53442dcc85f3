/*
 * Supplies the messages about trouble between the player, the other players and the game server.
 * Some name the player whose link changed, some explain why a word was not taken, and one turns a
 * LocalServerTrouble value into advice. All go through Language::localization with Russian first;
 * those with a name are then filled in by fmt.
 */
#include "base/local_server_trouble.h"
#include "text/language.h"
#include "text/localization_text.h"

#include <fmt/core.h>

namespace lt {
// This message, connectionRestored and connectionLostBy share one form, the name first and then
// the state, as in "Ann: connection interrupted". connectionLost has no name, as it concerns the
// link to the server itself.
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

// Causes the player can put right get advice of their own; the rest share the general text after
// the switch. As there is no default case, a compiler that warns about unhandled enumerators can
// point out a newly added one.
std::string LocalizationText::localServerTrouble(LocalServerTrouble trouble) {
    switch (trouble) {
    case LocalServerTrouble::notInstalled:
        return Language::localization(
            {"Для игры онлайн нужен игровой сервер, а рядом с игрой он не установлен. Установите пакет "
             "lettertrail-server или укажите в настройках игры другой сервер.",
             "Online play needs a game server, and none is installed beside the game. Install the lettertrail-server "
             "package, or name another server in the game's settings."});
    case LocalServerTrouble::dataInUse:
        return Language::localization(
            {"Игровой сервер рядом с игрой не запустился: его папкой данных уже пользуется другой сервер, запущенный "
             "вручную. Остановите тот сервер или запустите его с другой папкой данных.",
             "The game server beside the game did not start: another server, started by hand, is using its data "
             "folder. Stop that server, or give it a folder of its own (--data)."});
    // Both values leave the switch for the general text. So none also yields a message saying that
    // the server did not start, and a caller should ask for a text only when there is trouble.
    case LocalServerTrouble::notStarted:
    case LocalServerTrouble::none: break;
    }
    return Language::localization({"Игровой сервер рядом с игрой не запустился, поэтому игра онлайн недоступна. "
                                   "Причина записана в журнал игры.",
                                   "The game server beside the game did not start, so online play does not work. "
                                   "The game's log says why."});
}

// One of three texts for a word the server turned down, here because the turn had passed on.
// moveWithoutSession asks for a new login, and moveUnlawful blames the rules.
std::string LocalizationText::moveRefused() {
    return Language::localization({"Сервер не принял ваше слово: пока оно шло, ход перешёл к другому игроку.",
                                   "The game server did not take your word: the turn had passed on while it was on "
                                   "its way."});
}

std::string LocalizationText::moveWithoutSession() {
    return Language::localization({"Сервер не принял ваше слово: он не узнал вас. Войдите снова.",
                                   "The game server did not take your word: it did not know who you were. Please log "
                                   "in again."});
}

std::string LocalizationText::moveUnlawful() {
    return Language::localization({"Сервер не принял ваше слово: он нашёл ход не по правилам.",
                                   "The game server did not take your word: it found the move against the rules."});
}

// Here the word never arrived, so unlike the three refusals above it says nothing of a decision by
// the server.
std::string LocalizationText::moveUndelivered() {
    return Language::localization(
        {"Ваше слово не дошло до игрового сервера.", "Your word did not reach the game server."});
}

// A lower-case fragment with no full stop, unlike the full sentences above, so it reads as a note
// beside other text.
std::string LocalizationText::chatUndelivered() {
    return Language::localization({"не доставлено", "not delivered"});
}

} // namespace lt
