#include "base/json.h"

#include "base/unicode.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace lt::json {
namespace {

void require(bool holds) {
    if (!holds)
        throw std::invalid_argument("the value does not fit its field");
}

template <class Integer>
void readInteger(const Value& from, Integer& value) {
    require(from.is_number_integer());
    require(from.is_number_unsigned() ? std::in_range<Integer>(from.get<std::uint64_t>())
                                      : std::in_range<Integer>(from.get<std::int64_t>()));
    value = from.get<Integer>();
}

bool isWellFormed(std::string_view text) {
    while (!text.empty()) {
        const size_t length = static_cast<unsigned char>(text.front()) < 0x80 ? 1 : letterLength(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

bool limitNesting(int depth, Value::parse_event_t, Value&) {
    require(depth < deepestNesting);
    return true;
}

} // namespace

void write(std::string& to, bool value) {
    to += value ? "true" : "false";
}

void write(std::string& to, std::int64_t value) {
    fmt::format_to(std::back_inserter(to), "{}", value);
}

void write(std::string& to, float value) {
    // Widened through its shortest text, so that 0.4f is written 0.4; the library writes the double as JSON has it.
    const std::string text = fmt::to_string(std::isfinite(value) ? value : 0.f);
    double wide = 0;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    to += Value(wide).dump();
}

void write(std::string& to, std::string_view value) {
    if (!isWellFormed(value)) {
        to += Value(std::string(value)).dump(-1, ' ', false, Value::error_handler_t::replace);
        return;
    }
    to += '"';
    for (const char c : value) {
        switch (c) {
        case '"': to += "\\\""; break;
        case '\\': to += "\\\\"; break;
        case '\b': to += "\\b"; break;
        case '\t': to += "\\t"; break;
        case '\n': to += "\\n"; break;
        case '\f': to += "\\f"; break;
        case '\r': to += "\\r"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                fmt::format_to(std::back_inserter(to), "\\u{:04x}", static_cast<int>(c));
            else
                to += c;
        }
    }
    to += '"';
}

void read(const Value& from, bool& value) {
    from.get_to(value);
}

void read(const Value& from, std::int16_t& value) {
    readInteger(from, value);
}

void read(const Value& from, int& value) {
    readInteger(from, value);
}

void read(const Value& from, std::int64_t& value) {
    readInteger(from, value);
}

void read(const Value& from, float& value) {
    require(from.is_number() && std::abs(from.get<double>()) <= std::numeric_limits<float>::max());
    from.get_to(value);
}

void read(const Value& from, std::string& value) {
    from.get_to(value);
}

const Value* find(const Value& object, const char* key) {
    require(object.is_object());
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

bool parse(std::string_view text, const std::function<void(const Value&)>& take) {
    try {
        take(Value::parse(text, limitNesting));
        return true;
    } catch (const Value::exception&) {
        return false;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

} // namespace lt::json
