/*
 * Finds or makes the texture for a picture, glyph or dot, and remembers it under a key of source,
 * size and part. Small things go into the shared atlas; large ones, and those that find no room,
 * get textures listed in ownTextures_, whose keys must also be in entries_. Drawing stamps an
 * entry with the current frame number, and beginFrame uses those stamps to choose what to drop
 * before it moves the number on. Whatever frees or reuses a place that a frame may have drawn from
 * also raises generation_.
 */
#include "host/video/textureCache.hpp"

#include <cmath>

namespace host {
namespace {

constexpr int kAtlasWidth = 2040;
constexpr int kAtlasHeight = 1280;
// Counted in texels with the border included: 400 by 400 still shares the atlas, 401 by 400 does
// not.
constexpr int kLargestSharedArea = 400 * 400;
// Large pictures that were not in the last frame are kept up to this size, in case they come back.
constexpr std::size_t kIdleBytesKept = std::size_t{3} << 20;

// Stands in place of a number of halvings and asks for the picture's twin, which has two texels to
// each unit of the picture's size.
constexpr int kTwin = -1;
constexpr int kMostHalvings = 4;
// Larger text is drawn magnified.
constexpr double kLargestPixelsPerEm = 256;

// Filtering looks at two texels each way, so a picture that is shown at less than half its size would turn jagged.
int halvingsFor(double magnification) {
    // Keeps a picture shown at its own size from asking for the twin because of a tiny error in
    // the division.
    constexpr double kRoundingError = 1e-6;
    if (magnification > 1 + kRoundingError) return kTwin;
    int halvings = 0;
    // Shown at 0.3 of its size, a picture is halved once and then drawn at 0.6; at 0.1 it is
    // halved three times and drawn at 0.8. The limit of four ends the loop for tiny or zero sizes.
    for (; magnification <= 0.5 && halvings < kMostHalvings; magnification *= 2) ++halvings;
    return halvings;
}

bool isLarge(int width, int height) {
    // The second test catches long, thin pictures: 700 by 20 has a small area but would take up
    // more than half the atlas's height.
    return width * height > kLargestSharedArea || std::max(width, height) > kAtlasHeight / 2;
}

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

bool isDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

// With two texels to the pixel, it stays sharp at a place between two pixels.
Bitmap drawDot(int diameterPixels) {
    constexpr int kOversampling = 2;
    // One spare pixel on each side leaves room for the soft edge. A diameter of 5 gives a side of
    // 14 texels, with the middle at 6.5.
    const int side = (diameterPixels + 2) * kOversampling;
    const double middle = (side - 1) / 2.0;
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The distance in pixels from the texel to the dot's edge, positive inside. Coverage
            // falls from full to none over one pixel: on the edge itself it is one half, which
            // gives an alpha of 128.
            const double inside = diameterPixels / 2.0 - std::hypot(x - middle, y - middle) / kOversampling;
            const auto alpha = static_cast<std::uint8_t>(rounded(255 * std::clamp(inside + 0.5, 0.0, 1.0)));
            bitmap.at(x, y) = {255, 255, 255, alpha};
        }
    }
    return bitmap;
}

}  // namespace

std::size_t TextureCache::KeyHash::operator()(const Key& key) const {
    constexpr std::size_t kPrime = 1'000'003;
    std::size_t hash = std::hash<const void*>()(key.source) * kPrime + key.detail;
    for (const int number : key.part) hash = hash * kPrime + number;
    return hash;
}

TextureCache::TextureCache(SDL_Renderer& renderer, Pictures& pictures, Fonts& fonts)
    : renderer_(renderer), pictures_(pictures), fonts_(fonts), atlas_(renderer, kAtlasWidth, kAtlasHeight) {
    if (!atlas_.texture()) throw SdlError("cannot make a texture");
    restartAtlas();
}

void TextureCache::beginFrame() {
    // These steps run while frame_ is still the last frame's number, so an entry stamped with it
    // is one that the last frame used. Raising the number any earlier would make everything look
    // idle.
    if (atlasFull_ && restartWouldMakeRoom()) restartAtlas();
    dropIdleTextures();
    makeKeptTextures();
    ++frame_;
}

std::size_t TextureCache::bytes() const {
    std::size_t total = atlas_.bytes();
    for (const Key& key : ownTextures_) total += entries_.at(key).bytes;
    return total;
}

