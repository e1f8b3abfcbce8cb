/*
 * Asks whether an ad is ready before showing it, and keeps the latest answer for interstitials and
 * for rewarded videos in two flags. The device path and the fake path set the same flags through
 * the same questions, which fake mode answers at random.
 */
#include "retired/ads/moduleBannerAppodeal_____.hpp"

namespace retired::checkedMediation {
namespace {

constexpr const char* kFakeTitle = "BANNER FAKE";

}  // namespace

// At the calls level the blank lines around fake messages are left out, since they need
// everything.
BannerManager::BannerManager(engine::Runtime& owner, online::InterstitialCadence& interstitials, std::string androidKey,
                             std::string iosKey, bool testMode)
    : MediationManager(owner, interstitials, {std::move(androidKey), std::move(iosKey), testMode},
                       {.trace = Trace::calls, .fakeHeadings = false}) {}

void BannerManager::BannerListener2(const engine::AdEvent& event) const {
    if (event.phase == "displayed") debugMessage("BANNER EVENTS", "SHOW BANNER");
    if (event.phase == "playbackBegan") debugMessage("BANNER EVENTS", "PLAY VIDEO");
}

bool BannerManager::showDueInterstitial() {
    // The answer is stored before the early return, so a due interstitial that is not ready clears
    // an earlier true. A request that is not due never gets here and leaves the flag alone.
    interstitialViewed_ = HasInterstitial();
    if (!interstitialViewed_) return false;
    showPlacement(AdKind::interstitial);
    cadence.restart();
    return true;
}

bool BannerManager::showRewardedVideo() {
    rewardedVideoViewed_ = HasRewardVideo();
    if (rewardedVideoViewed_) showPlacement(AdKind::rewardedVideo);
    return rewardedVideoViewed_;
}

bool BannerManager::showFake(AdKind kind, std::string_view position) {
    switch (kind) {
        case AdKind::banner: fakeMessage(kFakeTitle, fmt::format("SIMPLES - {}", position)); return true;
        case AdKind::interstitial: return showFakeInterstitial();
        case AdKind::rewardedVideo:
            // The answer is drawn once and kept, because a second call could contradict the
            // outcome just printed.
            rewardedVideoViewed_ = HasRewardVideo();
            fakeOutcome("REWARDEDVIDEO", rewardedVideoViewed_);
            return rewardedVideoViewed_;
        case AdKind::video: fakeShow(kind, position); return true;
    }
    return false;
}

bool BannerManager::showFakeInterstitial() {
    // The request is counted before anything is printed, so both lines show the cadence with this
    // request included.
    const bool due = cadence.countRequest();
    runtime.console.print("========================================== + 1 {}", cadence.counter());
    fakeMessage(kFakeTitle, "INTERSTITIAL : " + cadence.progress());
    if (!due) {
        fakeMessage(kFakeTitle, "INTERSTIAL - NÃO EH HORA DE ENTREGAR BANNER");
        return false;
    }
    interstitialViewed_ = HasInterstitial();
    fakeOutcome("INTERSTITIAL", interstitialViewed_);
    // When none is ready there is no restart, and the cadence stays as countRequest left it.
    if (interstitialViewed_) cadence.restart();
    return interstitialViewed_;
}

void BannerManager::fakeOutcome(std::string_view ad, bool viewed) const {
    fakeMessage(kFakeTitle, fmt::format("{} : {}", ad, viewed ? "VIEWED" : "NO VIEW"));
}

}  // namespace retired::checkedMediation
