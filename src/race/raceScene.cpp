/*
 * Takes a race from loading to result. create loads the venue, makes the race, lets the derived
 * scene build its display and schedules the count-down, while frames already run. go then releases
 * the race and starts the clock's timer, and each frameStep moves the rules, updates the display
 * and tests for the finish. Pausing stops the timer and the frame step together, and leaving
 * stores the hearts and saves the data.
 */
#include "race/raceScene.hpp"

#include <algorithm>

namespace race {
namespace {

constexpr int kCountFrom = 3;
constexpr engine::Millis kBeforeCount = 2000ms;
constexpr engine::Millis kCountStep = 1000ms;
constexpr engine::Millis kCountFade = 950ms;
constexpr double kLowFuelPercent = 15;

}  // namespace

RaceScene::RaceScene(game::Game& owner, const Variant& variant)
    : Screen(owner), variant_(variant), feedback_(owner, view(), display, variant.feedback) {
    // One thumb steers while the other holds a pedal.
    runtime().input.multitouch = true;
}

// Before the start.

void RaceScene::create() {
    runtime().console.printLine("-------gamePlay----------");
    if (!findVenue()) return leaveTo("gameSelectMap");

    // A circuit deals the same traffic, cans and hazards every time, so that its records can be compared.
    runtime().random.seed(venue_.circuit);
    race_.emplace(enter(game, venue_), variant_.rules,
                  Context{runtime().random, feedback_, /*debug=*/runtime().device.info().simulator()});
    // Can run before build because it touches the data and the sound volumes but not the display.
    feedback_.beginRace(race_->timerGauge.can);
    playMusic(venue_.scenery.music);
    logCourse();

    // The lines below use the handles that this fills, so it cannot move further down.
    build();
    display.hiTimerText->setText(timeText(data.hiScore[venue_.circuit]));
    display.showWorld(*race_);
    fillTank();

    after(kBeforeCount, [this] { countDown(kCountFrom); });
    listenToFrames();
    onKey([this](const engine::KeyEvent& key) { pedal_ = pedalAfter(key); });
    onBackKey([this] { togglePause(); }, variant_.pauseKeys);
}

bool RaceScene::findVenue() {
    try {
        // If this throws, the venue keeps its old value and race_ is not made, which leaving
        // checks for.
        venue_ = loadVenue();
        return true;
    } catch (const engine::DataError& error) {
        runtime().console.printLine(error.what());
        return false;
    }
}

void RaceScene::logCourse() const {
    runtime().console.print("points formad map {}", venue_.track.points());
    int number = 0;
    for (const int point : race_->canPoints) runtime().console.print("{} fuel {}", ++number, point);
}

void RaceScene::fillTank() {
    display.gauge->setBlink(kLowFuelPercent);
    display.gauge->setConsumeTimer(race_->timerGauge.tank);
    display.gauge->pause();
}

// Calls itself through a timer with 3, 2, 1 and 0. The first call comes after 2 s, so GO falls 2 +
// 3 = 5 s after create. Setting the speed to 0 each time drops what the pedal has added in
// between.
void RaceScene::countDown(int count) {
    race_->player.speed = 0;
    playSound(count > 0 ? "regressiva" : "go");
    display.regressive->setText(count > 0 ? std::to_string(count) : "GO");
    display.regressive->alpha = 1;
    // The fade ends 50 ms before the next number is due, so it is over when alpha goes back to 1.
    display.regressive->animate({.alpha = 0, .time = kCountFade});
    if (count == 0) return go();
    after(kCountStep, [this, count] { countDown(count - 1); });
}

void RaceScene::go() {
    race_->pause = false;
    display.gauge->resume();
    display.stick->resume();
    race_->clock.tick();
    countTimer_ = every(1ms, [this] { race_->clock.tick(); });
}

// A frame.

void RaceScene::startFrameStep() {
    frameStep_ = onFrame([this] { frameStep(); });
}

void RaceScene::frameStep() {
    Race& race = *race_;

    // A lap is closed before the finish test below, so the last lap's time is in the data when the
    // race ends.
    if (race.advance()) endLap();
    display.timerText->setText(timeText(race.clock.ticks()));
    afterAdvance();

    race.moveWorld();
    display.followHeart(race.pickUps.heart);
    feedback_.readFuel();
    afterProps();

    race.carStep();
    race.trafficStep();
    display.showWorld(race);
    afterCars();

    // Crossing the line on the last drop is a win.
    const bool win = race.road.laps() > data.laps[venue_.circuit];
    // With 3 in data.laps for this circuit, laps() has to reach 4 for a win.
    if (win || display.gauge->empty()) finish(win);
}

void RaceScene::endLap() {
    const core::Ticks lap = race_->clock.endLap();
    const auto best = race_->clock.best();
    // Until the clock has a best time, the lap's own time is the score and the stored record stays
    // as it is.
    data.score = best.value_or(lap);
    if (!best) return;
    data.hiScore[venue_.circuit] = std::min(data.hiScore[venue_.circuit], *best);
    display.hiTimerText->setText(timeText(*best));
}

// The pause.

void RaceScene::togglePause() {
    // The timer starts in go, so the pause key does nothing during the count-down. A paused timer
    // must still count as active, or the race could not be resumed.
    if (!countTimer_.active()) return;
    if (race_->pause) {
        resume();
    } else {
        pause();
    }
}

void RaceScene::pause() {
    race_->pause = true;
    display.pauseMenu->setOpen(true);
    // Stops the clock, so that the pause does not add to the lap time.
    countTimer_.pause();
    feedback_.pauseSounds();
    frameStep_.cancel();
    display.stick->pause();
    display.pedals->deactivate();
    display.gauge->pause();
}

void RaceScene::resume() {
    race_->pause = false;
    display.pauseMenu->setOpen(false);
    countTimer_.resume();
    feedback_.resumeSounds();
    startFrameStep();
    display.stick->resume();
    display.pedals->activate();
    display.gauge->resume();
}

// The end.

void RaceScene::finish(bool win) {
    data.finish.win = win;
    if (win) won();
    game.bannerManager.Show(online::AdKind::banner, "top");
    sendEvent("Finish", online::flagLabel(win));
    leaveTo("gameFinish");
}

void RaceScene::leaving() {
    // Without a race nothing was built or collected, so there is nothing to dismantle or store.
    if (!race_) return;
    dismantle();
    game.audioManager.StopAll();
    data.heart[venue_.circuit] = data.collet.heart;
    game.SaveGameData();
}

// The parts of the display that every race makes alike.

void RaceScene::addGround(engine::Group& layer) {
    layer.addRect(engine::kContentSize, engine::kAtCentre, venue_.scenery.backGround);
}

void RaceScene::addOpponents(engine::Group& layer) {
    // Adds one view for each opponent in the traffic's order, so both lists share their indices.
    for (const Opponent& opponent : race_->traffic.opponents()) {
        display.enemy.push_back(layer.add<CarView>(game.catalogue.picture(opponent.car)));
    }
}

void RaceScene::addPlayer(engine::Group& layer) {
    display.person = layer.add<CarView>(game.catalogue.picture(data.car.driven()));
}

void RaceScene::addHeartText(engine::Group& layer) {
    display.heartText = layer.addText("+1", lettering(30), {.x = 64, .y = 1100});
}

void RaceScene::addCountDown(engine::Group& layer) {
    display.regressive = layer.addText("", lettering(164), {.x = 320, .y = 400});
}

void RaceScene::addMiniMap(engine::Group& layer, Vec2 corner) {
    display.mini =
        layer.add<MiniMap>(venue_.track, game.circuit().thumbnail(), game.catalogue.picture(data.car.driven()), corner);
}

void RaceScene::addPauseMenu(engine::Group& layer, const PauseMenu::Layout& layout) {
    const PauseMenu::Actions actions{.toggle = [this] { togglePause(); },
                                     .setup = [this] { leaveTo("gameSetup", name()); },
                                     .home = [this] { leaveTo("gameSelectMap"); }};
    display.pauseMenu = layer.add<PauseMenu>(layout, actions);
}

engine::TextStyle RaceScene::lettering(double size, engine::Color color) const {
    return {.font = game.fonts.path, .size = size, .color = color};
}

}  // namespace race
