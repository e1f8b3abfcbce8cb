/*
 * Draws a cruise among several opponents, with a translucent marker over each car. step advances
 * cruise_ first; showLandscape then fits the ground, mist, panel and sky to the new road, and
 * showCars places each sprite together with its marker. The sizes and positions given in create
 * for the layers that follow the road hold only until that first step.
 */
#include "prototypes/gamePlaypseudo2.hpp"

namespace prototypes {
namespace {

using engine::Color;

constexpr RoadView::Style kRoadStyle{
    .evenGrey = 0.3, .oddGrey = 0.35, .kerbWidth = 20, .dashLength = 12, .grass = Color{0, 0.8, 0}};
constexpr engine::Size kCarSize{130, 45};
/// The player's marker reaches from its own strip to this one.
constexpr int kMarkerEndStrip = 38;
constexpr double kOpponentMarkerHeight = 30;
constexpr int kMountainStrip = 20;

struct Spin {
    const char* name;
    engine::Millis time;
};

/// How the wheels turn in each gear.
constexpr std::array<Spin, Cruise::kGears> kSpins{
    {{"speed1", 200ms}, {"speed2", 120ms}, {"speed3", 70ms}, {"speed4", 40ms}}};

// Gears count from 1 and the array from 0: gear 1 plays "speed1" at 200 ms, gear 4 plays "speed4"
// at 40 ms. A gear outside 1 to kGears would read past the array.
void spinWheels(engine::Sprite& car, int gear) {
    car.setSequence(kSpins[gear - 1].name);
    car.play();
}

}  // namespace

Pseudo2::Pseudo2(game::Game& owner)
    : RoadScene(owner), cruise_(generateTrack(owner.runtime.random, Cruise::kTrackPlan), owner.runtime.random) {}

void Pseudo2::create() {
    sky_ = view().add<Sky>();
    sky_->addNearCloud();
    backGround_ = view().addRect({engine::kContentWidth, 100}, {.y = 460, .anchorX = 0, .anchorY = 1}, {0, 0.3, 0});
    road_ = view().add<RoadView>(Cruise::kPerspective.segments, kRoadStyle);
    mist_ = addMist();
    roadside_ = view().add<RoadsideView>(Cruise::kPerspective.segments);
    addCars();

    addFade(700, engine::kContentHeight, engine::kBlack, Color::hex(0x1F3A70));
    panel_ = view().addRect({engine::kContentWidth, 120}, {.y = 790, .anchorX = 0, .anchorY = 0}, engine::kBlack);
    startDriving({.stick = {140, 810}, .brake = {470, 860}, .throttle = {550, 740}, .pedalRadius = 60});
}

void Pseudo2::addCars() {
    const auto sheet = engine::Sheet::grid(runtime(), "data/graphic/road/person.png", kCarSize, 2);
    // The four sequences run through the same two frames and differ only in time. Their names come
    // from kSpins, where spinWheels looks them up too.
    for (const auto [name, time] : kSpins) sheet->sequences.push_back({name, {1, 2}, time});

    const auto cars = view().addGroup();
    const auto markers = view().addGroup();
    const auto addCar = [&](Color marker, int gear) {
        // The marker starts with no size; MarkedCar::place gives it one at each step.
        MarkedCar car{cars->addSprite(sheet, {.anchorY = 1}),
                      markers->addRoundedRect({}, 8, {.anchorY = 1, .alpha = 0.6}, marker)};
        spinWheels(*car.sprite, gear);
        return car;
    };
    // Opponents keep the wheel speed of gear 2, as showCars changes only the player's.
    for (MarkedCar& opponent : enemy_) opponent = addCar({0, 0, 1}, 2);
    person_ = addCar({1, 0, 0}, 1);
}

void Pseudo2::step(const Press& press) {
    cruise_.step(press);
    showLandscape();
    showCars();
    readOut(" person:{:.14g} road:{:.14g} enemy:{:.14g}", cruise_.speed.person, cruise_.speed.road,
            Cruise::kEnemySpeed);
}

void Pseudo2::showLandscape() {
    const Road& road = cruise_.road;
    const double horizon = road.farthest().top;
    road_->show(road);
    roadside_->show(road);
    backGround_->y = road.strip(1).top;
    // The rectangle is anchored at its lower edge, so this height takes it up to the horizon: from
    // 700 with a horizon at 420 it is 280. It needs the y set just before.
    backGround_->size.height = backGround_->y - horizon;
    mist_->y = horizon;
    panel_->y = road.strip(1).top - 45;
    sky_->setLevels({.horizon = horizon, .mountain = road.strip(kMountainStrip).top - Sky::kMountainRise});
    sky_->drift(road.track.curve(road.farthest().point), cruise_.speed.road);
}

void Pseudo2::showCars() {
    const Road& road = cruise_.road;
    // The hill at the far end raises the opponents' markers, and each is then scaled with its car:
    // a hill of 10 and a scale of 0.5 give (30 + 10) * 0.5 = 20.
    const double markerHeight = kOpponentMarkerHeight + road.track.hill(road.farthest().point);
    for (std::size_t i = 0; i < enemy_.size(); ++i) {
        // View and rules are paired by index, so cruise_.enemy must hold at least as many
        // opponents as enemy_.
        const Cruise::Opponent& opponent = cruise_.enemy[i];
        enemy_[i].place(opponent.position, opponent.scale, markerHeight * opponent.scale);
        enemy_[i].sprite->color = opponent.tint;
    }
    // The marker's height is the distance from the car up to the far strip's top: 700 and 560 give
    // 140.
    person_.place(cruise_.person, 1, cruise_.person.y - road.strip(kMarkerEndStrip).top);
    // Starts the animation anew only when the gear has changed, not at each step. lastFramePerson_
    // holds the gear of the step before.
    if (cruise_.gear != lastFramePerson_) spinWheels(*person_.sprite, cruise_.gear);
    lastFramePerson_ = cruise_.gear;
}

void Pseudo2::MarkedCar::place(engine::Vec2 at, double scale, double markerHeight) const {
    sprite->moveTo(at);
    sprite->setScale(scale);
    collision->moveTo(at);
    // Only the width is scaled here, 130 at 0.5 being 65, because the height comes already scaled
    // from the caller.
    collision->size = {kCarSize.width * scale, markerHeight};
}

}  // namespace prototypes
