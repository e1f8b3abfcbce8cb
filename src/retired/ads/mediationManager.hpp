#pragma once

#include <string>

#include "engine/retiredVendors.hpp"
#include "online/adManager.hpp"

namespace retired {

using online::AdKind;

/// What the managers of the mediation network share. They report nothing to analytics, and never write a key to the
/// console.
class MediationManager : public online::AdManager {
public:
    /// Starts the network. The constructor has done that once.
    void Initialize();

    // In fake mode each of these two is a toss of a coin.
    bool HasRewardVideo();
    bool HasInterstitial();

protected:
    /// How many plain lines a device writes beside the framed messages.
    enum class Trace { none, calls, everything };

    struct Style {
        Trace trace = Trace::none;
        /// Fake mode names each key, and each question before its answer.
        bool fakeHeadings = true;
    };

    struct Account {
        std::string bannerKey_ANDROID;
        std::string bannerKey_IOS;
        bool testMode = false;
    };

    MediationManager(engine::Runtime& owner, online::InterstitialCadence& interstitials, Account account, Style style);

    // On a device. Each says whether it handed an ad to the network.
    virtual bool showDueInterstitial() = 0;
    virtual bool showRewardedVideo() = 0;
    virtual void rewardedVideoBegan() {}
    virtual void rewardedVideoClosed(bool /*finished*/) {}

    void showPlacement(AdKind kind) { runtime.vendors.appodeal.show(nameOf(kind), ""); }
    void trace(Trace from, std::string_view line) const;
    /// A heading, the state of the network's plug-in and a rule; only when tracing everything.
    void traceNetwork(std::string_view heading) const;

    void fakeMessage(std::string_view title, std::string_view text = "") const;
    void fakeShow(AdKind kind, std::string_view position, std::string_view title = "BANNER FAKE SHOW") const;

private:
    void startNetwork();
    void startFake() const;
    void BannerListener(const engine::AdEvent& event);
    bool fakeReadiness(std::string_view heading, std::string_view ad);

    bool showOnDevice(AdKind kind, std::string_view position) final;
    bool showBanner(std::string_view position);
    void hideOnDevice(AdKind kind) final { runtime.vendors.appodeal.hide(nameOf(kind)); }
    void hideFake(AdKind kind) final { fakeMessage("BANNER FAKE HIDE", nameOf(kind)); }

    Account account_;
    Style style_;
};

}  // namespace retired
