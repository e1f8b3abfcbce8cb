#include "prototypes/gamePlaypseudo1.hpp"

namespace prototypes {
namespace {

constexpr RoadView::Style kRoadStyle{.evenGrey = 0.25, .oddGrey = 0.3, .kerbWidth = 16, .dashLength = 8};
/// The speedometer's reading for each unit of speed.
constexpr double kVelocimetro = 320 / Duel::kTopSpeed + 1;

void pose(engine::Sprite& sprite, const Car& car) {
    sprite.setFrame(car.frame());
    sprite.moveTo(car.position);
    sprite.setScale(car.scale);
}

}  // namespace

Pseudo1::Pseudo1(game::Game& owner)
    : RoadScene(owner), duel_(generateTrack(owner.runtime.random, Duel::kTrackPlan), owner.runtime.random) {}

void Pseudo1::create() {
    // This road climbs far above the mountain's foot, so the blue goes on behind it and the land lies below.
    view().addRect(engine::kContentSize, engine::kAtCentre, kSkyBlue);
    sky_ = view().add<Sky>();
    land_ = addFade(0, 500, engine::Color::hex(0x7CCB6A), engine::Color::hex(0x06301C));
    road_ = view().add<RoadView>(Duel::kPerspective.segments, kRoadStyle);
    addCars();
    addModeButton();

    const engine::Size panel{engine::kContentWidth, engine::kContentHeight - kRoadBottom};
    view().addRect(panel, {.y = kRoadBottom, .anchorX = 0, .anchorY = 0, .alpha = 0.5}, engine::kBlack)->stroke.width =
        4;
    startDriving({.stick = {140, 800}, .brake = {420, 800}, .throttle = {565, 800}, .pedalRadius = 58});
}

void Pseudo1::addCars() {
    const auto sheet = std::make_shared<engine::Sheet>(
        engine::Sheet{.picture = "data/graphic/road/enemy.png", .frames = {kCarFrames.begin(), kCarFrames.end()}});
    const auto cars = view().addGroup();
    person_ = cars->addSprite(sheet, {.anchorY = 1});
    enemy_ = cars->addSprite(sheet, {.anchorY = 1});
    showCars();
}

void Pseudo1::addModeButton() {
    const auto modeGame = view().addCircle(32, {.x = 64, .y = 64});
    modeGame->stroke.width = 3;
    dress(*modeGame, engine::Color::hex(0x1E88FF), "CAM");
    modeGame->onTap([this] { duel_.switchMode(); });
}

void Pseudo1::step(const Press& press) {
    duel_.step(press);
    const Road& road = duel_.road;
    road_->show(road);
    showCars();

    land_->y = road.strip(10).top - 100;
    sky_->setLevels({.ceu = road.farthest().top, .haze = land_->y, .mountain = land_->y});
    sky_->drift(road.bendAhead(Duel::kPlayerStrip), duel_.speed.road);
    showSpeeds();
}

void Pseudo1::showCars() {
    pose(*person_, duel_.person);
    pose(*enemy_, duel_.enemy);
    (duel_.enemy.coversPlayer ? enemy_ : person_)->toFront();
}

void Pseudo1::showSpeeds() {
    std::array<char, 3> road{};
    const auto cut = fmt::format_to_n(road.data(), road.size(), "{:.14g}", duel_.speed.road);
    readOut("road:{}   vel:{} mode:{}", std::string_view(road.data(), cut.out),
            static_cast<int>(std::floor(kVelocimetro * duel_.speed.person)),
            duel_.mode == Duel::Mode::chase ? "chase" : "fixed");
}

}  // namespace prototypes
