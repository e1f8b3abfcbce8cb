#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/date.hpp"

// The services of outside vendors. Their events arrive at the start of a frame, never from inside a call.
namespace engine {

using CustomData = std::map<std::string, std::string>;
/// What the game attaches to a notification, which comes back with it: texts and numbers by name.
using NotificationData = std::map<std::string, std::variant<std::string, double>>;

struct NotificationOptions {
    std::string alert;
    std::optional<int> badge;
    std::string sound;
    NotificationData custom;
};

struct NotificationEvent {
    std::string type;  ///< "local" or "remote".
    std::optional<NotificationData> custom;
};

class NotificationCentre {
public:
    virtual ~NotificationCentre() = default;

    virtual void registerApp(std::function<void(const NotificationEvent&)> listener) = 0;
    virtual void schedule(const Date& dueUtc, const NotificationOptions& options) = 0;
    virtual void cancelAll() = 0;
};

struct AdEvent {
    std::string phase;  ///< "init", "loaded", "displayed", "hidden", "completed", "skipped", "failed"...
    std::string type;   ///< The kind or placement that it concerns.
    bool isError = false;
    std::string response;
    std::string data;
    std::string provider;
    bool finished = false;  ///< A video that is "closed" had played to its end.
};

using AdListener = std::function<void(const AdEvent&)>;

struct BannerSettings {
    std::string adUnitId;
    bool childSafe = false;
    bool designedForFamilies = false;
    bool hasUserConsent = false;
    std::optional<bool> testMode;
};

/// The banner network. Kinds are "banner" and "interstitial".
class AdMob {
public:
    virtual ~AdMob() = default;

    virtual void init(AdListener listener, bool testMode, double videoAdVolume) = 0;
    virtual void load(std::string_view kind, const BannerSettings& settings) = 0;
    virtual bool isLoaded(std::string_view kind) const = 0;
    virtual void show(std::string_view kind, std::string_view position) = 0;
    virtual void hide() = 0;
};

/// The video-ad network. It loads its placements by itself.
class UnityAds {
public:
    virtual ~UnityAds() = default;

    virtual void init(AdListener listener, std::string_view gameId, bool testMode) = 0;
    virtual void setHasUserConsent(bool consent) = 0;
    virtual bool isLoaded(std::string_view placement) const = 0;
    virtual void show(std::string_view placement) = 0;
};

struct WebAnalyticsSettings {
    std::string appName;
    std::string appVersion;
    bool isLive = false;
    std::string testPropertyId;
    std::string productionPropertyId;
    bool debug = false;
};

class WebAnalytics {
public:
    virtual ~WebAnalytics() = default;

    virtual void init(const WebAnalyticsSettings& settings) = 0;
    virtual void logScreen(std::string_view name) = 0;
    virtual void logEvent(std::string_view category, std::string_view action, std::string_view label) = 0;
};

/// The permission to track the player across apps, which iOS asks for.
class TrackingPermission {
public:
    virtual ~TrackingPermission() = default;

    /// "notDetermined", "authorized" or "denied".
    virtual std::string status() const = 0;
    virtual void request() = 0;
};

// See socialVendors.hpp.
class SignInService;
class PlayGames;
class GameCenter;
class ShareSheet;

// See retiredVendors.hpp.
class Appodeal;
class FirebaseAnalytics;
class Flurry;

struct Vendors {
    SignInService& signIn;
    PlayGames& playGames;
    GameCenter& gameCenter;
    ShareSheet& shareSheet;
    NotificationCentre& notifications;
    AdMob& adMob;
    UnityAds& unityAds;
    WebAnalytics& webAnalytics;
    TrackingPermission& tracking;
    Appodeal& appodeal;
    FirebaseAnalytics& firebase;
    Flurry& flurry;
};

}  // namespace engine
