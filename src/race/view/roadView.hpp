#pragma once

#include <string>
#include <vector>

#include "engine/group.hpp"
#include "race/rules/road.hpp"

namespace race {

struct RoadLook {
    std::string sheet = "data/graphic/road/road_288x16x8f.png";
    /// Higher than a row, so that neighbours overlap and no gap ever shows.
    engine::Size frame{288, 10};
    bool nearestOnTop = true;
};

/// The road's rows, one sprite each.
class RoadView : public engine::Group {
public:
    RoadView(engine::Runtime& runtime, const Road& road, const RoadLook& look = {});

    void show(const Road& road);

private:
    std::vector<engine::Handle<engine::Sprite>> center_;  // Nearest first.
};

}  // namespace race
