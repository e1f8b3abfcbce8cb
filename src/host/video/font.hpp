#pragma once

#include <array>
#include <map>
#include <string>
#include <unordered_map>

#include <SDL_ttf.h>

#include "engine/geometry.hpp"
#include "host/video/bitmap.hpp"
#include "host/video/resources.hpp"

namespace host {

/// A typeface. Its measures are in ems and unhinted, so a text lays out alike at every size and density.
class Font : public std::enable_shared_from_this<Font> {
public:
    struct Raster {
        Bitmap bitmap;    ///< White on clear; empty when the glyph has no ink.
        engine::Box ink;  ///< Where the bitmap lies from the pen's place on the baseline, in ems.
    };

    /// Throws `SdlError` when the file is no font.
    explicit Font(const std::filesystem::path& file);

    double ascent() const { return ascent_; }
    double lineHeight() const { return lineHeight_; }
    /// From the pen's place for `character` to that for `next`. Either may be 0, for none.
    double advance(char32_t character, char32_t next);
    double width(std::string_view text);

    /// The size counts in quarters of a pixel.
    Raster rasterise(char32_t character, int quartersPerEm);

private:
    static constexpr std::size_t kAscii = 128;

    double plainAdvance(char32_t character);
    double kerning(char32_t left, char32_t right);
    /// Either may be 0, for none.
    int shapedWidth(char32_t first, char32_t second);

    // Changing a font's size empties its caches, so measuring has an instance of its own.
    Owned<TTF_Font, TTF_CloseFont> measuring_;
    Owned<TTF_Font, TTF_CloseFont> drawing_;
    double ascent_ = 0;
    double lineHeight_ = 0;
    std::array<std::optional<double>, kAscii> asciiAdvances_;
    std::unordered_map<char32_t, std::optional<double>> otherAdvances_;
    std::array<std::array<std::int16_t, kAscii>, kAscii> shapedWidths_{};  ///< 0 until measured.
};

/// The fonts by name, each opened when it is first asked for.
class Fonts {
public:
    Fonts(std::filesystem::path root, OnMissing onMissing);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// The system font stands in for one that is missing. Throws `SdlError` when that is missing itself.
    Font& operator[](std::string_view name);

private:
    std::shared_ptr<Font> open(std::string_view name);

    std::filesystem::path root_;
    OnMissing onMissing_;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts_;
    // Texts are drawn a glyph at a time, so the last answer is nearly always the next.
    std::string_view lastName_;
    Font* last_ = nullptr;
};

}  // namespace host
