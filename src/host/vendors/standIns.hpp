#pragma once

#include "host/vendors/ads.hpp"
#include "host/vendors/analytics.hpp"
#include "host/vendors/notifications.hpp"
#include "host/vendors/retired.hpp"
#include "host/vendors/social.hpp"

namespace host {

/// A stand-in for every vendor.
class StandIns {
    VendorContext context_;

public:
    StandIns(Journal& journal, const engine::Network& network) : context_{journal, network} {}
    StandIns(const StandIns&) = delete;
    StandIns& operator=(const StandIns&) = delete;

    void deliver() {
        for (const auto& answer : std::exchange(context_.answers, {})) answer();
    }

    SignInStandIn signIn{context_};
    PlayGamesStandIn playGames{context_};
    GameCenterStandIn gameCenter{context_};
    ShareSheetStandIn shareSheet{context_};
    NotificationStandIn notifications{context_};
    AdMobStandIn adMob{context_};
    UnityAdsStandIn unityAds{context_};
    WebAnalyticsStandIn webAnalytics{context_};
    TrackingStandIn tracking{context_};
    AppodealStandIn appodeal{context_};
    FirebaseStandIn firebase{context_};
    FlurryStandIn flurry{context_};

    engine::Vendors vendors{
        .signIn = signIn,
        .playGames = playGames,
        .gameCenter = gameCenter,
        .shareSheet = shareSheet,
        .notifications = notifications,
        .adMob = adMob,
        .unityAds = unityAds,
        .webAnalytics = webAnalytics,
        .tracking = tracking,
        .appodeal = appodeal,
        .firebase = firebase,
        .flurry = flurry,
    };
};

}  // namespace host
