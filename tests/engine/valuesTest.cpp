/*
 * Pins the results of the engine's plain helpers for text, random numbers, dates and form encoding
 * against fixed inputs; the tests share no state.
 */
#include <climits>
#include <set>

#include <gmock/gmock.h>

#include "engine/date.hpp"
#include "engine/network.hpp"
#include "engine/random.hpp"
#include "engine/utf8.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Utf8Test, CountsAndCutsInCharacters) {
    // The characters take 1, 2, 3 and 4 bytes, 10 in all. length and substr count characters,
    // while truncate counts bytes: a limit of 5 falls inside the third character, which is dropped
    // whole, leaving 3 bytes.
    constexpr std::string_view kText = "aé€😀";
    EXPECT_EQ(utf8::length(kText), 4);
    EXPECT_EQ(utf8::substr(kText, 1, 2), "é€");
    EXPECT_EQ(utf8::substr(kText, 9), "");
    EXPECT_EQ(utf8::truncate(kText, 5), "aé");
    EXPECT_EQ(utf8::truncate(kText, 10), kText);
    EXPECT_EQ(utf8::upper("ação я"), "AÇÃO Я");
    EXPECT_EQ(utf8::lower("AÇÃO Я"), "ação я");
    EXPECT_THAT(utf8::characters("\xFFz\xE2\x82"), ElementsAre("\uFFFD", "z", "\uFFFD", "\uFFFD"));
}

// Recorded races and seeded tests depend on these never changing.
TEST(RandomTest, DrawsTheKnownSplitMix64Sequence) {
    Random random(0);
    EXPECT_EQ(random.between(0, 0xFFFF), 0xCDAF);
    EXPECT_EQ(random.between(0, 0xFFFF), 0x65F4);
    EXPECT_EQ(random.fraction(), static_cast<double>(0x06C45D188009454FULL >> 11) * 0x1p-53);
}

TEST(RandomTest, RangesIncludeBothEnds) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.between(-1, 2));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
    // With the bounds reversed, the first one comes back.
    EXPECT_EQ(random.between(5, 1), 5);
    EXPECT_NE(random.between(INT_MIN, INT_MAX), random.between(INT_MIN, INT_MAX));
}

TEST(DateTest, CountsCalendarDays) {
    // One second before midnight, so a day number that rounded up would lead to March 2 below.
    const Date leapDay = Date::utc(1'709'251'199);
    EXPECT_EQ(leapDay, (Date{2024, 2, 29, 23, 59, 59}));
    EXPECT_EQ(Date::fromDayNumber(leapDay.dayNumber() + 1), (Date{2024, 3, 1}));
}

TEST(FormTest, NoValueCanStartAnotherField) {
    EXPECT_EQ(formEncode({{"a b", "x&y=é+"}, {"c", "-._~/"}}), "a%20b=x%26y%3D%C3%A9%2B&c=-._~%2F");
}

}  // namespace
}  // namespace engine
