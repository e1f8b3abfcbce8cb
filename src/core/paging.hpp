#pragma once

#include <algorithm>

#include "core/functions/numbers.hpp"

// What everything that scrolls by pages has in common.
namespace core {

/// The nearest offset at which a page starts.
inline double snapToPage(double offset, double pageLength) {
    return pageLength > 0 ? nearest(offset / pageLength) * pageLength : offset;
}

/// The page, counted from 1, that fills most of the view once the content has travelled that far.
inline int pageAt(double travelled, double pageLength, int pages) {
    return pageLength > 0 ? std::clamp(nearest(travelled / pageLength) + 1, 1, std::max(1, pages)) : 1;
}

}  // namespace core
