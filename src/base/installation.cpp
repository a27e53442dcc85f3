/*
 * Merges the settings files into one InstallationSettings and makes it reachable from everywhere
 * through a single pointer. Each file is parsed whole and then writes just the keys it holds, so a
 * later file wins key by key over an earlier one. What cannot be used is logged, gathered in the
 * settings' problems and otherwise skipped. Addresses left empty are filled in after the last
 * file, because they derive from the final host. An Installation has to be alive before
 * installation() is called.
 */
#include "base/installation.h"

#include "base/files.h"
#include "base/log.h"
#include "base/unicode.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fmt/core.h>
#include <map>
#include <nlohmann/json.hpp>

namespace lt {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

using Kind = SettingsProblem::Kind;

std::string withoutClosingSlash(std::string address) {
    while (address.ends_with('/'))
        address.pop_back();
    return address;
}

// The living Installation, not owned: its constructor sets the pointer and its destructor clears
// it.
const Installation* current = nullptr;

// The match is exact, so "demo" is refused. The text of the exception ends up as the cause of the
// problem that readMode reports.
AdTypeShow adModeNamed(const std::string& name) {
    using enum AdTypeShow;
    const std::map<std::string, AdTypeShow> modes{
        {"Off", Off}, {"CallHadleWithoutAds", CallHadleWithoutAds}, {"Demo", Demo}, {"Publication", Publication}};
    if (!modes.contains(name))
        throw std::runtime_error(
            fmt::format("the mode \"{}\" is none of Off, CallHadleWithoutAds, Demo and Publication", name));
    return modes.at(name);
}

// Square brackets mark an IPv6 address, which may hold colons and hexadecimal digits; any other
// name takes letters, digits, '-' and '.'. An empty name is refused.
bool isHostName(std::string_view name) {
    const bool bracketed = name.starts_with('[') && name.ends_with(']');
    const std::string_view allowed = bracketed ? "[]:.0123456789abcdefABCDEF" : "-.";
    return !name.empty() && std::ranges::all_of(name, [&](char c) {
        // isalnum is undefined for a negative char, hence the cast to unsigned.
        return allowed.find(c) != std::string_view::npos || (!bracketed && std::isalnum(static_cast<unsigned char>(c)));
    });
}

// The digits must be used up to the end: "8471x" fails because parsing stops before the x. "0" and
// "65536" are out of range, and an empty text or a number too large for an int gives an error.
bool isPort(std::string_view digits) {
    int port = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    return error == std::errc() && end == digits.data() + digits.size() && port > 0 && port <= 65535;
}

/// A scheme may be written in any case: "HTTP://example.org" is "http://example.org".
std::string withLowerCaseScheme(std::string address) {
    if (const size_t end = address.find("://"); end != std::string::npos)
        address.replace(0, end, toLower(std::string_view(address).substr(0, end)));
    return address;
}

/// "http://192.0.2.10:8471", "https://example.org" or one with a path below it.
bool isWebAddress(std::string_view address) {
    // The comparison heeds case, so the scheme must be in lower case by now; readText sees to
    // that.
    const size_t afterScheme = address.starts_with("http://") ? 7 : address.starts_with("https://") ? 8 : 0;
    // A '?' or '#' would swallow the path that completeAddresses appends to the host.
    if (afterScheme == 0 || address.find_first_of(" \t\r\n?#@") != std::string_view::npos)
        return false;
    const std::string_view place = address.substr(afterScheme, address.find('/', afterScheme) - afterScheme);
    // A bracketed IPv6 address holds colons of its own.
    const size_t hostEnd = place.starts_with('[') ? std::min(place.find(']'), place.size() - 1) + 1
                                                  : std::min(place.find(':'), place.size());
    // In the same example the host ends at 10 and the rest is ":8471". A bracket that is never
    // closed makes the whole place the host, which isHostName then refuses.
    const std::string_view rest = place.substr(hostEnd);
    return isHostName(place.substr(0, hostEnd)) && (rest.empty() || (rest.starts_with(':') && isPort(rest.substr(1))));
}

/// Where `offset` is in `text`, from line 1 and column 1.
std::pair<int, int> placeAt(std::string_view text, size_t offset) {
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    const size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    return {static_cast<int>(std::ranges::count(before, '\n')) + 1, static_cast<int>(before.size() - lineStart) + 1};
}

/// One settings file, read over what the files before it said.
class SettingsReader {
public:
    SettingsReader(const fs::path& file, std::string_view text, InstallationSettings& settings)
        : _file(file), _text(text), _settings(settings) {}

