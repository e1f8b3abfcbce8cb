#pragma once

#include "engine/vendors.hpp"

// The vendors that only the retired ad and analytics managers call.
namespace engine {

struct AppodealSettings {
    std::string appKey;
    bool testMode = false;
    bool childDirectedTreatment = false;
};

/// The mediation network. It loads its placements by itself.
class Appodeal {
public:
    virtual ~Appodeal() = default;

    virtual void init(AdListener listener, const AppodealSettings& settings) = 0;
    virtual bool isLoaded(std::string_view placement) const = 0;
    virtual bool canShow(std::string_view placement) const = 0;
    /// `yAlign` places a banner, and is empty for the other placements.
    virtual void show(std::string_view placement, std::string_view yAlign) = 0;
    virtual void hide(std::string_view placement) = 0;
};

class FirebaseAnalytics {
public:
    virtual ~FirebaseAnalytics() = default;

    virtual void init() = 0;
    virtual void setCurrentScreen(std::string_view name, std::optional<std::string_view> screenClass) = 0;
    virtual void logEvent(std::string_view name, const CustomData& parameters) = 0;
};

struct FlurrySettings {
    std::string apiKey;
    bool crashReportingEnabled = false;
    std::string logLevel;  ///< "all" or "default"; empty leaves it to the service.
};

struct FlurryEvent {
    std::string phase;  ///< "init" or "recorded".
    std::string provider;
};

class Flurry {
public:
    virtual ~Flurry() = default;

    virtual void init(std::function<void(const FlurryEvent&)> listener, const FlurrySettings& settings) = 0;
    virtual void logEvent(std::string_view name, const CustomData& parameters) = 0;
};

}  // namespace engine
