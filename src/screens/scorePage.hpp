#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/catalogue.hpp"
#include "core/raceTime.hpp"

namespace screens {

/// One place on a leaderboard. Whatever the service left out or got wrong is empty.
struct ScorePageEntry {
    std::string Nick;
    std::optional<core::Ticks> score;
    std::optional<core::CarRef> idCar;
    std::string country;  ///< Two letters, so safe in a path.

    friend bool operator==(const ScorePageEntry&, const ScorePageEntry&) = default;
};

/// The places, best first. A text that is no JSON array has none.
core::Numbered<ScorePageEntry> parseScorePage(std::string_view text);

/// The leaderboard's way to write a time: "02.46.40", with the hours in front when there are any.
std::string scoreTimeText(core::Ticks time);

}  // namespace screens
