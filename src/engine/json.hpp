#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/files.hpp"

// JSON is read into structs where it comes in, so include this from source files only.
namespace engine {

class Runtime;

using Json = nlohmann::json;

/// Nothing for a text that is not JSON, or that nests or weighs more than any the game makes (common::readJson).
std::optional<Json> parseJson(std::string_view text);
/// Compact JSON text. Bytes that are not UTF-8 become U+FFFD.
std::string toText(const Json& value);

/// The value as a flag, a text or a number, or nothing when it is something else or does not fit `T`.
template <class T>
std::optional<T> valueAs(const Json& value) {
    if constexpr (std::same_as<T, bool>) {
        if (value.is_boolean()) return value.get<bool>();
    } else if constexpr (std::same_as<T, std::string>) {
        if (value.is_string()) return value.get<std::string>();
    } else if (value.is_number()) {
        const auto number = value.get<double>();
        if constexpr (std::floating_point<T>) {
            return number;
        } else {
            constexpr auto kLowest = static_cast<double>(std::numeric_limits<T>::min());
            constexpr auto kBeyond = static_cast<double>(std::numeric_limits<T>::max()) + 1;
            if (number == std::floor(number) && number >= kLowest && number < kBeyond) return value.get<T>();
        }
    }
    return std::nullopt;
}

/// The member of that name, or null when `object` lacks it or is no object; so calls can be chained.
const Json& member(const Json& object, std::string_view key);

template <class T>
std::optional<T> memberAs(const Json& object, std::string_view key) {
    return valueAs<T>(member(object, key));
}

// The table store: an object or an array kept as one JSON file in the documents folder.

/// Nothing when the file is missing, larger than `largest` or holds no table. A file that is written again goes by
/// `KeptFile`.
std::optional<Json> loadTable(const Files& files, std::string_view name, std::uintmax_t largest = Files::kNoLimit);
/// A failure leaves the old file whole, and gives a console line and false.
bool saveTable(Runtime& runtime, std::string_view name, const Json& table);

}  // namespace engine
