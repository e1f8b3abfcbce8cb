/*
 * Lays out a page of HTML with litehtml and gives back its height and a flat list of marks, which
 * are boxes and pieces of text. The library calls the container to make fonts and measure text
 * during layout, and then to draw; the drawing calls append marks in the order they come, so later
 * ones lie over earlier ones. Fonts are handed out as numbers that index faces_, which therefore
 * only grows. Sizes, page height and the number of marks are limited, so a huge page is cut short.
 */
#include "host/video/typesetter.hpp"

#include <cmath>

#include <litehtml/litehtml.h>

#include "engine/text.hpp"
#include "engine/utf8.hpp"
#include "host/video/font.hpp"

namespace host {
namespace {

constexpr int kDefaultFontSize = 22;
constexpr int kLargestFontSize = 160;
constexpr int kBoldWeight = 600;
// Both are shares of the font size, and the drop is measured down from the baseline.
constexpr double kUnderlineDropEms = 0.1;
constexpr double kUnderlineEms = 0.06;
constexpr int kTallestPage = 100'000;
constexpr std::size_t kMostMarks = 20'000;

// How elements look when the page does not say.
constexpr const char* kDefaultStyle = R"(
    html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, blockquote, address, center, form,
    header, footer, main, nav, section, article, aside, figure { display: block }
    head, title, meta, link, style, script, template, img, svg, input, select, textarea { display: none }
    body { margin: 16px; color: #000 }
    p, ul, ol, dl, pre, blockquote, h1, h2, h3, h4, h5, h6, hr { margin-top: 0.7em; margin-bottom: 0.7em }
    h1, h2, h3, h4, h5, h6, b, strong, th, dt { font-weight: bold }
    h1 { font-size: 1.8em } h2 { font-size: 1.4em } h3 { font-size: 1.15em } small { font-size: 0.85em }
    ul, ol, dd, blockquote { padding-left: 36px }
    ul { list-style-type: disc } ol { list-style-type: decimal } li { display: list-item }
    a { color: #0B57C9; text-decoration: underline } u { text-decoration: underline }
    pre { white-space: pre-wrap } center { text-align: center } br { display: inline-block }
    hr { border-top: 1px solid #999 }
    table { display: table; border-spacing: 2px } tbody { display: table-row-group } tr { display: table-row }
    thead { display: table-header-group } tfoot { display: table-footer-group }
    td, th { display: table-cell; padding: 2px 6px }
)";

engine::Color toColor(const litehtml::web_color& color) {
    return {color.red / 255.0, color.green / 255.0, color.blue / 255.0, color.alpha / 255.0};
}

engine::Box toBox(const litehtml::position& place) {
    const double left = place.x;
    const double top = place.y;
    return {left, top, left + place.width, top + place.height};
}

/// What litehtml measures with and draws on: here, drawing makes a list of marks.
class Typesetter final : public litehtml::document_container {
public:
    explicit Typesetter(int width) : width_(width) {}
    virtual ~Typesetter() = default;

    // Empties the typesetter, so it is to be called once, after drawing.
    std::vector<Mark> takeMarks() { return std::move(marks_); }

    litehtml::uint_ptr create_font(const char* /*family*/, int size, int weight, litehtml::font_style /*style*/,
                                   unsigned decoration, litehtml::font_metrics* metrics) override {
        // The clamped size is used from here on, for measuring as well as drawing, so that the
        // layout fits the text as it will appear.
        const Face& face = faces_.emplace_back(Face{weight >= kBoldWeight, std::clamp(size, 1, kLargestFontSize),
                                                    (decoration & litehtml::font_decoration_underline) != 0});
        const Font& font = fontOf(face);
        metrics->height = static_cast<int>(std::lround(font.lineHeight() * face.size));
        metrics->ascent = static_cast<int>(std::lround(font.ascent() * face.size));
        // Taken as the remainder, so that ascent and descent add up to the height after rounding:
        // a height of 25.6 and an ascent of 20.4 give 26, 20 and 6.
        metrics->descent = metrics->height - metrics->ascent;
        metrics->x_height = face.size / 2;
        // Spaces are drawn just for underlined text, where the line has to run on between words.
        metrics->draw_spaces = face.underlined;
        // The count after adding is the new face's index plus one, which leaves 0 free to mean no
        // font.
        return faces_.size();
    }

    int text_width(const char* text, litehtml::uint_ptr font) override {
        const Face face = faceOf(font);
        // Rounded up, so that a text 40.2 wide is given 41 and never less room than it needs.
        return static_cast<int>(std::ceil(fontOf(face).width(text) * face.size));
    }

    void draw_text(litehtml::uint_ptr /*surface*/, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                   const litehtml::position& place) override {
        const Face face = faceOf(font);
        const engine::Box box = toBox(place);
        if (*text != '\0') add({{box, toColor(color), 0, static_cast<double>(face.size), face.bold}, text});
        if (face.underlined) {
            // Text is placed by the top of its box, so the ascent leads to the baseline first. At
            // size 20 with an ascent of 0.9, the line starts 20 below the top and is 1.2 thick.
            const double top = box.top + face.size * (fontOf(face).ascent() + kUnderlineDropEms);
            addBox({box.left, top, box.right, top + face.size * kUnderlineEms}, color);
        }
    }

    void draw_list_marker(litehtml::uint_ptr /*surface*/, const litehtml::list_marker& marker) override {
        const engine::Box box = toBox(marker.pos);
        // A square marker has sharp corners; any other gets its full width as the radius, and so
        // do the numbers of an ordered list if they come this way.
        addBox(box, marker.color, marker.marker_type == litehtml::list_style_type_square ? 0 : box.width());
    }

    void draw_background(litehtml::uint_ptr /*surface*/, const litehtml::background_paint& paint) override {
        // The top left corner's radius stands for all four, as a mark holds one radius.
        addBox(toBox(paint.clip_box), paint.color, paint.border_radius.top_left_x);
    }

    void draw_borders(litehtml::uint_ptr /*surface*/, const litehtml::borders& borders, const litehtml::position& place,
                      bool /*root*/) override {
        const auto [left, top, right, bottom] = toBox(place);
        const auto thickness = [](const litehtml::border& side) {
            // The styles for no border and a hidden one come first in litehtml's list. They give a
            // thickness of 0, and addBox then leaves the side out.
            return side.style > litehtml::border_style_hidden ? side.width : 0;
        };
        // Each side runs the full length of the box, so the sides overlap at the corners, and
        // there the left and right ones lie on top.
        addBox({left, top, right, top + thickness(borders.top)}, borders.top.color);
        addBox({left, bottom - thickness(borders.bottom), right, bottom}, borders.bottom.color);
        addBox({left, top, left + thickness(borders.left), bottom}, borders.left.color);
        addBox({right - thickness(borders.right), top, right, bottom}, borders.right.color);
    }

    void transform_text(std::string& text, litehtml::text_transform transform) override {
        if (transform == litehtml::text_transform_uppercase) text = engine::utf8::upper(text);
        if (transform == litehtml::text_transform_lowercase) text = engine::utf8::lower(text);
    }

    // The page has no fixed height, so the width stands in for it wherever litehtml asks.
    void get_client_rect(litehtml::position& client) const override { client = {0, 0, width_, width_}; }

    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.height = media.device_width = media.device_height = width_;
    }

    // Clamped before it is multiplied, so that an absurd size in the page cannot overflow. The
    // division drops fractions: 12 points give 16 pixels, and 10 give 13.
    int pt_to_px(int points) const override { return std::clamp(points, -kTallestPage, kTallestPage) * 4 / 3; }
    int get_default_font_size() const override { return kDefaultFontSize; }
    const char* get_default_font_name() const override { return engine::kSystemFont; }

    // The page is a still picture that fetches nothing.
    void delete_font(litehtml::uint_ptr) override {}
    void load_image(const char*, const char*, bool) override {}
    void get_image_size(const char*, const char*, litehtml::size&) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void import_css(std::string&, const std::string&, std::string&) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_language(std::string&, std::string&) const override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        // Null leaves litehtml to make its own element for the tag.
        return nullptr;
    }

private:
    struct Face {
        bool bold = false;
        int size = kDefaultFontSize;
        bool underlined = false;
    };

    // Handles count from 1, and litehtml passes 0 for a font that it declined to ask for.
    Face faceOf(litehtml::uint_ptr handle) const { return handle > 0 ? faces_.at(handle - 1) : Face{}; }

    void addBox(const engine::Box& box, const litehtml::web_color& color, double radius = 0) {
        // What cannot be seen is left out here, so that it does not use up the limit on marks.
        if (color.alpha == 0 || box.width() <= 0 || box.height() <= 0) return;
        add({{box, toColor(color), radius}});
    }

    void add(Mark mark) {
        // Once the limit is reached, further marks are dropped without a word. The first ones
        // stay, so it is what is drawn last that goes missing.
        if (marks_.size() < kMostMarks) marks_.push_back(std::move(mark));
    }

    // A font is chosen by weight alone. Its measures are in shares of the font size, which is why
    // callers multiply them by the face's size.
    Font& fontOf(const Face& face) { return fonts_[face.bold ? engine::kSystemFontBold : engine::kSystemFont]; }

    Fonts fonts_{{}, [](std::string_view) {}};
    int width_;
    std::vector<Mark> marks_;
    std::vector<Face> faces_;
};

}  // namespace

TypesetPage typeset(const std::string& html, int width) {
    // Declared before the document, and so destroyed after it: the document keeps a pointer to the
    // typesetter and may still call it while it is torn down.
    Typesetter typesetter(width);
    litehtml::context context;
    context.load_master_stylesheet(kDefaultStyle);
    const auto document = litehtml::document::createFromUTF8(html.c_str(), &typesetter, &context);
    // Layout has to come before the height is read or anything is drawn, since it gives the
    // elements their places.
    document->render(width);
    // The area is the clip for drawing as well as the page's size, so a page taller than the limit
    // is drawn down to 100,000 pixels and reported as that tall.
    const litehtml::position area(0, 0, width, std::clamp(document->height(), 0, kTallestPage));
    document->draw(0, 0, 0, &area);
    return {static_cast<double>(area.height), typesetter.takeMarks()};
}

}  // namespace host
