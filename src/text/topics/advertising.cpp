/*
 * Supplies the wording around rewarded advertising: why an ad is needed, the wait for it, the
 * warning before it and the wheel that follows. Each method passes a Russian and an English text,
 * in that order, to Language::localization and returns the result.
 */
#include "text/language.h"
#include "text/localization_text.h"

namespace lt {

std::string LocalizationText::index4() {
    return Language::localization(
        {"Для получения монеты необходимо просмотреть рекламный ролик", "To get a coin you need to watch the AD"});
}

// Unlike index4, which promises a coin for watching, this text ties the ad to spinning the wheel
// and to more coins in its sector.
std::string LocalizationText::index4_1() {
    return Language::localization(
        {"Чтобы вращать колесо и увеличить количество монет в секторе, необходимо просмотреть "
         "рекламный ролик",
         "To spin the wheel and increase the number of coins in the sector, you need to watch an "
         "advertisement"});
}

std::string LocalizationText::index4_1_1() {
    return Language::localization({"Ожидание подготовки рекламы...", "Waiting for advertising to be prepared..."});
}

std::string LocalizationText::index23() {
    return Language::localization({"Просмотреть", "View"});
}

std::string LocalizationText::index23_0() {
    return Language::localization({"Возможно при просмотре рекламы, Вы покинете онлайн игру",
                                   "You may be taken out of the online game by watching the ad"});
}

std::string LocalizationText::index50_6_2() {
    return Language::localization(
        {"После просмотра объявления, крутите рулетку монет", "After viewing the ad, spin the coin roulette"});
}

std::string LocalizationText::index61() {
    return Language::localization({"Колесо фортуны активно", "The Wheel of Fortune is active"});
}

} // namespace lt
