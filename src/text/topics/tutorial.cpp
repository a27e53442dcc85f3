/*
 * Writes the tutorial and some phrases of praise. The caller passes the word to make as str and
 * the letter to insert as l; both are emphasised by marked and put into a localised pattern.
 * index200_0 gives the whole lesson as one string of pages, while index81 and index81_0 are short
 * prompts for the moments before and after the letter is inserted. index101 and index101_1 are
 * plain lists of phrases that depend on none of this.
 */
#include "base/unicode.h"
#include "text/language.h"
#include "text/localization_text.h"
#include "text/rich_tags_text.h"

#include <fmt/core.h>

namespace lt {
namespace {

// Bold goes on first and the colour around it, so both marks cover the whole text. The prompts and
// the lesson share one look through here.
std::string marked(std::string_view text) {
    return RichTagsText::TagColor(RichTagsText::TagBold(text), "red", true);
}

} // namespace

// Numbered places tie {0} to the word and {1} to the letter, so a translation may mention them in
// either order. With "CAT" and "C" the text asks for the word CAT and the letter C, both in bold
// red.
std::string LocalizationText::index81(std::string_view str, std::string_view l) {
    return fmt::format(fmt::runtime(Language::localization(
                           {"Составьте слово {0}. Пройдите через пустую клетку и вставьте букву {1}.",
                            "Make the word {0}. Go through the empty cell and insert the letter {1}."})),
                       marked(str), marked(l));
}

// Takes the same arguments in the same order as index81, although its sentence names the letter
// first; the numbers in the braces see to that.
std::string LocalizationText::index81_0(std::string_view str, std::string_view l) {
    return fmt::format(fmt::runtime(Language::localization({"Буква {1} вставлена. Теперь составьте слово {0}.",
                                                            "The letter {1} is inserted. Now form the word {0}."})),
                       marked(str), marked(l));
}

// The pages restate rules of the game, such as one point a letter, the limit on skips and the
// ending, so a change of rules has to be told here in both languages.
std::string LocalizationText::index200_0(std::string_view str, std::string_view l) {
    // The order of the entries carries meaning. The third sets the task with {0} and {1}, the
    // fourth is a marker, alike in both languages because it is not prose, and the fifth praises
    // the word as already made. An entry moved or added among these would break that sequence.
    const std::vector<std::string> pages = Language::localizeEach({
        {"Цель игры:\n"
         "Набрать баллов больше, чем у соперников, составляя слова.\n\n"
         "Одна буква - один балл.",
         "The goal of the game:\n"
         "Score more points than your opponents by making words.\n\n"
         "One letter - one point."},
        {"Для составления слова необходимо добавить букву в пустую рядомстоящую клетку.\n"
         "Классический ход - это клетка по горизонтали и вертикали, а дополнительно можно выбрать "
         "движение по диагонали в начале игры.\n"
         "Слово должно быть существительное в единственном числе или иметь форму множественного "
         "числа.",
         "To form a word, you need to add a letter to an empty adjacent cell.\n"
         "The classic move is a square horizontally and vertically, and you can additionally "
         "choose to move diagonally at the beginning of the game.\n"
         "The word must be a singular noun or have a plural form."},
        {"Попробуйте далее составить слово {0}, пройдя по клеткам с буквами и одной пустой, "
         "добавив букву {1}.\n\n"
         "Возможно сначала вставить букву, а затем составить нужное слово.\n\n"
         "А, вообще-то, можете составить любое действительное слово.",
         "Next, try to make the word {0} by going through the cells with letters and one empty "
         "one, adding the letter {1}.\n\n"
         "You can first insert the letter, and then make the desired word.\n\n"
         "Actually, you can make any real word."},
        {"<show>", "<show>"},
        {"Великолепно.\n\n"
         "Это слово появилось в списке составленных слов - истории.\n\n"
         "В историю записывается ход игрока (слово или действие) в хронологическом порядке.\n\n"
         "Составленные слова повторяться не могут.",
         "Awesome.\n\n"
         "This word appeared in the list of composed words - history.\n\n"
         "The player's move (word or action) is recorded in history in chronological order.\n\n"
         "Composed words cannot be repeated."},
        {"Если составленное слово непонятное, то при касании на него, можно узнать его "
         "значение.\n\n"
         "Если слово не составить, то поможет подсказка.",
         "If the composed word is incomprehensible, then by touching it, you can find out its "
         "meaning.\n\n"
         "If the word cannot be composed, then a hint will help."},
        {"В этой игре редактируемый локальный словарь: при отсутствии слова игра предложит его "
         "добавить или отправить на проверку, при игре онлайн.\n\n"
         "Удалить составленное слово из словаря возможно из меню игры.\n\n"
         "Запретить редактировать словарь возможно из настроек игры.",
         "This game has an editable local dictionary: if a word is missing, the game will offer "
         "to add it or send it for verification, when playing online.\n\n"
         "You can delete a composed word from the dictionary from the game menu.\n\n"
         "You can prohibit editing the dictionary from the game configuration."},
        {"В процессе игры разрешается пропускать ходы, но не более двух пропусков подряд, иначе "
         "игрок покинет игру.\n\n"
         "Пропуск хода отменяется после составленного слова.",
         "During the game, it is allowed to skip moves, but no more than two skips in a row, "
         "otherwise the player leaves the game.\n\n"
         "A skipped move is cancelled after a word is composed."},
        {"Уровень сложности робота автоматический и зависит от количества составленных слов "
         "игроком в общем.\n\n"
         "Уровень сложности робота возможно изменить во время игры, как в установках перед "
         "началом игры, так и в меню игры.",
         "The robot's difficulty level is automatic and depends on the number of words composed "
         "by the player in total.\n\n"
         "The robot's difficulty level can be changed during the game, both in the settings "
         "before starting the game and in the game menu."},
        {"Имена игроков в игре возможно изменить из настроек игры.\n\n"
         "Убрать некоторые визуальные эффекты возможно из меню игры и настроек игры.",
         "The names of the players in the game can be changed from the game configuration.\n\n"
         "Some visual effects can be removed from the game menu and the game configuration."},
        {"Изменить раскладку клавиатуры или размер возможно из настроек игры.",
         "You can change the keyboard layout or size from the configuration."},
        {"Игра заканчивается, когда всё поле заполнится буквами или останется один игрок.\n\n"
         "Хорошей игры!\n\n",
         "The game ends when the entire field is filled with letters or one player remains.\n\n"
         "Have a good game!\n\n"},
    });
    // Joining before formatting lets one call fill the places in whichever page holds them. The
    // whole text is therefore a pattern: a literal brace in a page has to be doubled, or fmt would
    // throw or take it for a place. The separator must not occur inside a page either, as it marks
    // where one ends; twelve pages give eleven of them.
    return fmt::format(fmt::runtime(join(pages, "<->")), marked(str), marked(l));
}

// Each phrase stands alone, so the list can grow without touching the others; both languages of a
// phrase go into one pair.
std::vector<std::string> LocalizationText::index101() {
    return Language::localizeEach({
        {"Отлично", "Perfect"},
        {"Умничка", "Smart"},
        {"Ученик превзошёл учителя", "The student surpassed the teacher"},
        {"Великолепно", "Sumptuously"},
        {"Восхитительно", "Delightfully"},
        {"Так держать", "Keep it up"},
        {"Ни шагу назад", "Not one step back"},
        {"Учитель гордится тобой", "Teacher is proud of you"},
        {"Уровень ученый", "Scientist level"},
        {"Гений", "Genius"},
    });
}

std::vector<std::string> LocalizationText::index101_1() {
    return Language::localizeEach({
        {"Я великолепен", "I am great"},
        {"Сколько слов я знаю", "How many words do I know"},
        {"Хороший счёт", "Good score"},
    });
}

} // namespace lt
