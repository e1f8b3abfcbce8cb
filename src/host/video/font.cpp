#include "host/video/font.hpp"

#include "engine/text.hpp"
#include "engine/utf8.hpp"

namespace host {
namespace {

// SDL_ttf measures in whole pixels. At this size those are the font's own units.
constexpr int kUnitsPerEm = 2048;
// At this resolution a point of font size is a quarter of a pixel.
constexpr int kQuarterPixelDpi = 18;
// Smaller glyphs get twice the columns, so that they stay sharp at a place between two pixels.
constexpr int kOversampledBelowQuarters = 4 * 40;

bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

// Digits keep their columns, or a running clock would shiver.
bool takesKerning(char32_t character) {
    return character > U' ' && character <= U'~' && (character < U'0' || character > U'9');
}

double toEms(int units) {
    return static_cast<double>(units) / kUnitsPerEm;
}

struct GlyphMetrics {
    int left = 0;
    int top = 0;
    int advance = 0;
};

GlyphMetrics metricsOf(TTF_Font* font, char32_t character) {
    GlyphMetrics metrics;
    TTF_GlyphMetrics32(font, character, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
    return metrics;
}

}  // namespace

Font::Font(const std::filesystem::path& file)
    : measuring_(TTF_OpenFont(file.c_str(), kUnitsPerEm)), drawing_(TTF_OpenFont(file.c_str(), kUnitsPerEm)) {
    if (!measuring_ || !drawing_) throw SdlError("cannot open the font " + file.string());
    TTF_SetFontHinting(measuring_.get(), TTF_HINTING_NONE);
    TTF_SetFontHinting(drawing_.get(), TTF_HINTING_NONE);
    ascent_ = toEms(TTF_FontAscent(measuring_.get()));
    lineHeight_ = toEms(TTF_FontHeight(measuring_.get()));
}

double Font::advance(char32_t character, char32_t next) {
    return plainAdvance(character) + kerning(character, next);
}

double Font::width(std::string_view text) {
    double width = 0;
    char32_t previous = 0;
    while (!text.empty()) {
        const char32_t character = engine::utf8::next(text);
        width += advance(previous, character);
        previous = character;
    }
    return width + plainAdvance(previous);
}

double Font::plainAdvance(char32_t character) {
    if (isControl(character)) return 0;
    std::optional<double>& known = character < kAscii ? asciiAdvances_[character] : otherAdvances_[character];
    if (!known) known = toEms(metricsOf(measuring_.get(), character).advance);
    return *known;
}

// SDL_ttf applies a modern font's kerning only to whole strings, so it is found as what a pair saves.
double Font::kerning(char32_t left, char32_t right) {
    if (!takesKerning(left) || !takesKerning(right)) return 0;
    return toEms(shapedWidth(left, right) - shapedWidth(left, 0) - shapedWidth(right, 0) + shapedWidth(0, 0));
}

// The bars keep ink that overhangs either end out of the measure.
int Font::shapedWidth(char32_t first, char32_t second) {
    std::int16_t& known = shapedWidths_[first][second];
    if (known != 0) return known;
    std::string text{'|', static_cast<char>(first), static_cast<char>(second), '|'};
    std::erase(text, '\0');
    int width = 0;
    TTF_SizeUTF8(measuring_.get(), text.c_str(), &width, nullptr);
    return known = static_cast<std::int16_t>(width);
}

Font::Raster Font::rasterise(char32_t character, int quartersPerEm) {
    if (isControl(character)) return {};
    TTF_Font* font = drawing_.get();
    const int oversampling = quartersPerEm < kOversampledBelowQuarters ? 2 : 1;
    TTF_SetFontSizeDPI(font, quartersPerEm, kQuarterPixelDpi * oversampling, kQuarterPixelDpi);
    const Bitmap row{OwnedSurface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}))};
    const SDL_Rect ink = row.inkBounds();
    if (ink.w == 0) return {};

    // A clear rim lets the edge fade out when the glyph is scaled or turned.
    Bitmap bitmap(ink.w + 2, ink.h + 2, {255, 255, 255, 0});
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x) bitmap.at(x + 1, y + 1).a = row.at(ink.x + x, ink.y + y).a;
    }

    // SDL_ttf shifts a glyph that would stick out of the row to the left or at the top.
    const GlyphMetrics metrics = metricsOf(font, character);
    const int left = ink.x - 1 + std::min(metrics.left, 0);
    const int top = ink.y - 1 - std::max(metrics.top, TTF_FontAscent(font));
    const double rowsPerEm = quartersPerEm / 4.0;
    const double columnsPerEm = rowsPerEm * oversampling;
    const engine::Box box{left / columnsPerEm, top / rowsPerEm, (left + bitmap.width()) / columnsPerEm,
                          (top + bitmap.height()) / rowsPerEm};
    return {std::move(bitmap), box};
}

Fonts::Fonts(std::filesystem::path root, OnMissing onMissing)
    : root_(std::move(root)), onMissing_(std::move(onMissing)) {
    if (TTF_Init() != 0) throw SdlError("cannot start the font library");
}

Fonts::~Fonts() {
    fonts_.clear();
    TTF_Quit();
}

Font& Fonts::operator[](std::string_view name) {
    if (last_ && name == lastName_) return *last_;
    auto found = fonts_.find(name);
    if (found == fonts_.end()) found = fonts_.emplace(name, open(name)).first;
    lastName_ = found->first;
    last_ = found->second.get();
    return *last_;
}

std::shared_ptr<Font> Fonts::open(std::string_view name) {
    try {
        return std::make_shared<Font>(locateResource(root_, name).value_or(""));
    } catch (const SdlError&) {
        if (name == engine::kSystemFont) throw;
    }
    onMissing_(name);
    return (*this)[engine::kSystemFont].shared_from_this();
}

}  // namespace host
