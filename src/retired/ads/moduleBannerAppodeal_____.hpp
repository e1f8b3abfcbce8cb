#pragma once

#include "retired/ads/mediationManager.hpp"

namespace retired::checkedMediation {

/// Shows an interstitial or a rewarded video only when the network has one ready. An interstitial that is shown starts
/// the next cycle at once.
class BannerManager : public MediationManager {
public:
    BannerManager(engine::Runtime& owner, online::InterstitialCadence& interstitials, std::string androidKey,
                  std::string iosKey, bool testMode);

    /// The last one that was asked for went to the network.
    bool RewardedVideoShowed() const { return rewardedVideoViewed_; }
    /// The last one that was due went to the network.
    bool InterstitialShowed() const { return interstitialViewed_; }

    /// A terser listener for the network's events. The manager does not register it.
    void BannerListener2(const engine::AdEvent& event) const;

private:
    bool showDueInterstitial() override;
    bool showRewardedVideo() override;
    bool showFake(AdKind kind, std::string_view position) override;
    bool showFakeInterstitial();
    void fakeOutcome(std::string_view ad, bool viewed) const;

    bool interstitialViewed_ = false;
    bool rewardedVideoViewed_ = false;
};

}  // namespace retired::checkedMediation
