#pragma once

#include <filesystem>
#include <optional>

#include "engine/files.hpp"
#include "host/folderLock.hpp"

namespace host {

/// The files of a desktop, through its system's own calls.
class Disk : public engine::FileSystem {
public:
    std::optional<std::string> read(const std::filesystem::path& file, std::uintmax_t largest, engine::Links links,
                                    std::error_code& why) const override;
    std::error_code probe(const std::filesystem::path& file, engine::Links links) const override;
    std::error_code replace(const std::filesystem::path& file, std::string_view content) const override;
    std::error_code remove(const std::filesystem::path& file) const override;
    std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) const override;
    std::vector<std::string> list(const std::filesystem::path& folder) const override;
    void removeDrafts(const std::filesystem::path& folder) const override;

    /// From now on nothing is changed in `folder` once its path names another folder than the one that `lock`
    /// holds: a game that was moved away from its folder must not write where another game may be.
    void keepWithin(const std::filesystem::path& folder, const FolderLock& lock);

private:
    std::error_code checkHeld(const std::filesystem::path& file) const;

    struct Held {
        std::filesystem::path folder;
        const FolderLock* lock;
    };
    std::optional<Held> held_;
};

/// A disk that holds no folder, for reading what ships with the game.
const Disk& plainDisk();

}  // namespace host
