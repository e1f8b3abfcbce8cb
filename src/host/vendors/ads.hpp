#pragma once

#include <set>

#include "engine/vendors.hpp"
#include "host/vendors/standIn.hpp"

namespace host {

/// An ad network that draws nothing. It has an advertisement whenever it is online.
class AdStandIn : public StandIn {
public:
    using StandIn::StandIn;

    /// Turned off, the network has no advertisement to give.
    bool stocked = true;

    /// Sends the game any event at the start of the next frame.
    void send(engine::AdEvent event) { answer(listener_, std::move(event)); }

protected:
    void connect(std::string_view network, engine::AdListener listener);
    bool canServe() const { return listener_ && stocked && online(); }
    /// Answers "displayed" when `ready`, and otherwise "failed"; gives `ready` back.
    bool display(std::string_view network, std::string_view type, bool ready);
    void sendFailure(std::string_view type);

private:
    engine::AdListener listener_;
};

class AdMobStandIn : public engine::AdMob, public AdStandIn {
public:
    using AdStandIn::AdStandIn;

    void init(engine::AdListener listener, bool testMode, double videoAdVolume) override;
    void load(std::string_view kind, const engine::BannerSettings& settings) override;
    bool isLoaded(std::string_view kind) const override { return loaded_.contains(kind); }
    void show(std::string_view kind, std::string_view position) override;
    void hide() override;

    engine::BannerSettings lastSettings;
    bool bannerShown = false;

private:
    std::set<std::string, std::less<>> loaded_;
};

class UnityAdsStandIn : public engine::UnityAds, public AdStandIn {
public:
    using AdStandIn::AdStandIn;

    void init(engine::AdListener listener, std::string_view gameId, bool testMode) override;
    void setHasUserConsent(bool consent) override { record("setHasUserConsent {}", consent); }
    bool isLoaded(std::string_view /*placement*/) const override { return canServe(); }
    void show(std::string_view placement) override;

    /// How the player ends a video: "completed" or "skipped".
    std::string ending = "completed";
};

}  // namespace host
