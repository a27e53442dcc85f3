/*
 * Supplies the labels for setting up and listing games: field size, time per move, robot,
 * dictionary and number of players. The fixed labels pass a Russian and English pair to
 * Language::localization when called, so a label fetched earlier keeps its old wording after a
 * change of language and has to be fetched again. playersCount alone computes its wording, since
 * Russian nouns change their ending with the number.
 */
#include "text/language.h"
#include "text/localization_text.h"

#include <fmt/core.h>

namespace lt {

std::string LocalizationText::index35() {
    return Language::localization({"Слово или размер от 2 до 9 букв", "A word or size from 2 to 9 letters"});
}

std::string LocalizationText::index35_0() {
    return Language::localization({"Слово", "Word"});
}

std::string LocalizationText::index35_1() {
    return Language::localization({"Количество игроков", "Number of players"});
}

std::string LocalizationText::index35_1_0() {
    return Language::localization({"Игроки", "Players"});
}

// Expects a count of zero or more, because the choice of ending rests on remainders and % keeps
// the sign of a negative number.
std::string LocalizationText::playersCount(int count) {
    const int ones = count % 10;
    // Numbers ending in 11 to 14 take the plural whatever their last digit: 12 and 112 give
    // "игроков", while 22 gives "игрока".
    const bool teen = count % 100 >= 11 && count % 100 <= 14;
    // Tested in this order so that teen wins over the last digit: 11 gives "игроков", 21 "игрок",
    // 23 "игрока", 25 and 30 "игроков".
    const char* russian = teen || ones == 0 || ones >= 5 ? "игроков" : ones == 1 ? "игрок" : "игрока";
    // English needs the singular for exactly 1, so 21 reads "21 players" beside "21 игрок".
    return fmt::format("{} {}", count, Language::localization({russian, count == 1 ? "player" : "players"}));
}

std::string LocalizationText::index35_2() {
    return Language::localization({"Время на ход", "Time per move"});
}

std::string LocalizationText::index35_2_1_0() {
    return Language::localization({"мин : сек", " min : sec"});
}

std::string LocalizationText::index35_2_0() {
    return Language::localization({"Время", "Timer"});
}

std::string LocalizationText::index35_2_1() {
    return Language::localization({"Время на ход отключено", "Time per move is disabled"});
}

std::string LocalizationText::index35_3() {
    return Language::localization({"Размер поля", "Field size"});
}

std::string LocalizationText::index35_3_1() {
    return Language::localization({"ш х в", "w : h"});
}

std::string LocalizationText::index35_3_0() {
    return Language::localization({"Поле", "Field"});
}

std::string LocalizationText::index35_4() {
    return Language::localization({"Уровень робота", "Robot level"});
}

std::string LocalizationText::index35_5() {
    return Language::localization({"Робот", "Robot"});
}

std::string LocalizationText::index35_5_1() {
    return Language::localization({"Ученик", "Student"});
}

std::string LocalizationText::index35_5_2() {
    return Language::localization({"Шифу", "Shifu"});
}

std::string LocalizationText::index35_6() {
    return Language::localization({"Основной словарь", "Basic dictionary"});
}

std::string LocalizationText::index35_6_1() {
    return Language::localization({"Мой словарь", "My dictionary"});
}

std::string LocalizationText::index35_7() {
    return Language::localization({"Последний ход", "Last turn"});
}

std::string LocalizationText::index35_7_0() {
    return Language::localization({"Начато", "Started"});
}

std::string LocalizationText::index35_8() {
    return Language::localization({"Завершено", "Completed"});
}

std::string LocalizationText::index35_9() {
    return Language::localization({"Диагональ", "Diagonal"});
}

std::string LocalizationText::index35_10() {
    return Language::localization({"Направление хода", "Direction of movement"});
}

} // namespace lt
