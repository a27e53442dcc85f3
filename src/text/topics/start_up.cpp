/*
 * Turns trouble with the settings file and the saved games into messages for the player.
 * settingsProblem picks a sentence by the kind of problem and has placeIn add the file and, where
 * known, the position; the other messages tell of damaged, failing and recovered saves. Keys and
 * paths are escaped before they join the text, since the bold tags make it rich text.
 */
#include "base/installation.h"
#include "base/rich_text.h"
#include "text/language.h"
#include "text/localization_text.h"
#include "text/rich_tags_text.h"

#include <fmt/core.h>

namespace lt {
namespace {

/// The file, and where in it, as a player can find it with an editor.
std::string placeIn(const SettingsProblem& problem) {
    // Escaping comes first: done after TagBold, it would hit the bold tags as well.
    const std::string file = RichTagsText::TagBold(escapeRichText(problem.file.string()));
    if (problem.line == 0)
        return file;
    return fmt::format(fmt::runtime(Language::localization({"{}, строка {}, позиция {}", "{}, line {}, column {}"})),
                       file, problem.line, problem.column);
}

} // namespace

std::string LocalizationText::settingsProblem(const SettingsProblem& problem) {
    using enum SettingsProblem::Kind;
    const std::string key = escapeRichText(problem.key);
    switch (problem.kind) {
    case unreadable:
        return fmt::format(fmt::runtime(Language::localization(
                               {"Файл настроек не читается, и игра обходится без него:\n{}",
                                "The settings file cannot be read, so the game does without it:\n{}"})),
                           placeIn(problem));
    case unknownKey:
        return fmt::format(fmt::runtime(Language::localization(
                               {"В файле настроек есть ключ \"{}\", которого игра не знает. Он пропущен:\n{}",
                                "The settings file holds the key \"{}\", which the game does not know, so it was "
                                "left out:\n{}"})),
                           key, placeIn(problem));
    // Leaves the switch for the return below, which also gives a result for a kind without a case
    // of its own.
    case unusableValue: break;
    }
    return fmt::format(fmt::runtime(Language::localization(
                           {"Значение \"{}\" в файле настроек игре не подходит, и она обходится без него:\n{}",
                            "The value of \"{}\" in the settings file is not one that the game can use, so it does "
                            "without it:\n{}"})),
                       key, placeIn(problem));
}

// The text says the file has already been set aside, so copy has to name where it lies now.
std::string LocalizationText::savesDamaged(std::string_view copy) {
    return fmt::format(
        fmt::runtime(Language::localization(
            {"Файл с сохранёнными играми, настройками и монетами повреждён, поэтому игра начинается заново. Он "
             "не удалён, а отложен:\n{}",
             "The file of saved games, settings and coins was damaged, so the game starts afresh. It was not "
             "deleted but set aside:\n{}"})),
        RichTagsText::TagBold(escapeRichText(std::string(copy))));
}

// Promises further attempts, so it holds true only while saving is still being retried;
// savesWorkAgain is its counterpart.
std::string LocalizationText::savesFailing() {
    return Language::localization(
        {"Игра не может сохраниться: на диске нет места или её папка недоступна для записи. Сыгранное сейчас может "
         "пропасть. Игра продолжит попытки.",
         "The game cannot save: the disk is full or its folder cannot be written. What is played now may be lost. "
         "The game keeps trying."});
}

std::string LocalizationText::savesWorkAgain() {
    return Language::localization({"Игра снова сохраняется.", "The game saves again."});
}

} // namespace lt
