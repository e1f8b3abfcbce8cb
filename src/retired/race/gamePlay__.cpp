/*
 * Builds and runs the older race by filling in the steps that race::RaceScene leaves open. The
 * display is laid out once, in drawing order; after that, each frame applies the pedals and the
 * steering, lets the base move the world, and copies the result into the readouts. The stick
 * reaches the car through axis_, which onAxis writes when an event arrives and steeringStep reads
 * in every frame. Fuel is measured by the length of the gauge, and data.car.fuel is only a
 * converted copy of it.
 */
#include "retired/race/gamePlay__.hpp"

#include <filesystem>

#include "core/axisEvents.hpp"
#include "core/functions/numbers.hpp"
#include "core/functions/texts.hpp"
#include "core/modulePrintR.hpp"
#include "engine/json.hpp"
#include "retired/race/clima.hpp"

namespace retired {
namespace {

using engine::Vec2;

constexpr const char* kEmptyBillboard = "data/graphic/road/scenary/2/transparente.png";
constexpr const char* kTopNote = "motor_8";
constexpr double kTopNotePitch = 2.6;

constexpr double kGaugeLength = 400;
// What a full tank is worth to the finish screen's bonus.
constexpr double kFullTank = 300;

// The pause and play pictures are the live race's. At their full size they would cover the readouts and the road.
constexpr double kButtonArtScale = 0.4;

// Keeps the last part of each path, so "data/graphic/road/fuel.png" is listed as "fuel.png".
engine::Json fileNames(std::span<const std::string> paths) {
    engine::Json names = engine::Json::array();
    for (const std::string& path : paths) names.push_back(std::filesystem::path(path).filename().string());
    return names;
}

}  // namespace

GamePlay::GamePlay(game::Game& owner)
    : RaceScene(owner, {.rules = raceTuning(),
                        .feedback = {.engineNotes = kEngineNotes, .engineVolumePercent = 60, .vibrates = false},
                        .pauseKeys = BackKeys::backOnly}),
      scoreManager_(owner.runtime, /*debug=*/false) {
    core::AudioManager& audio = game.audioManager;
    // The check keeps a later race from adding the note again while the audio manager still holds
    // it.
    if (!audio.HasSound(kTopNote)) audio.AddSound(kTopNote, "engine/car_running.mp3", kTopNotePitch);
}

race::Venue GamePlay::loadVenue() const {
    race::Venue found = RaceScene::loadVenue();
    // Needs the circuit number that the base has just put into the venue. A circuit without phases
    // makes loadClima throw, and the venue is then not loaded.
    found.scenery.phases = loadClima(runtime().files, found.circuit);
    // Goes at the end of the list, so the pictures before it keep their indices. The billboards
    // and the props are both given this same list.
    found.scenery.img.emplace_back(kEmptyBillboard);
    core::printR(runtime().console, fileNames(found.scenery.img));
    return found;
}

// The display. What is made after the pause menu stays bright under its shade.

void GamePlay::build() {
    addWorld();
    addFuelGauge();
    addCountDown(view());
    addControls();
    addPanel();
    addPauseMenu(view(), {.pause = {.x = 70, .y = 150, .scale = kButtonArtScale},
                          .play = {.x = 320, .y = 480, .scale = 2 * kButtonArtScale},
                          .control = {.visible = false},
                          .home = {.x = 70, .y = 750, .scale = 0.2}});
    addReadouts();
    addLapInfo();
}

// The order of the calls is the order of drawing. The light goes in after the opponents and before
// the player's car, and the fog comes last, in front of them all. The climate has to exist before
// either call, since both go through its handle.
void GamePlay::addWorld() {
    addGround(view());
    const race::RoadLook look{.sheet = "data/graphic/road/road.png", .frame = {288, 16}, .nearestOnTop = false};
    display.road = view().add<race::RoadView>(race().road, look);
    billboards_ = view().add<Billboards>(race().road, venue().scenery.img);
    display.props = view().add<race::PropsView>(race().roadside, venue().scenery.img);

    display.climate = view().add<race::Climate>(venue().scenery.phases);
    addHeartText(view());
    addOpponents(view());
    display.climate->light(view());
    addPlayer(view());
    display.climate->fog(view());
}

void GamePlay::addFuelGauge() {
    // The gauge hangs on the stage and not on the scene's view, so dismantle has to remove it by
    // hand.
    display.gauge = runtime().stage().add<race::Gauge>(24, kGaugeLength, engine::Direction::up);
    display.gauge->moveTo({70, 610});
    display.gauge->backGroundColor(255, 0, 0);
    display.gauge->degrade(200, 200, 40, 90, 255, 0);
    display.gauge->border(2);
    view().addText("FUEL", lettering(32), {.x = 70, .y = 650});
}

void GamePlay::addControls() {
    view().addRect({640, 240}, {.x = 320, .y = 800, .anchorY = 0}, engine::kBlack);
    display.stick = core::vpad::newStick(view());
    display.stick->moveTo({140, 870});
    display.stick->useArrowKeys();
    core::vpad::sendAxisEvents(*display.stick);
    display.pedals = view().add<race::Pedals>(Vec2{420, 880}, Vec2{560, 880});
}

void GamePlay::addPanel() {
    view().addRect({400, 90}, {.x = 150, .y = 50}, engine::Color::grey(0.3));
    bar_ = view().add<RevBar>();
    view().addImage("data/graphic/road/painel.png", {.x = 320, .y = 50});
}

void GamePlay::addReadouts() {
    gearText_ = view().addText("0", lettering(32), {.x = 38, .y = 68});
    kmText_ = view().addText("0", lettering(32), {.x = 260, .y = 70});
    display.timerText = view().addText("", lettering(30), {.x = 570, .y = 70});
    display.hiTimerText = view().addText("", lettering(30, {1, 0.5, 0.5}), {.x = 570, .y = 30});
}

void GamePlay::addLapInfo() {
    constexpr double kMapScale = 0.9;
    constexpr double kMargin = 5;
    const engine::Size map = race::pictureSize(runtime(), game.circuit().thumbnail());
    // The frame leaves 5 on each side of the scaled map: a picture 200 wide gets 200 * 0.9 + 2 * 5
    // = 190. The map's place, (440, 120), is the frame's corner plus that margin, so the two must
    // be moved together.
    view().addRect({map.width * kMapScale + 2 * kMargin, map.height * kMapScale + 2 * kMargin},
                   {.x = 435, .y = 115, .anchorX = 0, .anchorY = 0, .alpha = 0.3}, engine::kBlack);
    addMiniMap(view(), {440, 120});
    view().addText("Laps", lettering(32), {.x = 420, .y = 30});
    lapText2_ = view().addText("nil", lettering(36), {.x = 420, .y = 70});
}

std::string GamePlay::timeText(core::Ticks time) const {
    return core::Replace(core::raceTimeText(time), ":", ".");
}

// The controls, which act before the world moves.

void GamePlay::listenToFrames() {
    // Has to be registered before startFrameStep, or the world would move with the controls of the
    // frame before.
    onFrame([this] {
        rules().pedalStep(pedal());
        steeringStep();
    });
    startFrameStep();
    on<engine::AxisEvent>([this](const engine::AxisEvent& event) { onAxis(event); });
}

void GamePlay::onAxis(const engine::AxisEvent& event) {
    if (event.phase == engine::AxisEvent::Phase::ended) {
        // Letting go clears both fields, so steeringStep goes back to the rules with no direction.
        axis_ = {};
        return;
    }
    axis_.enable = true;
    // Only the sign of x counts, not how far the stick is pushed. An x of 0 keeps the last
    // direction until the stick is let go.
    if (event.x != 0) axis_.direction = static_cast<race::Side>(core::Sgn(event.x));
}

// A stick that is held in the middle holds the car against the bend.
void GamePlay::steeringStep() {
    // Reached when a touch has begun but has given no x other than 0 yet. The rules' steering step
    // is then skipped for this frame.
    if (axis_.enable && axis_.direction == race::Side::none) return race::revDown(rules().player);
    rules().steeringStep(axis_.direction);
}

// The frame step.

void GamePlay::afterAdvance() {
    kmText_->setText(fmt::format("{} KM/h", race().player.gearbox.view));
    lapText2_->setText(fmt::format("{}/{}", race().road.laps(), data.laps[venue().circuit]));
}

void GamePlay::afterProps() {
    billboards_->show(race().road);
    // Written in every frame, so the finish screen finds the latest value whenever the race ends.
    data.car.fuel = rest();
}

double GamePlay::rest() const {
    // Scales the gauge's 400 to a tank of 300: an end of 200 gives 200 * 300 / 400 = 150.
    return display.gauge->getEnd() * kFullTank / kGaugeLength;
}

void GamePlay::afterCars() {
    const race::Gearbox& gearbox = race().player.gearbox;
    // The gearbox counts its gears from 1, even at rest, so a standing car's 0 is made here from
    // the speedometer.
    gearText_->setText(std::to_string(gearbox.view == 0 ? 0 : gearbox.gear));
    bar_->show(gearbox.rpm);
}

// The end.

void GamePlay::won() {
    // Takes the time from the stored records, so the circuit's record has to be up to date before
    // this runs.
    scoreManager_.SendScore(game.circuit().scoreID, data.hiScore[venue().circuit]);
}

void GamePlay::dismantle() {
    display.climate->destroy();
    display.gauge.remove();
}

}  // namespace retired
