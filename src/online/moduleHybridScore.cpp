/*
 * Sends scores to Google Play Games or Game Center and opens their leaderboards; off the device,
 * console messages replace both. Initialize sets at most one of gpgs_ and gameCenter_, and
 * SendScore and ShowScore pick their branch by which pointer is set, so it has to run first; the
 * constructor sees to that. Vendor replies come back through listeners made by heardBy, which only
 * print the event.
 */
#include "online/moduleHybridScore.hpp"

#include "core/functions/messages.hpp"
#include "core/modulePrintR.hpp"
#include "engine/json.hpp"
#include "engine/vendors.hpp"

namespace online {
namespace {

using core::debugMessage;
using engine::GameServiceEvent;

constexpr engine::Millis kGameCenterDelay = 30'000ms;

// For example "laps" becomes "laps_iOS". Play Games gets the id unchanged.
std::string categoryOf(std::string_view leaderboard) {
    return fmt::format("{}_iOS", leaderboard);
}

}  // namespace

ScoreManager::ScoreManager(engine::Runtime& runtime, bool debug) : runtime_(runtime), debug_(debug) {
    Initialize();
}

void ScoreManager::Initialize() {
    const engine::SystemInfo& system = runtime_.device.info();
    // Both pointers stay null here, which is what later sends scores to the console.
    if (!system.onDevice()) return debugMessage(runtime_.console, "Initializing Score 2", "");
    if (debug_) debugMessage(runtime_.console, "Initializing Score Manager", "");
    if (system.android()) {
        startPlayGames();
    } else {
        startGameCenter();
    }
}

void ScoreManager::startPlayGames() {
    runtime_.console.printLine("########### Android - Vou instanciar Google Play Service #############");
    gpgs_ = &runtime_.vendors.playGames;
    gpgs_->enableDebug();
    gpgs_->login(/*userInitiated=*/true, heardBy(&ScoreManager::gpgsInitListener));
    runtime_.console.printLine("########### Camada de Google Play Service habilitada ###############");
}

void ScoreManager::startGameCenter() {
    runtime_.console.printLine("########### iOS - Vou instanciar LIB Game Center #############");
    gameCenter_ = &runtime_.vendors.gameCenter;
    // Only init waits, for 30'000 ms or 30 seconds; the pointer above is set at once.
    scope_.after(kGameCenterDelay, [this] {
        runtime_.console.printLine("============= Inicializar o Game Center ====================");
        gameCenter_->init("gamecenter", heardBy(&ScoreManager::gcInitListener));
    });
}

void ScoreManager::SendScore(std::string_view leaderboard, double score) {
    if (gpgs_) {
        gpgs_->submit(leaderboard, score, heardBy(&ScoreManager::submitScoreListener));
    } else if (gameCenter_) {
        runtime_.console.printLine("########### IOS - Vou salvar Score no Game Center #############");
        gameCenter_->setHighScore(categoryOf(leaderboard), score, heardBy(&ScoreManager::submitScoreListener));
    } else {
        debugMessage(runtime_.console, fmt::format("Send Score 2: {}", leaderboard), fmt::format("{}", score));
    }
}

void ScoreManager::ShowScore(std::string_view leaderboard) {
    if (gpgs_) {
        runtime_.console.print("----> Show Leaderboard -->[{}]", leaderboard);
        gpgs_->show(leaderboard);
    } else if (gameCenter_) {
        runtime_.console.printLine("########### IOS - Vou Abrir tela de Score - Game Center #############");
        gameCenter_->showLeaderboards(categoryOf(leaderboard), heardBy(&ScoreManager::receiveScoreListener));
    } else {
        debugMessage(runtime_.console, fmt::format("Show Score 2: {}", leaderboard), "");
    }
}

void ScoreManager::gpgsInitListener(const GameServiceEvent& event) const {
    runtime_.console.printLine("============= Vamos Ver =================");
    dump(event);
    // A successful login is printed twice, once above like every event and again under the Android
    // heading; errors and other events stop here.
    if (event.isError || event.name != "login") return;
    runtime_.console.printLine("================== Android ================");
    dump(event);
}

void ScoreManager::gcInitListener(const GameServiceEvent& event) const {
    dump(event);
    // The heading and the second print are kept for events that carry data.
    if (event.data.empty()) return;
    runtime_.console.printLine("================== iOS ================");
    dump(event);
}

void ScoreManager::dump(const GameServiceEvent& event) const {
    core::printR(runtime_.console, {{"name", event.name}, {"isError", event.isError}, {"data", event.data}});
}

// bind_front fixes `this` and leaves the event as the open argument, which turns a private method
// into a callback. That callback holds a bare pointer to this manager, so it goes through scope_
// before a vendor gets it.
engine::GameServiceListener ScoreManager::heardBy(void (ScoreManager::*listener)(const GameServiceEvent&) const) {
    return scope_.guarded(std::bind_front(listener, this));
}

}  // namespace online
