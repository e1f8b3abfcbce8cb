#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Text counted in characters. A byte that is not valid UTF-8 counts as one character, U+FFFD.
namespace engine::utf8 {

/// Takes the first character off a text that is not empty.
char32_t next(std::string_view& text);
std::string encode(char32_t character);

std::size_t length(std::string_view text);
/// Up to `count` characters from the one at index `first`, counted from 0.
std::string_view substr(std::string_view text, std::size_t first, std::size_t count = std::string_view::npos);
/// The longest beginning that fits in `bytes` and cuts no character in two.
std::string_view truncate(std::string_view text, std::size_t bytes);
std::vector<std::string> characters(std::string_view text);

std::string upper(std::string_view text);
std::string lower(std::string_view text);

}  // namespace engine::utf8
