#pragma once

#include <cstdint>

#include "support/mutate.hpp"

namespace whole {

/// A player in mid-career: past the tutorial, with a nickname, three cars, four open circuits and coins to spend.
inline constexpr const char* kVeteran = R"({
    "privacyPolicy": true, "instalation": true, "scoreUserName": "Ana", "instruction": {"active": false},
    "money": 765432, "countWinInterstitial": 6, "lock": [false, false, false, false],
    "garage": {"car": [3, 3, 30], "version": [1, 2, 1]}, "car": {"selected": 3}})";

/// Another one lets several processes share a long round, or repeats a failure.
inline std::uint64_t firstSeed() {
    return support::rounds("VELGRIN_SEED", 1);
}

}  // namespace whole