    // The whole text is parsed before any key is applied, so a file with a syntax error changes no
    // setting.
    void read() {
        if (_text.find_first_not_of(" \t\r\n") == std::string_view::npos)
            return; // an emptied file says nothing
        Json root;
        try {
            root = Json::parse(_text);
        } catch (const Json::parse_error& error) {
            // The parser counts bytes from 1 and placeAt from 0, hence the step back, which 0 must
            // not take.
            const auto [line, column] = placeAt(_text, error.byte == 0 ? 0 : error.byte - 1);
            return report({_file, Kind::unreadable, line, column, "", error.what()});
        }
        if (!root.is_object())
            return report({_file, Kind::unreadable, 1, 1, "", "it holds no JSON object"});
        for (const auto& [key, value] : root.items())
            readTop(key, value);
    }

private:
    // The map points at the strings of the settings themselves, so readText writes straight into
    // them. At the top level the dotted name and the key are the same.
    void readTop(const std::string& key, const Json& value) {
        const std::map<std::string, std::string*> texts{{"host", &_settings.host},
                                                        {"secret_code", &_settings.secret_code},
                                                        {"gamename", &_settings.gamename},
                                                        {"constscorename", &_settings.constscorename},
                                                        {"home_page", &_settings.home_page},
                                                        {"store_page", &_settings.store_page},
                                                        {"developer_site", &_settings.developer_site},
                                                        {"service_site", &_settings.service_site},
                                                        {"operator_contact", &_settings.operator_contact}};
        if (texts.contains(key))
            readText(key, key, value, *texts.at(key));
        else if (key == "ads")
            readAds(value);
        else
            unknown(key, key);
    }

    // Merges field by field: a file that gives just the mode of "banner" keeps the unit that an
    // earlier file set.
    void readAds(const Json& ads) {
        const std::map<std::string, AdSettings*> kinds{{"banner", &_settings.ads.banner},
                                                       {"interstitial", &_settings.ads.interstitial},
                                                       {"rewarded", &_settings.ads.rewarded},
                                                       {"appopen", &_settings.ads.appopen}};
        if (!ads.is_object())
            return unusable("ads", "ads", "it must be an object");
        for (const auto& [kind, ad] : ads.items())
            if (kinds.contains(kind))
                readAd("ads." + kind, kind, ad, *kinds.at(kind));
            else
                unknown("ads." + kind, kind);
    }

    // `name` is the dotted path for the report, while `key` is the bare key, which is what
    // placeOfKey can find in the text.
    void readAd(const std::string& name, const std::string& key, const Json& ad, AdSettings& settings) {
        if (!ad.is_object())
            return unusable(name, key, "it must be an object");
        for (const auto& [field, value] : ad.items())
            if (field == "unit")
                readText(name + ".unit", field, value, settings.unit);
            else if (field == "mode")
                readMode(name + ".mode", value, settings.mode);
            else
                unknown(name + "." + field, field);
    }

    // Reads into a text of its own first, so an unknown mode leaves the earlier one in force.
    void readMode(const std::string& name, const Json& value, AdTypeShow& mode) {
        std::string text;
        if (!readText(name, "mode", value, text))
            return;
        try {
            mode = adModeNamed(text);
        } catch (const std::runtime_error& error) {
            unusable(name, "mode", error.what());
        }
    }

