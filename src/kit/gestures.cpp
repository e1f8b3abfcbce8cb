/*
 * Writes a stick's changes of direction down as text and finds combos by comparing the end of that
 * text with a table. note() must run at rest too, since only a rest can end a gesture.
 */
#include "kit/gestures.hpp"

#include <array>

namespace kit {
namespace {

constexpr std::size_t kLongestHistory = 81;  // Characters.
/// A rest later than this after a gesture began ends it.
constexpr engine::Millis kPatience = 300ms;

// They are compared as text, so a combo must come before any that it ends with.
constexpr std::array<std::string_view, 14> kCombos{
    "left,leftdown,down,rightdown,right,rightup,up,leftup,left",
    "right,rightdown,down,leftdown,left,leftup,up,rightup,right",
    "right,left,leftdown,down,rightdown,right",
    "left,right,rightdown,down,leftdown,left",
    "left,leftdown,down,rightdown,right",
    "right,rightdown,down,leftdown,left",
    "right,rightdown,down,rightdown,right",
    "left,leftdown,down,leftdown,left",
    "down,rightdown,right",
    "down,leftdown,left",
    "right,,right",
    "left,,left",
    "down,,down",
    "down,up",
};

}  // namespace

void Gestures::note(std::string_view direction, engine::Millis now) {
    if (direction != lastDirection_) {
        lastDirection_ = direction;
        steps_ += lastDirection_ + ',';
        // Dropping the oldest characters may cut a word, but the longest combo, 58 characters,
        // still fits in what is left.
        if (steps_.size() > kLongestHistory) steps_.erase(0, steps_.size() - kLongestHistory);
    }
    // Time runs from the first push, not from the rest: a push at 0 ms and a rest at 200 keep
    // their steps, and resting still at 301 clears them.
    if (direction.empty() && now - began_ > kPatience) {
        underWay_ = false;
        steps_.clear();
    } else if (!direction.empty() && !underWay_) {
        underWay_ = true;
        began_ = now;
    }
}

std::optional<Gestures::Combo> Gestures::take() {
    if (steps_.empty()) return std::nullopt;
    // Without the last comma. After a rest another comma remains, so a combo matches only while
    // its last direction is held.
    const std::string_view taken(steps_.data(), steps_.size() - 1);
    for (std::size_t i = 0; i < kCombos.size(); ++i) {
        if (!taken.ends_with(kCombos[i])) continue;
        steps_.clear();
        return Combo{static_cast<int>(i) + 1, kCombos[i]};
    }
    return std::nullopt;
}

}  // namespace kit
