/*
 * Writes a JSON value as one line of table text. tostring and val_to_str call each other, so
 * nested tables are written to any depth.
 */
#include "core/functions/tables.hpp"

#include <cctype>

#include <fmt/format.h>

#include "core/functions/texts.hpp"
#include "engine/json.hpp"

namespace core {
namespace {

std::string literal(std::string_view text) {
    const std::string oneLine = Replace(text, "\n", "\\n");
    // Single quotes are used only when they save escaping: a text with double quotes and no single
    // ones. Any other text goes in double quotes, with those inside it escaped.
    const bool onlyDoubleQuotes = text.find('"') != text.npos && text.find('\'') == text.npos;
    return onlyDoubleQuotes ? "'" + oneLine + "'" : '"' + Replace(oneLine, "\"", "\\\"") + '"';
}

bool isIdentifier(std::string_view key) {
    // The character is taken as unsigned because isalnum is undefined for negative values.
    const auto isWordCharacter = [](unsigned char c) { return c == '_' || std::isalnum(c); };
    return !key.empty() && !std::isdigit(static_cast<unsigned char>(key[0])) &&
           std::ranges::all_of(key, isWordCharacter);
}

}  // namespace

std::string tostring(const engine::Json& table) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : table.items()) {
        // For a list, items() gives the positions as keys; they are left out, so only the values
        // are written.
        entries.push_back(table.is_object() ? key_to_str(key) + "=" + val_to_str(value) : val_to_str(value));
    }
    // Doubled braces print as single ones, so an empty table gives {}.
    return fmt::format("{{{}}}", fmt::join(entries, ","));
}

std::string val_to_str(const engine::Json& value) {
    if (value.is_string()) return literal(value.get_ref<const std::string&>());
    return value.is_structured() ? tostring(value) : engine::toText(value);
}

std::string key_to_str(std::string_view key) {
    return isIdentifier(key) ? std::string(key) : "[" + literal(key) + "]";
}

int tableLength(const engine::Json& table) {
    return table.is_structured() ? static_cast<int>(table.size()) : 0;
}

}  // namespace core
