#include <array>
#include <fstream>

#include <fmt/core.h>

#include "bench/measures.hpp"
#include "bench/probes.hpp"
#include "bench/windowedGame.hpp"
#include "engine/json.hpp"
#include "pilot/pilot.hpp"

namespace bench {
namespace {

struct Way {
    const char* to;
    const char* from;
};

constexpr int kFoggyCircuit = 64;
constexpr int kNightCircuit = 66;

constexpr const char* kSplash = "gameSplash";
constexpr const char* kTitle = "gameTitle";
constexpr const char* kHub = "gameSelectMap";

/// Every scene, and the earliest one from which a player comes to it. The splash stands in where there is none.
constexpr std::array<Way, 22> kWays{{
    {kSplash, "gamePrivacityPolice"},
    {"gameShowNotification", kSplash},
    {"gameLanguageSelector", kSplash},
    {"gamePrivacityPolice", kSplash},
    {"goToRating", kSplash},
    {"gameGoogleSignIn", kSplash},
    {kTitle, kSplash},
    {"gameSetup", kTitle},
    {"gameNickName", kTitle},
    {kHub, kTitle},
    {"gameShopCars", kHub},
    {"gameGarageCars", kHub},
    {"gameSelectMusic", kHub},
    {"gameShowScore", kHub},
    {"gameUpLevel", kHub},
    {"gamePlay", kHub},
    {"gameFinish", "gamePlay"},
    {"gameLoadMap", kSplash},
    {"gameCreateMap", "gameLoadMap"},
    {"gamePlaypseudo1", kSplash},
    {"gamePlaypseudo2", kSplash},
    {"gamePlay__", kHub},
}};

void require(bool holds, std::string_view what) {
    if (!holds) throw std::runtime_error(fmt::format("expected {}", what));
}

double millisecondsFor(auto&& work) {
    return 1000 * secondsFor(work);
}

/// A new game that has gone the shortest way to the scene before `next`, and drawn one frame of each scene on it.
class GameBefore : public WindowedGame {
public:
    explicit GameBefore(std::string_view next) {
        ownEverything();
        finishEffect();
        // The splash's first frame, and the next, before which the window warms up, as it does while the splash shows.
        showFrame();
        showFrame();
        approach(next);
    }

private:
    void approach(std::string_view next) {
        const std::string_view from = std::ranges::find(kWays, next, &Way::to)->from;
        if (from == kSplash) return;
        approach(from);
        runtime().scenes.goTo(from);
        showFrame();
    }
};

/// Hands the game a full page, as if from the service, with another car and flag in each row.
void answerWithFullScorePage(WindowedGame& app) {
    constexpr int kRows = 100;
    constexpr std::array kCountries{"BR", "US", "DE", "JP", "FR", "IN", "MX", "GB", "IT", "ES", "PT", "CA", "AR"};
    engine::Json page = engine::Json::array();
    for (int row = 0; row < kRows; ++row) {
        page.push_back({{"Nick", fmt::format("{:c}{:c} Driver {}", 'A' + row % 26, 'z' - row % 23, row)},
                        {"score", 4000 + 37 * row},
                        {"idCar", fmt::format("{}|{}", 1 + row % 35, 1 + row % 4)},
                        {"country", kCountries[row % kCountries.size()]}});
    }
    app.step(5);  // The service's own answer comes first.
    app.game().leaderboard.scoreListener({.status = 200, .body = engine::Json{{"scorePage", page.dump()}}.dump()});
}

double slowestFrame(WindowedGame& app, engine::Millis time) {
    double slowest = 0;
    for (engine::Frames frame = 0; frame < engine::framesFor(time); ++frame) {
        slowest = std::max(slowest, millisecondsFor([&] { app.showFrame(); }));
    }
    return slowest;
}

double launch() {
    WindowedGame app;
    app.runToFirstPicture();
    return nowInMilliseconds();
}

// With no fade, which would leave the first frame nothing to draw.
double entryTime(WindowedGame& app, const char* scene) {
    require(app.runtime().scenes.knows(scene), scene);
    return millisecondsFor([&] {
        app.runtime().scenes.goTo(scene);
        app.showFrame();
    });
}

double enter(const char* scene) {
    GameBefore app(scene);
    return entryTime(app, scene);
}

// The headlights' overlay and the fog are the largest pictures that a race can start with.
double enterRace(int circuit) {
    GameBefore app("gamePlay");
    app.game().data.mapSelected = circuit;
    return entryTime(app, "gamePlay");
}

// One of these frames lays the page out, and a later one is the first to draw it.
double privacyPage() {
    GameBefore app("gamePrivacityPolice");
    app.runtime().scenes.goTo("gamePrivacityPolice");
    app.showFrame();
    const double time = slowestFrame(app, 2300ms);
    require(app.texts().size() > 20, "the words of the page");
    return time;
}

// The rows are all made in one frame, five seconds in.
double fullLeaderboard() {
    GameBefore app("gameShowScore");
    app.runtime().scenes.goTo("gameShowScore");
    app.showFrame();
    answerWithFullScorePage(app);
    app.wait(4700ms);
    require(!app.findImage("medal_09.png"), "no rows yet");
    const double time = slowestFrame(app, 400ms);
    require(app.findImage("medal_09.png").has_value(), "the rows");
    return time;
}

double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    double kibibytes = 0;
    require(static_cast<bool>(status >> kibibytes), "the peak of resident memory in /proc");
    return kibibytes / 1024;
}

constexpr engine::Frames kFramesPerPicture = 30;
constexpr int kPicturesPerScene = 12;

void lookAround(WindowedGame& app, const char* scene) {
    app.runtime().scenes.goTo(scene);
    app.showFrame();
    if (app.scene() == "gameShowScore") answerWithFullScorePage(app);
    for (int picture = 0; picture < kPicturesPerScene && app.scene() == scene; ++picture) {
        app.step(kFramesPerPicture);
        app.showFrame();
    }
}

void turnPages(WindowedGame& app, const char* scene, int pages) {
    app.runtime().scenes.goTo(scene);
    for (int page = 1; page < pages; ++page) {
        app.step(2 * kFramesPerPicture);
        app.showFrame();
        app.tapImage("bt_right.png");
    }
}

void race(WindowedGame& app, int circuit) {
    app.runtime().scenes.removeCurrent();
    pilot::chooseCarFor(app.game(), circuit);
    app.game().data.mapSelected = circuit;
    app.runtime().scenes.goTo("gamePlay");
    pilot::Pilot pilot(app);
    while (pilot.state()) {
        pilot.drive(4 * kFramesPerPicture);
        app.showFrame();
    }
    pilot.letGo();
}

// The peak, not the level at the end.
double memory() {
    GameBefore app("gameTitle");
    for (const Way& way : kWays) lookAround(app, way.to);
    turnPages(app, "gameSelectMap", core::kMaxCircuits);
    turnPages(app, "gameGarageCars", app.game().data.garage.size());
    for (const int circuit : {1, 14, 27, 40, kFoggyCircuit, kNightCircuit}) race(app, circuit);
    return peakResidentMegabytes();
}

}  // namespace

std::vector<Probe> screenProbes() {
    using enum Probe::Figure;
    std::vector<Probe> probes{{"launch", moment, launch},
                              {"memory", megabytes, memory},
                              {"privacyPage", milliseconds, privacyPage},
                              {"fullLeaderboard", milliseconds, fullLeaderboard},
                              {"enter/fogRace", milliseconds, [] { return enterRace(kFoggyCircuit); }},
                              {"enter/nightRace", milliseconds, [] { return enterRace(kNightCircuit); }}};
    for (const Way& way : kWays) {
        probes.push_back({fmt::format("enter/{}", way.to), milliseconds, [way] { return enter(way.to); }});
    }
    return probes;
}

}  // namespace bench
