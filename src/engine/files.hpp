#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// The outcome of something that can fail: true when it worked, and otherwise the reason.
struct [[nodiscard]] Status {
    std::string error;
    std::error_code cause;  ///< What the system answered, when it was the system that refused.

    explicit operator bool() const { return error.empty(); }
};

/// A data file is missing or does not hold what it should. The message names the file.
class DataError : public std::runtime_error {
public:
    DataError(std::string_view file, std::string_view problem)
        : std::runtime_error(std::string(file) + ": " + std::string(problem)) {}
};

enum class Folder {
    resources,  ///< What ships with the app; names start with "data/". Never written.
    documents,  ///< The player's own files.
    temporary,
};

struct Folders {
    std::filesystem::path resources;
    std::filesystem::path documents;
    std::filesystem::path temporary;
};

/// Whole files in the app's three folders. A name that would leave its folder is refused everywhere.
class Files {
public:
    explicit Files(Folders folders) : folders_(std::move(folders)) {}

    std::optional<std::filesystem::path> path(Folder folder, std::string_view name) const;

    /// Whether the file opens for reading, and if not, why.
    Status probe(Folder folder, std::string_view name) const;
    bool exists(Folder folder, std::string_view name) const { return static_cast<bool>(probe(folder, name)); }
    std::optional<std::string> read(Folder folder, std::string_view name) const;

    /// Replaces the file in one step, once the new content is on the disk: a crash leaves the old one or the new.
    /// Each write goes through a draft of its own, so that two writers never mix their bytes.
    Status write(Folder folder, std::string_view name, std::string_view content) const;
    Status remove(Folder folder, std::string_view name) const;
    /// Gives a file another name, but never one that is taken.
    Status rename(Folder folder, std::string_view name, std::string_view newName) const;
    /// Renames a file that does not read to name + ".bad", so that writing a new one loses nothing.
    Status keepAsBad(Folder folder, std::string_view name) const;
    /// Removes the drafts that a write cut short left in the top of the folder. Only for the one who holds it.
    void removeDrafts(Folder folder) const;

private:
    std::optional<std::filesystem::path> writablePath(Folder folder, std::string_view name) const;

    Folders folders_;
};

}  // namespace engine
