/*
 * Keeps the two images of a car, so that they can be posed together.
 */
#pragma once

#include <string>

#include "engine/group.hpp"
#include "race/rules/traffic.hpp"

namespace race {

/// A car over its shadow.
class CarView : public engine::Group {
public:
    CarView(engine::Runtime& runtime, const std::string& picture);

    void show(const PlayerCar& player);
    void show(const Opponent& opponent);

private:
    void pose(const Body& body, Vec2 shadowOffset);

    // Declared before car_, since members are initialised in this order and the shadow is added
    // first.
    engine::Handle<engine::Image> shadow_;
    engine::Handle<engine::Image> car_;
};

}  // namespace race
