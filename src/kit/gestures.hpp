#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/clock.hpp"

namespace kit {

/// Remembers the directions that a stick has taken, and knows the combos among them.
class Gestures {
public:
    struct Combo {
        int number = 0;  ///< From 1.
        std::string_view steps;
    };

    /// Called every frame with the direction's word, which is empty at rest.
    void note(std::string_view direction, engine::Millis now);
    /// The first combo that the steps end with. Finding one forgets them.
    std::optional<Combo> take();
    /// Each step is followed by a comma; a rest is an empty step.
    const std::string& steps() const { return steps_; }

private:
    std::string steps_ = " ";  // Until the first rest that ends a gesture.
    std::string lastDirection_;
    bool underWay_ = false;
    engine::Millis began_{};
};

}  // namespace kit
