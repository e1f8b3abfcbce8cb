/*
 * Shows Unity Ads placements on a device, and imitates ads elsewhere with console lines and die
 * rolls. Real requests pass through showOnDevice to showPlacement, and the network's events come
 * back to unityAdsListener. Both ways set the same pair of flags, which tell whether a rewarded
 * video was started and whether it was played to its end.
 */
#include "online/videoAdManager.hpp"

namespace online {
namespace {

constexpr engine::Millis kConsentDelay = 8000ms;
constexpr int kDieFaces = 6;

}  // namespace

VideoAdManager::VideoAdManager(engine::Runtime& owner, InterstitialCadence& interstitials, std::string gameId,
                               bool inTestMode, bool debug)
    : AdManager(owner, interstitials), TEST_MODE(inTestMode), debugBanner(debug), UNITYADS_GAME_ID(std::move(gameId)) {
    InitializeUNITY();
}

void VideoAdManager::InitializeUNITY() {
    if (debugBanner || !onDevice()) debugMessage("Initializing UNITY ADS");
    if (!onDevice()) return;
    // The lambda looks unityAdsListener up at each event, so a derived class's override is reached
    // once that class is constructed, although this runs in the base constructor.
    runtime.vendors.unityAds.init(scope.guarded([this](const engine::AdEvent& event) { unityAdsListener(event); }),
                                  UNITYADS_GAME_ID, TEST_MODE);
    scope.after(kConsentDelay, [this] { giveConsent(); });
}

void VideoAdManager::unityAdsListener(const engine::AdEvent& event) {
    if (debugBanner) printEvent("UNITY", event);
    // Phases other than these two leave the last result standing.
    if (event.phase == "skipped") rewardedVideoPlayed_ = false;
    if (event.phase == "completed") rewardedVideoPlayed_ = true;
}

void VideoAdManager::printEvent(std::string_view network, const engine::AdEvent& event) const {
    runtime.console.print("============ [ {} EVENT ] ==========================", network);
    dump(event);
    if (debugBanner) runtime.console.print("Phase: {}", event.phase);
}

bool VideoAdManager::showOnDevice(AdKind kind, std::string_view /*position*/) {
    switch (kind) {
        case AdKind::banner: return false;
        // The request is counted first, so it counts even when no ad is loaded. One that is not
        // due never reaches the network.
        case AdKind::interstitial: return cadence.countRequest() && showPlacement(kInterstitialPlacement);
        case AdKind::rewardedVideo:
            if (!showPlacement(nameOf(kind))) return false;
            // The flags change only when a video is shown. Clearing the second keeps an earlier
            // completion from passing for this one.
            rewardedVideoStarted_ = true;
            rewardedVideoPlayed_ = false;
            return true;
        case AdKind::video: return showPlacement(nameOf(kind));
    }
    return false;
}

bool VideoAdManager::showPlacement(std::string_view placement) {
    if (!runtime.vendors.unityAds.isLoaded(placement)) return false;
    runtime.vendors.unityAds.show(placement);
    return true;
}

bool VideoAdManager::announceInterstitial(bool loaded) {
    // Counting comes before the look at `loaded`, so the progress printed next takes in this
    // request whether or not it shows.
    const bool shows = cadence.countRequest() && loaded;
    debugMessage("UNITY ADS INTERSTITIAL CONTROL", cadence.progress());
    if (shows) debugMessage("UNITY ADS", "INTERSTITIAL");
    return shows;
}

bool VideoAdManager::showFake(AdKind kind, std::string_view position) {
    switch (kind) {
        case AdKind::banner: debugMessage("ADMOB ADS", fmt::format("SHOW - {}", position)); return true;
        case AdKind::interstitial: return announceInterstitial(/*loaded=*/true);
        case AdKind::rewardedVideo: return showFakeRewardedVideo();
        case AdKind::video: debugMessage("UNITY ADS", "VIDEO"); return true;
    }
    return false;
}

// Two rolls decide: the first whether a video shows, the second whether it was watched to the end.
// A first roll of 5 returns false and leaves both flags alone; a 6 and then a 3 gives a video
// started but not played.
bool VideoAdManager::showFakeRewardedVideo() {
    const auto rollsSix = [this](std::string_view title) {
        const int roll = runtime.random.between(1, kDieFaces);
        debugMessage(title, std::to_string(roll));
        return roll == kDieFaces;
    };
    if (!rollsSix("RANDOM Apresentou banner > que 6")) return false;
    debugMessage("UNITY ADS", "REWARDEDVIDEO");
    rewardedVideoStarted_ = true;
    rewardedVideoPlayed_ = rollsSix("RANDOM viu o video até o final > que 6");
    return true;
}

}  // namespace online
