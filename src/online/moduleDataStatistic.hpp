#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbered.hpp"
#include "engine/keptFile.hpp"
#include "engine/runtime.hpp"

namespace online {

struct DailyUsageCell {
    int count = 0;
    double timer = 0;  ///< Time spent, in the caller's unit.
    bool premium = false;

    friend bool operator==(const DailyUsageCell&, const DailyUsageCell&) = default;
};

/// One day of a chart.
struct UsageDay {
    int dia = 1;      ///< The day of the month.
    std::string mes;  ///< "jan" to "dec".
    int count = 0;
    double time = 0;
    bool premium = false;
};

struct UsageSeries {
    std::vector<UsageDay> result;  ///< Today first.
    int maxValue = 0;              ///< The largest count.
};

/// How much the game was used on each day. The days form a ring one year long, kept in a file of the documents
/// folder. "Today" is the day on which the object was made, for its whole life.
class DataStatistic {
public:
    using Month = core::Numbered<DailyUsageCell>;

    struct Streak {
        int dayOfCycle = 0;    ///< From 1; 0 when yesterday had no use.
        bool premium = false;  ///< Today is a paid day.
    };

    /// Live cells: changing them changes the record.
    struct Current {
        Month& month;
        DailyUsageCell& today;
    };

    explicit DataStatistic(engine::Runtime& runtime) : DataStatistic(runtime, "statistic.json") {}

    void save() const;
    /// Merges the file, or makes it when there is none.
    void load();
    void CheckSaveStateIntegrity();

    /// The last `days` days. It also empties the 90 days to come, which still hold last year's use, and saves.
    const UsageSeries& getDataGraphics(int days);
    /// How far the run of days with a use, up to yesterday, has come in a reward cycle of that many days.
    /// Throws std::invalid_argument for a cycle below 1.
    Streak getMaxDaysSequence(int cycle);

    /// Adds that time to today's, or without one counts a use, and saves.
    void addValueField(std::optional<double> time = {});
    void savePaidPremium();
    Current getValueField() { return {data_[today_.month], cell(today_)}; }
    /// Fills the year with random use, for trying a chart out. It does not save.
    void simulationPLay();

    /// Forgets the record; from then on the file is left alone.
    void destroy();

protected:
    DataStatistic(engine::Runtime& runtime, std::string name);

private:
    struct Day {
        int month;
        int day;
    };

    DailyUsageCell& cell(Day day) { return data_[day.month][day.day]; }
    Day before(Day day) const;
    Day after(Day day) const;

    engine::Runtime& runtime_;
    engine::KeptFile file_;
    Day today_{};
    core::Numbered<Month> data_;
    UsageSeries series_;
    bool destroyed_ = false;
};

/// A second record of the same kind, in a file of the game's choosing.
class DiaryPremium : public DataStatistic {
public:
    DiaryPremium(engine::Runtime& runtime, std::string name) : DataStatistic(runtime, std::move(name)) {}
};

}  // namespace online
