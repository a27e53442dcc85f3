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
        << R"({"host": "https://new/", "service_site": "https://help/", "ads": {"banner": {"mode": "Publication"}}})";

    const auto settings = InstallationSettings::load(folder.path(), folder.path() / "mine.json");
    EXPECT_EQ(settings.gamename, "words");
    EXPECT_THAT((std::array{settings.host, settings.home_page, settings.developer_site}), testing::Each("https://new"));
    EXPECT_EQ(settings.store_page, "https://new/doc/info.html");
    EXPECT_EQ(settings.service_site, "https://help");
    EXPECT_EQ(settings.ads.banner.mode, AdTypeShow::Publication);
    EXPECT_EQ(settings.ads.banner.unit, "b1");
    EXPECT_EQ(settings.ads.rewarded.mode, AdTypeShow::CallHadleWithoutAds);
}

} // namespace
} // namespace lt
