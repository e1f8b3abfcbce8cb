#pragma once

#include <vector>

#include "engine/group.hpp"
#include "prototypes/rules/road.hpp"

namespace prototypes {

/// Bands across the land that pass by with every other stripe of the road, so that the land is seen to lie under it.
class FieldsView : public engine::Group {
public:
    FieldsView(engine::Runtime& runtime, int segments, engine::Color color);

    void show(const Road& road);

private:
    int segments_;
    std::vector<engine::Handle<engine::Rect>> bands_;  // The nearest first.
};

}  // namespace prototypes
