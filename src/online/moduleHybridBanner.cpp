/*
 * Runs AdMob banners beside the video ads and reports shown ads to analytics. On a device,
 * construction starts AdMob with a listener, the "init" event makes that listener request the
 * banner, and a later show succeeds only once the banner has loaded. Kinds other than the banner
 * are passed on to VideoAdManager. Off the device a fake start replaces the network.
 */
#include "online/moduleHybridBanner.hpp"

#include <array>

#include "core/modulePrintR.hpp"
#include "engine/json.hpp"

namespace online {
namespace {

constexpr double kVideoAdVolume = 0.5;
constexpr bool admob_childSafe = true;
constexpr bool admob_designedForFamilies = true;
constexpr bool admob_hasUserConsent = false;
// Indexed by the numeric value of AdKind, so the order must follow its enumerators and each kind
// needs an entry.
constexpr std::array kAnalyticsLabels{"Simple Banner", "Interstitial", "Rewarded Video", "Video"};

}  // namespace

// `ids` is a local copy and each move empties a single string, so the ad unit id is still intact
// after the base has taken the game id.
HybridAdManager::HybridAdManager(engine::Runtime& owner, InterstitialCadence& interstitials, AdIds ids, bool inTestMode,
                                 bool debug)
    : VideoAdManager(owner, interstitials, std::move(ids.unityGameId), inTestMode, debug),
      admob_adUnitId_(std::move(ids.admobAdUnitId)) {}

void HybridAdManager::startAdMob(double videoAdVolume) {
    runtime.vendors.adMob.init(scope.guarded([this](const engine::AdEvent& event) { admobAdsListener(event); }),
                               TEST_MODE, videoAdVolume);
}

void HybridAdManager::dumpAdMob(double videoAdVolume) const {
    core::printR(runtime.console, {{"testMode", TEST_MODE}, {"videoAdVolume", videoAdVolume}});
}

void HybridAdManager::admobAdsListener(const engine::AdEvent& event) {
    if (debugBanner) printEvent("ADMOB", event);
    if (debugBanner && event.isError) runtime.console.print("AdMob error: {} : {}", event.response, event.data);
    if (event.phase == "init") loadBanner();
}

void HybridAdManager::loadBanner() {
    engine::BannerSettings settings{.adUnitId = admob_adUnitId_,
                                    .childSafe = admob_childSafe,
                                    .designedForFamilies = admob_designedForFamilies,
                                    .hasUserConsent = admob_hasUserConsent};
    // Elsewhere testMode keeps the default of BannerSettings.
    if (runtime.device.info().android()) settings.testMode = TEST_MODE;
    runtime.vendors.adMob.load("banner", settings);
    admob_initialized_ = true;
}

bool HybridAdManager::showOnDevice(AdKind kind, std::string_view position) {
    if (kind != AdKind::banner) return VideoAdManager::showOnDevice(kind, position);
    // False tells the caller that nothing was shown: the banner was not asked for yet, or has not
    // loaded.
    if (!admob_initialized_ || !runtime.vendors.adMob.isLoaded("banner")) return false;
    runtime.vendors.adMob.show("banner", position);
    return true;
}

void HybridAdManager::shown(AdKind kind) {
    // The pointer is null until reportTo is called, and ads shown before that go unreported.
    if (analytics_) analytics_->SendEvent("ShowBanner", "Type", kAnalyticsLabels[static_cast<int>(kind)]);
}

BannerManager::BannerManager(engine::Runtime& owner, InterstitialCadence& interstitials, AdIds ids, bool inTestMode,
                             bool debug)
    : HybridAdManager(owner, interstitials, std::move(ids), inTestMode, debug) {
    printFramed("====         ADMOB  (1)      ====");
    InitializeADMOD();
}

void BannerManager::InitializeADMOD() {
    if (!onDevice()) return fakeAdMobStart();
    startAdMob(kVideoAdVolume);
    if (runtime.device.info().ios()) printFramed("= ADMOB Prepare Force Load (2.5) =");
    if (!debugBanner) return;
    printFramed("====  ADMOB  (Initializing)  ====");
    dumpAdMob(kVideoAdVolume);
}

void BannerManager::ForceAdmobLoad() {
    if (!onDevice()) return;
    printFramed("====  ADMOB  Force Load (3)  ====");
    loadBanner();
}

void BannerManager::printFramed(std::string_view line) const {
    // As long as the line itself, for example 33 signs for the "(Initializing)" text.
    const std::string rule(line.size(), '=');
    runtime.console.printLine(rule);
    runtime.console.printLine(line);
    runtime.console.printLine(rule);
}

}  // namespace online
