#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/group.hpp"
#include "race/rules/race.hpp"

namespace race {

/// The chequered line, the pick-ups and the scenery.
class PropsView : public engine::Group {
public:
    /// `img` holds the paths of the circuit's scenery pictures.
    PropsView(engine::Runtime& runtime, const Roadside& roadside, std::span<const std::string> img);

    void show(const Roadside& roadside, const PickUps& pickUps);

private:
    using Picture = engine::Handle<engine::Image>;

    Picture addHidden(std::string path, double scale = 1);

    Picture line_;
    Picture oil_;
    Picture water_;
    Picture fuel_;
    Picture heart_;
    std::vector<Picture> scenery_;
};

}  // namespace race
