#pragma once

#include "online/moduleHybridBanner.hpp"

namespace retired::quietStart {

/// The game's ad manager, but for a start that writes less and turns the banner network's videos down.
class BannerManager : public online::HybridAdManager {
public:
    BannerManager(engine::Runtime& owner, online::InterstitialCadence& interstitials, online::AdIds ids,
                  bool inTestMode, bool debug)
        : HybridAdManager(owner, interstitials, std::move(ids), inTestMode, debug) {
        InitializeADMOD();
    }

    void InitializeADMOD() {
        if (!onDevice()) return fakeAdMobStart();
        startAdMob(kVideoAdVolume);
        if (!debugBanner) return;
        runtime.console.printLine("## [ Inicializou ADMOB ] ############################################");
        dumpAdMob(kVideoAdVolume);
    }

private:
    static constexpr double kVideoAdVolume = 0.1;
};

}  // namespace retired::quietStart
