#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace support {

/// A disk of a few hundred KB of its own, which a test can fill up and make read-only. Mounting it takes the right
/// that root has; it is seen by this process alone, and goes with it however it ends.
class SmallDisk {
public:
    /// Empty, or the reason why this process may not mount one.
    static std::string whyNot();

    /// In place of what the folder holds, until this object goes.
    explicit SmallDisk(std::filesystem::path folder, std::size_t bytes = 256 * 1024);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    /// Takes all the space but `spare` bytes, or empties it again.
    void fill(std::size_t spare = 0) const;
    void makeRoom() const;
    void setReadOnly(bool readOnly) const;

private:
    std::filesystem::path folder_;
};

}  // namespace support
