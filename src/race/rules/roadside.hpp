#pragma once

#include <span>
#include <vector>

#include "race/rules/prop.hpp"

namespace race {

/// A tree, a rock or a house.
struct SceneryProp : Prop {
    int picture = 0;     ///< Which of the circuit's pictures, from 0.
    double heading = 0;  ///< Of the road beside it; it takes that angle as it next moves.
};

/// What the player passes but cannot touch: the chequered line and the scenery.
class Roadside {
public:
    /// Each of the `props` takes one of the circuit's `pictures` at random.
    Roadside(int props, int pictures, engine::Random& random);

    /// Shows what has come into view.
    void release(const Road& road, engine::Random& random);
    void move(const Road& road, double groundSpeed);

    const Prop& line() const { return line_; }
    std::span<const SceneryProp> scenery() const { return scenery_; }

private:
    void releaseScenery(const Road& road, engine::Random& random);
    void releaseLine(const Road& road);

    Prop line_;
    bool atStart_ = true;
    std::vector<SceneryProp> scenery_;
    int trigger_ = 1;  // The track point of the next piece of scenery.
};

}  // namespace race
