/*
 * Moves the word game's record between memory and its JSON save file. The visit functions list
 * each plain field once, and the same list serves a FieldReader for loading and a FieldWriter for
 * saving, so the two directions cannot drift apart. Lists and optional members need code of their
 * own, in readLists, readMerged and toJson. Start-up reads only the merged part and writes the
 * record back, while LoadGameData also reads the part that a new run starts afresh.
 */
#include "retired/gameData_bk.hpp"

#include "core/recordFields.hpp"

namespace retired {
namespace {

using core::FieldReader;
using core::FieldWriter;
using core::kCount;
using core::Within;
using engine::Json;

// What outlives a restart, less the lists and the two members that may be absent.
template <class Visitor>
void visitMerged(GameData& d, Visitor& field) {
    // The keys are those of existing save files: renaming one here would cut players off from the
    // value they have stored.
    field({"version"}, d.version);
    field({"musicEnabled"}, d.musicEnabled);
    field({"soundEnabled"}, d.soundEnabled);
    field({"hasNotification"}, d.hasNotification);
    field({"notificationIsActive"}, d.notificationIsActive);
    field({"initialized"}, d.initialized);
    field({"language"}, d.language);
    field({"languageSelected"}, d.languageSelected);
    field({"showedHelp"}, d.showedHelp);
    field({"gdprAccepted"}, d.gdprAccepted);
    field({"ratedGame"}, d.ratedGame);
    field({"countRating"}, d.countRating, kCount);
    field({"maxCountRating"}, d.maxCountRating);
    field({"bgx"}, d.bgx);
    field({"sliderX"}, d.sliderX);
    field({"nickName"}, d.nickName);
    field({"playerToken"}, d.playerToken);
    field({"externalPlayerId"}, d.externalPlayerId);
    field({"UUID"}, d.UUID);
    field({"playfabGUID"}, d.playfabGUID);
    field({"cohortLastDaySentGA"}, d.cohortLastDaySentGA);
    field({"cohortDaysFromLastValidate"}, d.cohortDaysFromLastValidate);
    field({"multiplayerName"}, d.multiplayerName);
    field({"multiplayerWins"}, d.multiplayerWins);
    field({"multiplayerLooses"}, d.multiplayerLooses);
    field({"multiplayerLevel"}, d.multiplayerLevel);
    field({"score"}, d.score);
    field({"stars"}, d.stars);
    field({"points"}, d.points);
    field({"scorePoints"}, d.scorePoints);
    field({"scoreTimeEasy"}, d.scoreTimeEasy);
    field({"scoreTimeMedium"}, d.scoreTimeMedium);
    field({"scoreTimeHard"}, d.scoreTimeHard);
    field({"scoreTimeEasyOld"}, d.scoreTimeEasyOld);
    field({"scoreTimeMediumOld"}, d.scoreTimeMediumOld);
    field({"scoreTimeHardOld"}, d.scoreTimeHardOld);
    field({"timerActual"}, d.timerActual);
    field({"timeLimit"}, d.timeLimit);
    field({"looseGameClassic"}, d.looseGameClassic);
    field({"usedWords"}, d.usedWords);
    // The limit goes with the field: world numbers run from 1 to kWorlds, which is 10.
    field({"WorldActual"}, d.WorldActual, Within{1, kWorlds});
    field({"screenTimeEnable"}, d.screenTimeEnable);
    field({"money"}, d.money);
    field({"PayMoney"}, d.PayMoney);
    field({"PayPoints"}, d.PayPoints);
    field({"itemHeart"}, d.itemHeart);
    field({"itemScrollOneWord"}, d.itemScrollOneWord);
    field({"itemScrollAllWord"}, d.itemScrollAllWord);
    field({"itemTime"}, d.itemTime);
    field({"itemKey"}, d.itemKey);
    field({"itemHeartCust"}, d.itemHeartCust);
    field({"itemScrollOneWordCust"}, d.itemScrollOneWordCust);
    field({"itemScrollAllWordCust"}, d.itemScrollAllWordCust);
    field({"itemTimeCust"}, d.itemTimeCust);
    field({"itemKeyCust"}, d.itemKeyCust);
    field({"gameExibitionBannerShow"}, d.gameExibitionBannerShow, kCount);
    field({"gameExibitionBannerCounter"}, d.gameExibitionBannerCounter, kCount);
    field({"cohortInstallDate"}, d.cohortInstallDate);
    field({"cohortLastUsedDay"}, d.cohortLastUsedDay);
    field({"cohortToday"}, d.cohortToday);
    field({"cohortWeek"}, d.cohortWeek);
    field({"cohortWinPrize"}, d.cohortWinPrize);
    field({"cohortStartPrizeDate"}, d.cohortStartPrizeDate);
    field({"cohortLastCheckedPrizeDay"}, d.cohortLastCheckedPrizeDay);
    field({"pubnubUUID"}, d.pubnubUUID);
    field({"channel_Game"}, d.channel_Game);
}

// These are written with each save but read back by LoadGameData only. At start-up they keep their
// defaults: a coinValue saved as 5 is 200'000 in a new run, and 5 again after LoadGameData. A
// field that must survive a restart belongs in visitMerged.
template <class Visitor>
void visitRebuilt(GameData& d, Visitor& field) {
    field({"trainningType"}, d.trainningType);
    field({"trainingCounter"}, d.trainingCounter);
    field({"trainingMaxPuzzles"}, d.trainingMaxPuzzles);
    field({"trainingResult"}, d.trainingResult);
    field({"prizeResult_01"}, d.prizeResult_01);
    field({"prizeResult_02"}, d.prizeResult_02);
    field({"prizeResult_03"}, d.prizeResult_03);
    field({"coinValue"}, d.coinValue);
    field({"hintValue"}, d.hintValue);
    field({"lifeValue"}, d.lifeValue);
    field({"parametro"}, d.parametro);
    field({"flashCardContinentSelected"}, d.flashCardContinentSelected);
    field({"CountryID"}, d.CountryID);
    field({"idLanguage"}, d.idLanguage, Within{1, kLanguages});
    field({"linkToRating"}, d.linkToRating);
}

// Serves one world in both directions, as the two visitors above do for the record.
template <class Visitor>
void visitWorld(World& d, Visitor& field) {
    field({"maxScreen"}, d.maxScreen);
    field({"lastScreen"}, d.lastScreen);
    field({"complete"}, d.complete);
    field({"price"}, d.price);
    field({"lock"}, d.lock);
    field({"bgy"}, d.bgy);
}

// Reads the entries that both lists have: these lists never change their length.
template <class T>
void readEntries(const Json& list, core::Numbered<T>& entries, auto read) {
    // Anything but an array, as when the key is absent, leaves the defaults in place.
    if (!list.is_array()) return;
    // Stops at the end of the shorter list. With five entries in memory, a stored list of three
    // leaves entries 4 and 5 as they were, and one of seven loses its last two. Entries count from
    // 1 and the JSON array from 0, hence the "- 1".
    for (int number = 1; entries.has(number) && number <= std::ssize(list); ++number) {
        read(list[number - 1], entries[number]);
    }
}

// The worlds are nested, by language outside and by world inside, so readEntries runs within
// itself and each level keeps its fixed length.
void readLists(const FieldReader& file, GameData& data) {
    readEntries(file.find({"world"}), data.world, [](const Json& row, core::Numbered<World>& worlds) {
        readEntries(row, worlds, [](const Json& entry, World& world) {
            const FieldReader reader(entry);
            visitWorld(world, reader);
        });
    });
    // An entry that does not convert to an int keeps the value it had.
    readEntries(file.find({"sequence"}), data.sequence,
                [](const Json& entry, int& value) { value = engine::valueAs<int>(entry).value_or(value); });

    // This list may have any length, so it is replaced as a whole instead of entry by entry. If
    // the file has none, it ends up empty.
    core::Numbered<std::string> users;
    file({"channel_User"}, users);
    data.channel_User.assign(users.begin(), users.end());
}

void readMerged(const FieldReader& file, GameData& data) {
    visitMerged(data, file);
    readLists(file, data);
    // Assigned even when the key is absent, which empties the optional; toJson then leaves the key
    // out again.
    data.musicDisabled = engine::valueAs<bool>(file.find({"musicDisabled"}));
    data.soundDisabled = engine::valueAs<bool>(file.find({"soundDisabled"}));
    // The racing game writes these two as flags.
    if (file.find({"ratedGame"}) == true) data.ratedGame = 1;
    if (file.find({"languageSelected"}) == true) data.languageSelected = 1;
}

// Takes a mutable record only because the visit functions, which also read into it, need one.
Json toJson(GameData& data) {
    FieldWriter field;
    visitMerged(data, field);
    visitRebuilt(data, field);
    // The record has no member for this key, so it is written as an empty object.
    field({"screen"}, Json::object());
    field({"sequence"}, data.sequence);
    field({"channel_User"}, data.channel_User);
    if (data.musicDisabled) field({"musicDisabled"}, *data.musicDisabled);
    if (data.soundDisabled) field({"soundDisabled"}, *data.soundDisabled);
    for (auto& worlds : data.world) {
        // The reference holds only until the outer array grows again, so each row is filled before
        // the next one is added.
        Json& row = field.json["world"].emplace_back();
        for (World& world : worlds) {
            FieldWriter entry;
            visitWorld(world, entry);
            row.push_back(std::move(entry.json));
        }
    }
    // A member of a local object is not moved out by itself, so without std::move the whole tree
    // would be copied.
    return std::move(field.json);
}

}  // namespace

// Builds one language's row of ten worlds, opens world 1, and copies that row for each of the five
// languages: 50 worlds, 5 of them open.
core::Numbered<core::Numbered<World>> newWorlds() {
    core::Numbered worlds(kWorlds, World{});
    worlds[1].lock = 0;
    return {kLanguages, worlds};
}

// Keeps a reference, so the record must outlive this object. The load has to come first: saving
// before it would replace the player's file with defaults.
SaveFile::SaveFile(engine::Runtime& runtime, GameData& data) : runtime_(runtime), data_(data) {
    CheckSaveStateIntegrity();
    SaveGameData();
}

// When no table comes back, the record keeps its defaults and the constructor writes those.
void SaveFile::CheckSaveStateIntegrity() {
    if (const auto table = core::loadSaveOrKeepAsBad(runtime_)) readMerged(FieldReader(*table), data_);
}

void SaveFile::SaveGameData() const {
    engine::saveTable(runtime_, core::kSaveFileName, toJson(data_));
}

// With no table to read, the record in memory stays untouched.
void SaveFile::LoadGameData() {
    const auto table = engine::loadTable(runtime_.files, core::kSaveFileName);
    if (!table) return;
    const FieldReader file(*table);
    readMerged(file, data_);
    visitRebuilt(data_, file);
}

}  // namespace retired
