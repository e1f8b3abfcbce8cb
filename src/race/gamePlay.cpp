/*
 * Lays out the game's race screen and fills in the hooks that RaceScene calls during a frame. The
 * order of the calls in build is the drawing order, and build also gives display the handles that
 * the hooks and the base class use afterwards. The hooks pass speed, fuel and revs on to the
 * dials, and the last one also holds the fuel of a standing car.
 */
#include "race/gamePlay.hpp"

#include "core/functions/numbers.hpp"

namespace race {

// Back to front.
void GamePlay::build() {
    addGround(view());
    display.road = view().add<RoadView>(race().road);
    display.props = view().add<PropsView>(race().roadside, venue().scenery.img);
    addOpponents(view());
    addPlayerInWeather(view());
    addDashboard(view());
    addPauseMenu(view());
}

// The dark lies under the player's car, which stays lit; the tint and the fog lie over it.
void GamePlay::addPlayerInWeather(engine::Group& layer) {
    display.climate = layer.add<Climate>(venue().scenery.phases);
    display.climate->light(layer);
    addPlayer(layer);
    display.climate->periodo(layer);
    display.climate->fog(layer);
}

void GamePlay::addDashboard(engine::Group& layer) {
    addHeartText(layer);
    instruments_ = layer.add<Instruments>(race().player.gearbox, game.fonts.path);
    addCountDown(layer);
    addControls(layer);
    layer.addRect({640, 100}, {.x = 320, .y = 50}, engine::kBlack);
    addScorePanel(layer);
    addFuelGauge(layer);

    const Size map = pictureSize(runtime(), game.circuit().thumbnail());
    // Puts the map's right edge at 630 and its middle at 210, whatever its size: a 200 by 100
    // picture gets the corner {430, 160}.
    addMiniMap(layer, {630 - map.width, 210 - map.height / 2});
    fuelDial_ = layer.add<FuelDial>();
}

void GamePlay::addControls(engine::Group& layer) {
    layer.addRect({640, 320}, {.x = 320, .y = 804, .anchorY = 0}, engine::kBlack);

    // A control setting of 1 is the base size. At 3 the stick gets 90 + 80 = 170 and moves to x =
    // 50 + 48 = 98.
    const double sizesUp = data.control - 1;
    display.stick = core::vpad::newStick(layer, 90 + 40 * sizesUp, "");
    display.stick->moveTo({50 + 24 * sizesUp, 880});
    display.stick->axis("horizontal");
    display.stick->fill("data/graphic/gui/joy_bt_right.png");
    display.stick->useArrowKeys();
    // Held until the count-down ends and go resumes it.
    display.stick->pause();

    display.pedals = layer.add<Pedals>(Vec2{430, 900}, Vec2{580, 900});
}

void GamePlay::addScorePanel(engine::Group& layer) {
    addBacking(layer, {220, 200}, {.x = 520, .y = 210});
    for (const double y : {125, 295}) layer.addRoundedRect({150, 32}, 16, {.x = 520, .y = y}, kInstrumentFace);
    display.hiTimerText = layer.addText("", lettering(30, {1, 1, 0}), {.x = 520, .y = 125});
    display.timerText = layer.addText("", lettering(30), {.x = 520, .y = 295});
}

void GamePlay::addFuelGauge(engine::Group& layer) {
    display.gauge = layer.add<Gauge>(20, 300, engine::Direction::up);
    display.gauge->moveTo({550, 730});
    display.gauge->backGroundColor(255, 0, 0);
    display.gauge->degrade(20, 20, 170, 0, 0, 255);
    display.gauge->border(2);
}

void GamePlay::listenToFrames() {
    startFrameStep();
    // This listener and the next stay in place during a pause, which cancels the frame step alone.
    onFrame([this] { rules().pedalStep(pedal()); });
    onFrame([this] { rules().steeringStep(static_cast<Side>(core::Sgn(display.stick->getSpeed().x))); });
}

void GamePlay::afterAdvance() {
    instruments_->showSpeed(race().player.gearbox);
}

void GamePlay::afterProps() {
    fuelDial_->show(data.car.fuel);
}

void GamePlay::afterCars() {
    holdFuelWhileStanding();
    instruments_->showRevs(race().player.gearbox);
}

void GamePlay::holdFuelWhileStanding() {
    // While the race is held the gauge is left alone; otherwise a car that is not standing would
    // resume it.
    if (race().pause) return;
    if (race().player.standing) {
        display.gauge->pause();
    } else {
        display.gauge->resume();
    }
}

}  // namespace race
