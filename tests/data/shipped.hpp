#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <cairo.h>
#include <nlohmann/json.hpp>

// These tests read data/ as the game does, not through the asset tool, so they also hold for files made by hand.
namespace shipped {

inline nlohmann::json table(const std::string& name) {
    std::ifstream file("data/json/" + name + ".json");
    if (!file) throw std::runtime_error("missing table " + name);
    return nlohmann::json::parse(file);
}

/// A decoded PNG under data/graphic/. Throws if it is missing or damaged.
class Picture {
public:
    explicit Picture(const std::string& name)
        : surface_(cairo_image_surface_create_from_png(("data/graphic/" + name).c_str()), cairo_surface_destroy) {
        if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
            throw std::runtime_error("cannot decode " + name);
        }
    }

    int width() const { return cairo_image_surface_get_width(surface_.get()); }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }

    /// From 0 to 255; 0 outside the picture.
    int alphaAt(double x, double y) const {
        if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
        const unsigned char* row = cairo_image_surface_get_data(surface_.get()) +
                                   static_cast<long>(y) * cairo_image_surface_get_stride(surface_.get());
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, row + static_cast<long>(x) * sizeof pixel, sizeof pixel);
        return static_cast<int>(pixel >> 24);
    }

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

}  // namespace shipped
