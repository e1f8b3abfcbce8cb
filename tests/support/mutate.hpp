#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace support {

/// How many rounds a seeded test runs: the number in that environment variable, or else a short default.
inline int rounds(const char* variable, int byDefault) {
    const char* value = std::getenv(variable);
    return value != nullptr ? std::stoi(value) : byDefault;
}

/// Damages valid input, in the same way for one seed under every compiler.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    /// From 0 to `bound` - 1.
    std::size_t below(std::size_t bound) { return random_() % bound; }

    template <typename List>
    const auto& pick(const List& list) {
        return list[below(std::size(list))];
    }

    /// The text with a few bytes changed, dropped, repeated or added, or cut short.
    std::string bytes(std::string text) {
        for (std::size_t edits = 1 + below(3); edits > 0; --edits) damage(text);
        return text;
    }

    /// Valid JSON still, with one value at any depth removed, or swapped for one of another type or range.
    std::string json(std::string_view text) {
        Json document = Json::parse(text);
        std::vector<Json::json_pointer> places;
        listPlaces(document, Json::json_pointer(), places);
        const Json::json_pointer place = pick(places);
        if (!place.empty() && below(4) == 0) {
            document.patch_inplace(Json::array({{{"op", "remove"}, {"path", place.to_string()}}}));
        } else {
            document[place] = oddValue();
        }
        return document.dump();
    }

    /// One or the other.
    std::string jsonOrBytes(std::string_view text) { return below(2) == 0 ? json(text) : bytes(std::string(text)); }

private:
    using Json = nlohmann::json;

    static constexpr std::size_t kLongRun = 5000;

    void damage(std::string& text) {
        static constexpr std::array kFragments{"\"", "\\", "%", "%00", "%2F",  "/",  "../", "\r\n",  "{",
                                               "[",  "&",  "=", "?",   "\xFF", "-1", "'",   "1e999", "\\ud800"};
        const std::size_t at = below(text.size() + 1);
        const std::size_t length = 1 + below(16);
        const std::string_view fragment = pick(kFragments);
        switch (below(6)) {
            case 0: text.replace(at, 1, 1, static_cast<char>(below(256))); break;
            case 1: text.erase(at, length); break;
            case 2: text.insert(at, text.substr(at, length)); break;
            case 3: text.insert(at, fragment); break;
            case 4: text.insert(at, below(kLongRun), fragment[0]); break;
            default: text.resize(at);
        }
    }

    Json oddValue() {
        static const Json kValues = Json::parse(R"([
            null, true, false, 0, -1, 99, 0.5, 2147483648, -9223372036854775808, 18446744073709551615, 1e308,
            "", " ", "0", "-1", "1.5", "99999999999999999999", "|", "../../x", "'; DROP TABLE x; --", "\u0000", "é😀",
            [], [[]], [null], [1, "a"], {}, {"": {}}])");
        const std::size_t choice = below(kValues.size() + 1);
        return choice < kValues.size() ? kValues[choice] : Json(std::string(kLongRun, 'x'));
    }

    static void listPlaces(const Json& value, const Json::json_pointer& place,
                           std::vector<Json::json_pointer>& places) {
        places.push_back(place);
        if (!value.is_structured()) return;
        for (const auto& member : value.items()) listPlaces(member.value(), place / member.key(), places);
    }

    std::mt19937_64 random_;
};

}  // namespace support
