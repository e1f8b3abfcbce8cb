#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/geometry.hpp"
#include "host/video/bitmap.hpp"
#include "host/video/resources.hpp"

namespace host {

/// What is known of a picture without decoding it.
struct Picture {
    std::string path;
    std::filesystem::path file;
    engine::Size size;

    /// Where the file with twice the pixels would be.
    std::filesystem::path twinFile() const { return file.parent_path() / (file.stem().string() + "@2x.png"); }
};

/// The PNG files among the resources.
class Pictures {
public:
    Pictures(std::filesystem::path root, OnMissing onMissing)
        : root_(std::move(root)), onMissing_(std::move(onMissing)) {}

    /// Reads the file's header, the first time only. Null when the picture is missing.
    const Picture* find(std::string_view path);
    /// Whether there is also a file with twice the pixels each way. Looks the first time only.
    bool hasTwin(const Picture& picture);
    /// Empty when the file is damaged; the picture then counts as missing.
    Bitmap decode(const Picture& picture, bool twin);

    /// Notes a picture that is to be decoded ahead and kept.
    void keep(std::string_view path) { toKeep_.emplace_back(path); }
    /// Those noted since the last call.
    std::vector<std::string> takeToKeep() { return std::exchange(toKeep_, {}); }

private:
    struct Entry {
        Picture picture;
        bool readable = false;
        std::optional<bool> hasTwin;
    };

    Entry examine(std::string_view path) const;

    std::filesystem::path root_;
    OnMissing onMissing_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<std::string> toKeep_;
};

}  // namespace host
