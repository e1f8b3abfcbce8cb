#pragma once

#include <optional>
#include <string>

#include "core/saveFile.hpp"
#include "online/moduleCohort.hpp"
#include "online/modulePubNub.hpp"

namespace retired {

inline constexpr int kLanguages = 5;
inline constexpr int kWorlds = 10;

// What a new player starts with.
inline constexpr int GameDataMoney = 50;
inline constexpr const char* GameDataItemHeart = "3";
inline constexpr const char* GameDataItemScrollOneWord = "8";
inline constexpr const char* GameDataItemScrollAllWord = "2";
inline constexpr const char* GameDataItemTime = "10";
inline constexpr const char* GameDataItemKey = "1";

struct World {
    int maxScreen = 1;
    int lastScreen = 1;
    int complete = 0;
    int price = 10;
    int lock = 1;
    double bgy = 0;
};

/// Every language's worlds, with only the first of each open.
core::Numbered<core::Numbered<World>> newWorlds();

/// The save record of the maker's word game. The members' names are the keys of its file.
struct GameData : core::AdCadence, online::CohortRecord, online::MultiplayerRecord {
    // Settings and start-up flags.
    std::string version;
    bool musicEnabled = true;
    bool soundEnabled = true;
    std::optional<bool> musicDisabled;  ///< Only in a save that came with it.
    std::optional<bool> soundDisabled;
    bool hasNotification = false;
    bool notificationIsActive = true;
    bool initialized = false;
    std::string language = "BR";
    int languageSelected = 0;
    int showedHelp = 0;
    int gdprAccepted = 0;
    int ratedGame = 0;
    int countRating = 0;
    int maxCountRating = 0;
    double bgx = 0;
    double sliderX = 0;

    // The player.
    std::string nickName;
    std::string playerToken;
    std::string externalPlayerId;
    std::string UUID;
    std::string playfabGUID;
    std::string cohortLastDaySentGA;
    std::string cohortDaysFromLastValidate;
    std::string multiplayerName;
    int multiplayerWins = 0;
    int multiplayerLooses = 0;
    int multiplayerLevel = 0;

    // Progress.
    double score = 0;
    double stars = 0;
    double points = 0;
    double scorePoints = 0;
    double scoreTimeEasy = 0;
    double scoreTimeMedium = 0;
    double scoreTimeHard = 0;
    double scoreTimeEasyOld = 0;
    double scoreTimeMediumOld = 0;
    double scoreTimeHardOld = 0;
    double timerActual = 0;
    double timeLimit = 2.5;
    int looseGameClassic = 0;
    std::string usedWords;  ///< For each word of the bank, "1" once it was used and "0" before.
    int WorldActual = 1;
    int screenTimeEnable = 5;
    core::Numbered<core::Numbered<World>> world = newWorlds();  ///< By language, and then by world.
    core::Numbered<int> sequence = core::Numbered(kLanguages, 5);

    // Coins, and the items with their prices. Counts and prices are texts of digits.
    int money = GameDataMoney;
    double PayMoney = 0;
    double PayPoints = 0;
    std::string itemHeart = GameDataItemHeart;
    std::string itemScrollOneWord = GameDataItemScrollOneWord;
    std::string itemScrollAllWord = GameDataItemScrollAllWord;
    std::string itemTime = GameDataItemTime;
    std::string itemKey = GameDataItemKey;
    std::string itemHeartCust = "100";
    std::string itemScrollOneWordCust = "15";
    std::string itemScrollAllWordCust = "70";
    std::string itemTimeCust = "10";
    std::string itemKeyCust = "200";

    // These start afresh with every run.
    int trainningType = 0;
    int trainingCounter = 0;
    int trainingMaxPuzzles = 15;
    std::string trainingResult = "000000000000000";
    int prizeResult_01 = 10;
    int prizeResult_02 = 20;
    int prizeResult_03 = 30;
    int coinValue = 200'000;
    int hintValue = 10;
    int lifeValue = 10;
    std::string parametro;
    std::string flashCardContinentSelected;
    int CountryID = 0;
    int idLanguage = 1;
    std::string linkToRating;
};

// These two serve either game's file.
using core::RemoveGameData;
using core::ShowGameData;

/// Keeps that record in its file. The racing game's save has the same name, and would lose its career to this one:
/// the two must never share a documents folder.
class SaveFile {
public:
    /// Merges the file over the record's defaults, and writes the result back.
    SaveFile(engine::Runtime& runtime, GameData& data);

    /// Writes the whole record. A failure gives a console line and leaves the old file whole.
    void SaveGameData() const;
    /// Takes the record back to what the file holds, if there is one.
    void LoadGameData();

private:
    void CheckSaveStateIntegrity();

    engine::Runtime& runtime_;
    GameData& data_;
};

}  // namespace retired
