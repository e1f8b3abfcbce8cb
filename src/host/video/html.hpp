#pragma once

#include <string_view>

#include "engine/group.hpp"

namespace host {

/// Lays an HTML page out at `width`, as texts and shapes in `page`, and gives its height.
/// It fetches nothing, so pictures and linked style sheets are left out. A page that defeats the layout gives a notice.
double layOutHtml(std::string_view html, double width, engine::Group& page);

}  // namespace host
