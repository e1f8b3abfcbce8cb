/*
 * Asks the share sheet at construction which networks it can share to, and later hands it the
 * links with a fixed text and two pictures.
 */
#include "online/moduleSocialMidia.hpp"

namespace online {

SocialMidiaManager::SocialMidiaManager(engine::ShareSheet& sheet, std::vector<std::string> links)
    : sheet_(sheet), links_(std::move(links)) {
    Prepare();
}

void SocialMidiaManager::Prepare() {
    for (Network& network : netWorks) {
        if (sheet_.canShareTo(network.name)) network.avaiable = true;
        // The name is both the sheet's query and the picture's file name: "facebook" gives
        // data/graphic/socialMidia/facebook.png.
        network.image = "data/graphic/socialMidia/" + network.name + ".png";
    }
}

void SocialMidiaManager::ShareLink(std::string_view /*network*/) {
    sheet_.showSocial({.message = "Hi there!", .images = {"world.jpg", "bkg_wood.png"}, .urls = links_}, {});
}

}  // namespace online
