/*
 * Extends the shared video ad manager with event printing, consent and its own way of showing
 * interstitials. Other kinds of ad go on to the base class, and in fake mode construction also
 * announces an AdMob start.
 */
#include "retired/ads/moduleHybridBanner_bk.hpp"

namespace retired::videoOnly {

BannerManager::BannerManager(engine::Runtime& owner, online::InterstitialCadence& interstitials, std::string gameId,
                             std::string_view /*adUnitId*/, bool inTestMode)
    : VideoAdManager(owner, interstitials, std::move(gameId), inTestMode, /*debug=*/false) {
    InitializeADMOD();
}

void BannerManager::InitializeADMOD() const {
    if (!onDevice()) fakeAdMobStart();
}

void BannerManager::unityAdsListener(const engine::AdEvent& event) {
    printEvent("UNITY", event);
    // Consent is given before the base class handles the init event.
    if (event.phase == "init") {
        runtime.console.printLine(event.provider);
        giveConsent();
    }
    VideoAdManager::unityAdsListener(event);
}

bool BannerManager::showOnDevice(online::AdKind kind, std::string_view position) {
    if (kind != online::AdKind::interstitial) return VideoAdManager::showOnDevice(kind, position);
    const bool loaded = runtime.vendors.unityAds.isLoaded(kInterstitialPlacement);
    // The loaded state is announced either way, and the placement is shown only if
    // announceInterstitial returns true.
    return announceInterstitial(loaded) && showPlacement(kInterstitialPlacement);
}

}  // namespace retired::videoOnly
