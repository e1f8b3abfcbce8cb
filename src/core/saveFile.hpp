#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "core/gameData.hpp"
#include "engine/keptFile.hpp"
#include "engine/runtime.hpp"

namespace core {

inline constexpr std::string_view kSaveFileName = "GameData.json";

/// Keeps the save record in its file in the documents folder.
class SaveFile {
public:
    /// Merges the file over the record's defaults, and writes the result back. Throws std::runtime_error when the
    /// file is there but cannot be read, or set aside: a new career would take its place.
    SaveFile(engine::Runtime& runtime, const Catalogue& catalogue, GameData& data);

    /// Writes the whole record. A failure leaves the old file whole and the record as it is, and every later save
    /// tries again; the player is told at the first failure of each spell.
    void SaveGameData() const;
    /// Takes the record back to what the file holds, if there is one. Not while a save is failing: then the file
    /// is behind the record.
    void LoadGameData();

    /// The record as it would be written now.
    std::string text() const;

private:
    void CheckSaveStateIntegrity();

    engine::Runtime& runtime_;
    const Catalogue& catalogue_;
    GameData& data_;
    engine::KeptFile file_;
    mutable bool failing_ = false;
};

/// How many saves that did not read are kept beside the save, the newest ones.
inline constexpr int kKeptDamagedSaves = engine::kKeptSetAside;
/// A career writes some tens of kilobytes. The rest is room for one that was tampered with, which is still read and
/// cut down to what a career can hold; a larger file is set aside unread.
inline constexpr std::uintmax_t kLargestSave = 8 * 1024 * 1024;

/// The save file's content, or nothing when there is none. One that holds no record, or is larger than a save can
/// be, is set aside under a name of its own, "GameData.json.bad.1" and up, so that writing a new one loses nothing.
/// One that cannot be read at all is left where it stands, and so is one that cannot be set aside: both throw
/// std::runtime_error.
std::optional<nlohmann::json> loadSaveOrKeepAsBad(engine::Runtime& runtime);
/// The same, through the save's own kept file.
std::optional<nlohmann::json> loadSaveOrKeepAsBad(engine::Runtime& runtime, engine::KeptFile& file);
/// Dumps the save file to the console.
void ShowGameData(engine::Runtime& runtime);
/// Deletes a file of the documents folder, and says so on the console.
void RemoveGameData(engine::Runtime& runtime, std::string_view fileName);

}  // namespace core
