#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/files.hpp"

namespace core {

/// The texts of one scene in the player's language.
class Translate {
public:
    /// Keeps its own copy of `language`, which a reload reads again.
    Translate(const engine::Files& files, std::string language, std::string scene);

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
    std::string language_;
};

}  // namespace core
