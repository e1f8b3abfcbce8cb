#pragma once

#include <string_view>

#include "engine/group.hpp"

namespace host {

class Fonts;

/// Lays an HTML page out at `width`, as texts and shapes in `page`, and gives its height.
/// It fetches nothing, so pictures and linked style sheets are left out.
double layOutHtml(std::string_view html, double width, Fonts& fonts, engine::Group& page);

}  // namespace host
