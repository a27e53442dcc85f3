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

    /// Reads installation.json in `assets`, then each of `local` that exists, then `overrides`, each key by key over
    /// what came before. An empty web address becomes the host's. Throws, naming the file and the cause, when a file
    /// that must be read is missing or malformed.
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
