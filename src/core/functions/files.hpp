#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/runtime.hpp"

namespace core {

/// Throws std::invalid_argument for an empty name, which is the caller's mistake.
bool fileExists(const engine::Files& files, std::string_view name, engine::Folder folder = engine::Folder::resources);
bool fileExistInDocumentsDirectory(const engine::Files& files, std::string_view name,
                                   engine::Folder folder = engine::Folder::documents);
/// Like `fileExists`, and tells the console what it found.
bool reportFileExists(engine::Runtime& runtime, std::string_view name, engine::Folder folder);

std::optional<std::string> LoadJsonFile(const engine::Files& files, std::string_view name,
                                        engine::Folder folder = engine::Folder::resources);
/// Decodes a file. Throws engine::DataError when it is missing or is not JSON.
nlohmann::json LoadJson(const engine::Files& files, std::string_view name,
                        engine::Folder folder = engine::Folder::resources);

// These two work in the documents folder, and report to the console.
void deleteFile(engine::Runtime& runtime, std::string_view name);
void createFile(engine::Runtime& runtime, std::string_view name, std::string_view text);

enum class CopyResult { noSource, failed, targetExists, copied };

CopyResult copyFile(engine::Runtime& runtime, std::string_view source, engine::Folder sourceFolder,
                    std::string_view target, engine::Folder targetFolder, bool overwrite = false);

}  // namespace core
