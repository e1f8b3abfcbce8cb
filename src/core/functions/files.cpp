/*
 * Puts the checks, errors and console messages that callers share around the engine's file access.
 * Reading hands failure to the caller, as an empty optional from LoadJsonFile or a DataError from
 * LoadJson, which is built on it. The functions that change files report to the console instead,
 * and copyFile also returns how it ended.
 */
#include "core/functions/files.hpp"

#include "engine/json.hpp"

namespace core {

using engine::Files;
using engine::Folder;
using engine::Runtime;
using engine::Status;

bool fileExists(const Files& files, std::string_view name, Folder folder) {
    if (name.empty()) throw std::invalid_argument("fileName does not exist");
    return files.exists(folder, name);
}

// Differs from fileExists only in the folder that it takes by default.
bool fileExistInDocumentsDirectory(const Files& files, std::string_view name, Folder folder) {
    return fileExists(files, name, folder);
}

bool reportFileExists(Runtime& runtime, std::string_view name, Folder folder) {
    const Status found = runtime.files.probe(folder, name);
    runtime.console.printLine(found ? fmt::format("File found: {}", name) : "File error: " + found.error);
    return static_cast<bool>(found);
}

std::optional<std::string> LoadJsonFile(const Files& files, std::string_view name, Folder folder) {
    return files.read(folder, name);
}

engine::Json LoadJson(const Files& files, std::string_view name, Folder folder) {
    const auto text = LoadJsonFile(files, name, folder);
    if (!text) throw engine::DataError(name, "the file is missing");
    auto value = engine::parseJson(*text);
    if (!value) throw engine::DataError(name, "the file is not valid JSON");
    // Moves the decoded value out of the optional, so that a large table is not copied.
    return *std::move(value);
}

void deleteFile(Runtime& runtime, std::string_view name) {
    const Status removed = runtime.files.remove(Folder::documents, name);
    runtime.console.printLine(removed ? "File removed" : "File does not exist\t" + removed.error);
}

// Success is silent; only a failed write reaches the console.
void createFile(Runtime& runtime, std::string_view name, std::string_view text) {
    const Status written = runtime.files.write(Folder::documents, name, text);
    if (!written) runtime.console.print("File error: {}", written.error);
}

CopyResult copyFile(Runtime& runtime, std::string_view source, Folder sourceFolder, std::string_view target,
                    Folder targetFolder, bool overwrite) {
    // The source is checked before the target, so a missing source gives noSource even when the
    // target exists.
    if (!reportFileExists(runtime, source, sourceFolder)) return CopyResult::noSource;
    // With overwrite set, the target is not looked for at all and the write below goes ahead.
    if (!overwrite && runtime.files.exists(targetFolder, target)) return CopyResult::targetExists;

    const auto content = runtime.files.read(sourceFolder, source);
    // A file that was found may still fail to be read, which counts as failed, not as noSource.
    if (!content) {
        runtime.console.print("Read error!");
        return CopyResult::failed;
    }
    if (const Status written = runtime.files.write(targetFolder, target, *content); !written) {
        runtime.console.print("File error: {}", written.error);
        runtime.console.print("Write error!");
        return CopyResult::failed;
    }
    return CopyResult::copied;
}

}  // namespace core