std::optional<engine::Patch> TextureCache::picture(std::string_view path, const std::optional<engine::Box>& region,
                                                   engine::Size drawnSize) {
    const Picture* picture = pictures_.find(path);
    if (!picture) return std::nullopt;
    const engine::Box part = region.value_or(engine::Box{0, 0, picture->size.width, picture->size.height});
    if (part.width() < 1 || part.height() < 1) return std::nullopt;

    // The larger of the two ratios decides, so that neither direction loses detail it needs. A 100
    // by 50 region drawn at 30 by 20 gives 0.3 and 0.4, and so one halving.
    int halvings = halvingsFor(std::max(drawnSize.width / part.width(), drawnSize.height / part.height()));
    if (halvings == kTwin && !pictures_.hasTwin(*picture)) halvings = 0;
    const Key key{
        picture, halvings, {rounded(part.left), rounded(part.top), rounded(part.right), rounded(part.bottom)}};
    const Entry* entry = recall(key);
    if (!entry) entry = &make(key, *picture, part, halvings);
    // A picture that gave no texture keeps its empty entry, so it is not decoded again for each
    // draw while that entry lasts.
    return entry->content.patch.texture ? std::optional(entry->content.patch) : std::nullopt;
}

engine::Glyph TextureCache::glyph(std::string_view fontName, double pixelsPerEm, char32_t character) {
    Font& font = fonts_[fontName];
    // Sizes are kept in quarter pixels, so that close sizes share glyphs: 16.3 becomes 65
    // quarters, which is 16.25 pixels.
    const int quartersPerEm = rounded(4 * std::clamp(pixelsPerEm, 1.0, kLargestPixelsPerEm));
    if (const Entry* entry = recall({&font, quartersPerEm, {static_cast<int>(character)}})) return entry->content;
    // A number is likely to change, and should not have to wait for its next digit.
    if (isDigit(character)) {
        // The digit asked for is among these ten, and the call below then finds it in the cache.
        for (char32_t digit = U'0'; digit <= U'9'; ++digit) storeGlyph(font, quartersPerEm, digit);
    }
    return storeGlyph(font, quartersPerEm, character).content;
}

engine::Patch TextureCache::dot(int diameterPixels) {
    const Key key{.detail = diameterPixels};
    const Entry* entry = recall(key);
    return (entry ? *entry : store(key, drawDot(diameterPixels))).content.patch;
}

TextureCache::Entry& TextureCache::make(const Key& key, const Picture& picture, const engine::Box& region,
                                        int halvings) {
    Entry* entry = storeLarge(key, picture, region, halvings);
    return entry ? *entry : store(key, prepare(picture, region, halvings));
}

TextureCache::Entry* TextureCache::recall(const Key& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    // This stamp is what marks the entry as in use when the next frame begins.
    found->second.lastFrame = frame_;
    return &found->second;
}

TextureCache::Entry& TextureCache::store(const Key& key, const Bitmap& bitmap) {
    Entry& entry = entries_[key];
    entry.lastFrame = frame_;
    // The entry stays, with no texture and no bytes, as a record that there is nothing to draw.
    if (bitmap.empty()) return entry;
    const int width = bitmap.width() + 2 * Atlas::kBorder;
    const int height = bitmap.height() + 2 * Atlas::kBorder;
    entry.bytes = sizeof(Pixel) * width * height;

    std::optional<engine::Patch> patch;
    entry.large = isLarge(width, height);
    if (!entry.large) {
        patch = atlas_.add(bitmap);
        // Once set, this holds until the atlas restarts, even if a smaller thing still finds room.
        // What found none gets its own texture without being marked large, so a restart drops it
        // and lets it try the atlas again.
        atlasFull_ |= !patch;
    }
    if (!patch) {
        entry.ownTexture = std::make_unique<Atlas>(renderer_, width, height);
        ownTextures_.push_back(key);
        patch = entry.ownTexture->add(bitmap);
    }
    entry.content.patch = patch.value_or(engine::Patch{});
    return entry;
}

// A whole large picture goes from its file to a texture of its own, with no bitmap between. Null for any other.
TextureCache::Entry* TextureCache::storeLarge(const Key& key, const Picture& picture, const engine::Box& region,
                                              int halvings) {
    const int density = halvings == kTwin ? 2 : 1;
    const int width = rounded(region.width()) * density + 2 * Atlas::kBorder;
    const int height = rounded(region.height()) * density + 2 * Atlas::kBorder;
    // Halving and cutting out need the texels in memory, so just a whole picture at full or twin
    // density can take this way.
    if (halvings > 0 || region.size() != picture.size || !isLarge(width, height)) return nullptr;

    PngStrips png(halvings == kTwin ? picture.twinFile() : picture.file);
    if (png.width() == 0) return nullptr;
    auto texture = std::make_unique<Atlas>(renderer_, width, height);
    const auto patch = texture->add(png);
    if (!patch) return nullptr;
    ownTextures_.push_back(key);
    // Stored only now that the texture is filled. On any earlier return no entry exists, and the
    // caller goes on to decode the picture the ordinary way.
    return &(entries_[key] = {{.patch = *patch}, std::move(texture), sizeof(Pixel) * width * height, frame_, true});
}

