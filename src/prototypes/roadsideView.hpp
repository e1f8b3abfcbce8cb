#pragma once

#include "engine/group.hpp"
#include "prototypes/rules/road.hpp"

namespace prototypes {

/// What stands beside a road whose track has a roadside: a pair of sprites for each strip, most of them hidden.
class RoadsideView : public engine::Group {
public:
    RoadsideView(engine::Runtime& runtime, int segments);

    void show(const Road& road);

private:
    struct Pair {
        engine::Handle<engine::Sprite> left, right;
    };

    std::vector<Pair> pairs_;  // The farthest first.
};

}  // namespace prototypes
