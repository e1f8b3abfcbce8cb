#pragma once

#include <string>
#include <vector>

#include "core/trackFile.hpp"
#include "engine/group.hpp"

namespace race {

/// The circuit's thumbnail, with a small picture of the player's car going round it.
class MiniMap : public engine::Group {
public:
    /// `corner` is the thumbnail's top left. The track must have points.
    MiniMap(engine::Runtime& runtime, const core::TrackFile& track, std::string thumbnail, std::string car,
            engine::Vec2 corner);

    /// `count` is the progress along the lap, in track points.
    void show(double count);

private:
    std::vector<engine::Vec2> point_;
    engine::Handle<engine::Image> marker_;
};

}  // namespace race
