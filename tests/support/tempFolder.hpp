#pragma once

#include <string>
#include <string_view>

#include "host/folders.hpp"

namespace support {

/// A folder that lasts as long as the test.
class TempFolder : public host::TempFolder {
public:
    std::filesystem::path operator/(std::string_view name) const { return path() / name; }

    /// Makes the folders on the way too, and gives the file's path.
    std::filesystem::path write(std::string_view name, std::string_view content) const;
    /// Empty when there is no such file.
    std::string read(std::string_view name) const;
    bool has(std::string_view name) const { return std::filesystem::exists(*this / name); }
};

}  // namespace support
