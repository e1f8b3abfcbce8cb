#pragma once

#include <filesystem>

#include "host/profile.hpp"

// Each of these throws std::runtime_error when the folder cannot be had.
namespace host {

/// The folder that holds data/: the nearest one at or above the running program.
std::filesystem::path resourceFolder();

/// The profile's folder among the user's data, by the XDG convention.
std::filesystem::path defaultDocumentsFolder(Profile profile);

/// Makes the folder if it is missing, and gives its absolute path.
std::filesystem::path ensureFolder(const std::filesystem::path& folder);

/// A new, private folder, which goes with all that is in it when this object does.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace host
