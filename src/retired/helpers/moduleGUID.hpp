#pragma once

#include <ctime>
#include <optional>
#include <set>
#include <string>

#include "engine/random.hpp"

namespace retired {

/// Makes ids in the shape of a UUID, with no "0" in them. They differ from each other, but two devices that start in
/// the same second make the same ones: a player's identity comes from `Device::newUuid`.
class GuidGenerator {
public:
    /// Seeds the generator with `now`.
    GuidGenerator(engine::Random& random, std::time_t now);

    /// Nothing after twenty draws in a row that were all taken, and from then on for good.
    std::optional<std::string> generate();

private:
    std::string draw();

    engine::Random& random_;
    std::set<std::string> given_;
    int attempts_ = 0;
};

}  // namespace retired
