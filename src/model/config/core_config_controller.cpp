/*
 * Loads, repairs and stores the user's configuration, and manages the default player names in it.
 * Load reads the record, brings its indexes into range and then works out which names the game
 * gave. The parallel lists playersname and givennames carry the naming state: a flag of 1 lets
 * FollowLanguage rewrite a seat's name, and 0 protects it. The second list may be shorter than the
 * first until markGivenNames evens them out, so code that indexes both must call that first or
 * check both lengths.
 */
#include "model/config/core_config_controller.h"

#include "base/clock.h"
#include "base/log.h"
#include "model/model_lifetime.h"
#include "model/storage/stored_record.h"
#include "text/language.h"
#include "text/localization_text.h"

#include <algorithm>
#include <fmt/core.h>
#include <optional>

namespace lt {
namespace {

constexpr size_t keyboardLayouts = 2;

// Numbers start at 1, and the stem is the present language's, so the same number gives another
// string after a change of language.
std::string defaultName(size_t number) {
    return fmt::format("{}{}", LocalizationText::index40_16(), number);
}

/// The number of a default name in either language ("Player7", "Игрок7"), or nothing for any other name.
std::optional<std::string_view> defaultNumber(std::string_view name) {
    // The answer is a view into the caller's name and must not outlive it. The min keeps substr
    // within a name shorter than the stem. A bare stem has no number, and "Player07" yields "07",
    // which differs from "7".
    for (const std::string& stem : LocalizationText::index40_16_forms()) {
        const std::string_view number = name.substr(std::min(stem.size(), name.size()));
        if (name.starts_with(stem) && !number.empty() &&
            std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }))
            return number;
    }
    return std::nullopt;
}

/// One default name in two languages.
bool sameDefaultName(std::string_view a, std::string_view b) {
    const std::optional<std::string_view> number = defaultNumber(a);
    // The first test matters because two empty optionals compare equal: without it, two names
    // typed by players would pass as the same default name.
    return number && number == defaultNumber(b);
}

/// A list stored before the game kept which names it gave is read by their form when it is loaded: a default name
/// with its seat's own number was given.
void readGivenNames(ConfigSystem& record) {
    if (!record.givennames.empty())
        return;
    // In seat 2, "Player2" is marked 1, while "Player3" and "Anna" are marked 0 and so count as
    // chosen by the player.
    for (size_t seat = 0; seat < record.playersname.size(); ++seat)
        record.givennames.push_back(defaultNumber(record.playersname[seat]) == std::to_string(seat + 1) ? 1 : 0);
}

/// Seats that the list gained since it was loaded were named by the game.
void markGivenNames(ConfigSystem& record) {
    // Resizing also cuts surplus flags when the name list has become shorter; existing flags keep
    // their values.
    record.givennames.resize(record.playersname.size(), 1);
}

void repairIndexes(ConfigSystem& record, size_t themeCount) {
    const ConfigSystem defaults;
    const auto repair = [&](int ConfigSystem::*index, size_t count) {
        repairIndex(record.*index, count, defaults.*index);
    };
    // A theme beyond the list falls back to the plain first one, not to the default.
    if (record.themesselector >= static_cast<int>(themeCount))
        record.themesselector = 0;
    // Only a negative theme can still be out of range here, since the step above has already set
    // one that is too large to 0.
    repair(&ConfigSystem::themesselector, themeCount);
    repair(&ConfigSystem::systemlanguage, CoreConfigController::NumberLanguageList.size());
    repair(&ConfigSystem::levelrobot, LocalizationText::index31_1().size());
    repair(&ConfigSystem::selectWordsList, LocalizationText::index302().size());
    repair(&ConfigSystem::keyboardlayout, keyboardLayouts);
    repair(&ConfigSystem::indexSelectNumberAlphaRow, CoreConfigController::NumberAlphaRowList.size());
}

} // namespace

CoreConfigController& CoreConfigController::CoreBuild() {
    return ModelLifetime::build(Instant);
}

CoreConfigController::~CoreConfigController() {
    preferences().flush();
    logLine(Language::localization({"CoreConfigController удален", "CoreConfigController removed"}));
}

void CoreConfigController::Load() {
    // Without a stored record the defaults apply. The repairs come before other code can use the
    // indexes, as GetCurretTheme looks up the theme with a checked access that throws outside the
    // list.
    configSystem = loadRecord<ConfigSystem>(namepref()).value_or(ConfigSystem{});
    repairIndexes(configSystem, Themes.ThemeList.size());
    readGivenNames(configSystem);
}

void CoreConfigController::Save() const {
    storeRecord(namepref(), configSystem);
}

