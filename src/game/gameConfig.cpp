/*
 * Builds what the scenes share and runs the start-up steps that lie between. The catalogue comes
 * first, because the player's data and the save are made from it, and the later parts read that
 * data. Several steps write the save, so they may run only once saveFile stands. A step that
 * throws ends the construction, and no scene is entered.
 */
#include <array>
#include <stdexcept>
#include <utility>

#include "core/functions/numbers.hpp"
#include "game/game.hpp"
#include "game/version.hpp"

namespace game {
namespace {

constexpr bool debugModeLDB = true;
constexpr engine::Millis kConfigureDelay = 4000ms;
constexpr int gameBannerMinTimes = 1;
constexpr int gameBannerMaxTimes = 2;
constexpr int kLaunchesPerRatingPrompt = 3;
constexpr engine::Color bgColorScreen = core::SetColor(0, 0, 0);

struct NamedSound {
    const char* name;
    const char* file;
    double pitch = 1;
};

// One recording serves all the motor sounds and another all the passing ones; the table tells them
// apart by pitch alone.
constexpr const char* kMotor = "engine/car_running.mp3";
constexpr const char* kPass = "engine/car_pass.mp3";

// clang-format off
constexpr std::array<NamedSound, 29> kSounds{{
    {"button", "button.mp3"}, {"buy", "buyItem.mp3"}, {"swap", "key.mp3"}, {"coin", "coin.mp3"}, {"buzz", "buzz.mp3"},
    {"regressiva", "beep.mp3"}, {"go", "go.mp3"},
    {"water", "water.mp3"}, {"fuel", "fuel.mp3"}, {"oil", "oil.mp3"}, {"empty", "empty.mp3"}, {"heart", "heart.mp3"},
    {"crash", "engine/crash.mp3"}, {"carCrash", "engine/car_crash.mp3"},
    {"motor_1", kMotor, 1}, {"motor_2", kMotor, 1.4}, {"motor_3", kMotor, 1.6}, {"motor_4", kMotor, 1.8},
    {"motor_5", kMotor, 2.2}, {"motor_6", kMotor, 2.4}, {"motor_7", kMotor, 2.4},
    {"passed_1", kPass, 1}, {"passed_2", kPass, 1.6}, {"passed_3", kPass, 1.8}, {"passed_4", kPass, 2.2},
    {"passed_5", kPass, 2.6}, {"passed_6", kPass, 2.8}, {"passed_7", kPass, 3.2}, {"passed_8", kPass, 3.3},
}};
// clang-format on

std::unique_ptr<core::DebugOverlay> startDebugOverlay(engine::Runtime& runtime) {
    // On a device there is no overlay, so the pointer that the game keeps may be null.
    if (runtime.device.info().onDevice()) return nullptr;
    auto overlay = std::make_unique<core::DebugOverlay>(runtime);
    overlay->start();
    return overlay;
}

core::AudioManager makeAudioManager(engine::Runtime& runtime, const core::GameData& data) {
    core::AudioManager manager(runtime.audio, runtime.console, data.sound, data.music);
    for (const NamedSound& sound : kSounds) manager.AddSound(sound.name, sound.file, sound.pitch);
    return manager;
}

online::AdIds adIdsFor(const engine::SystemInfo& system, const Settings& settings) {
    if (system.android()) return settings.androidAds;
    // Systems that are neither Android nor iOS get the text FAKE for both ids, whatever the
    // settings hold.
    return system.ios() ? settings.iosAds : online::AdIds{"FAKE", "FAKE"};
}

online::GAnalytics makeAnalytics(engine::Runtime& runtime, const Settings& settings, const std::string& version) {
    const bool onDevice = runtime.device.info().onDevice();
    // The choice between live and test property is made here, by device, and the result is passed
    // in both places, so either one gives the same property.
    const std::string& property = onDevice ? settings.analyticsProperty : settings.analyticsTestProperty;
    return {runtime.vendors.webAnalytics, appGameName, version, property, property, /*debug=*/!onDevice};
}

const std::string& storeLinkFor(const engine::SystemInfo& system, const StoreLinks& store) {
    // Apple TV shares the iOS link, and every platform not named here gets the web one.
    if (system.platform == "android") return store.android;
    return system.platform == "ios" || system.platform == "tvos" ? store.ios : store.web;
}

}  // namespace

// Members are built in the order of the class, so its Step members run in between although this
// list doesn't name them. Once the settings have been moved into the member, the bare name still
// means the emptied parameter; hence this->settings further down.
Game::Game(engine::Runtime& runtime, Settings settings, LaunchArgs launchArgs)
    : runtime(runtime),
      settings(std::move(settings)),
      launchArgs(std::move(launchArgs)),
      debugMemory(startDebugOverlay(runtime)),
      catalogue(core::Catalogue::load(runtime.files)),
      data(catalogue, runtime.random),
      saveFile(runtime, catalogue, data),
      notifications(openNotifications()),
      leaderboard(
          runtime, webService(), data, [this] { SaveGameData(); }, debugModeLDB),
      spinner(runtime.stage().add<core::Spinner>()),
      audioManager(makeAudioManager(runtime, data)),
      cadence(
          data, [this] { SaveGameData(); }, runtime.random, gameBannerMinTimes, gameBannerMaxTimes),
      bannerManager(runtime, cadence, adIdsFor(runtime.device.info(), this->settings), /*inTestMode=*/false,
                    /*debug=*/false),
      appGameVersion(applyVersionRule()),
      GA(makeAnalytics(runtime, this->settings, appGameVersion)) {
    // GA is built after the banner manager, so the two can be joined only here, when both stand.
    bannerManager.reportTo(GA);
    countLaunch();
}

// The scene still needs the game, and may have something to save.
Game::~Game() {
    // A destructor's body runs before any member is destroyed, so the data and the save file are
    // still there for the scene.
    runtime.scenes.removeCurrent();
}

void Game::start() {
    runtime.scenes.goTo(launchArgs.firstScene, {engine::Effect::slideLeft, 10ms});
}

online::GoogleSignIn& Game::signIn() {
    const auto save = [this] { SaveGameData(); };
    return signIn_ ? *signIn_ : signIn_.emplace(runtime, webService(), data, save, settings.signIn);
}

std::unique_ptr<core::Notifications> Game::openNotifications() {
    // The member notifications is not set until this function returns, so the steps below must go
    // through the local pointer.
    auto opened = std::make_unique<core::Notifications>(runtime);
    if (launchArgs.notification) {
        data.hasNotification = true;
        // The flag is saved before the listener runs, so it is already stored whatever the
        // listener does.
        SaveGameData();
        opened->notificationListener(*launchArgs.notification);
    }
    opened->GetNotificationParameters();
    return opened;
}

// A sign-in may change the player's ids meanwhile: the client takes them as they are then.
void Game::configureLeaderboardLater() {
    // This runs while the game is still being built, right after scope_, which has to be declared
    // above it. The ids are read when the delay ends, not now.
    scope_.after(kConfigureDelay, [this] { leaderboard.Configure(data.gsiUserID, data.scoreUserID); });
}

// Masks over the letterbox bars hide whatever a scene lets hang over the edge.
void Game::AdjustScreenBorders() {
    // The exchange returns the old value: the first call gets false and goes on, and any later one
    // leaves, so the bars are not added twice. The flag must be declared above the step that calls
    // this, or its own initialiser would come too late.
    if (std::exchange(bordersInitialized_, true)) return;
    using engine::kCentre;
    constexpr engine::Size kAcross{1536, 480};
    constexpr engine::Size kAlong{480, 2048};
    engine::Group& stage = runtime.stage();
    // Each bar is anchored by the edge that faces the content and grows outwards from it: this one
    // covers y from -480 to 0 and nothing of the scene.
    stage.addRect(kAcross, {.x = kCentre.x, .y = 0, .anchorY = 1}, bgColorScreen);
    stage.addRect(kAcross, {.x = kCentre.x, .y = engine::kContentHeight, .anchorY = 0}, bgColorScreen);
    stage.addRect(kAlong, {.x = 0, .y = kCentre.y, .anchorX = 1}, engine::kBlack);
    stage.addRect(kAlong, {.x = engine::kContentWidth, .y = kCentre.y, .anchorX = 0}, engine::kBlack);
}

// An older game would drop whatever a newer one has added to the save, so it refuses to run on it.
std::string Game::applyVersionRule() {
    std::string version = gameVersionOn(runtime.device.info());
    const VersionStep step = compareVersions(data.version, version);
    // The throw skips the save at the end, so this step leaves the stored version as it was.
    if (step == VersionStep::downgrade) {
        const std::string message =
            fmt::format("Error incorret version\n Old version V{}\n Current version V{}", data.version, version);
        runtime.console.printLine(message);
        throw std::runtime_error(message);
    }
    // An equal version changes nothing here, but the save is written in both cases. The text
    // returned becomes appGameVersion, which the analytics need next.
    if (step == VersionStep::upgrade) data.version = version;
    SaveGameData();
    return version;
}

void Game::countLaunch() {
    // The link and the limit are set anew at each start, so values from an older save don't last.
    data.linkToRating = storeLinkFor(runtime.device.info(), settings.store);
    data.maxCountRating = kLaunchesPerRatingPrompt;
    // Until the game is rated, the count runs 1, 2, 3 and then 1 again; a stored count above the
    // limit also goes back to 1. Once it is rated, the count stands still.
    if (!data.ratedGame) data.countRating = data.countRating < data.maxCountRating ? data.countRating + 1 : 1;
    SaveGameData();
}

}  // namespace game
