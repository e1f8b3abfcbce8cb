/*
 * Formats, parses and cuts text without regard to the locale. The cutting comes in two kinds:
 * explode takes any of its separators and drops empty pieces, while split takes the separator as a
 * whole and keeps them, which Replace depends on. The functions return new values and leave the
 * caller's text alone.
 */
#include "core/functions/texts.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace core {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr auto kNowhere = std::string_view::npos;

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "12km" is no number. from_chars does not skip leading
    // spaces, which is why callers trim first.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace

std::string StringFormatNumber(std::string_view number) {
    std::string text(number);
    const std::size_t first = text.find_first_of(kDigits);
    if (first == kNowhere) return text;
    // Sets dots from the right within the first run of digits: 1234567 becomes 1234.567, then
    // 1.234.567. The minimum covers digits that run to the end of the text, where the search finds
    // nothing.
    for (std::size_t end = std::min(text.size(), text.find_first_not_of(kDigits, first)); end > first + 3;) {
        end -= 3;
        text.insert(end, 1, '.');
    }
    return text;
}

std::string StringFormatNumber(std::int64_t number) {
    return StringFormatNumber(std::to_string(number));
}

std::string StringFormatNumberWithZeros(std::int64_t number, int width) {
    // The width includes the minus sign, so -5 at width 4 gives -005. The lower bound keeps out
    // negative widths, which fmt refuses.
    return fmt::format("{:0{}}", number, std::max(1, width));
}

std::string RoundPrecision(double number, int places) {
    return fmt::format("{:.{}f}", number, std::max(0, places));
}

std::optional<double> toNumber(std::string_view text) {
    const auto number = parseWhole<double>(trim(text));
    // from_chars also reads "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> toWholeNumber(std::string_view text) {
    return parseWhole<int>(trim(text));
}

std::vector<std::string> explode(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = text.find_first_not_of(separators); start != kNowhere;) {
        // After the last piece end is npos: substr then stops at the end of the text, and the next
        // search finds nothing, which ends the loop.
        const std::size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

// "a,,b" gives three pieces, the middle one empty, and an empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (;;) {
        // An empty separator would be found at 0 each time and the loop would never end. The text
        // comes back whole instead, so Replace with nothing to find changes nothing.
        const std::size_t end = separator.empty() ? kNowhere : text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == kNowhere) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::string Captilization(std::string text) {
    // Only the letters a to z are raised; a first character outside them stays as it is.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] += 'A' - 'a';
    return text;
}

std::string Replace(std::string_view text, std::string_view find, std::string_view replacement) {
    return fmt::format("{}", fmt::join(split(text, find), replacement));
}

// The result is a view into the argument, so it must not outlive that text.
std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    return first == kNowhere ? "" : text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string UpdateBankState(std::string state, int position, char flag) {
    // Positions count from 1: setting 2 to '1' in "000" gives "010". One outside the text leaves
    // it unchanged.
    if (position >= 1 && position <= std::ssize(state)) state[position - 1] = flag;
    return state;
}

std::string ResetBankState(std::string_view state, char flag) {
    return std::string(state.size(), flag);
}

int CountItensInBankState(std::string_view state, char flag) {
    return static_cast<int>(std::ranges::count(state, flag));
}

}  // namespace core
