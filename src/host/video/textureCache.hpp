#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "host/video/atlas.hpp"
#include "host/video/font.hpp"
#include "host/video/pictures.hpp"

namespace host {

/// Makes textures of pictures and glyphs when they are first drawn, and lets go of those that no longer are.
///
/// All that is small shares one atlas, which is started afresh when it is full of things that are not in use.
/// What is large, or finds no room there, gets a texture of its own. A picture to be kept ready gets one as soon as a
/// window shows, before its first frame, and keeps it.
class TextureCache : public engine::Textures {
public:
    /// Throws `SdlError` when the renderer cannot make the atlas.
    TextureCache(SDL_Renderer& renderer, Pictures& pictures, Fonts& fonts);

    /// Makes room. What was handed out before is void.
    void beginFrame();
    /// The renderer lost every texture, as when the driver was reset: each is made anew as it is next drawn, and
    /// those kept ready at once. What was handed out before is void.
    void remakeAll();
    std::size_t bytes() const;
    /// Grows whenever a texture, or a place in the atlas, that an earlier frame drew from may come to hold something
    /// else. Until it does, the same vertices draw the same pixels.
    std::uint64_t generation() const { return generation_; }

    std::optional<engine::Patch> picture(std::string_view path, const std::optional<engine::Box>& region,
                                         engine::Size drawnSize) override;
    engine::Glyph glyph(std::string_view font, double pixelsPerEm, char32_t character) override;
    engine::Patch white() override { return white_; }
    engine::Patch dot(int diameterPixels) override;
    double ascent(std::string_view font) override { return fonts_[font].ascent(); }
    double advance(std::string_view font, char32_t character, char32_t next) override {
        return fonts_[font].advance(character, next);
    }

private:
    struct Key {
        const void* source = nullptr;  ///< The picture or the font; null for a dot.
        int detail = 0;                ///< A picture's halvings, or the size of a glyph or dot.
        std::array<int, 4> part{};     ///< A picture's region, or the character.

        friend bool operator==(const Key&, const Key&) = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    struct Entry {
        engine::Glyph content;  ///< A picture uses the patch alone.
        std::unique_ptr<Atlas> ownTexture;
        std::size_t bytes = 0;
        std::int64_t lastFrame = 0;
        bool large = false;  ///< Too large to share the atlas.
        bool kept = false;   ///< Made ahead, and never let go.
    };

    Entry& make(const Key& key, const Picture& picture, const engine::Box& region, int halvings);
    Entry* recall(const Key& key);
    Entry& store(const Key& key, const Bitmap& bitmap);
    Entry* storeLarge(const Key& key, const Picture& picture, const engine::Box& region, int halvings);
    Entry& storeGlyph(Font& font, int quartersPerEm, char32_t character);
    Bitmap prepare(const Picture& picture, const engine::Box& region, int halvings);
    void restartAtlas();
    bool restartWouldMakeRoom() const;
    void dropIdleTextures();
    void makeKeptTextures();
    void keepReady(const Picture& picture);

    SDL_Renderer& renderer_;
    Pictures& pictures_;
    Fonts& fonts_;
    Atlas atlas_;
    bool atlasFull_ = false;
    engine::Patch white_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::vector<Key> ownTextures_;
    std::int64_t frame_ = 0;
    std::uint64_t generation_ = 0;
    // The sheet that was decoded last, since its other frames will soon be asked for.
    Key sheetKey_;
    Bitmap sheet_;
};

}  // namespace host
