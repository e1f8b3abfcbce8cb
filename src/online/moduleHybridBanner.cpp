#include "online/moduleHybridBanner.hpp"

#include <array>

#include "core/functions/messages.hpp"
#include "core/modulePrintR.hpp"
#include "engine/json.hpp"

namespace online {
namespace {

using core::debugMessage;

constexpr engine::Millis kConsentDelay = 8000ms;
constexpr double kVideoAdVolume = 0.5;
constexpr int kDieFaces = 6;
constexpr std::array kAnalyticsLabels{"Simple Banner", "Interstitial", "Rewarded Video", "Video"};

void printFramed(engine::Console& console, std::string_view line) {
    console.print("{:=<{}}", "", line.size());
    console.printLine(line);
    console.print("{:=<{}}", "", line.size());
}

void printEvent(engine::Console& console, std::string_view network, const engine::AdEvent& event) {
    console.print("============ [ {} EVENT ] ==========================", network);
    core::printR(console, {{"phase", event.phase}, {"type", event.type}, {"isError", event.isError}});
    console.print("Phase: {}", event.phase);
}

}  // namespace

BannerManager::BannerManager(engine::Runtime& runtime, InterstitialCadence& cadence, AdIds ids, bool testMode,
                             bool debug)
    : runtime_(runtime), cadence_(cadence), ids_(std::move(ids)), testMode_(testMode), debugBanner_(debug) {
    InitializeUNITY();
    printFramed(runtime_.console, "====         ADMOB  (1)      ====");
    InitializeADMOD();
}

void BannerManager::InitializeUNITY() {
    const bool onDevice = runtime_.device.info().onDevice();
    if (debugBanner_ || !onDevice) debugMessage(runtime_.console, "Initializing UNITY ADS", "");
    if (!onDevice) return;
    engine::UnityAds& unity = runtime_.vendors.unityAds;
    unity.init(scope_.guarded([this](const engine::AdEvent& event) { unityAdsListener(event); }), ids_.unityGameId,
               testMode_);
    scope_.after(kConsentDelay, [&unity] { unity.setHasUserConsent(true); });
}

void BannerManager::InitializeADMOD() {
    if (!runtime_.device.info().onDevice()) return debugMessage(runtime_.console, "Initializing ADMOB ADS", "");
    runtime_.vendors.adMob.init(scope_.guarded([this](const engine::AdEvent& event) { admobAdsListener(event); }),
                                testMode_, kVideoAdVolume);
    if (runtime_.device.info().ios()) printFramed(runtime_.console, "= ADMOB Prepare Force Load (2.5) =");
    if (debugBanner_) {
        printFramed(runtime_.console, "====  ADMOB  (Initializing)  ====");
        core::printR(runtime_.console, {{"testMode", testMode_}, {"videoAdVolume", kVideoAdVolume}});
    }
}

void BannerManager::unityAdsListener(const engine::AdEvent& event) {
    if (debugBanner_) printEvent(runtime_.console, "UNITY", event);
    if (event.phase == "skipped") rewardedVideoPlayed_ = false;
    if (event.phase == "completed") rewardedVideoPlayed_ = true;
}

void BannerManager::admobAdsListener(const engine::AdEvent& event) {
    if (debugBanner_) printEvent(runtime_.console, "ADMOB", event);
    if (debugBanner_ && event.isError) runtime_.console.print("AdMob error: {} : {}", event.response, event.data);
    if (event.phase == "init") loadBanner();
}

void BannerManager::ForceAdmobLoad() {
    if (!runtime_.device.info().onDevice()) return;
    printFramed(runtime_.console, "====  ADMOB  Force Load (3)  ====");
    loadBanner();
}

void BannerManager::loadBanner() {
    engine::BannerSettings settings{
        .adUnitId = ids_.admobAdUnitId, .childSafe = true, .designedForFamilies = true, .hasUserConsent = false};
    if (runtime_.device.info().android()) settings.testMode = testMode_;
    runtime_.vendors.adMob.load("banner", settings);
    admobInitialized_ = true;
}

void BannerManager::Show(AdKind kind, std::string_view position) {
    const bool shown = runtime_.device.info().onDevice() ? showOnDevice(kind, position) : showFake(kind, position);
    if (shown && analytics_) analytics_->SendEvent("ShowBanner", "Type", kAnalyticsLabels[static_cast<int>(kind)]);
}

void BannerManager::Hide(AdKind /*kind*/) {
    if (runtime_.device.info().onDevice()) {
        runtime_.vendors.adMob.hide();
    } else {
        debugMessage(runtime_.console, "ADMOB ADS", "HIDE");
    }
}

bool BannerManager::showOnDevice(AdKind kind, std::string_view position) {
    switch (kind) {
        case AdKind::banner:
            if (!admobInitialized_ || !runtime_.vendors.adMob.isLoaded("banner")) return false;
            runtime_.vendors.adMob.show("banner", position);
            return true;
        case AdKind::interstitial: return cadence_.countRequest() && showPlacement("interstitialBanner");
        case AdKind::rewardedVideo:
            if (!showPlacement("rewardedVideo")) return false;
            rewardedVideoStarted_ = true;
            rewardedVideoPlayed_ = false;
            return true;
        case AdKind::video: return showPlacement("video");
    }
    return false;
}

bool BannerManager::showPlacement(std::string_view placement) {
    if (!runtime_.vendors.unityAds.isLoaded(placement)) return false;
    runtime_.vendors.unityAds.show(placement);
    return true;
}

bool BannerManager::showFake(AdKind kind, std::string_view position) {
    engine::Console& console = runtime_.console;
    switch (kind) {
        case AdKind::banner: debugMessage(console, "ADMOB ADS", fmt::format("SHOW - {}", position)); return true;
        case AdKind::interstitial: {
            const bool due = cadence_.countRequest();
            debugMessage(console, "UNITY ADS INTERSTITIAL CONTROL", cadence_.progress());
            if (due) debugMessage(console, "UNITY ADS", "INTERSTITIAL");
            return due;
        }
        case AdKind::rewardedVideo: return showFakeRewardedVideo();
        case AdKind::video: debugMessage(console, "UNITY ADS", "VIDEO"); return true;
    }
    return false;
}

bool BannerManager::showFakeRewardedVideo() {
    const auto rollsSix = [this](std::string_view title) {
        const int roll = runtime_.random.between(1, kDieFaces);
        debugMessage(runtime_.console, title, std::to_string(roll));
        return roll == kDieFaces;
    };
    if (!rollsSix("RANDOM Apresentou banner > que 6")) return false;
    debugMessage(runtime_.console, "UNITY ADS", "REWARDEDVIDEO");
    rewardedVideoStarted_ = true;
    rewardedVideoPlayed_ = rollsSix("RANDOM viu o video até o final > que 6");
    return true;
}

}  // namespace online
