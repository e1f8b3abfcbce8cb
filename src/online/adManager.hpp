#pragma once

#include <string_view>

#include "engine/runtime.hpp"
#include "engine/vendors.hpp"
#include "online/interstitialCadence.hpp"

namespace online {

enum class AdKind { banner, interstitial, rewardedVideo, video };

/// The kind as the networks and the console spell it.
std::string_view nameOf(AdKind kind);

/// What scenes see of the ads, whichever networks serve them. Off the device a manager runs in fake mode: it touches
/// no network and writes console lines, but keeps the cadence all the same.
class AdManager {
public:
    virtual ~AdManager() = default;

    /// An interstitial that is not due is skipped.
    void Show(AdKind kind, std::string_view position = "");
    void Hide(AdKind kind);

protected:
    AdManager(engine::Runtime& owner, InterstitialCadence& interstitials) : runtime(owner), cadence(interstitials) {}

    // These two say whether an ad was shown.
    virtual bool showOnDevice(AdKind kind, std::string_view position) = 0;
    virtual bool showFake(AdKind kind, std::string_view position) = 0;
    virtual void shown(AdKind /*kind*/) {}
    virtual void hideOnDevice(AdKind kind) = 0;
    virtual void hideFake(AdKind kind) = 0;

    bool onDevice() const { return runtime.device.info().onDevice(); }
    void debugMessage(std::string_view title, std::string_view text = "") const;
    void dump(const engine::AdEvent& event) const;

    engine::Runtime& runtime;
    engine::Scope scope{runtime};
    InterstitialCadence& cadence;
};

}  // namespace online
