#pragma once

#include <string>
#include <string_view>

#include "engine/runtime.hpp"
#include "online/analytics.hpp"

namespace online {

/// The cohorts' share of a save record. Dates are local, written YYYYMMDD, and empty until they are set.
struct CohortRecord {
    std::string cohortInstallDate;
    std::string cohortLastUsedDay;
    std::string cohortToday;
    std::string cohortWeek = "0000000";  ///< A "1" for each day of the cycle on which the game was opened.
    std::string cohortWinPrize;
    std::string cohortStartPrizeDate;
    std::string cohortLastCheckedPrizeDay;

    friend bool operator==(const CohortRecord&, const CohortRecord&) = default;
};

// Positions count from 1.
/// Empty for a position that the text lacks.
std::string GetCharInString(std::string_view text, int position);
/// Past the end, the character is added at the end.
std::string SetCharInString(std::string text, int position, char character);

/// Reports on which day after installation the player came back, and keeps a seven-day cycle of prizes for coming
/// back every day. Making one does all the work, at most once a day; a game makes one at every start.
class CohortManager {
public:
    CohortManager(engine::Runtime& runtime, Analytics& analytics, CohortRecord& record, engine::Action save);

    /// A stored date that is no date counts as not set.
    void Load();
    void Save();
    void CheckInstallDate();
    void SetToday();
    void CheckGameDiaryRetention();
    /// The day of the cycle, from 1; 0 while none has started.
    int DifferencesBetweenDaysFromStartedPrizeCounter() const;
    int DifferencesBetweenDaysFromInstall() const;
    void CheckGameDiaryAccessPrize();

    std::string installDate;
    std::string lastUsedDay;
    std::string today;
    std::string week;
    std::string winPrize;  ///< Today's: "PRIZE DAY 2" to "PRIZE DAY 7", or empty.
    std::string startPrizeDate;
    std::string lastCheckedPrizeDay;
    std::string day;
    std::string month;
    std::string year;

private:
    void startFirstCycle();
    void continueCycle();
    void restartCycle();

    engine::Runtime& runtime_;
    Analytics& analytics_;
    CohortRecord& record_;
    engine::Action save_;
};

}  // namespace online
