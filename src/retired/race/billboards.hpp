#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/group.hpp"
#include "race/rules/road.hpp"

namespace retired {

/// A pair of pictures beside the road at regular points. Only a few pairs are ever in view, so they take turns.
class Billboards : public engine::Group {
public:
    /// Draws every billboard's picture from `img`, a list of paths.
    Billboards(engine::Runtime& runtime, const race::Road& road, std::span<const std::string> img);

    /// Once a frame, after the rows are laid. A pair turns with the road as it lay the frame before.
    void show(const race::Road& road);

private:
    template <class T>
    using LeftAndRight = std::array<T, 2>;

    double headingAt(std::size_t row) const;

    std::vector<LeftAndRight<std::string>> pictures_;  // For each point that has a pair.
    std::vector<LeftAndRight<engine::Handle<engine::Rect>>> pairs_;
    std::vector<race::Row> lastRows_;
};

}  // namespace retired
