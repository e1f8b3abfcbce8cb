/*
 * Turns a line of text into a Path by letting Cairo lay it out and then copying the outline. The
 * face is loaded from a font file, the text is set at a large master size with its ink around the
 * origin, and the path is scaled and then moved into place. Nothing is drawn: the surface is there
 * only because a Cairo context needs one.
 */
#include "assets/lettering.hpp"

#include <array>
#include <filesystem>
#include <stdexcept>

#include <cairo-ft.h>

#include "assets/owned.hpp"

namespace assets {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/";
// In the order of Face, whose value is the index here.
constexpr std::array kFontFiles = {"Roboto-Medium.ttf", "Roboto-Bold.ttf", "Roboto-Black.ttf",
                                   "Roboto-BlackItalic.ttf"};
// Outlines are taken large and scaled down, so that no rounding to pixels shows.
constexpr double kMasterSize = 1024;

/// By file, not by family name, so that the machine's font settings have no say.
Owned<cairo_font_face_t, cairo_font_face_destroy> load(Face face) {
    const std::string file = std::string(kFontFolder) + kFontFiles.at(static_cast<std::size_t>(face));
    if (!std::filesystem::exists(file)) throw std::runtime_error("missing font " + file);
    const Owned<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FILE, reinterpret_cast<const FcChar8*>(file.c_str()));
    FcPatternAddBool(pattern.get(), FC_HINTING, FcFalse);
    return Owned<cairo_font_face_t, cairo_font_face_destroy>(cairo_ft_font_face_create_for_pattern(pattern.get()));
}

Path currentPath(cairo_t* context) {
    const Owned<cairo_path_t, cairo_path_destroy> source(cairo_copy_path(context));
    Path path;
    // The data is a run of records: a header, then its points. The header's length counts itself,
    // so it leads to the next header, and points are numbered from 1.
    for (int i = 0; i < source->num_data; i += source->data[i].header.length) {
        const auto point = [&](int n) { return Point{source->data[i + n].point.x, source->data[i + n].point.y}; };
        switch (source->data[i].header.type) {
            case CAIRO_PATH_MOVE_TO: path.moveTo(point(1)); break;
            case CAIRO_PATH_LINE_TO: path.lineTo(point(1)); break;
            case CAIRO_PATH_CURVE_TO: path.curveTo(point(1), point(2), point(3)); break;
            case CAIRO_PATH_CLOSE_PATH: path.close(); break;
        }
    }
    return path;
}

}  // namespace

Path text(const std::string& words, Point centre, double size, Face face) {
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    // The context keeps its own reference to the face, so the temporary may go at the end of this
    // line.
    cairo_set_font_face(context.get(), load(face).get());
    cairo_set_font_size(context.get(), kMasterSize);
    cairo_text_extents_t ink;
    cairo_text_extents(context.get(), words.c_str(), &ink);
    // Centres the ink, not the advance width. With a bearing of 50 and a width of 900 the pen
    // starts at -500, and the ink runs from -450 to 450.
    cairo_move_to(context.get(), -ink.x_bearing - ink.width / 2, -ink.y_bearing - ink.height / 2);
    cairo_text_path(context.get(), words.c_str());
    return currentPath(context.get()).scaled(size / kMasterSize).moved(centre);
}

}  // namespace assets