int CoreConfigController::SystemLanguageForTypeGame() {
    return configuration().systemlanguage;
}

std::string CoreConfigController::ShowLenghtWord(int lword) const {
    return configSystem.showlenghtwords ? fmt::format("({})", lword) : "";
}

bool CoreConfigController::GetQuietHour() {
    const int hour = localNow().hour();
    return hour < 8 || hour > 21;
}

// Empty seats are filled before duplicates are sought, because a filled name can itself collide.
// With "Player2" typed in seat 1 and seat 2 empty, seat 2 first becomes "Player2", then gives way
// and becomes "Player1" if that is free. Filling an empty seat alone does not make the answer
// true.
bool CoreConfigController::CheckListNamesInStartConfig(std::vector<std::string>& stringlist) {
    stringlist.resize(options::playerCounts.back());
    for (size_t seat = 0; seat < stringlist.size(); ++seat)
        if (stringlist[seat].empty())
            stringlist[seat] = defaultName(seat + 1);

    bool replaced = false;
    // Each pass replaces one duplicate with a name the list lacks, so the number of duplicates
    // falls until none is left.
    for (int duplicate; (duplicate = CheckMatchInsideArray(stringlist)) >= 0; replaced = true)
        stringlist[duplicate] = AddDefaultName(stringlist);
    return replaced;
}

// Works on the record in memory and does not call Save. Given names are emptied first, so that
// their old forms cannot block the new ones. If seat 2's player typed "Player1", a given seat 1
// cannot take it on a change to English and gets "Player2", provided that no other seat holds it.
std::vector<CoreConfigController::Rename> CoreConfigController::FollowLanguage() {
    std::vector<std::string>& names = configSystem.playersname;
    markGivenNames(configSystem);
    const auto given = [this](size_t seat) { return configSystem.givennames[seat] != 0; };
    for (size_t seat = 0; seat < names.size(); ++seat)
        if (given(seat))
            names[seat].clear();
    // A name that the player chose is never the one to give way.
    for (size_t seat = 0; seat < names.size(); ++seat)
        if (given(seat)) {
            const std::string own = defaultName(seat + 1);
            names[seat] = std::ranges::count(names, own) > 0 ? AddDefaultName(names) : own;
        }
    // Whatever an earlier start or version recorded under the other language's form of a given name is this name's.
    std::vector<Rename> renames;
    for (size_t seat = 0; seat < names.size(); ++seat)
        if (given(seat))
            for (const std::string& stem : LocalizationText::index40_16_forms()) {
                // A given name was built by defaultName in the loop above, so it has a number and
                // the optional can be dereferenced.
                std::string other = stem + std::string(*defaultNumber(names[seat]));
                // A form that some seat carries now belongs to that player; renaming it would mix
                // the records of two players.
                if (other != names[seat] && std::ranges::count(names, other) == 0)
                    renames.push_back({std::move(other), names[seat]});
            }
    return renames;
}

void CoreConfigController::ChooseName(size_t index, std::string name) {
    // Evens out the two lists before the flag is written, so that one index fits both. An index
    // beyond the names makes at() throw before a name or flag is set.
    markGivenNames(configSystem);
    configSystem.playersname.at(index) = std::move(name);
    configSystem.givennames.at(index) = 0;
    Save();
}

std::string CoreConfigController::CurrentName(const std::string& name) const {
    const std::vector<std::string>& names = configSystem.playersname;
    if (std::ranges::count(names, name) > 0)
        return name;
    // An exact match has already won, so only names unknown to the present list get here. With a
    // given "Player2" in the list, "Игрок2" from an earlier game becomes "Player2".
    for (size_t seat = 0; seat < names.size() && seat < configSystem.givennames.size(); ++seat)
        if (configSystem.givennames[seat] && sameDefaultName(name, names[seat]))
            return names[seat];
    return name;
}

// Pairs are ordered by their first member: for a, b, b, a the answer is 3, the twin of the first
// a, and not 2.
int CoreConfigController::CheckMatchInsideArray(const std::vector<std::string>& stringlist) {
    for (auto name = stringlist.begin(); name != stringlist.end(); ++name)
        if (const auto twin = std::find(name + 1, stringlist.end(), *name); twin != stringlist.end())
            return static_cast<int>(twin - stringlist.begin());
    return -1;
}

std::string CoreConfigController::AddDefaultName(const std::vector<std::string>& stringlist) {
    size_t number = 1;
    while (std::ranges::count(stringlist, defaultName(number)) > 0)
        ++number;
    return defaultName(number);
}

} // namespace lt
