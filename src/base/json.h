#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// A record lists its keys, in order, in one member template that serves reading and writing:
//
//     void fields(auto& field) { field("coin", coin); }
//
// Members may be bool, integers, float, enumerations (as integers), strings, vectors and other records.
namespace lt {
namespace json {

using Value = nlohmann::ordered_json;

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
size_t arraySize(const Value& array);
const Value& element(const Value& array, size_t index);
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

template <class T>
void readAny(const Value& from, T& value) {
    if constexpr (std::is_enum_v<T>) {
        int number = 0;
        read(from, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        read(from, value);
    } else if constexpr (isVector<T>) {
        value.assign(arraySize(from), {});
        for (size_t i = 0; i < value.size(); ++i)
            readAny(element(from, i), value[i]);
    } else {
        auto field = [&from](const char* key, auto& member) {
            if (const Value* found = find(from, key))
                readAny(*found, member);
        };
        value.fields(field);
    }
}

} // namespace json

template <class T>
std::string toJson(const T& record) {
    return json::build([&](json::Value& root) { json::writeAny(root, record); });
}

/// Absent keys keep their values in `record` and unknown keys are ignored. Nothing for a text that is not JSON or
/// holds a value of the wrong type.
template <class T>
std::optional<T> fromJson(std::string_view text, T record = {}) {
    if (!json::parse(text, [&](const json::Value& root) { json::readAny(root, record); }))
        return std::nullopt;
    return record;
}

} // namespace lt
