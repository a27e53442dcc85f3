#pragma once

#include <filesystem>
#include <optional>
#include <string>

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
    std::string developer_site; ///< has the legal pages under /doc/
    std::string service_site;   ///< has /doc/info.html
    Ads ads;

    /// Reads installation.json in `assets`, then `overrides` key by key. An empty web address becomes the host's.
    /// Throws, naming the file and the cause, when either is missing or malformed.
    static InstallationSettings load(const std::filesystem::path& assets,
                                     const std::optional<std::filesystem::path>& overrides = {});
};

/// While it lives, `installation()` reaches its settings.
class Installation : public InstallationSettings {
public:
    explicit Installation(InstallationSettings settings);
    Installation(const Installation&) = delete;
    ~Installation();
};

const InstallationSettings& installation();

} // namespace lt
