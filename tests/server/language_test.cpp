/*
 * Checks which language askedLanguage picks from an Accept-Language header, with nullopt where
 * neither Russian nor English is asked for.
 */
#include "server/pages/language.h"

#include <gtest/gtest.h>

namespace lt::server {
namespace {

TEST(AcceptLanguage, TakesTheHeaviestOfOurLanguagesHoweverTheWeightsAreSpaced) {
    using enum Language;
    // In the third row ru weighs 0.2 and en 0.7, so English wins although it stands second.
    const std::vector<std::pair<const char*, std::optional<Language>>> cases{
        {"ru-RU,ru;q=0.9,en;q=0.8", russian},
        {"en;q=0.5, ru; q=0.9", russian},
        {"ru ; q=0.2 , en ; q=0.7", english},
        {"ru;Q=0.3,en;q = 0.6", english},
        {"en; level=1; q=0.4, ru;q=0.5", russian},
        {"en;q=0, ru;q=0.1", russian},
        {"de, fr;q=0.9, EN-gb;q=0.1", english},
        {"de, fr;q=0.9", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [header, language] : cases)
        EXPECT_EQ(askedLanguage(header), language) << header;
}

} // namespace
} // namespace lt::server
