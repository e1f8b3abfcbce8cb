#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/gameData.hpp"
#include "engine/files.hpp"

namespace core {

/// The texts of one scene in the player's language.
class Translate {
public:
    /// Each load reads the record's language as it is then, so the record must outlive this.
    Translate(const engine::Files& files, const GameData& record, std::string scene);
    Translate(const engine::Files& files, const GameData&& record, std::string scene) = delete;

    /// Throws engine::DataError when the language's file is missing or is not JSON.
    void LoadLanguageDefinition();
    void GetTextDefinition(const std::string& key);
    /// Nothing for a scene or a key that the file lacks.
    std::optional<std::string> GetText(const std::string& key);
    void Destroy();

    std::string pathLanguages = "data/json/languageDefinition/";
    std::string sceneName;
    std::map<std::string, std::map<std::string, std::string>> translationData;  ///< By scene, then by key.
    std::optional<std::string> returnString;

private:
    const engine::Files& files_;
    const GameData& record_;
};

}  // namespace core
