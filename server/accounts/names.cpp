#include "server/accounts/names.h"

#include "base/unicode.h"

#include <re2/re2.h>
#include <unicode/uchar.h>

namespace lt::server {
namespace {

/// Variation selectors, joiners and the like, which change how a neighbour looks or show nothing themselves.
std::string withoutIgnorables(std::string_view text) {
    std::u32string letters = decodeUtf8(text);
    std::erase_if(letters, [](char32_t letter) {
        return u_hasBinaryProperty(static_cast<UChar32>(letter), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    });
    return encodeUtf8(letters);
}

} // namespace

std::string visibleText(std::string_view text) {
    // Control, direction and zero-width characters, and the letters that fonts draw as nothing.
    static const RE2 invisible(R"([\p{Cc}\p{Cf}\p{Zl}\p{Zp}\x{115F}\x{1160}\x{3164}\x{FFA0}\x{2800}])");
    static const RE2 space(R"(\p{Zs})");
    std::string visible = withoutIgnorables(replaceAll(validUtf8(text), "\n", " "));
    RE2::GlobalReplace(&visible, invisible, "");
    RE2::GlobalReplace(&visible, space, " ");
    return trimmed(visible);
}

std::string cleanName(std::string_view name) {
    static const RE2 seen(R"([\p{L}\p{N}\p{P}\p{S}])");
    std::string clean = trimmed(letterRange(visibleText(name), 0, longestName));
    return RE2::PartialMatch(clean, seen) ? clean : "";
}

std::string playerName(std::string_view name) {
    const std::string clean = cleanName(name);
    return clean.empty() ? defaultName : clean;
}

std::optional<std::string> mailAddress(std::string_view text) {
    static const RE2 pattern(R"([a-z0-9!#$%&'*+/=?^_`{|}~.-]+@[a-z0-9-]+(\.[a-z0-9-]+)*)");
    std::string address = toLower(trimmed(text));
    if (address.size() > 254 || !RE2::FullMatch(address, pattern))
        return std::nullopt;
    return address;
}

} // namespace lt::server
