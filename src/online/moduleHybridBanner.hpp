#pragma once

#include <string>
#include <string_view>

#include "online/analytics.hpp"
#include "online/videoAdManager.hpp"

namespace online {

/// One platform's accounts with the two ad networks.
struct AdIds {
    std::string unityGameId;
    std::string admobAppId;
    std::string admobAdUnitId;
};

/// Adds the banner of a second network to the videos, and reports to analytics. `Hide` hides the banner, whatever the
/// kind.
class HybridAdManager : public VideoAdManager {
public:
    /// Every ad that is shown from now on is reported there, in fake mode too.
    void reportTo(Analytics& analytics) { analytics_ = &analytics; }

protected:
    HybridAdManager(engine::Runtime& owner, InterstitialCadence& interstitials, AdIds ids, bool inTestMode, bool debug);

    void startAdMob(double videoAdVolume);
    void dumpAdMob(double videoAdVolume) const;
    void loadBanner();

private:
    void admobAdsListener(const engine::AdEvent& event);
    bool showOnDevice(AdKind kind, std::string_view position) final;
    void shown(AdKind kind) final;
    void hideOnDevice(AdKind /*kind*/) final { runtime.vendors.adMob.hide(); }

    Analytics* analytics_ = nullptr;
    std::string admob_adUnitId_;
    bool admob_initialized_ = false;  // The banner was asked for; it may not have loaded yet.
};

/// The game's ad manager.
class BannerManager : public HybridAdManager {
public:
    BannerManager(engine::Runtime& owner, InterstitialCadence& interstitials, AdIds ids, bool inTestMode, bool debug);

    /// Starts the banner network. The constructor has done that once.
    void InitializeADMOD();
    /// Asks for the banner again.
    void ForceAdmobLoad();

private:
    void printFramed(std::string_view line) const;
};

}  // namespace online
