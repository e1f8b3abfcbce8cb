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
    online::WebService webService() const {
        return {settings.serviceUrl, settings.serviceKey, settings.serviceKnowsUser};
    }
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

private:
    /// A step of the start-up that makes nothing of its own. It runs where it stands among the members.
    struct Step {
        template <class Work>
        explicit Step(Work work) {
            work();
        }
    };

    engine::Scope scope_{runtime};
    const Step configureLater_{[this] { configureLeaderboardLater(); }};
    const Step hideStatusBar_{[this] { runtime.device.hideStatusBar(); }};

public:
    const struct Fonts {
        std::string path = engine::kSystemFontBold;
    } fonts;
    const engine::Handle<core::Spinner> spinner;
    core::AudioManager audioManager;

private:
    // Before anything that may stop the start-up, so that its message stands on a masked screen.
    bool bordersInitialized_ = false;
    const Step borders_{[this] { AdjustScreenBorders(); }};

public:
    online::InterstitialCadence cadence;
    online::BannerManager bannerManager;
    const std::string appGameVersion;
    online::GAnalytics GA;

    /// The letterbox bars, from the first showing of the splash on.
    engine::Handle<engine::Rect> bgSplashTop, bgSplashDown, bgSplashLeft, bgSplashRight;

private:
    std::unique_ptr<core::Notifications> openNotifications();
    void configureLeaderboardLater();
    void AdjustScreenBorders();
    std::string applyVersionRule();
    void countLaunch();

    std::optional<online::GoogleSignIn> signIn_;
};

}  // namespace game
