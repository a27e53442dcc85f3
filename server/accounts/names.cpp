#include "server/accounts/names.h"

#include "base/unicode.h"

#include <re2/re2.h>

namespace lt::server {

std::string visibleText(std::string_view text) {
    static const RE2 invisible(R"([\p{Cc}\p{Cf}\p{Zl}\p{Zp}])");
    std::string visible = replaceAll(validUtf8(text), "\n", " ");
    RE2::GlobalReplace(&visible, invisible, "");
    return trimmed(visible);
}

std::string cleanName(std::string_view name) {
    return trimmed(letterRange(visibleText(name), 0, longestName));
}

std::string playerName(std::string_view name) {
    const std::string clean = cleanName(name);
    return clean.empty() ? "Player" : clean;
}

std::optional<std::string> mailAddress(std::string_view text) {
    static const RE2 pattern(R"([a-z0-9!#$%&'*+/=?^_`{|}~.-]+@[a-z0-9-]+(\.[a-z0-9-]+)*)");
    std::string address = toLower(trimmed(text));
    if (address.size() > 254 || !RE2::FullMatch(address, pattern))
        return std::nullopt;
    return address;
}

} // namespace lt::server
