#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace core {

/// A table as one line of literal text, such as {1,2} or {name="Ana",["top speed"]=3}.
std::string tostring(const nlohmann::json& table);
std::string val_to_str(const nlohmann::json& value);
std::string key_to_str(std::string_view key);

/// The number of keys; 0 for a value that is no table.
int tableLength(const nlohmann::json& table);

}  // namespace core
