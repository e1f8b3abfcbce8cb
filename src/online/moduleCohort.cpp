/*
 * Notes the days on which the game is opened, reports each new one as a number of days since the
 * install, and runs a seven-day prize cycle that a missed day starts over. The constructor does it
 * all, and its order matters: Load comes first because Save writes every field back, and SetToday
 * comes before the two diary checks because they compare against today. Dates are kept as YYYYMMDD
 * texts and turned into day numbers to be subtracted.
 */
#include "online/moduleCohort.hpp"

#include "core/functions/messages.hpp"
#include "core/functions/texts.hpp"
#include "engine/date.hpp"

namespace online {
namespace {

using core::debugMessage;
using engine::Date;

constexpr int kCycleDays = 7;
// One digit for each of the kCycleDays days, "1" for a day with a visit. The first is set already,
// because a cycle starts on a day of play.
constexpr const char* kFreshCycle = "1000000";

std::string dateText(const Date& date) {
    return fmt::format("{:04}{:02}{:02}", date.year, date.month, date.day);
}

// Nothing for a text that names no day of the calendar.
std::optional<int> dayNumberOf(std::string_view text) {
    const auto digits = core::toWholeNumber(text);
    if (text.size() != std::string_view("YYYYMMDD").size() || !digits || *digits < 0) return std::nullopt;
    // 20240315 splits into 2024, 3 and 15. A text such as "20240230" gets this far, but the
    // calendar check turns it down.
    const Date date{*digits / 10'000, *digits / 100 % 100, *digits % 100};
    const bool exists = (std::chrono::year(date.year) / date.month / date.day).ok();
    return exists ? std::optional(date.dayNumber()) : std::nullopt;
}

std::string dateOrUnset(const std::string& text) {
    // An unreadable stored date counts as unset, so the install date or the prize cycle is begun
    // anew.
    return dayNumberOf(text) ? text : "";
}

// Calendar days, so that a night which summer time shortens still counts as one.
int daysBetween(std::string_view from, std::string_view to) {
    const auto first = dayNumberOf(from);
    const auto last = dayNumberOf(to);
    // From "20240229" to "20240301" is 1. The result is negative if the clock was set back, and 0
    // if either text is no date.
    return first && last ? *last - *first : 0;
}

void printStage(engine::Console& console, int stage) {
    console.print("####################### [ {} ] ##############################", stage);
}

}  // namespace

std::string GetCharInString(std::string_view text, int position) {
    return position >= 1 && position <= std::ssize(text) ? std::string(1, text[position - 1]) : "";
}

std::string SetCharInString(std::string text, int position, char character) {
    // Positions count from 1. Past the end, one character is appended without filling the gap:
    // "100" with position 7 and '1' gives "1001". A position below 1 changes nothing.
    if (position > std::ssize(text)) return text + character;
    if (position >= 1) text[position - 1] = character;
    return text;
}

CohortManager::CohortManager(engine::Runtime& runtime, Analytics& analytics, CohortRecord& record, engine::Action save)
    : runtime_(runtime), analytics_(analytics), record_(record), save_(std::move(save)) {
    Load();
    CheckInstallDate();
    SetToday();
    CheckGameDiaryRetention();
    CheckGameDiaryAccessPrize();
}

void CohortManager::Load() {
    installDate = dateOrUnset(record_.cohortInstallDate);
    lastUsedDay = record_.cohortLastUsedDay;
    today = record_.cohortToday;
    week = record_.cohortWeek;
    winPrize = record_.cohortWinPrize;
    startPrizeDate = dateOrUnset(record_.cohortStartPrizeDate);
    lastCheckedPrizeDay = record_.cohortLastCheckedPrizeDay;
}

void CohortManager::Save() {
    // The values go in by position, so their order must stay that of CohortRecord.
    record_ = {installDate, lastUsedDay, today, week, winPrize, startPrizeDate, lastCheckedPrizeDay};
    save_();
}

void CohortManager::CheckInstallDate() {
    if (!installDate.empty()) return;
    installDate = dateText(Date::local(runtime_.device.now()));
    analytics_.SendEvent("COHORT", "D0", installDate);
    Save();
}

void CohortManager::SetToday() {
    today = dateText(Date::local(runtime_.device.now()));
    year = today.substr(0, 4);
    month = today.substr(4, 2);
    day = today.substr(6, 2);
    Save();
}

void CohortManager::CheckGameDiaryRetention() {
    // Further starts on the same day report nothing. A game installed on 20240301 and opened on
    // 20240308 reports D7.
    if (today == lastUsedDay) return;
    const std::string cohortDay = fmt::format("D{}", DifferencesBetweenDaysFromInstall());
    debugMessage(runtime_.console, "COHORT ANALYTICS", cohortDay + " = true");
    analytics_.SendEvent("COHORT", cohortDay, "true");
    lastUsedDay = today;
    Save();
}

int CohortManager::DifferencesBetweenDaysFromStartedPrizeCounter() const {
    // The first day of a cycle is day 1, so a start on 20240301 makes 20240303 day 3. 0 stands for
    // no cycle yet.
    return startPrizeDate.empty() ? 0 : daysBetween(startPrizeDate, today) + 1;
}

int CohortManager::DifferencesBetweenDaysFromInstall() const {
    return daysBetween(installDate, today);
}

void CohortManager::CheckGameDiaryAccessPrize() {
    engine::Console& console = runtime_.console;
    console.print("Quando instalou : {}", installDate);
    console.print("Quando começou a contar o premio : {}", startPrizeDate);
    console.print("Ultima vez que verificou o dia do premio : {}", lastCheckedPrizeDay);
    console.print("Data de Hoje : {}", today);
    console.print("Quantos dias a partir inicio da contagem : {}", DifferencesBetweenDaysFromStartedPrizeCounter());
    // Once a day, so a second start leaves the week and the prize as the first one set them.
    if (lastCheckedPrizeDay != today) {
        printStage(console, 1);
        if (startPrizeDate.empty()) {
            startFirstCycle();
        } else {
            continueCycle();
        }
        lastCheckedPrizeDay = today;
    }
    Save();
}

void CohortManager::startFirstCycle() {
    printStage(runtime_.console, 2);
    restartCycle();
    debugMessage(runtime_.console, "RETENTION PRIZE", "D1 " + today);
    analytics_.SendEvent("RETENTION PRIZE", "D1", today);
}

void CohortManager::continueCycle() {
    engine::Console& console = runtime_.console;
    printStage(console, 3);
    const int cycleDay = DifferencesBetweenDaysFromStartedPrizeCounter();
    // Day 8 and later fall outside, and so does a day before the start, which a clock set back can
    // give.
    const bool withinCycle = cycleDay >= 1 && cycleDay <= kCycleDays;
    debugMessage(console, "PRIZE DATE ANTES", week);
    if (withinCycle) week = SetCharInString(week, cycleDay, '1');
    debugMessage(console, "PRIZE DATE DEPOIS", week);

    // A visit after a gap leaves a 0 before a 1. Day 3 without day 2 turns "1000000" into
    // "1010000", which has "01" in it; with day 2 it is "1110000", which has not.
    const bool missedADay = week.find("01") != std::string::npos;
    if (missedADay || !withinCycle) {
        // Today becomes day 1 of the new cycle, with no prize.
        restartCycle();
    } else if (cycleDay > 1) {
        winPrize = fmt::format("PRIZE DAY {}", cycleDay);
    }
    if (!missedADay) console.print("Tipo de premio : {}", winPrize);
}

void CohortManager::restartCycle() {
    // Changes the fields only; CheckGameDiaryAccessPrize saves them at its end.
    week = kFreshCycle;
    winPrize.clear();
    startPrizeDate = today;
}

}  // namespace online
