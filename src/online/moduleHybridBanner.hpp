#pragma once

#include <string>
#include <string_view>

#include "engine/runtime.hpp"
#include "engine/vendors.hpp"
#include "online/analytics.hpp"
#include "online/interstitialCadence.hpp"

namespace online {

enum class AdKind { banner, interstitial, rewardedVideo, video };

/// One platform's accounts with the two ad networks.
struct AdIds {
    std::string unityGameId;
    std::string admobAppId;
    std::string admobAdUnitId;
};

/// Shows the banner of one network and the videos of another. Off the device it only writes console lines, but
/// keeps the cadence and reports to analytics all the same.
class BannerManager {
public:
    BannerManager(engine::Runtime& runtime, InterstitialCadence& cadence, AdIds ids, bool testMode, bool debug);

    /// Every ad that is shown from now on is reported there.
    void reportTo(Analytics& analytics) { analytics_ = &analytics; }

    /// An ad that is not loaded is skipped, and so is an interstitial that is not due.
    void Show(AdKind kind, std::string_view position = "");
    /// Hides the banner, whatever the kind.
    void Hide(AdKind kind);

    bool RewardedVideoStarted() const { return rewardedVideoStarted_; }
    bool RewardedVideoPlayed() const { return rewardedVideoPlayed_; }
    void RewardedVideoReset() { rewardedVideoStarted_ = rewardedVideoPlayed_ = false; }

    void ForceAdmobLoad();

private:
    void InitializeUNITY();
    void InitializeADMOD();
    void unityAdsListener(const engine::AdEvent& event);
    void admobAdsListener(const engine::AdEvent& event);
    void loadBanner();

    bool showOnDevice(AdKind kind, std::string_view position);
    bool showPlacement(std::string_view placement);
    bool showFake(AdKind kind, std::string_view position);
    bool showFakeRewardedVideo();

    engine::Runtime& runtime_;
    engine::Scope scope_{runtime_};
    InterstitialCadence& cadence_;
    Analytics* analytics_ = nullptr;
    AdIds ids_;
    bool testMode_;
    bool debugBanner_;
    bool admobInitialized_ = false;
    bool rewardedVideoStarted_ = false;
    bool rewardedVideoPlayed_ = false;
};

}  // namespace online
