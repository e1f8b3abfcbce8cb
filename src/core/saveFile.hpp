#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "core/gameData.hpp"
#include "engine/runtime.hpp"

namespace core {

inline constexpr std::string_view kSaveFileName = "GameData.json";

/// Keeps the save record in its file in the documents folder.
class SaveFile {
public:
    /// Merges the file over the record's defaults, and writes the result back.
    SaveFile(engine::Runtime& runtime, const Catalogue& catalogue, GameData& data);

    /// Writes the whole record. A failure gives a console line and leaves the old file whole.
    void SaveGameData() const;
    /// Takes the record back to what the file holds, if there is one.
    void LoadGameData();

    /// The record as it would be written now.
    std::string text() const;

private:
    void CheckSaveStateIntegrity();

    engine::Runtime& runtime_;
    const Catalogue& catalogue_;
    GameData& data_;
};

/// The save file's content. One that holds no record is kept as ".bad", so that writing a new one loses nothing.
std::optional<nlohmann::json> loadSaveOrKeepAsBad(engine::Runtime& runtime);
/// Dumps the save file to the console.
void ShowGameData(engine::Runtime& runtime);
/// Deletes a file of the documents folder, and says so on the console.
void RemoveGameData(engine::Runtime& runtime, std::string_view fileName);

}  // namespace core
