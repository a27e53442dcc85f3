/*
 * Supplies the wording for words that are not in the dictionary, for adding and removing them, and
 * for resetting the whole dictionary. The methods return what Language::localization gives for a
 * Russian and English pair; only the time text has something added to it.
 */
#include "text/language.h"
#include "text/localization_text.h"

namespace lt {

// The space after the colon belongs to both literals, since the time is appended directly: "01:30"
// gives "Time left: 01:30".
std::string LocalizationText::timeLeft(const std::string& time) {
    return Language::localization({"Осталось времени: ", "Time left: "}) + time;
}

std::string LocalizationText::index36() {
    return Language::localization({"Этого слова нет в словаре", "This word is not in the dictionary"});
}

std::string LocalizationText::index36_1() {
    return Language::localization({"Добавить", "Add"});
}

// The minimum of 5 letters is only stated here, in both languages, so it must be kept in step with
// whatever rule is applied to the description.
std::string LocalizationText::index36_2() {
    return Language::localization(
        {"Если хотите добавить это слово, введите к нему описание. Описание должно быть не меньше "
         "5 букв. В онлайн игре слово отправится на проверку.",
         "If you want to add this word, enter a description for it. The description must be at "
         "least 5 letters long. In the online game, the word will be sent for verification."});
}

std::string LocalizationText::index36_2_1() {
    return Language::localization({"Слово отправлено на проверку", "The word has been sent for verification"});
}

std::string LocalizationText::index36_2_2() {
    return Language::localization({"Слово добавлено в словарь", "The word was added to the dictionary"});
}

std::string LocalizationText::index36_3() {
    return Language::localization({"Не могу подобрать слово", "I can't find the word"});
}

// The second line warns of the loss before the player agrees: the player's own list is replaced,
// not merged.
std::string LocalizationText::index37() {
    return Language::localization(
        {"Сбросить словарь до основного?\n"
         "Все слова в Вашем словаре будут заменены словами из основного словаря!",
         "Reset dictionary to basic?\n"
         "All words in Your dictionary will be replaced with words from the main dictionary!"});
}

std::string LocalizationText::index37_1() {
    return Language::localization({"Словарь сброшен до основного", "Dictionary reset to default"});
}

std::string LocalizationText::index37_2() {
    return Language::localization({"Слово удалено из словаря", "The word was removed from the dictionary"});
}

} // namespace lt
