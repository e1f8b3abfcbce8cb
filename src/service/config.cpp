#include "service/config.hpp"

#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "common/boundedJson.hpp"

namespace service {
namespace {

using nlohmann::json;

json readJson(const std::filesystem::path& file, std::string_view what) {
    std::ifstream stream(file);
    if (!stream || std::filesystem::is_directory(file)) {
        throw std::runtime_error(fmt::format("cannot read the {} {}", what, file.string()));
    }
    // A file that does not read is null, and refused by its reader; the parser's own message would quote the text
    // near the fault, which may be a key.
    return common::readJson(stream).value_or(json());
}

json readObject(const std::filesystem::path& file) {
    json object = readJson(file, "settings file");
    if (!object.is_object()) throw std::runtime_error(fmt::format("{} is not a JSON object", file.string()));
    return object;
}

std::string text(const json& settings, const std::string& path) {
    const json::json_pointer pointer("/" + path);
    if (!settings.contains(pointer) || !settings.at(pointer).is_string()) {
        throw std::runtime_error(fmt::format("the setting {} is missing or is not a text", path));
    }
    return settings.at(pointer).get<std::string>();
}

}  // namespace

Config readSettings(const std::vector<std::filesystem::path>& files) {
    json settings = json::object();
    for (const auto& file : files) settings.merge_patch(readObject(file));

    Config config{.apiKey = text(settings, "serviceKey"),
                  .publishKey = text(settings, "publishKey"),
                  .subscribeKey = text(settings, "subscribeKey"),
                  .testIdentity = {.accountId = text(settings, "testIdentity/accountId"),
                                   .displayName = text(settings, "testIdentity/displayName"),
                                   .accessToken = text(settings, "testIdentity/accessToken")}};
    for (const int piece : {0, 1, 2}) {
        config.testIdentity.idToken += text(settings, fmt::format("testIdentity/idTokenPieces/{}", piece));
    }
    return config;
}

std::set<std::string, std::less<>> readCircuitBoards(const std::filesystem::path& circuits) {
    const json list = readJson(circuits, "list of circuits");
    const auto fault = [&] {
        return std::runtime_error(fmt::format("{} is not a list of circuits", circuits.string()));
    };
    if (!list.is_array() || list.empty()) throw fault();
    std::set<std::string, std::less<>> boards;
    for (const json& circuit : list) {
        if (!circuit.is_object() || !circuit.contains("scoreID") || !circuit["scoreID"].is_string()) throw fault();
        boards.insert(circuit["scoreID"].get<std::string>());
    }
    return boards;
}

}  // namespace service
