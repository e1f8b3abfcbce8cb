#include <fmt/core.h>
#include <gtest/gtest.h>

#include "service/allowance.hpp"

namespace service::test {
namespace {

using std::chrono::seconds;

TEST(Allowance, ACrowdOfOtherClientsNeitherRefillsNorSpendsAClientsAllowance) {
    constexpr int kCrowd = 10000;  // More than are remembered before any is forgotten.
    constexpr seconds kPeriod{10};
    Allowance allowance(/*burst=*/2, kPeriod);
    const Allowance::Clock::time_point start{};

    EXPECT_TRUE(allowance.take("a", start));
    EXPECT_TRUE(allowance.take("a", start));
    EXPECT_FALSE(allowance.take("a", start));
    for (int other = 0; other < kCrowd; ++other) {
        ASSERT_TRUE(allowance.take(fmt::format("crowd {}", other), start + seconds(1))) << other;
    }
    // The least recent of all, but not yet whole again, so not forgotten.
    EXPECT_FALSE(allowance.take("a", start + seconds(1)));
    EXPECT_TRUE(allowance.take("a", start + kPeriod));
    EXPECT_FALSE(allowance.take("a", start + kPeriod));

    // Once the crowd's allowances are whole, newcomers take their room, and each of the crowd has a whole one.
    const auto later = start + 3 * kPeriod;
    for (int newcomer = 0; newcomer < kCrowd; ++newcomer) {
        ASSERT_TRUE(allowance.take(fmt::format("newcomer {}", newcomer), later)) << newcomer;
    }
    for (int other = 0; other < kCrowd; other += kCrowd / 10) {
        EXPECT_TRUE(allowance.take(fmt::format("crowd {}", other), later));
        EXPECT_TRUE(allowance.take(fmt::format("crowd {}", other), later));
        EXPECT_FALSE(allowance.take(fmt::format("crowd {}", other), later));
    }
    EXPECT_TRUE(allowance.take("a", later));
}

}  // namespace
}  // namespace service::test
