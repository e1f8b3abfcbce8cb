#pragma once

#include "engine/retiredVendors.hpp"
#include "host/vendors/ads.hpp"

namespace host {

class AppodealStandIn : public engine::Appodeal, public AdStandIn {
public:
    using AdStandIn::AdStandIn;

    void init(engine::AdListener listener, const engine::AppodealSettings& settings) override;
    bool isLoaded(std::string_view /*placement*/) const override { return canServe(); }
    // `show` asks this before it displays anything. The placement makes no difference, and no load
    // has to come first.
    bool canShow(std::string_view /*placement*/) const override { return canServe(); }
    void show(std::string_view placement, std::string_view yAlign) override;
    void hide(std::string_view placement) override { record("hide {}", placement); }

    /// Whether the player watches a video to its end.
    bool watchesToEnd = true;
};

class FirebaseStandIn : public engine::FirebaseAnalytics, public StandIn {
public:
    using StandIn::StandIn;

    void init() override { record("init"); }
    void setCurrentScreen(std::string_view name, std::optional<std::string_view> screenClass) override;
    void logEvent(std::string_view name, const engine::CustomData& parameters) override;
};

class FlurryStandIn : public engine::Flurry, public StandIn {
public:
    using StandIn::StandIn;

    void init(std::function<void(const engine::FlurryEvent&)> listener,
              const engine::FlurrySettings& settings) override;
    void logEvent(std::string_view name, const engine::CustomData& parameters) override;

private:
    // Empty until `init`; an event logged before that is recorded, but its answer is dropped.
    std::function<void(const engine::FlurryEvent&)> listener_;
};

}  // namespace host
