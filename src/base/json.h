#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// A record lists its keys, in order, in one member template that serves reading and writing:
//
//     void fields(auto& field) { field("coin", coin); }
//
// Members may be bool, integers, float, enumerations (as integers), strings, vectors and other records.
namespace lt {
namespace json {

using Value = nlohmann::ordered_json;

/// Our records nest six deep; a text that nests deeper is refused before it can cost much.
inline constexpr int deepestNesting = 32;

void write(Value& to, bool value);
void write(Value& to, std::int64_t value);
void write(Value& to, float value);
void write(Value& to, const std::string& value);
void makeArray(Value& value);
void makeObject(Value& value);
Value& append(Value& array);
Value& insert(Value& object, const char* key);
std::string build(const std::function<void(Value&)>& fill);

// These throw when the value is of another type; `parse` turns that into false.
void read(const Value& from, bool& value);
void read(const Value& from, std::int16_t& value);
void read(const Value& from, int& value);
void read(const Value& from, std::int64_t& value);
void read(const Value& from, float& value);
void read(const Value& from, std::string& value);
/// Nothing for an absent key and for null.
const Value* find(const Value& object, const char* key);
bool parse(std::string_view text, const std::function<void(const Value&)>& take);

template <class T>
inline constexpr bool isVector = false;
template <class T>
inline constexpr bool isVector<std::vector<T>> = true;

template <class T>
void writeAny(Value& to, const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, std::string>) {
        write(to, value);
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        write(to, static_cast<std::int64_t>(value));
    } else if constexpr (isVector<T>) {
        makeArray(to);
        for (const auto& item : value)
            writeAny(append(to), item);
    } else {
        makeObject(to);
        auto field = [&to](const char* key, const auto& member) { writeAny(insert(to, key), member); };
        const_cast<T&>(value).fields(field);
    }
}

/// How a value of the text is put into its place; a null function takes nothing of that kind. Each returns false
/// where the value does not fit.
struct Shape;

/// Where the reader puts the next value; nowhere when `shape` is null.
struct Target {
    void* place = nullptr;
    const Shape* shape = nullptr;
};

struct Shape {
    bool (*boolean)(void* place, bool value) = nullptr;
    bool (*integer)(void* place, std::int64_t value) = nullptr;
    bool (*natural)(void* place, std::uint64_t value) = nullptr;
    bool (*real)(void* place, double value) = nullptr;
    bool (*text)(void* place, std::string& value) = nullptr;
    /// A list is emptied before its elements are appended.
    void (*clear)(void* list) = nullptr;
    Target (*append)(void* list) = nullptr;
    /// A record's member of that key, and its position among the fields; nowhere for a key that it does not have.
    Target (*member)(void* record, std::string_view key, int& position) = nullptr;
};

/// Reads the text into `target` as it goes, with no tree between. False for a text that is not JSON, nests too
/// deep, names a member of a record twice or holds a value of the wrong type; then `target` may be half read.
bool readInto(std::string_view text, Target target);

template <class T>
const Shape* shapeOf();

template <class T, class Number>
bool takeInteger(void* place, Number value) {
    // An enumeration is written as an int.
    using Stored = std::conditional_t<std::is_enum_v<T>, int, T>;
    if (!std::in_range<Stored>(value))
        return false;
    *static_cast<T*>(place) = static_cast<T>(value);
    return true;
}

template <class Number>
bool takeFloat(void* place, Number value) {
    if (!(std::abs(static_cast<double>(value)) <= std::numeric_limits<float>::max()))
        return false;
    *static_cast<float*>(place) = static_cast<float>(value);
    return true;
}

template <class T>
Target memberOf(void* record, std::string_view key, int& position) {
    Target found;
    int index = 0;
    auto field = [&](const char* name, auto& member) {
        if (!found.shape && key == name) {
            found = {&member, shapeOf<std::remove_cvref_t<decltype(member)>>()};
            position = index;
        }
        ++index;
    };
    static_cast<T*>(record)->fields(field);
    return found;
}

template <class T>
constexpr Shape makeShape() {
    if constexpr (std::is_same_v<T, bool>) {
        return {.boolean = [](void* place, bool value) {
            *static_cast<bool*>(place) = value;
            return true;
        }};
    } else if constexpr (std::is_same_v<T, float>) {
        return {.integer = takeFloat<std::int64_t>, .natural = takeFloat<std::uint64_t>, .real = takeFloat<double>};
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        return {.integer = takeInteger<T, std::int64_t>, .natural = takeInteger<T, std::uint64_t>};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return {.text = [](void* place, std::string& value) {
            *static_cast<std::string*>(place) = std::move(value);
            return true;
        }};
    } else if constexpr (isVector<T>) {
        return {.clear = [](void* list) { static_cast<T*>(list)->clear(); },
                .append =
                    [](void* list) {
                        return Target{&static_cast<T*>(list)->emplace_back(), shapeOf<typename T::value_type>()};
                    }};
    } else {
        return {.member = memberOf<T>};
    }
}

template <class T>
const Shape* shapeOf() {
    static constexpr Shape shape = makeShape<T>();
    return &shape;
}

} // namespace json

template <class T>
std::string toJson(const T& record) {
    return json::build([&](json::Value& root) { json::writeAny(root, record); });
}

/// Absent keys and null values keep their values in `record`, and unknown keys are ignored. Nothing for a text that
/// is not JSON, names a member twice or holds a value of the wrong type.
template <class T>
std::optional<T> fromJson(std::string_view text, T record = {}) {
    if (!json::readInto(text, {&record, json::shapeOf<T>()}))
        return std::nullopt;
    return record;
}

} // namespace lt
