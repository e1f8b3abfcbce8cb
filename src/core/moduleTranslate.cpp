/*
 * Loads the language's JSON file into a map by scene and key, then looks up the texts of sceneName
 * in it.
 */
#include "core/moduleTranslate.hpp"

#include "core/functions/files.hpp"
#include "engine/json.hpp"

namespace core {

Translate::Translate(const engine::Files& files, const GameData& record, std::string scene)
    : sceneName(std::move(scene)), files_(files), record_(record) {
    LoadLanguageDefinition();
}

void Translate::LoadLanguageDefinition() {
    const engine::Json file = LoadJson(files_, pathLanguages + record_.language + ".json");
    // Cleared only after the file has been read, so a load that throws there leaves the earlier
    // texts in place.
    translationData.clear();
    for (const auto& [scene, records] : file.items()) {
        if (!records.is_array() || records.empty()) continue;
        // A scene's texts are in the first element of its array; later elements are not read.
        for (const auto& [key, text] : records.front().items()) {
            if (text.is_string()) translationData[scene][key] = text;
        }
    }
}

void Translate::GetTextDefinition(const std::string& key) {
    const auto scene = translationData.find(sceneName);
    // Without this a missing key would return the text of the lookup before.
    returnString.reset();
    if (scene != translationData.end() && scene->second.contains(key)) returnString = scene->second.at(key);
}

std::optional<std::string> Translate::GetText(const std::string& key) {
    GetTextDefinition(key);
    return returnString;
}

void Translate::Destroy() {
    pathLanguages.clear();
    sceneName.clear();
    translationData.clear();
    returnString.reset();
}

}  // namespace core
