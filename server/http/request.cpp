/*
 * Decodes URL-encoded text into named values and checks them as handlers read them. Parsing limits
 * only the number of fields and refuses raw NUL bytes; encoding, length and range are judged
 * later, by `text` and `number`. Each failure throws BadRequest.
 */
#include "server/http/request.h"

#include "base/unicode.h"

#include <algorithm>
#include <fmt/core.h>
#include <microhttpd.h>

namespace lt::server {
namespace {

std::string unescaped(std::string_view escaped) {
    std::string text(escaped);
    // The decoder works in place on a C string and would stop at a NUL.
    if (text.find('\0') != std::string::npos)
        throw BadRequest("the form is not URL-encoded");
    // Must precede the decoding, which may produce real plus signs: "a%2Bb+c" becomes "a+b c".
    std::ranges::replace(text, '+', ' ');
    text.resize(MHD_http_unescape(text.data()));
    return text;
}

/// Takes what stands before the first `separator` off `text`, with the separator.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is all of `text`, and one more would overrun it: for "b=2" the
    // minimum of 4 and 3 is taken.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

bool isUtf8(const std::string& text) {
    const auto isAscii = [](unsigned char byte) { return byte > 0 && byte < 0x80; };
    return std::ranges::all_of(text, isAscii) || validUtf8(text) == text;
}

} // namespace

Fields Fields::fromUrlEncoded(std::string_view text) {
    Fields fields;
    for (size_t count = 0; !text.empty(); ++count) {
        // Repeated and empty pairs count too, so a 33rd pair is refused even if it names no new
        // field. Of repeated names the last wins.
        if (count == maxFormFields)
            throw BadRequest("the form has too many fields");
        std::string_view pair = takeUntil(text, '&');
        const std::string_view name = takeUntil(pair, '=');
        fields[unescaped(name)] = unescaped(pair);
    }
    return fields;
}

const std::string& Fields::raw(std::string_view name) const {
    // Static, because callers get a reference that must outlive this call.
    static const std::string absent;
    const auto found = _values.find(name);
    return found == _values.end() ? absent : found->second;
}

const std::string& Fields::text(std::string_view name, size_t maxBytes) const {
    const std::string& value = raw(name);
    if (value.size() > maxBytes || !isUtf8(value))
        throw BadRequest(fmt::format("\"{}\" must be UTF-8 text of at most {} bytes", name, maxBytes));
    return value;
}

int Fields::number(std::string_view name, int first, int last) const {
    const auto value = parseInt(text(name));
    if (!value || *value < first || *value > last)
        throw BadRequest(fmt::format("\"{}\" must be a number from {} to {}", name, first, last));
    return *value;
}

} // namespace lt::server
