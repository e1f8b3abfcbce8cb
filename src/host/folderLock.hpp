#pragma once

#include <filesystem>

namespace host {

/// Holds a folder for one game at a time, with the system's lock on the folder itself. Nothing is written for it,
/// and the system lets go whenever the process ends, so a game that crashed or was killed blocks no later one.
class FolderLock {
public:
    /// Throws std::runtime_error, saying so plainly, when another game holds the folder.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// The path still names the folder held, and not one that took its place.
    bool isAt(const std::filesystem::path& folder) const;

private:
    int fd_;
};

}  // namespace host
