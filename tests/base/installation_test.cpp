#include "support/test_environment.h"

#include <fstream>
#include <gmock/gmock.h>

namespace lt {
namespace {

TEST(InstallationSettings, AreOverriddenKeyByKeyAndAddressesFollowTheHost) {
    const TempFolder folder;
    std::ofstream(folder.path() / "installation.json") << R"({"host": "http://old", "gamename": "words",
        "ads": {"banner": {"mode": "Demo", "unit": "b1"}, "rewarded": {"mode": "CallHadleWithoutAds"}}})";
    std::ofstream(folder.path() / "mine.json")
        << R"({"host": "https://new/", "service_site": "https://help/", "operator_contact": "ops@example.org",
              "ads": {"banner": {"mode": "Publication"}}})";

    const auto settings = InstallationSettings::load(folder.path(), folder.path() / "mine.json");
    EXPECT_EQ(settings.gamename, "words");
    EXPECT_THAT((std::array{settings.host, settings.home_page, settings.developer_site}), testing::Each("https://new"));
    EXPECT_EQ(settings.store_page, "https://new/doc/info.html");
    EXPECT_EQ(settings.service_site, "https://help");
    EXPECT_EQ(settings.operator_contact, "ops@example.org");
    EXPECT_EQ(settings.ads.banner.mode, AdTypeShow::Publication);
    EXPECT_EQ(settings.ads.banner.unit, "b1");
    EXPECT_EQ(settings.ads.rewarded.mode, AdTypeShow::CallHadleWithoutAds);
}

TEST(InstallationSettings, ReadTheLocalFilesThatExistBetweenThePackagedOnesAndTheGivenOne) {
    const TempFolder folder;
    std::ofstream(folder.path() / "installation.json") << R"({"host": "http://packaged", "gamename": "words",
        "secret_code": "packaged", "ads": {"banner": {"mode": "Demo", "unit": "b1"}}})";
    std::ofstream(folder.path() / "host.json") << R"({"host": "http://host", "secret_code": "host"})";
    std::ofstream(folder.path() / "player.json") << R"({"host": "http://player", "ads": {"banner": {"unit": "b2"}}})";
    std::ofstream(folder.path() / "given.json") << R"({"host": "http://given"})";
    const std::vector local{folder.path() / "absent.json", folder.path() / "host.json", folder.path() / "player.json"};

    const auto layered = InstallationSettings::load(folder.path(), {}, local);
    EXPECT_EQ(layered.host, "http://player");
    EXPECT_EQ(layered.secret_code, "host");
    EXPECT_EQ(layered.gamename, "words");
    EXPECT_EQ(layered.ads.banner.mode, AdTypeShow::Demo);
    EXPECT_EQ(layered.ads.banner.unit, "b2");
    EXPECT_EQ(InstallationSettings::load(folder.path(), folder.path() / "given.json", local).host, "http://given");

    std::ofstream(folder.path() / "player.json") << R"({"host": )";
    EXPECT_THAT([&] { InstallationSettings::load(folder.path(), {}, local); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("player.json")));
}

TEST(InstallationSettings, LocalFilesAreTheHostsAndThenThePlayers) {
    const auto filesWith = [](const char* config) {
        config ? setenv("XDG_CONFIG_HOME", config, 1) : unsetenv("XDG_CONFIG_HOME");
        return localSettingsFiles();
    };
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::string kept = saved ? saved : "";
    const std::filesystem::path home = std::getenv("HOME");
    const std::filesystem::path system = "/etc/lettertrail/installation.json";

    EXPECT_THAT(filesWith("/cfg"), testing::ElementsAre(system, "/cfg/lettertrail/installation.json"));
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative"})
        EXPECT_THAT(filesWith(ignored), testing::ElementsAre(system, home / ".config/lettertrail/installation.json"));
    saved ? setenv("XDG_CONFIG_HOME", kept.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
}

} // namespace
} // namespace lt
