#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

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

/// What the files' own rules refuse, beside what the system answers.
enum class FileError {
    notRegular = 1,  ///< A pipe, a device or the like stands at the name: it is not opened, so nothing can wait on it.
    tooLarge,        ///< Larger than a file of its kind can be; it is not read.
    folderMoved,     ///< The path no longer names the folder that the game holds.
    link,            ///< A link stands at the name; in the player's folder it is never followed.
};
std::error_code make_error_code(FileError error);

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

/// Whether a link at a file's own name is followed. What ships with the game may be linked; the player's files never
/// are, so that nothing outside their folder is reached through them.
enum class Links { follow, refuse };

/// The calls that a host's file system answers, on whole paths. Nothing here opens what is not a regular file.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// The whole of a regular file that holds at most `largest` bytes; otherwise nothing, and `why`.
    virtual std::optional<std::string> read(const std::filesystem::path& file, std::uintmax_t largest, Links links,
                                            std::error_code& why) const = 0;
    /// What stops `read` from opening the file, if anything.
    virtual std::error_code probe(const std::filesystem::path& file, Links links) const = 0;
    /// Replaces the file in one step, once the new content is on the disk, making its folders if need be.
    virtual std::error_code replace(const std::filesystem::path& file, std::string_view content) const = 0;
    virtual std::error_code remove(const std::filesystem::path& file) const = 0;
    /// Never over a name that is taken.
    virtual std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) const = 0;
    /// The names of what stands in the folder.
    virtual std::vector<std::string> list(const std::filesystem::path& folder) const = 0;
    /// Removes the drafts that a `replace` cut short left in the folder.
    virtual void removeDrafts(const std::filesystem::path& folder) const = 0;
};

/// The path of `name` within `folder`, or nothing for a name that would leave it.
std::optional<std::filesystem::path> within(const std::filesystem::path& folder, std::string_view name);

/// How many files that did not read are kept beside a file of the player's, the newest ones.
inline constexpr int kKeptSetAside = 5;

/// Whole files in the app's three folders. A name that would leave its folder is refused everywhere.
class Files {
public:
    static constexpr std::uintmax_t kNoLimit = UINTMAX_MAX;

    Files(Folders folders, const FileSystem& system) : folders_(std::move(folders)), system_(&system) {}

    /// The same file system on other folders.
    Files on(Folders folders) const { return {std::move(folders), *system_}; }

    std::optional<std::filesystem::path> path(Folder folder, std::string_view name) const;

    /// Whether the file opens for reading, and if not, why.
    Status probe(Folder folder, std::string_view name) const;
    bool exists(Folder folder, std::string_view name) const { return static_cast<bool>(probe(folder, name)); }
    std::optional<std::string> read(Folder folder, std::string_view name) const { return read(folder, name, kNoLimit); }
    /// Nothing for a file larger than `largest`, which is not read.
    std::optional<std::string> read(Folder folder, std::string_view name, std::uintmax_t largest) const;
    /// The same, with the reason when there is nothing.
    std::optional<std::string> read(Folder folder, std::string_view name, std::uintmax_t largest, Status& why) const;

    /// Replaces the file in one step, once the new content is on the disk: a crash leaves the old one or the new.
    /// Each write goes through a draft of its own, so that two writers never mix their bytes.
    Status write(Folder folder, std::string_view name, std::string_view content) const;
    Status remove(Folder folder, std::string_view name) const;
    /// Gives a file another name, but never one that is taken.
    Status rename(Folder folder, std::string_view name, std::string_view newName) const;
    /// Moves a file whose content does not read out of the way, to name + ".bad." and a number of its own, higher
    /// than any before it; only the newest `kKeptSetAside` stay. Files whose names carry a `companions` suffix go
    /// with it. On success `error` is empty and the new name is in `newName`.
    Status setAside(Folder folder, std::string_view name, std::string& newName,
                    std::span<const std::string_view> companions = {}) const;
    /// Removes the drafts that a write cut short left in the top of the folder. Only for the one who holds it.
    void removeDrafts(Folder folder) const;

private:
    std::optional<std::filesystem::path> writablePath(Folder folder, std::string_view name) const;
    static Links linksIn(Folder folder) { return folder == Folder::documents ? Links::refuse : Links::follow; }

    Folders folders_;
    const FileSystem* system_;
};

}  // namespace engine

template <>
struct std::is_error_code_enum<engine::FileError> : std::true_type {};
