#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lt {

enum class AdTypeShow { Off, CallHadleWithoutAds, Demo, Publication };

struct AdSettings {
    AdTypeShow mode = AdTypeShow::Off;
    std::string unit;
};

/// Something in a settings file that the game could not take, and went on without.
struct SettingsProblem {
    enum class Kind {
        unreadable,   ///< the whole file: no JSON object, or not readable at all
        unknownKey,   ///< a key that the game does not know, a misspelt one perhaps
        unusableValue ///< a known key with a value of the wrong kind, or a host that is no web address
    };

    std::filesystem::path file;
    Kind kind = Kind::unreadable;
    int line = 0; ///< from 1; 0 where the file has no such place
    int column = 0;
    std::string key;   ///< dotted below the top level: "ads.banner.mode"
    std::string cause; ///< in English, for the log

    /// One line for the log: the file, the line and column, and the cause.
    std::string describe() const;
};

/// What differs from one installation of the game to another. The names are the keys of installation.json.
struct InstallationSettings {
    struct Ads {
        AdSettings banner;
        AdSettings interstitial;
        AdSettings rewarded;
        AdSettings appopen;
    };

    std::string host; ///< the game server; like the two sites, without a closing slash
    std::string secret_code;
    std::string gamename;
    std::string constscorename;
    std::string home_page;
    std::string store_page;
    std::string developer_site;   ///< has the legal pages under /doc/
    std::string service_site;     ///< has /doc/info.html
    std::string operator_contact; ///< how to reach whoever runs the server, for the legal texts; may be empty
    Ads ads;
    /// What the files held that the game left out, in the order read. Each has been logged.
    std::vector<SettingsProblem> problems;

    /// Reads installation.json in `assets`, then each of `local` that exists, then `overrides`, each key by key over
    /// what came before. An empty web address becomes the host's. A file that cannot be parsed is left out whole, and
    /// a key that is unknown or unusable alone, each as a problem. Throws, naming the file, when `assets` or
    /// `overrides` has no installation.json to read.
    static InstallationSettings load(const std::filesystem::path& assets,
                                     const std::optional<std::filesystem::path>& overrides = {},
                                     const std::vector<std::filesystem::path>& local = {});
};

/// Where a computer's administrator and then its player change an installed game's settings: /etc/lettertrail and
/// $XDG_CONFIG_HOME/lettertrail (by default ~/.config/lettertrail), each with an installation.json.
std::vector<std::filesystem::path> localSettingsFiles();

/// While it lives, `installation()` reaches its settings.
class Installation : public InstallationSettings {
public:
    explicit Installation(InstallationSettings settings);
    Installation(const Installation&) = delete;
    ~Installation();
};

const InstallationSettings& installation();

} // namespace lt
