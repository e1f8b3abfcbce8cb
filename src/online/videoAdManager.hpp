#pragma once

#include <string>

#include "online/adManager.hpp"

namespace online {

/// The half of a hybrid manager that shows interstitials and videos, and the fake mode of the whole.
/// An ad that is not loaded is skipped.
class VideoAdManager : public AdManager {
public:
    bool RewardedVideoStarted() const { return rewardedVideoStarted_; }
    bool RewardedVideoPlayed() const { return rewardedVideoPlayed_; }
    void RewardedVideoReset() { rewardedVideoStarted_ = rewardedVideoPlayed_ = false; }

protected:
    static constexpr const char* kInterstitialPlacement = "interstitialBanner";

    VideoAdManager(engine::Runtime& owner, InterstitialCadence& interstitials, std::string gameId, bool inTestMode,
                   bool debug);

    void InitializeUNITY();
    virtual void unityAdsListener(const engine::AdEvent& event);
    void giveConsent() { runtime.vendors.unityAds.setHasUserConsent(true); }

    bool showOnDevice(AdKind kind, std::string_view position) override;
    void hideOnDevice(AdKind /*kind*/) override {}
    bool showPlacement(std::string_view placement);
    /// Counts a request aloud, and says whether its interstitial is due and `loaded`.
    bool announceInterstitial(bool loaded);
    void printEvent(std::string_view network, const engine::AdEvent& event) const;
    void fakeAdMobStart() const { debugMessage("Initializing ADMOB ADS"); }

    const bool testMode;
    const bool debugBanner;

private:
    bool showFake(AdKind kind, std::string_view position) final;
    void hideFake(AdKind /*kind*/) final { debugMessage("ADMOB ADS", "HIDE"); }
    bool showFakeRewardedVideo();

    std::string gameId_;
    bool rewardedVideoStarted_ = false;
    bool rewardedVideoPlayed_ = false;
};

}  // namespace online
