#pragma once

#include <optional>
#include <vector>

#include "engine/group.hpp"
#include "prototypes/rules/road.hpp"

namespace prototypes {

/// Draws a road's strips. Its rectangles are made once; a frame only moves and colours them.
class RoadView : public engine::Group {
public:
    struct Style {
        double evenGrey;
        double oddGrey;
        double kerbWidth;
        int dashLength;  ///< In track points.
        /// A band across the screen behind every other stripe.
        std::optional<engine::Color> grass;
    };

    RoadView(engine::Runtime& runtime, int segments, Style style);

    void show(const Road& road);

private:
    struct Pieces {
        int number = 0;
        engine::Handle<engine::Rect> grass, street, center, left, right;
    };

    void show(const Pieces& pieces, const Strip& strip) const;

    Style style_;
    std::vector<Pieces> strips_;
};

}  // namespace prototypes
