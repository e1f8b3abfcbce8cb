#pragma once

#include <string>

#include "online/adManager.hpp"

namespace online {

/// The half of a hybrid manager that shows interstitials and videos, and the fake mode of the whole.
/// An ad that is not loaded is skipped.
class VideoAdManager : public AdManager {
public:
    /// Starts the video network. The constructor has done that once.
    void InitializeUNITY();

    bool RewardedVideoStarted() const { return rewardedVideoStarted_; }
    bool RewardedVideoPlayed() const { return rewardedVideoPlayed_; }
    void RewardedVideoReset() { rewardedVideoStarted_ = rewardedVideoPlayed_ = false; }

protected:
    static constexpr const char* kInterstitialPlacement = "interstitialBanner";

    VideoAdManager(engine::Runtime& owner, InterstitialCadence& interstitials, std::string gameId, bool inTestMode,
                   bool debug);

    virtual void unityAdsListener(const engine::AdEvent& event);
    void giveConsent() { runtime.vendors.unityAds.setHasUserConsent(UNITYADS_HasUserConsent); }

    bool showOnDevice(AdKind kind, std::string_view position) override;
    void hideOnDevice(AdKind /*kind*/) override {}
    bool showPlacement(std::string_view placement);
    /// Counts a request aloud, and says whether its interstitial is due and `loaded`.
    bool announceInterstitial(bool loaded);
    void printEvent(std::string_view network, const engine::AdEvent& event) const;
    void fakeAdMobStart() const { debugMessage("Initializing ADMOB ADS"); }

    const bool TEST_MODE;
    const bool debugBanner;

private:
    static constexpr bool UNITYADS_HasUserConsent = true;

    bool showFake(AdKind kind, std::string_view position) final;
    void hideFake(AdKind /*kind*/) final { debugMessage("ADMOB ADS", "HIDE"); }
    bool showFakeRewardedVideo();

    const std::string UNITYADS_GAME_ID;
    bool rewardedVideoStarted_ = false;
    bool rewardedVideoPlayed_ = false;
};

}  // namespace online
