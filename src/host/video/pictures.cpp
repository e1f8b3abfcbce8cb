/*
 * Learns a PNG's size from its first 24 bytes and remembers the outcome by path, failures
 * included, so a path is examined once. `find` makes the entries; `hasTwin` and `decode` look them
 * up with `at`, which throws for a path that never went through `find`.
 */
#include "host/video/pictures.hpp"

namespace host {
namespace {

constexpr std::uint32_t kLongestSide = 8192;

std::optional<engine::Size> readPngSize(const std::filesystem::path& file) {
    // The signature, then the length and name of the first chunk, which starts with the width and the height.
    constexpr std::string_view kStart{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromFile(file.c_str(), "rb"));
    std::string start(kStart.size(), '\0');
    // This leaves the stream just after the chunk's name, where the width and height follow as
    // big-endian numbers.
    if (!stream || SDL_RWread(stream.get(), start.data(), start.size(), 1) != 1 || start != kStart) return std::nullopt;
    const std::uint32_t width = SDL_ReadBE32(stream.get());
    const std::uint32_t height = SDL_ReadBE32(stream.get());
    // A side of 8192 still passes; 0 or 8193 does not.
    if (std::min(width, height) == 0 || std::max(width, height) > kLongestSide) return std::nullopt;
    return engine::Size{static_cast<double>(width), static_cast<double>(height)};
}

}  // namespace

const Picture* Pictures::find(std::string_view path) {
    auto found = entries_.find(path);
    if (found == entries_.end()) {
        found = entries_.emplace(path, examine(path)).first;
        if (!found->second.readable) onMissing_(path);
    }
    // Entries are never erased and a map does not move them, so the pointer holds as long as this
    // object does.
    return found->second.readable ? &found->second.picture : nullptr;
}

bool Pictures::hasTwin(const Picture& picture) {
    std::optional<bool>& known = entries_.at(picture.path).hasTwin;
    if (!known) known = readPngSize(picture.twinFile()).has_value();
    return *known;
}

Bitmap Pictures::decode(const Picture& picture, bool twin) {
    Bitmap bitmap = Bitmap::load(twin ? picture.twinFile() : picture.file);
    if (bitmap.empty()) {
        // From now on `find` gives null for this path, even if it was the twin that failed.
        entries_.at(picture.path).readable = false;
        onMissing_(picture.path);
    }
    return bitmap;
}

Pictures::Entry Pictures::examine(std::string_view path) const {
    const auto file = locateResource(root_, path);
    const auto size = file ? readPngSize(*file) : std::nullopt;
    if (!size) return {};
    return {{std::string(path), *file, *size}, true};
}

}  // namespace host
