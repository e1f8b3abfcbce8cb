#include "online/moduleGA.hpp"

namespace online {

GAnalytics::GAnalytics(engine::WebAnalytics& client, std::string appName, std::string appVersion,
                       std::string productionId, std::string testId, bool debug)
    : client_(client) {
    client_.init({.appName = std::move(appName),
                  .appVersion = std::move(appVersion),
                  .isLive = true,
                  .testPropertyId = std::move(testId),
                  .productionPropertyId = std::move(productionId),
                  .debug = debug});
}

void GAnalytics::SendScreen(std::string_view name, std::string_view /*detail*/) {
    client_.logScreen(name);
}

void GAnalytics::SendEvent(std::string_view category, std::string_view action, std::string_view label) {
    client_.logEvent(category, action, label);
}

}  // namespace online
