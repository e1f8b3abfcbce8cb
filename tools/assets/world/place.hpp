#pragma once

#include <string>
#include <vector>

#include "assets/world/plot.hpp"

namespace assets {

struct Prop {
    std::string name;
    void (*draw)(Plot&);
};

/// A kind of country that circuits run through.
struct Place {
    std::string name;
    Colour ground;
    /// The grounds of the place's circuits lie between `ground` and this.
    Colour otherGround;
    std::vector<Prop> props;
};

Place meadow();
Place forest();
Place desert();
Place coast();
Place snow();
Place city();
Place canyon();
Place volcano();

}  // namespace assets
