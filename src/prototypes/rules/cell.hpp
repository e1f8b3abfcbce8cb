#pragma once

#include "engine/geometry.hpp"

namespace prototypes {

/// A frame of a sheet, as an artist gives it: by its top left corner and its size.
constexpr engine::Box cell(double x, double y, double width, double height) {
    return {x, y, x + width, y + height};
}

}  // namespace prototypes
