#pragma once

#include <functional>
#include <string>

#include "engine/group.hpp"

namespace race {

/// A dial's scale, in slots of one degree from its start.
struct DialScale {
    double startAngle = 0;  ///< 0 points right and 90 down.
    int span = 0;
    /// Twice this many slots lie between two numbers, and half as many between two ticks.
    int step = 12;
    int redAbove = 360;
    std::function<int(int slot)> label;
};

/// Ticks, numbers and a needle around the group's origin.
class Dial : public engine::Group {
public:
    Dial(engine::Runtime& runtime, const DialScale& scale, const std::string& font);

    /// Turns the needle to so many degrees past the start.
    void point(double degrees) { needle_->rotation = startAngle_ + degrees; }

private:
    void addTicks(const DialScale& scale);
    void addNumbers(const DialScale& scale, const std::string& font);
    void addNeedle();

    double startAngle_;
    engine::Handle<engine::Group> needle_;
};

}  // namespace race
