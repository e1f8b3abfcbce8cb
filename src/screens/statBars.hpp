#pragma once

#include <array>

#include "core/catalogue.hpp"
#include "engine/group.hpp"

namespace screens {

/// A car's speed, acceleration and braking, one under the other. Its position is the left end of the middle row.
class StatBars : public engine::Group {
public:
    struct Layout {
        double full;  ///< The length of a full bar.
        double labelWidth;
        double rowStep;
        double textSize;
    };

    /// The bars stand full until a car is shown.
    StatBars(engine::Runtime& runtime, const std::string& font, const Layout& layout);

    void show(const core::CarModel& model, int version);

private:
    double full_;
    std::array<engine::Handle<engine::Rect>, 3> bars_;
};

}  // namespace screens
