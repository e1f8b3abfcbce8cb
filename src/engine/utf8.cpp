/*
 * Walks UTF-8 text one character at a time with utf8proc. Counting and cutting rest on next(),
 * which moves the start of the view it is given, so reaching an index means walking there from the
 * beginning. substr() and truncate() return views into the caller's text, which must outlive them.
 */
#include "engine/utf8.hpp"

#include <array>

#include <utf8proc.h>

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::string_view skip(std::string_view text, std::size_t count) {
    for (; count > 0 && !text.empty(); --count) next(text);
    return text;
}

// Maps one character to one character, so the count stays the same though the bytes may not.
std::string mapped(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string result;
    while (!text.empty()) result += encode(static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(next(text)))));
    return result;
}

}  // namespace

char32_t next(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const auto bytes =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
    // Drops one byte on an error, so that loops over broken text still come to an end.
    text.remove_prefix(bytes > 0 ? bytes : 1);
    return bytes > 0 ? static_cast<char32_t>(character) : kReplacement;
}

std::string encode(char32_t character) {
    std::array<utf8proc_uint8_t, 4> bytes{};
    const auto count = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
    return {bytes.begin(), bytes.begin() + count};
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) next(text);
    return count;
}

std::string_view substr(std::string_view text, std::size_t first, std::size_t count) {
    text = skip(text, first);
    // The length is what the second skip passes over: in "añb", one character from index 1 is 3 -
    // 1 = 2 bytes.
    return text.substr(0, text.size() - skip(text, count).size());
}

std::string_view truncate(std::string_view text, std::size_t bytes) {
    std::size_t kept = 0;
    for (std::string_view rest = text; !rest.empty(); kept = text.size() - rest.size()) {
        next(rest);
        // Leaves before `kept` is updated: "añ" cut to 2 bytes gives "a".
        if (text.size() - rest.size() > bytes) break;
    }
    return text.substr(0, kept);
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> result;
    while (!text.empty()) result.push_back(encode(next(text)));
    return result;
}

std::string upper(std::string_view text) {
    return mapped(text, utf8proc_toupper);
}

std::string lower(std::string_view text) {
    return mapped(text, utf8proc_tolower);
}

}  // namespace engine::utf8
