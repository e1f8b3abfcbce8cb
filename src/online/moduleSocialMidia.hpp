#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/socialVendors.hpp"

namespace online {

/// Knows the social networks, and which of them the device can share to.
class SocialMidiaManager {
public:
    struct Network {
        std::string name;
        bool avaiable = false;
        std::string image;  ///< A resource that the game brings.
    };

    /// `links` are those that `ShareLink` offers.
    SocialMidiaManager(engine::ShareSheet& sheet, std::vector<std::string> links);

    /// A network that was found available stays so.
    void Prepare();
    /// The player chooses the network in the pop-up, whichever is named here.
    void ShareLink(std::string_view network);

    std::vector<Network> netWorks{{"facebook"}, {"instargram"}, {"linkedin"}, {"pinterest"},
                                  {"snapchat"}, {"twitter"},    {"whatsapp"}, {"youtube"}};

private:
    engine::ShareSheet& sheet_;
    std::vector<std::string> links_;
};

}  // namespace online
