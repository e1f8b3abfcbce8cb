#pragma once

#include <map>
#include <string>

#include "engine/geometry.hpp"
#include "host/video/bitmap.hpp"
#include "host/video/resources.hpp"

namespace host {

/// What is known of a picture without decoding it.
struct Picture {
    std::string path;
    std::filesystem::path file;
    engine::Size size;
    std::optional<std::filesystem::path> twin;  ///< The same picture with twice the pixels each way.
};

/// The PNG files among the resources.
class Pictures {
public:
    Pictures(std::filesystem::path root, OnMissing onMissing)
        : root_(std::move(root)), onMissing_(std::move(onMissing)) {}

    /// Reads the file's header, the first time only. Null when the picture is missing.
    const Picture* find(std::string_view path);
    /// Empty when the file is damaged; the picture then counts as missing.
    Bitmap decode(const Picture& picture, bool twin);

private:
    struct Entry {
        Picture picture;
        bool readable = false;
    };

    Entry examine(std::string_view path) const;

    std::filesystem::path root_;
    OnMissing onMissing_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace host
