#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/files.hpp"
#include "online/messagingClient.hpp"
#include "online/moduleGoogleSignIn.hpp"
#include "online/moduleHybridBanner.hpp"

namespace game {

/// The game's page in each store.
struct StoreLinks {
    std::string android;
    std::string ios;
    std::string web;
};

/// What the retired start-up, which is another game's, gives its services.
struct RetiredSettings {
    std::string appGameName;
    std::string bannerKeyForAndroid;
    std::string analyticsKeyForAndroid;
    std::string analyticsKeyForIos;
    StoreLinks store;
};

/// Ids, keys and links: everything that differs from one publisher's build to another's.
struct Settings {
    std::string serviceUrl;  ///< Empty asks for the built-in service; by the time a `Game` is made it is filled in.
    std::string serviceKey;
    /// For the built-in service: whether its database knows a stored user. See `online::WebService`.
    std::function<bool(const std::string&, const std::string&)> serviceKnowsUser;
    std::string appVersion;
    online::AdIds androidAds;
    online::AdIds iosAds;
    std::string analyticsProperty;
    std::string analyticsTestProperty;
    StoreLinks store;
    RetiredSettings retired;
    online::SignInSettings signIn;
    std::string publishKey;
    std::string subscribeKey;
    std::vector<std::string> shareLinks;

    online::MessagingService messaging() const { return {serviceUrl, publishKey, subscribeKey}; }

    /// "data/settings.json", with the overlay's members laid over it. Throws engine::DataError.
    static Settings load(const engine::Files& files, const std::optional<std::filesystem::path>& overlay);
};

}  // namespace game
