/*
 * Turns a leaderboard's JSON into entries, and tick counts into text. `parseScorePage` passes each
 * element through four small readers, which put an empty value where a field is absent or odd, so
 * a bad field costs that field and not the row, and later places keep their numbers.
 */
#include "screens/scorePage.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "core/functions/texts.hpp"
#include "engine/json.hpp"
#include "engine/utf8.hpp"

namespace screens {
namespace {

using engine::Json;

constexpr std::size_t kNickBytesShown = 15;
constexpr core::Ticks kTicksPerHour = 60 * core::kTicksPerMinute;

std::string textOf(const Json& entry, std::string_view key) {
    return engine::memberAs<std::string>(entry, key).value_or("");
}

std::string nickOf(const Json& entry) {
    // The limit is in bytes: a letter such as é takes two in UTF-8. The test below takes `unsigned
    // char` because those bytes would be negative in a signed `char` and count as control
    // characters.
    std::string nick(engine::utf8::truncate(textOf(entry, "Nick"), kNickBytesShown));
    // A line break would spill into the next row.
    std::ranges::replace_if(
        nick, [](unsigned char c) { return c < ' '; }, ' ');
    return nick;
}

std::optional<core::Ticks> scoreOf(const Json& entry) {
    auto score = engine::memberAs<core::Ticks>(entry, "score");
    // The score may also come as a string of digits.
    if (!score) score = core::toWholeNumber(textOf(entry, "score"));
    // An empty optional compares less than any number, so this covers both no score and a negative
    // one.
    return score >= 0 ? score : std::nullopt;
}

std::optional<core::CarRef> carOf(const Json& entry) {
    // "22|2" means car 22, version 2. A piece that is no number becomes 0, and `exists` then
    // decides.
    const auto pieces = core::split(textOf(entry, "idCar"), "|");
    if (pieces.size() != 2) return std::nullopt;
    const core::CarRef car{core::toWholeNumber(pieces[0]).value_or(0), core::toWholeNumber(pieces[1]).value_or(0)};
    return car.exists() ? std::optional(car) : std::nullopt;
}

std::string countryOf(const Json& entry) {
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const std::string code = textOf(entry, "country");
    return code.size() == 2 && std::ranges::all_of(code, isLetter) ? code : "";
}

}  // namespace

core::Numbered<ScorePageEntry> parseScorePage(std::string_view text) {
    core::Numbered<ScorePageEntry> places;
    const auto page = engine::parseJson(text);
    if (!page || !page->is_array()) return places;
    for (const Json& entry : *page) places.append({nickOf(entry), scoreOf(entry), carOf(entry), countryOf(entry)});
    return places;
}

std::string scoreTimeText(core::Ticks time) {
    const int hours = time / kTicksPerHour;
    const std::string rest = core::Replace(core::raceTimeText(time % kTicksPerHour), ":", ".");
    return hours > 0 ? fmt::format("{:02}.{}", hours, rest) : rest;
}

}  // namespace screens
