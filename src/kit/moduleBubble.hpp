#pragma once

#include <vector>

#include "engine/group.hpp"

namespace kit {

/// A bubble that rises, and starts again from the bottom when it leaves the top. Its picture belongs to the group.
class Bubble {
public:
    explicit Bubble(engine::Group& group);

    /// Starts from the bottom, at a new place and speed.
    void Randomize();
    /// One frame's rise.
    void Update();
    /// Drifts left: the faster bubbles more, as if they were nearer.
    void SpeedUp();
    /// Drifts left with the current.
    void SpeedUpWater();

private:
    engine::Handle<engine::Image> bubble_;
    int speed_ = 0;
};

/// Several bubbles that are driven as one.
class Bubbles {
public:
    Bubbles(int count, engine::Group& group);

    void Update();
    void SpeedUp();
    void SpeedUpWater();

private:
    std::vector<Bubble> bubbles_;
};

}  // namespace kit
