/*
 * Supplies the wording for signing in, registering, resetting a password and deleting an account.
 * Nearly every method hands a pair of texts, Russian first and English second, to
 * Language::localization and returns the result; two also fill a value into it with fmt. Nothing
 * is cached here, so each call asks for the text afresh, while a string a caller has kept stays as
 * it was. Both texts of a pair must say the same and, where a value is filled in, take the same
 * arguments.
 */
#include "base/rich_text.h"
#include "text/language.h"
#include "text/localization_text.h"

#include <fmt/core.h>

namespace lt {

std::string LocalizationText::index50() {
    return Language::localization({"Почта...", "Mail..."});
}

std::string LocalizationText::index50_1() {
    return Language::localization({"Пароль...", "Password..."});
}

// The help texts name this button in capitals, as ВОЙТИ and LOGIN. If the label changes,
// index205_0 and index205_1 must change with it, or the instructions point to a button that cannot
// be found.
std::string LocalizationText::index50_2() {
    return Language::localization({"Войти", "Login"});
}

std::string LocalizationText::index50_3() {
    return Language::localization({"Зарегистрировать", "Register"});
}

// index205_1 tells the player to tap this label in capitals, DROP PASSWORD in English, so the two
// need the same wording.
std::string LocalizationText::index50_4() {
    return Language::localization({"Сбросить пароль", "Drop password"});
}

std::string LocalizationText::index50_9() {
    return Language::localization({"Помощь", "Help"});
}

std::string LocalizationText::index50_5() {
    return Language::localization({"Перейти на сайт для ознакомления?", "Go to the site to get acquainted?"});
}

std::string LocalizationText::index50_6() {
    return Language::localization(
        {"Ознакомиться с соглашением по управлению личным кабинетом. Политика конфиденциальности.",
         "Review the personal account management agreement. Privacy Policy."});
}

// The line break parts a heading from the prompt below it. index47 gives the prompt alone, for a
// place that needs no heading.
std::string LocalizationText::index50_7() {
    return Language::localization(
        {"Вход в личный кабинет\nВведите почту и пароль", "Login to your account\nEnter your email and password"});
}

std::string LocalizationText::index50_7_1_1() {
    return Language::localization({"Регистрация", "Registration"});
}

std::string LocalizationText::index50_7_1() {
    return Language::localization({"Личный кабинет", "Personal account"});
}

std::string LocalizationText::index50_7_1_0() {
    return Language::localization({"Выйти", "Log out"});
}

std::string LocalizationText::index50_6_1() {
    return Language::localization(
        {"Для продолжения необходимо принять соглашение", "To continue, you must accept the agreement."});
}

std::string LocalizationText::index47() {
    return Language::localization({"Введите почту и пароль", "Enter mail and password"});
}

// Names both fields without saying which one was wrong. index46_3 is the more exact message, for
// an address that is not registered.
std::string LocalizationText::index45() {
    return Language::localization({"Проверьте почту или пароль.", "Check your mail or password."});
}

std::string LocalizationText::index46() {
    return Language::localization({"Подтвердите в письме", "Confirm by email"});
}

// Each language's text is built from several literals which the compiler joins with nothing
// between them, so the space at the end of a piece is what parts two sentences. The single comma
// after the Russian text separates the languages; without it both would run together into one
// string.
std::string LocalizationText::index46_0() {
    return Language::localization(
        {"Письмо с подтверждением было отправлено на указанный в поле адрес электронной почты. "
         "Если вы его не получили, проверьте папку со спамом. Если вы не получили никаких писем, "
         "повторите попытку позже.",
         "A confirmation email has been sent to the email address specified in the email field. "
         "If you haven't received it, check your spam folder. If you haven't received any emails, "
         "try again later."});
}

// The folder is data, not markup, so it is escaped before it goes in: a path with angle brackets
// is then shown as written instead of being read as a tag. The template itself is not escaped. The
// line breaks around the placeholder put the path on a line of its own.
std::string LocalizationText::mailInOutbox(std::string_view folder) {
    return fmt::format(
        fmt::runtime(Language::localization(
            {"У игрового сервера нет почтового сервера, поэтому письмо не отправлено, а сохранено файлом в папке\n{}\n"
             "Откройте его и перейдите по ссылке в нём.",
             "The game server has no mail server, so the mail was not sent but kept as a file in the folder\n{}\n"
             "Open it and follow its link."})),
        escapeRichText(folder));
}

std::string LocalizationText::index46_2() {
    return Language::localization({"Этот игрок уже в игре, если это не Вы, сбросьте пароль.",
                                   "This player is already in the game, if it's not you, reset your password."});
}

// Differs from index46_2, which is for a player who is in the game at this moment; this one is
// about an address that is already registered. Both end with the same advice, to reset the
// password.
std::string LocalizationText::index46_2_2() {
    return Language::localization(
        {"Этот адрес почты уже был зарегистрирован, если это не Вы, сбросьте пароль.",
         "This email address has already been registered, if it is not you, reset your password."});
}

std::string LocalizationText::index46_3() {
    return Language::localization({"Адрес электронной почты не зарегистрирован. Проверьте правильность написания и "
                                   "повторите попытку.",
                                   "Your email address is not registered. Please check your spelling and try again."});
}

std::string LocalizationText::index46_1() {
    return Language::localization(
        {"Что-то пошло не так. Пожалуйста, попробуйте ещё раз.", "Something went wrong. Please try again."});
}

std::string LocalizationText::index46_1_1() {
    return Language::localization({"Если Вы используете мобильный интернет, попробуйте подключиться к сети WiFi",
                                   "If you are using mobile internet, try connecting to a WiFi network"});
}

// The phrase is left open and has neither a placeholder nor a trailing space, so whoever shows it
// has to add the space and what follows.
std::string LocalizationText::index50_8() {
    return Language::localization({"Отправить повторно через", "Resend via"});
}

// The number is put in as it is, with no range check: 5 gives "5 days left until your account is
// deleted." Both templates use the index {0}, so a translation may move the number within the
// sentence.
std::string LocalizationText::index50_10(int day) {
    return fmt::format(fmt::runtime(Language::localization(
                           {"{0} дней до удаления личного кабинета.", "{0} days left until your account is deleted."})),
                       day);
}

std::string LocalizationText::index50_10_1() {
    return Language::localization(
        {"Для отмены удаления перейдите в личный кабинет.", "To cancel the deletion, go to your account."});
}

// The steps follow the order the player must take: register, open the mail, activate the account,
// then come back and log in. The button names in capitals repeat the labels from index50_3 and
// index50_2. index205_0_1 holds the heading alone.
std::string LocalizationText::index205_0() {
    return Language::localization(
        {"Как зарегистрироваться.\n\n"
         "- Введите почту(логин)\n\n"
         "- Введите любой придуманный пароль.\n\n"
         "- Коснитесь кнопки ЗАРЕГИСТРИРОВАТЬ.\n\n"
         "- Дождитесь письма на почту, которая введена в логин.\n\n"
         "- Если письма нет, то проверьте папку спам.\n\n"
         "- В письме активируйте аккаунт.\n\n"
         "- Вернитесь в онлайн игру и введите почту(логин) и пароль, который вводили при "
         "регистрации.\n\n"
         "- Коснитесь кнопки ВОЙТИ",
         "How to register.\n\n"
         "- Enter your email (login)\n\n"
         "- Enter any password you want.\n\n"
         "- Tap the REGISTER button.\n\n"
         "- Wait for an email to arrive at the email address you entered in your login.\n\n"
         "- If you don't receive an email, check your spam folder.\n\n"
         "- Activate your account in the email.\n\n"
         "- Return to the online game and enter the email (login) and password you used during "
         "registration.\n\n"
         "- Tap the LOGIN button"});
}

std::string LocalizationText::index205_0_1() {
    return Language::localization({"Как зарегистрироваться", "How to register"});
}

// Runs parallel to index205_0, but the password typed here is the new one, which the steps have
// confirmed by mail before it is used to log in. The buttons named are those of index50_4 and
// index50_2.
std::string LocalizationText::index205_1() {
    return Language::localization(
        {"Как сбросить пароль.\n\n"
         "- Введите зарегистрированную в этой игре почту(логин).\n\n"
         "- Введите новый любой пароль, который будет использоваться в дальнейшем при входе.\n\n"
         "- Коснитесь кнопки СБРОСИТЬ ПАРОЛЬ.\n\n"
         "- Дождитесь письма на почту, которая введена в логин.\n\n"
         "- Если письма нет, то проверьте папку спам.\n\n"
         "- В письме подтвердите сброс пароля.\n\n"
         "- Вернитесь в онлайн игру и введите почту(логин) и пароль, который вводили при сбросе "
         "пароля.\n\n"
         "- Коснитесь кнопки ВОЙТИ",
         "How to reset your password.\n\n"
         "- Enter your registered mail in this game.\n\n"
         "- Enter any new password that will be used later when logging in.\n\n"
         "- Tap the DROP PASSWORD button.\n\n"
         "- Wait for a letter to the mail that is entered in the login.\n\n"
         "- If there is no letter, please check your spam folder.\n\n"
         "- Confirm password reset via email.\n\n"
         "- Return to the online game and enter the mail (login) and password that was entered "
         "when resetting the password.\n\n"
         "- Touch the LOGIN button"});
}

std::string LocalizationText::index205_1_1() {
    return Language::localization({"Как сбросить пароль", "How to reset your password"});
}

std::string LocalizationText::index206_0() {
    return Language::localization({"Лицензионное соглашение", "Licence agreement"});
}

std::string LocalizationText::index206_1() {
    return Language::localization({"Политика конфиденциальности", "Privacy policy"});
}

} // namespace lt
