/*
 * Does the shared work of the ad managers that use the Appodeal plug-in. On a device it starts the
 * network, routes each request by kind and passes rewarded video events to virtual hooks. In fake
 * mode it prints messages and draws readiness at random instead. Derived classes decide how
 * interstitials and rewarded videos are shown, while the cadence decides when an interstitial is
 * due.
 */
#include "retired/ads/mediationManager.hpp"

#include "core/modulePrintR.hpp"
#include "engine/json.hpp"

namespace retired {
namespace {

constexpr const char* kRule = "=====================================================================";
constexpr int kFakeDraws = 10;
constexpr int kFakeReadyDraws = 5;

}  // namespace

MediationManager::MediationManager(engine::Runtime& owner, online::InterstitialCadence& interstitials, Account account,
                                   Style style)
    : AdManager(owner, interstitials), account_(std::move(account)), style_(style) {
    if (onDevice()) {
        traceNetwork("======================= Instaciou a lib de banner =====================");
    } else {
        trace(Trace::everything, "Teste 1");
    }
    // The derived part does not exist yet at this point, so a virtual call made during this start
    // would not reach a derived override. Keep the start free of calls to the hooks that derived
    // classes fill in.
    Initialize();
}

void MediationManager::Initialize() {
    onDevice() ? startNetwork() : startFake();
    if (account_.testMode) debugMessage("BANNER", "Banner is in test mode!!");
}

// On a device.

void MediationManager::startNetwork() {
    // A device that is not Android is treated as iOS, both in the heading and in the choice of
    // key.
    const bool android = runtime.device.info().android();
    trace(Trace::calls, android ? "====== APPODEAL ANDROID ======" : "====== APPODEAL IOS ======");
    runtime.vendors.appodeal.init(scope.guarded([this](const engine::AdEvent& event) { BannerListener(event); }),
                                  {.appKey = android ? account_.bannerKey_ANDROID : account_.bannerKey_IOS,
                                   .testMode = account_.testMode,
                                   .childDirectedTreatment = true});
    if (android) traceNetwork("======================= Aciounou as chaves do appdeadeal =====================");
}

void MediationManager::BannerListener(const engine::AdEvent& event) {
    if (style_.trace >= Trace::calls) {
        runtime.console.printLine("======================= Eventos da Chamada  =====================");
        dump(event);
        runtime.console.printLine(kRule);
    }
    // The start is handled before the check on the ad's type. The text printed is the error flag,
    // so "true" means that the start failed.
    if (event.phase == "init") return trace(Trace::calls, event.isError ? "true" : "false");
    if (event.type != nameOf(AdKind::rewardedVideo)) return;

    if (event.phase == "playbackBegan") {
        trace(Trace::calls, "1) ==== Rewardedvideo iniciou o video a ser exibido ======");
        rewardedVideoBegan();
    } else if (event.phase == "closed") {
        trace(Trace::everything, event.finished ? "2) ==== Rewardedvideo viu todo o video ======================"
                                                : "3) ==== Rewardedvideo fechou antes de ver todo o video ======");
        // The hook is called for a video closed early as well; only the flag tells it from one
        // watched to the end.
        rewardedVideoClosed(event.finished);
    }
}

bool MediationManager::showOnDevice(AdKind kind, std::string_view position) {
    trace(Trace::calls, fmt::format("{}|{}", nameOf(kind), position));
    switch (kind) {
        case AdKind::banner: return showBanner(position);
        case AdKind::interstitial: {
            // Counting comes first and happens even when no ad is shown in the end, so the message
            // below gives the cadence after this request. The && then keeps the derived class from
            // being asked for an interstitial that is not due.
            const bool due = cadence.countRequest();
            debugMessage("BANNER INSTERSTITIAL", fmt::format("{}|{}", cadence.target(), cadence.counter()));
            return due && showDueInterstitial();
        }
        case AdKind::rewardedVideo: return showRewardedVideo();
        // This kind is handed over with an empty position and no check for readiness, and counts
        // as shown.
        case AdKind::video: showPlacement(kind); return true;
    }
    return false;
}

bool MediationManager::showBanner(std::string_view position) {
    trace(Trace::calls, "################## banner ####################################");
    if (!runtime.vendors.appodeal.isLoaded("banner")) return false;
    runtime.vendors.appodeal.show("banner", position);
    return true;
}

// Rewarded videos are judged by canShow and interstitials by isLoaded, so the two answers do not
// rest on the same question to the plug-in.
bool MediationManager::HasRewardVideo() {
    if (!onDevice()) return fakeReadiness("BANNER FAKE HasVideo", "VIDEO");
    return runtime.vendors.appodeal.canShow(nameOf(AdKind::rewardedVideo));
}

bool MediationManager::HasInterstitial() {
    if (!onDevice()) return fakeReadiness("BANNER FAKE Interstitial", "Interstitial");
    return runtime.vendors.appodeal.isLoaded(nameOf(AdKind::interstitial));
}

void MediationManager::trace(Trace from, std::string_view line) const {
    // The levels rise from none through calls to everything, so a line marked calls is written at
    // calls and at everything, but not at none.
    if (style_.trace >= from) runtime.console.printLine(line);
}

void MediationManager::traceNetwork(std::string_view heading) const {
    if (style_.trace < Trace::everything) return;
    runtime.console.printLine(heading);
    core::printR(runtime.console, {{"name", "appodeal"}, {"testMode", account_.testMode}});
    runtime.console.printLine(kRule);
}

// Fake mode.

void MediationManager::startFake() const {
    fakeMessage("BANNER FAKE INITIALIZE");
    if (!style_.fakeHeadings) return;
    fakeMessage("BANNER FAKE Android Key");
    fakeMessage("BANNER FAKE iOS Key");
}

bool MediationManager::fakeReadiness(std::string_view heading, std::string_view ad) {
    if (style_.fakeHeadings) fakeMessage(heading);
    // A draw of 5 or less means ready. Each call draws again, so a caller that both reports and
    // acts on the answer must ask once and keep it.
    const bool ready = runtime.random.between(1, kFakeDraws) <= kFakeReadyDraws;
    fakeMessage(fmt::format("BANNER {} {} FAKE", ready ? "HAS" : "NOT HAS", ad), ready ? "true" : "false");
    return ready;
}

void MediationManager::fakeShow(AdKind kind, std::string_view position, std::string_view title) const {
    fakeMessage(title, fmt::format("{}|{}", nameOf(kind), position));
}

// Only the blank lines depend on the trace level; the message itself is passed on at every level.
void MediationManager::fakeMessage(std::string_view title, std::string_view text) const {
    const auto leaveGap = [this] {
        trace(Trace::everything, "");
        trace(Trace::everything, "");
    };
    leaveGap();
    debugMessage(title, text);
    leaveGap();
}

}  // namespace retired
