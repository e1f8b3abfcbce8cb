#pragma once

#include "engine/vendors.hpp"
#include "online/analytics.hpp"

namespace online {

/// Hands every report, unchanged, to the web-analytics client.
class GAnalytics : public Analytics {
public:
    GAnalytics(engine::WebAnalytics& client, std::string appName, std::string appVersion, std::string productionId,
               std::string testId, bool debug);

    void SendScreen(std::string_view name, std::string_view detail = "") override;
    void SendEvent(std::string_view category, std::string_view action, std::string_view label) override;

private:
    engine::WebAnalytics& client_;
};

}  // namespace online
