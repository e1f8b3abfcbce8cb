/*
 * Brings the word game up from its saved record. The members are built in the order of their
 * declaration, so saveFile fills data before the constructor's body looks at it. The body then
 * settles the version, the store link and the launch count, and saves them together.
 */
#include "retired/gameConfig_bk.hpp"

#include "core/functions/texts.hpp"

namespace retired {
namespace {

constexpr int gameBannerMinTimes = 3;
constexpr int gameBannerMaxTimes = 5;
constexpr int kLaunchesBeforeRatingPrompt = 4;
// The game has no account for iOS yet.
constexpr const char* bannerKeyForIos = "Criar chave no appodeal";

const std::string& storeLinkFor(const engine::SystemInfo& system, const game::StoreLinks& store) {
    if (system.android()) return store.android;
    return system.ios() ? store.ios : store.web;
}

// Compares as numbers, since as text "10000" would sort before "9999" and pass for older. A stored
// version that gives no number counts as not older and stays as it is.
bool isOlder(std::string_view stored) {
    const auto number = core::toNumber(stored);
    return number && number < core::toNumber(appGameVersion);
}

}  // namespace

Game::Game(engine::Runtime& runtime, const game::RetiredSettings& settings)
    : runtime(runtime),
      saveFile(runtime, data),
      appGameName(settings.appGameName),
      cadence(
          data, [this] { SaveGameData(); }, runtime.random, gameBannerMinTimes, gameBannerMaxTimes),
      bannerManager(runtime, cadence, settings.bannerKeyForAndroid, bannerKeyForIos, /*testMode=*/false),
      GA(runtime.vendors.webAnalytics, appGameName, appGameVersion, settings.analyticsKeyForAndroid,
         settings.analyticsKeyForIos, /*debug=*/true) {
    runtime.device.hideStatusBar();
    applyVersionRule();
    // Set on each launch, because the start-up read of the save leaves this member out.
    data.linkToRating = storeLinkFor(runtime.device.info(), settings.store);
    countLaunch();
    SaveGameData();
}

void Game::start() {
    runtime.scenes.goTo("gameSplash", {engine::Effect::slideLeft, 10ms});
}

// A save from a newer version is left as it is, and the game runs on it.
void Game::applyVersionRule() {
    const bool install = data.version.empty();
    if (!install && !isOlder(data.version)) return;
    GA.SendEvent(fmt::format("{} - {}", install ? "INSTALL" : "UPDATE", runtime.device.info().platformName), "VERSION",
                 appGameVersion);
    data.version = appGameVersion;
}

// The limit is written anew each time, so a changed constant also reaches old saves. Counting
// stops once ratedGame is no longer 0.
void Game::countLaunch() {
    data.maxCountRating = kLaunchesBeforeRatingPrompt;
    if (data.ratedGame == 0) ++data.countRating;
}

}  // namespace retired
