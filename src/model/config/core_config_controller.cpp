#include "model/config/core_config_controller.h"

#include "base/clock.h"
#include "base/log.h"
#include "model/model_lifetime.h"
#include "model/storage/stored_record.h"
#include "text/language.h"
#include "text/localization_text.h"

#include <algorithm>
#include <fmt/core.h>

namespace lt {
namespace {

constexpr size_t keyboardLayouts = 2;

std::string defaultName(size_t number) {
    return fmt::format("{}{}", LocalizationText::index40_16(), number);
}

void repairIndexes(ConfigSystem& record, size_t themeCount) {
    const ConfigSystem defaults;
    const auto repair = [&](int ConfigSystem::*index, size_t count) {
        repairIndex(record.*index, count, defaults.*index);
    };
    // A theme beyond the list falls back to the plain first one, not to the default.
    if (record.themesselector >= static_cast<int>(themeCount))
        record.themesselector = 0;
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
    configSystem = loadRecord<ConfigSystem>(namepref()).value_or(ConfigSystem{});
    repairIndexes(configSystem, Themes.ThemeList.size());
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

bool CoreConfigController::CheckListNamesInStartConfig(std::vector<std::string>& stringlist) {
    stringlist.resize(options::playerCounts.back());
    for (size_t seat = 0; seat < stringlist.size(); ++seat)
        if (stringlist[seat].empty())
            stringlist[seat] = defaultName(seat + 1);

    bool replaced = false;
    for (int duplicate; (duplicate = CheckMatchInsideArray(stringlist)) >= 0; replaced = true)
        stringlist[duplicate] = AddDefaultName(stringlist);
    return replaced;
}

bool CoreConfigController::TranslateDefaultNames(std::vector<std::string>& stringlist) {
    const auto given = [](const std::string& name, const std::string& stem) {
        const std::string_view number = std::string_view(name).substr(std::min(stem.size(), name.size()));
        return name.starts_with(stem) && !number.empty() &&
               std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
    };
    bool changed = false;
    for (std::string& name : stringlist)
        for (const std::string& stem : LocalizationText::index40_16_forms())
            if (given(name, stem) && stem != LocalizationText::index40_16()) {
                name = LocalizationText::index40_16() + name.substr(stem.size());
                changed = true;
            }
    return CheckListNamesInStartConfig(stringlist) || changed;
}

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
