/*
 * Writes and reads JSON by way of a nlohmann tree. For writing, build makes an empty root, lets
 * its callback fill it through write, append and insert, and turns it into text. For reading,
 * parse hands the finished tree to its callback, and a read that does not fit throws, which parse
 * turns into false.
 */
#include "base/json.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace lt::json {
namespace {

void require(bool holds) {
    if (!holds)
        throw std::invalid_argument("the value does not fit its field");
}

// Large unsigned numbers are checked as unsigned: read as std::int64_t, 18446744073709551615 would
// turn into -1 and pass. A number such as 3.0 is no integer here and is refused.
template <class Integer>
void readInteger(const Value& from, Integer& value) {
    require(from.is_number_integer());
    require(from.is_number_unsigned() ? std::in_range<Integer>(from.get<std::uint64_t>())
                                      : std::in_range<Integer>(from.get<std::int64_t>()));
    value = from.get<Integer>();
}

// Throwing ends the parse at once; returning true keeps the value.
bool limitNesting(int depth, Value::parse_event_t, Value&) {
    require(depth < deepestNesting);
    return true;
}

} // namespace

void write(Value& to, bool value) {
    to = value;
}

void write(Value& to, std::int64_t value) {
    to = value;
}

// JSON has neither NaN nor infinity, so both become 0. A plain cast would write 0.4f as
// 0.4000000059604645.
void write(Value& to, float value) {
    // Widened through its shortest text, so that 0.4f is written 0.4.
    const std::string text = fmt::to_string(std::isfinite(value) ? value : 0.f);
    double wide = 0;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    to = wide;
}

void write(Value& to, const std::string& value) {
    to = value;
}

void makeArray(Value& value) {
    value = Value::array();
}

void makeObject(Value& value) {
    // Growing an ordered object copies its members, so leave room for a usual record.
    value = Value::object();
    value.get_ref<Value::object_t&>().reserve(10);
}

// The reference holds until the array next grows, so fill one element before appending another.
Value& append(Value& array) {
    return array.emplace_back();
}

Value& insert(Value& object, const char* key) {
    return object[key];
}

std::string build(const std::function<void(Value&)>& fill) {
    Value root;
    fill(root);
    // Writes a single line; bytes that are not valid UTF-8 are replaced instead of making dump
    // throw.
    return root.dump(-1, ' ', false, Value::error_handler_t::replace);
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
    // 1e39 fits a double but no float, and is refused.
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

// `take` runs inside the try, so its failed reads are caught too, but what it stored before then
// stays.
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
