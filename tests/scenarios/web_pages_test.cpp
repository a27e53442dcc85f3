#include "scenarios/local_server.h"
#include "scenarios/steps.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace lt {
namespace {

using testing::HasSubstr;

TEST(WebPages, WithoutABrowserTheAddressIsShownToBeCopied) {
    const LocalServer server;
    DriverProcess driver(
        {.locale = "ru",
         .settings = fmt::format(R"({{"host":"{}","home_page":"https://games.example/more","service_site":"{}"}})",
                                 server.host, "https://service.example"),
         .browser = false});
    steps::passFirstRun(driver);
    driver.tap("Button_config");
    driver.tap("Button_othergames");
    EXPECT_TRUE(driver.sees("Браузер не найден"));
    EXPECT_TRUE(driver.sees("https://games.example/more"));
    driver.tap("Копировать");
    EXPECT_THAT(driver.log(), HasSubstr("copy https://games.example/more\n"));
    EXPECT_TRUE(driver.sees("Адрес скопирован"));
    driver.key("back");

    // The agreement's page leaves the lobby for the main menu, and the message stays in sight there.
    driver.tap("Button_online");
    driver.waitFor("Создать игру");
    driver.tap("button_menuaccount");
    driver.tap("Button_agreement");
    driver.tap("Да");
    EXPECT_TRUE(driver.screen().find("Button_online")) << "the main menu";
    EXPECT_TRUE(driver.sees("https://service.example/doc/ru/info.html")) << "in the game's language";
    driver.tap("ОК");
    EXPECT_FALSE(driver.sees("Браузер не найден"));
}

} // namespace
} // namespace lt