TextureCache::Entry& TextureCache::storeGlyph(Font& font, int quartersPerEm, char32_t character) {
    const Key key{&font, quartersPerEm, {static_cast<int>(character)}};
    if (Entry* entry = recall(key)) return *entry;
    const Font::Raster raster = font.rasterise(character, quartersPerEm);
    Entry& entry = store(key, raster.bitmap);
    entry.content.ink = raster.ink;
    return entry;
}

Bitmap TextureCache::prepare(const Picture& picture, const engine::Box& region, int halvings) {
    const bool twin = halvings == kTwin;
    Bitmap bitmap;
    if (region == engine::Box{0, 0, picture.size.width, picture.size.height}) {
        bitmap = pictures_.decode(picture, twin);
    } else {
        // The regions of one sheet are cut from a single decoded copy. The twin has a key of its
        // own, since its texels are laid out at another density.
        if (const Key key{&picture, twin}; key != sheetKey_) {
            sheet_ = pictures_.decode(picture, twin);
            sheetKey_ = key;
        }
        if (sheet_.empty()) return {};
        // Regions are given in the picture's own units. In a twin twice as wide, the density is 2,
        // and a region starting at 30 is cut from texel 60.
        const double density = sheet_.width() / picture.size.width;
        bitmap = sheet_.cut({rounded(region.left * density), rounded(region.top * density),
                             rounded(region.width() * density), rounded(region.height() * density)});
    }
    for (int i = 0; i < halvings; ++i) bitmap = bitmap.halved();
    bitmap.bleed();
    return bitmap;
}

// What is still wanted comes back as it is drawn, and that includes the small things that had found no room.
void TextureCache::restartAtlas() {
    // This must come before the entries are erased, since it looks each key up in them.
    std::erase_if(ownTextures_, [&](const Key& key) { return !entries_.at(key).large; });
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.large; });
    atlas_.clear();
    atlasFull_ = false;
    ++generation_;
    // Put in while the atlas is still empty. Its old place went with the clearing, so the patch
    // has to be fetched anew.
    white_ = *atlas_.add(Bitmap(2, 2, {255, 255, 255, 255}));
}

// Without this test, a frame that needs more than the atlas holds would start it afresh every time.
bool TextureCache::restartWouldMakeRoom() const {
    std::size_t idleBytes = 0;
    for (const auto& [key, entry] : entries_) {
        // Large entries take no room in the atlas, so dropping them would not help. More than a
        // quarter of the atlas's bytes must be idle to make a restart worthwhile.
        if (entry.lastFrame != frame_ && !entry.large) idleBytes += entry.bytes;
    }
    return idleBytes > atlas_.bytes() / 4;
}

// Only a window that shows has frames to come that need them; a hidden surface draws now and then, for a picture of
// the screen. They are made as they would be for a frame that shows them at their own size.
void TextureCache::makeKeptTextures() {
    SDL_Window* window = SDL_RenderGetWindow(&renderer_);
    if (!window || (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) == 0) return;
    for (const std::string& path : pictures_.takeToKeep()) {
        if (const Picture* picture = pictures_.find(path)) keepReady(*picture);
    }
}

void TextureCache::keepReady(const Picture& picture) {
    const engine::Box whole{0, 0, picture.size.width, picture.size.height};
    // The same key that a draw of the whole picture at its own size looks up, so that draw finds
    // the texture ready.
    const Key key{&picture, 0, {0, 0, rounded(whole.right), rounded(whole.bottom)}};
    make(key, picture, whole, 0).kept = true;
}

void TextureCache::remakeAll() {
    // Gathered before the entries are cleared, because the marks for what to keep live in them.
    // Just keepReady sets that mark, so the source is certain to be a picture and not a font.
    std::vector<const Picture*> kept;
    for (const auto& [key, entry] : entries_) {
        if (entry.kept) kept.push_back(static_cast<const Picture*>(key.source));
    }
    entries_.clear();
    ownTextures_.clear();
    atlas_.remake();
    restartAtlas();
    for (const Picture* picture : kept) keepReady(*picture);
}

void TextureCache::dropIdleTextures() {
    // Newest first, so that the pictures used most recently fill the allowance and the older ones
    // go.
    std::ranges::sort(ownTextures_, std::greater(), [&](const Key& key) { return entries_.at(key).lastFrame; });
    std::size_t idleBytes = 0;
    std::erase_if(ownTextures_, [&](const Key& key) {
        const Entry& entry = entries_.at(key);
        if (entry.lastFrame == frame_ || entry.kept) return false;
        // Dropped textures still count. With idle ones of 2, 2 and 0.5 MiB, newest first, the
        // first stays, the second brings the sum to 4 and goes, and so does the third.
        idleBytes += entry.bytes;
        if (idleBytes <= kIdleBytesKept) return false;
        ++generation_;
        return entries_.erase(key) > 0;
    });
}

}  // namespace host
