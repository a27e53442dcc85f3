#include "base/installation.h"

#include "base/files.h"

#include <cassert>
#include <cstdlib>
#include <fmt/core.h>
#include <map>
#include <nlohmann/json.hpp>

namespace lt {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const Installation* current = nullptr;

/// An absent key reads as an empty object.
Json objectAt(const Json& parent, const char* key) {
    Json found = parent.value(key, Json::object());
    if (!found.is_object())
        throw std::runtime_error(fmt::format("\"{}\" must be an object", key));
    return found;
}

bool readText(const Json& parent, const char* key, std::string& text) {
    if (!parent.contains(key))
        return false;
    if (!parent[key].is_string())
        throw std::runtime_error(fmt::format("\"{}\" must be a text", key));
    text = parent[key];
    return true;
}

AdTypeShow adModeNamed(const std::string& name) {
    using enum AdTypeShow;
    const std::map<std::string, AdTypeShow> modes{
        {"Off", Off}, {"CallHadleWithoutAds", CallHadleWithoutAds}, {"Demo", Demo}, {"Publication", Publication}};
    if (!modes.contains(name))
        throw std::runtime_error(
            fmt::format("the mode \"{}\" is none of Off, CallHadleWithoutAds, Demo and Publication", name));
    return modes.at(name);
}

void readAd(const Json& ad, AdSettings& settings) {
    if (std::string mode; readText(ad, "mode", mode))
        settings.mode = adModeNamed(mode);
    readText(ad, "unit", settings.unit);
}

void readSettings(const Json& root, InstallationSettings& settings) {
    if (!root.is_object())
        throw std::runtime_error("it must hold a JSON object");
    readText(root, "host", settings.host);
    readText(root, "secret_code", settings.secret_code);
    readText(root, "gamename", settings.gamename);
    readText(root, "constscorename", settings.constscorename);
    readText(root, "home_page", settings.home_page);
    readText(root, "store_page", settings.store_page);
    readText(root, "developer_site", settings.developer_site);
    readText(root, "service_site", settings.service_site);
    readText(root, "operator_contact", settings.operator_contact);
    const Json ads = objectAt(root, "ads");
    readAd(objectAt(ads, "banner"), settings.ads.banner);
    readAd(objectAt(ads, "interstitial"), settings.ads.interstitial);
    readAd(objectAt(ads, "rewarded"), settings.ads.rewarded);
    readAd(objectAt(ads, "appopen"), settings.ads.appopen);
}

void readSettingsFile(const fs::path& file, InstallationSettings& settings) {
    const auto text = readFile(file);
    if (!text)
        throw std::runtime_error("cannot read the settings file " + file.string());
    try {
        readSettings(Json::parse(*text), settings);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("malformed settings file {}: {}", file.string(), error.what()));
    }
}

std::string withoutClosingSlash(std::string address) {
    while (address.ends_with('/'))
        address.pop_back();
    return address;
}

void completeAddresses(InstallationSettings& settings) {
    settings.host = withoutClosingSlash(settings.host);
    for (std::string* site : {&settings.developer_site, &settings.service_site})
        *site = site->empty() ? settings.host : withoutClosingSlash(*site);
    if (settings.home_page.empty())
        settings.home_page = settings.host;
    if (settings.store_page.empty())
        settings.store_page = settings.host + "/doc/info.html";
}

} // namespace

InstallationSettings InstallationSettings::load(const fs::path& assets, const std::optional<fs::path>& overrides,
                                                const std::vector<fs::path>& local) {
    InstallationSettings settings;
    readSettingsFile(assets / "installation.json", settings);
    for (const fs::path& file : local)
        if (fs::exists(file))
            readSettingsFile(file, settings);
    if (overrides)
        readSettingsFile(*overrides, settings);
    completeAddresses(settings);
    return settings;
}

std::vector<fs::path> localSettingsFiles() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const fs::path user = config && *config == '/' ? fs::path(config) : fs::path(home ? home : ".") / ".config";
    return {"/etc/lettertrail/installation.json", user / "lettertrail" / "installation.json"};
}

Installation::Installation(InstallationSettings settings) : InstallationSettings(std::move(settings)) {
    assert(!current && "only one Installation may exist at a time");
    current = this;
}

Installation::~Installation() {
    current = nullptr;
}

const InstallationSettings& installation() {
    assert(current && "no Installation exists");
    return *current;
}

} // namespace lt
