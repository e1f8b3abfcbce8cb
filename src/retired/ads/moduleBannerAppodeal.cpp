/*
 * Hands ads to the network on a device and prints what would be shown in fake mode. Of the
 * requests that reach this code, only a fake interstitial can be turned down, when the cadence is
 * not yet due.
 */
#include "retired/ads/moduleBannerAppodeal.hpp"

namespace retired::mediation {

bool BannerManager::showDueInterstitial() {
    showPlacement(AdKind::interstitial);
    traceNetwork("======================= Pegou dados de interstitial =================================");
    return true;
}

bool BannerManager::showRewardedVideo() {
    showPlacement(AdKind::rewardedVideo);
    traceNetwork("======================= Pegou dados de video =================================");
    return true;
}

bool BannerManager::showFake(AdKind kind, std::string_view position) {
    if (kind == AdKind::interstitial) return showFakeInterstitial(position);
    fakeShow(kind, position);
    return true;
}

// The fake path counts with countUntilRestart and restarts the cadence itself after a show. On a
// device the base class has already counted with countRequest, and showDueInterstitial adds no
// restart.
bool BannerManager::showFakeInterstitial(std::string_view position) {
    runtime.console.print("--------------->{}", cadence.progress());
    if (!cadence.countUntilRestart()) {
        fakeShow(AdKind::interstitial, position, "BANNER FAKE SHOW INTERSTIAL - NÃO EH HORA DE ENTREGAR BANNER ");
        return false;
    }
    fakeShow(AdKind::interstitial, position);
    cadence.restart();
    return true;
}

}  // namespace retired::mediation