    // On false the problem has been reported and `text` still holds what it held before.
    bool readText(const std::string& name, const std::string& key, const Json& value, std::string& text) {
        if (!value.is_string()) {
            unusable(name, key, "it must be a text");
            return false;
        }
        std::string read = value;
        if (name == "host") {
            read = withLowerCaseScheme(std::move(read));
            // The slash is taken off for the check alone; completeAddresses takes it off the
            // stored host. An empty host fails here, so a later file cannot blank out an earlier
            // host.
            if (!isWebAddress(withoutClosingSlash(read))) {
                unusable(name, key, "it must be a web address such as http://192.0.2.10:8471");
                return false;
            }
        }
        text = std::move(read);
        return true;
    }

    void unknown(const std::string& name, const std::string& key) {
        const auto [line, column] = placeOfKey(key);
        report({_file, Kind::unknownKey, line, column, name, "the game knows no such key"});
    }

    void unusable(const std::string& name, const std::string& key, const std::string& cause) {
        const auto [line, column] = placeOfKey(key);
        report({_file, Kind::unusableValue, line, column, name, cause});
    }

    /// The first place where the key stands before a colon; a key is rarely written twice.
    std::pair<int, int> placeOfKey(const std::string& key) const {
        // The quotes keep "unit" from matching inside "unit2". A key that the file spells with
        // other escapes than dump does is not found.
        const std::string quoted = Json(key).dump();
        for (size_t at = _text.find(quoted); at != std::string_view::npos; at = _text.find(quoted, at + 1)) {
            const size_t next = _text.find_first_not_of(" \t\r\n", at + quoted.size());
            // Without a colon after it the text is a value, as in "mode": "unit", and the search
            // goes on.
            if (next != std::string_view::npos && _text[next] == ':')
                return placeAt(_text, at);
        }
        return {0, 0};
    }

    // Logs first, because the move empties the problem.
    void report(SettingsProblem problem) {
        logWarning(problem.describe());
        _settings.problems.push_back(std::move(problem));
    }

    // The reader owns neither the path, the text nor the settings, so all three must outlive it.
    const fs::path& _file;
    std::string_view _text;
    InstallationSettings& _settings;
};

// `required` concerns just a file that cannot be read. One that is read but holds broken JSON
// becomes a problem even when required.
void readSettingsFile(const fs::path& file, InstallationSettings& settings, bool required) {
    const auto text = readFile(file);
    if (!text && required)
        throw std::runtime_error("cannot read the settings file " + file.string());
    if (!text) {
        SettingsProblem problem{file, Kind::unreadable, 0, 0, "", "it cannot be read"};
        logWarning(problem.describe());
        settings.problems.push_back(std::move(problem));
        return;
    }
    SettingsReader(file, *text, settings).read();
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
    readSettingsFile(assets / "installation.json", settings, true);
    for (const fs::path& file : local)
        if (fs::exists(file))
            readSettingsFile(file, settings, false);
    if (overrides)
        readSettingsFile(*overrides, settings, true);
    completeAddresses(settings);
    return settings;
}

std::string SettingsProblem::describe() const {
    const std::string place = line > 0 ? fmt::format(":{}:{}", line, column) : "";
    if (kind == Kind::unreadable)
        return fmt::format("the settings file {}{} cannot be read, so the game goes on without it: {}", file.string(),
                           place, cause);
    return fmt::format("the settings file {}{}: \"{}\" is left out: {}", file.string(), place, key, cause);
}

std::vector<fs::path> localSettingsFiles() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_CONFIG_HOME counts as unset, as does an empty one. Without HOME too, the
    // folder is .config in the working directory.
    const fs::path user = config && *config == '/' ? fs::path(config) : fs::path(home ? home : ".") / ".config";
    // The order matters: load reads the player's file last, so it wins over the administrator's.
    return {"/etc/lettertrail/installation.json", user / "lettertrail" / "installation.json"};
}

// `current` points at this very object, so it must stay where it is while others use it.
Installation::Installation(InstallationSettings settings) : InstallationSettings(std::move(settings)) {
    assert(!current && "only one Installation may exist at a time");
    current = this;
}

Installation::~Installation() {
    current = nullptr;
}

// The reference is good only as long as the Installation lives.
const InstallationSettings& installation() {
    assert(current && "no Installation exists");
    return *current;
}

} // namespace lt
