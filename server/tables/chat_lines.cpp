#include "server/tables/chat_lines.h"

#include "text/language.h"
#include "text/localization_text.h"

#include <utility>

namespace lt::server {
namespace {

std::set<std::string, std::less<>> gather() {
    std::set<std::string, std::less<>> lines;
    // The texts come in the language of the moment; the server has none of its own.
    const int kept = Language::selectlang;
    for (const int lang : {0, 1}) {
        Language::selectlang = lang;
        for (std::string& phrase : LocalizationText::index100())
            lines.insert(std::move(phrase));
        lines.insert(LocalizationText::index60_2());
        lines.insert(LocalizationText::index60_3());
    }
    Language::selectlang = kept;
    return lines;
}

} // namespace

const std::set<std::string, std::less<>>& chatLines() {
    static const std::set<std::string, std::less<>> lines = gather();
    return lines;
}

} // namespace lt::server
