/*
 * Tests the record of daily use, a file with a list of days for each of the twelve months, where a
 * day holds a count, a timer and a premium mark. openOn sets the calendar and makes a new
 * DataStatistic on the same documents, so data passes from one object to the next through the file
 * alone, and stored reads that file back. Cells are found by month and day without a year, so old
 * ones have to be emptied before their date comes round again.
 */
#include <sys/stat.h>

#include "engine/json.hpp"
#include "online/moduleDataStatistic.hpp"
#include "online/onlineTest.hpp"

namespace online::test {
namespace {

using namespace testing;
using engine::Json;

struct StatisticTest : Test {
    DataStatistic openOn(int year, int month, int day) {
        setDate(app, year, month, day);
        return DataStatistic(app.runtime());
    }

    Json stored() const { return Json::parse(app.documents.read("statistic.json")); }

    support::TestRuntime app;
};

TEST_F(StatisticTest, UseIsSavedAtOnceAndChartedNewestFirst) {
    DataStatistic leapDay = openOn(2024, 2, 29);
    setDate(app, 2024, 3, 1);  // It goes on counting into the day on which it was made.
    leapDay.addValueField();
    leapDay.addValueField(0);
    leapDay.addValueField(2.5);
    leapDay.addValueField();
    leapDay.savePaidPremium();
    // The two calls without a value make the count 2, the 0 adds nothing and the 2.5 goes to the
    // timer. Months and days count from zero, so [1][28] is 29 February.
    EXPECT_EQ(stored()[1][28], Json({{"count", 2}, {"timer", 2.5}, {"premium", true}}));

    // The chart runs back from today, and the 2 at its end is the highest count in it, not the
    // highest timer.
    EXPECT_THAT(openOn(2024, 3, 1).getDataGraphics(3),
                FieldsAre(ElementsAre(FieldsAre(1, "mar", 0, 0, false), FieldsAre(29, "feb", 2, 2.5, true),
                                      FieldsAre(28, "feb", 0, 0, false)),
                          2));
    EXPECT_THAT(DiaryPremium(app.runtime(), "paid.json").getDataGraphics(3).maxValue, 0);
    EXPECT_TRUE(app.documents.has("paid.json"));

    // In 2025 the day before 1 March is the 28th, and February in the file loses its 29th cell.
    EXPECT_EQ(openOn(2025, 3, 1).getDataGraphics(2).result[1].dia, 28);
    EXPECT_EQ(stored()[1].size(), 28);
}

TEST_F(StatisticTest, AChartEmptiesTheNextNinetyDaysAcrossTheNewYear) {
    const Json used{{"count", 1}, {"timer", 1}, {"premium", true}};
    app.documents.write("statistic.json", Json(12, Json(31, used)).dump());
    // Asking for no days at all still empties the days ahead.
    EXPECT_THAT(openOn(2025, 12, 31).getDataGraphics(0), FieldsAre(IsEmpty(), 0));
    const Json empty{{"count", 0}, {"timer", 0}, {"premium", false}};
    // From 31 December the ninety days are 31 in January, 28 in February and 31 in March. Today's
    // cell and 1 April therefore keep their old values.
    const Json year = stored();
    EXPECT_EQ(year[11][30], used);
    EXPECT_EQ(year[0][0], empty);
    EXPECT_EQ(year[2][30], empty);
    EXPECT_EQ(year[3][0], used);
}

TEST_F(StatisticTest, TheStreakUpToYesterdayFoldsIntoTheCycle) {
    // Today's use does not count yet, so after n earlier days the streak is n. Whole cycles of 7
    // are taken off, but a full one shows as 7, not 0: 9 gives 2 and 14 gives 7.
    const std::map<int, int> dayOfCycleAfter{{0, 0}, {1, 1}, {7, 7}, {9, 2}, {14, 7}};
    for (int days = 0; days <= 14; ++days) {
        DataStatistic today = openOn(2025, 12, 25 + days);
        today.addValueField();
        if (dayOfCycleAfter.contains(days)) {
            EXPECT_EQ(today.getMaxDaysSequence(7).dayOfCycle, dayOfCycleAfter.at(days)) << days;
        }
    }
    // Day 40 of December is 9 January, the day after the loop's last use. It gets time but no
    // count, so the streak is broken when the next day looks back.
    openOn(2025, 12, 40).addValueField(30);  // Time alone is no use.
    DataStatistic afterGap = openOn(2025, 12, 41);
    afterGap.getValueField().today.premium = true;
    EXPECT_THAT(afterGap.getMaxDaysSequence(7), FieldsAre(0, true));
    EXPECT_THROW(afterGap.getMaxDaysSequence(0), std::invalid_argument);
}

TEST_F(StatisticTest, NothingIsWrittenOverThatShouldBeKept) {
    // Opening a pipe for reading would normally block until someone writes to it, so it shows
    // whether the file's type is checked first.
    ASSERT_EQ(::mkfifo((app.documents / "statistic.json").c_str(), 0600), 0);
    openOn(2025, 1, 1).addValueField();
    EXPECT_TRUE(std::filesystem::is_fifo(app.documents / "statistic.json"))
        << "a pipe is neither waited on nor replaced";
    EXPECT_THAT(app.alert()->message, HasSubstr("statistic.json cannot be read"));
    std::filesystem::remove(app.documents / "statistic.json");

    // The second damaged file keeps the first.
    app.documents.write("statistic.json", "{}");
    // An object is valid JSON but not the expected list of months, so the file counts as damaged
    // and is set aside under a number.
    openOn(2025, 1, 1);
    app.documents.write("statistic.json", R"([[{"count":3)");
    DataStatistic statistic = openOn(2025, 1, 1);
    EXPECT_EQ(app.documents.read("statistic.json.bad.1"), "{}");
    EXPECT_EQ(app.documents.read("statistic.json.bad.2"), R"([[{"count":3)");

    statistic.addValueField();
    const Json before = stored();
    // The simulation fills cells in memory only. After destroy, save must not write them, so the
    // file has to equal the copy taken before.
    statistic.simulationPLay();
    EXPECT_THAT(statistic.getValueField().month, Contains(Field(&DailyUsageCell::timer, Gt(0))));
    statistic.destroy();
    statistic.save();
    EXPECT_EQ(stored(), before);
}

}  // namespace
}  // namespace online::test
