/*
 * Starts a CohortManager on chosen days and compares the analytics calls it makes and the record
 * it asks to have saved. The record is carried from start to start in the fixture, so a list of
 * days plays out a player's history. The last test covers the two text helpers, which count
 * positions from 1.
 */
#include "online/moduleCohort.hpp"
#include "online/moduleGA.hpp"
#include "online/onlineTest.hpp"

namespace online::test {
namespace {

using namespace testing;

/// The tests run in March 2025, in a zone whose summer time starts on the 30th.
struct CohortTest : Test {
    CohortTest() { setZone("CET-1CEST,M3.5.0,M10.5.0"); }
    ~CohortTest() override { setZone(formerZone); }

    static void setZone(const char* zone) {
        // The C library takes up a changed TZ for certain only through tzset. A null zone means
        // that none was set before, so the variable is removed.
        zone ? setenv("TZ", zone, /*replace=*/1) : unsetenv("TZ");
        tzset();
    }

    /// Starts the game on that day, and gives what it reported.
    std::vector<std::string> startOn(int day) {
        // Days past 31 run on into April: 40 is April 9.
        setDate(app, 2025, 3, day);
        auto& calls = app.platform().standIns().webAnalytics.calls;
        calls.clear();
        // The manager works on a copy, and saved changes only in the callback, so a change that is
        // made but never saved shows up as lost at the next start.
        CohortRecord record = saved;
        const CohortManager manager(app.runtime(), analytics, record, [&] { saved = record; });
        return calls;
    }

    // Initialised before the constructor's body runs, and so before the zone is changed.
    const char* formerZone = std::getenv("TZ");
    support::TestRuntime app;
    // Must come after app, whose vendors it is built from.
    GAnalytics analytics{app.runtime().vendors.webAnalytics, "", "", "", "", false};
    CohortRecord saved;
};

TEST_F(CohortTest, EachDayIsReportedOnceAlsoAcrossSummerTime) {
    EXPECT_THAT(startOn(29), ElementsAre("logEvent COHORT D0 20250329", "logEvent COHORT D0 true",
                                         "logEvent RETENTION PRIZE D1 20250329"));
    // The clocks skip an hour on the 30th, so a count of full 24-hour spans could fall a day
    // short. The 40th is still D11, 40 - 29, and a clock set back to the 27th gives D-2.
    EXPECT_THAT(startOn(30), ElementsAre("logEvent COHORT D1 true"));
    const CohortRecord before = saved;
    EXPECT_THAT(startOn(30), IsEmpty());
    EXPECT_EQ(saved, before);
    EXPECT_THAT(startOn(40), ElementsAre("logEvent COHORT D11 true"));
    EXPECT_THAT(startOn(27), ElementsAre("logEvent COHORT D-2 true"));
}

TEST_F(CohortTest, PrizesFollowAnUnbrokenRunOfDays) {
    // Each digit of the week is a day of the run. A missed day, a step back in time or an eighth
    // day begins a new week at 1000000 and clears the prize.
    const struct {
        std::vector<int> days;
        const char* week;
        const char* prize;
    } cases[] = {
        {{26}, "1000000", ""},
        {{26, 27, 28, 29, 30, 31, 32}, "1111111", "PRIZE DAY 7"},
        {{26, 27, 28, 29, 30, 31, 32, 33}, "1000000", ""},
        {{26, 27, 28, 29, 30, 31, 32, 33, 34}, "1100000", "PRIZE DAY 2"},
        {{26, 27, 28, 29, 30, 31, 32, 34}, "1000000", ""},
        {{26, 27, 29}, "1000000", ""},
        {{26, 27, 29, 30}, "1100000", "PRIZE DAY 2"},
        {{26, 27, 20}, "1000000", ""},
    };
    for (const auto& [days, week, prize] : cases) {
        SCOPED_TRACE(PrintToString(days));
        saved = {};
        for (const int day : days) startOn(day);
        EXPECT_EQ(saved.cohortWeek, week);
        EXPECT_EQ(saved.cohortWinPrize, prize);
    }
}

TEST_F(CohortTest, DamagedDatesStartAfresh) {
    // Month 13, an empty week and a word for a date: the first start replaces them with its own
    // day, and the second can then count as day 2.
    saved = {.cohortInstallDate = "20251345", .cohortWeek = "", .cohortStartPrizeDate = "soon"};
    startOn(1);
    startOn(2);
    EXPECT_EQ(saved.cohortInstallDate, "20250301");
    EXPECT_EQ(saved.cohortWinPrize, "PRIZE DAY 2");
}

TEST(CohortTexts, PositionsCountFromOne) {
    EXPECT_EQ(GetCharInString("abc", 3) + GetCharInString("abc", 4) + GetCharInString("abc", 0), "c");
    EXPECT_EQ(SetCharInString("abc", 1, 'x'), "xbc");
    EXPECT_EQ(SetCharInString("abc", 9, 'x'), "abcx");
}

}  // namespace
}  // namespace online::test
