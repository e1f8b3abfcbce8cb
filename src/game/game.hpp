#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/moduleAudio.hpp"
#include "core/moduleDebug.hpp"
#include "core/moduleNotification.hpp"
#include "core/saveFile.hpp"
#include "core/spinner.hpp"
#include "game/settings.hpp"
#include "online/moduleGA.hpp"
#include "online/moduleHybridBanner.hpp"
#include "online/moduleLeaderboardNB.hpp"

namespace game {

inline constexpr const char* appGameName = "Velgrin";

struct LaunchArgs {
    std::optional<engine::NotificationEvent> notification;  ///< The reminder that opened the app.
    std::string firstScene = "gameSplash";
};

/// All that the scenes share. Making one is the game's start-up: the members below are built in the order in which
/// they stand, and each may rely on those above it. The steps themselves are in gameConfig.cpp.
class Game {
public:
    /// Throws std::runtime_error when the game's data is damaged, or the save cannot be read or comes from a newer
    /// version.
    Game(engine::Runtime& runtime, Settings settings, LaunchArgs launchArgs = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Lets `SceneType`, made from this game, be entered by that name.
    template <class SceneType>
    void addScene(const std::string& name) {
        runtime.scenes.add(name, [this] { return std::make_unique<SceneType>(*this); });
    }
    /// Goes to the first scene, once the scenes are added.
    void start();

    void SaveGameData() const { saveFile.SaveGameData(); }
    online::WebService webService() const { return {settings.serviceUrl, settings.serviceKey}; }
    /// Made on first use, not yet connected. It lasts, so a late reply is still heard.
    online::GoogleSignIn& signIn();
    /// The circuit that is selected.
    const core::Circuit& circuit() const { return catalogue.circuits[data.circuit()]; }

    engine::Runtime& runtime;
    const Settings settings;
    const LaunchArgs launchArgs;
    const std::unique_ptr<core::DebugOverlay> debugMemory;  ///< Off the device only.

    const core::Catalogue catalogue;
    core::GameData data;
    core::SaveFile saveFile;
    const std::unique_ptr<core::Notifications> notifications;

    online::LeaderboardNB leaderboard;
    const struct Fonts {
        std::string path = engine::kSystemFontBold;
    } fonts;
    const engine::Handle<core::Spinner> spinner;
    core::AudioManager audioManager;
    online::InterstitialCadence cadence;
    online::BannerManager bannerManager;
    const std::string appGameVersion;
    online::GAnalytics GA;

    /// The letterbox bars, from the first showing of the splash on.
    engine::Handle<engine::Rect> bgSplashTop, bgSplashDown, bgSplashLeft, bgSplashRight;

private:
    std::unique_ptr<core::Notifications> openNotifications();
    std::string applyVersionRule();
    void AdjustScreenBorders();
    void countLaunch();

    engine::Scope scope_{runtime};
    std::optional<online::GoogleSignIn> signIn_;
    bool bordersInitialized_ = false;
};

}  // namespace game
