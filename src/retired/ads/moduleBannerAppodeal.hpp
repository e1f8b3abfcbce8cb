#pragma once

#include "retired/ads/mediationManager.hpp"

namespace retired::mediation {

/// Hands interstitials and rewarded videos to the network without asking whether one is ready, and writes every step
/// to the console.
class BannerManager : public MediationManager {
public:
    BannerManager(engine::Runtime& owner, online::InterstitialCadence& interstitials, std::string androidKey,
                  std::string iosKey, bool testMode)
        : BannerManager(owner, interstitials, {std::move(androidKey), std::move(iosKey), testMode}, Trace::everything) {
    }

    // A new video does not clear these two. In fake mode every video counts as watched.
    bool RewardedVideoStarted() const { return rewardedVideoStarted_ || !onDevice(); }
    bool RewardedVideoPlayed() const { return rewardedVideoPlayed_ || !onDevice(); }
    void RewardedVideoReset() { rewardedVideoStarted_ = rewardedVideoPlayed_ = false; }

protected:
    BannerManager(engine::Runtime& owner, online::InterstitialCadence& interstitials, Account account, Trace lines)
        : MediationManager(owner, interstitials, std::move(account), {.trace = lines}) {}

private:
    bool showDueInterstitial() final;
    bool showRewardedVideo() final;
    void rewardedVideoBegan() final { rewardedVideoStarted_ = true; }
    void rewardedVideoClosed(bool finished) final { rewardedVideoPlayed_ = finished; }
    bool showFake(AdKind kind, std::string_view position) final;
    bool showFakeInterstitial(std::string_view position);

    bool rewardedVideoStarted_ = false;
    bool rewardedVideoPlayed_ = false;
};

}  // namespace retired::mediation
