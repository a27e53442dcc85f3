/*
 * Builds dictionary XML in memory and writes two such files into a temporary assets folder, one
 * with two fixed Russian words and one with the caller's words.
 */
#include "model/support/fixtures.h"

#include "base/files.h"

#include <fmt/core.h>

namespace lt {

SmallAssets::SmallAssets(std::initializer_list<std::string> english) {
    std::filesystem::create_directory(assets.path() / "Dictionary");
    writeFileAtomically(assets.path() / "Dictionary/words0.xml", dictionaryOf({"СЛОВО", "СЛОН"}));
    writeFileAtomically(assets.path() / "Dictionary/words1.xml", dictionaryOf(english));
}

std::string dictionaryOf(std::initializer_list<std::string> words) {
    std::string xml = R"(<items ver="7" date="2025-01-02T03:04:05">)";
    // Words go into the XML unescaped, so they must not contain markup characters.
    for (const std::string& word : words)
        xml += fmt::format("<word><name>{0}</name><des>about {0}</des></word>", word);
    return xml + "</items>";
}

} // namespace lt
