#include "online/moduleDataStatistic.hpp"

#include <array>
#include <stdexcept>

#include "core/recordFields.hpp"
#include "engine/date.hpp"

namespace online {
namespace {

using engine::Json;

constexpr std::array maxMonth{"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
constexpr int kDaysClearedAhead = 90;
constexpr int kDaysSearchedForStreak = 90;
constexpr int kMostSimulatedUses = 10;
constexpr int kLongestSimulatedTime = 60;
// A year of cells writes some twenty kilobytes, with every count and time at its longest.
constexpr std::uintmax_t kLargestFile = 1024 * 1024;

core::Numbered<DataStatistic::Month> emptyYear(int year) {
    core::Numbered<DataStatistic::Month> months;
    const int february = year % 4 == 0 ? 29 : 28;
    for (const int days : {31, february, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}) {
        months.append(DataStatistic::Month(days, DailyUsageCell{}));
    }
    return months;
}

void visitFields(auto& cell, auto&& field) {
    field({"count"}, cell.count);
    field({"timer"}, cell.timer);
    field({"premium"}, cell.premium);
}

void mergeMonth(DataStatistic::Month& month, const Json& stored) {
    if (!stored.is_array()) return;
    for (int day = 1; month.has(day) && day <= std::ssize(stored); ++day) {
        visitFields(month[day], core::FieldReader(stored[day - 1]));
    }
}

}  // namespace

DataStatistic::DataStatistic(engine::Runtime& runtime, std::string name)
    : runtime_(runtime), file_(runtime, std::move(name), kLargestFile) {
    const auto now = engine::Date::local(runtime.device.now());
    today_ = {now.month, now.day};
    data_ = emptyYear(now.year);
    load();
}

void DataStatistic::save() const {
    if (destroyed_) return;
    Json year = Json::array();
    for (const Month& month : data_) {
        Json& days = year.emplace_back(Json::array());
        for (const DailyUsageCell& day : month) {
            core::FieldWriter writer;
            visitFields(day, writer);
            days.push_back(std::move(writer.json));
        }
    }
    file_.writeTable(year);
}

void DataStatistic::load() {
    CheckSaveStateIntegrity();
    if (!runtime_.files.exists(engine::Folder::documents, file_.name())) save();
}

void DataStatistic::CheckSaveStateIntegrity() {
    const auto stored = file_.readTable();
    if (!stored) return;
    if (!stored->is_array()) {
        (void)file_.setAside();
        return;
    }
    for (int month = 1; data_.has(month) && month <= std::ssize(*stored); ++month) {
        mergeMonth(data_[month], (*stored)[month - 1]);
    }
}

const UsageSeries& DataStatistic::getDataGraphics(int days) {
    series_ = {};
    for (Day day = today_; std::ssize(series_.result) < days; day = before(day)) {
        const auto& [count, timer, premium] = cell(day);
        series_.result.push_back({day.day, maxMonth[day.month - 1], count, timer, premium});
        series_.maxValue = std::max(series_.maxValue, count);
    }
    Day coming = today_;
    for (int cleared = 0; cleared < kDaysClearedAhead; ++cleared) {
        coming = after(coming);
        cell(coming) = {};
    }
    save();
    return series_;
}

DataStatistic::Streak DataStatistic::getMaxDaysSequence(int cycle) {
    if (cycle < 1) throw std::invalid_argument("a reward cycle lasts at least one day");
    const std::vector<UsageDay>& days = getDataGraphics(kDaysSearchedForStreak).result;
    const auto yesterday = days.begin() + 1;
    const auto gap = std::find_if(yesterday, days.end(), [](const UsageDay& day) { return day.count <= 0; });
    const auto streak = static_cast<int>(gap - yesterday);
    return {streak == 0 ? 0 : (streak - 1) % cycle + 1, days.front().premium};
}

void DataStatistic::addValueField(std::optional<double> time) {
    DailyUsageCell& today = cell(today_);
    if (time) {
        today.timer += *time;
    } else if (today.count < std::numeric_limits<int>::max()) {
        ++today.count;
    }
    save();
}

void DataStatistic::savePaidPremium() {
    cell(today_).premium = true;
    save();
}

void DataStatistic::simulationPLay() {
    for (Month& month : data_) {
        for (DailyUsageCell& day : month) {
            day.count = runtime_.random.between(0, kMostSimulatedUses);
            day.timer = runtime_.random.between(0, kLongestSimulatedTime);
        }
    }
}

void DataStatistic::destroy() {
    destroyed_ = true;
    series_ = {};
    for (Month& month : data_) std::fill(month.begin(), month.end(), DailyUsageCell{});
}

DataStatistic::Day DataStatistic::before(Day day) const {
    if (day.day > 1) return {day.month, day.day - 1};
    const int month = day.month > 1 ? day.month - 1 : data_.size();
    return {month, data_[month].size()};
}

DataStatistic::Day DataStatistic::after(Day day) const {
    if (data_[day.month].has(day.day + 1)) return {day.month, day.day + 1};
    return {day.month % data_.size() + 1, 1};
}

}  // namespace online
