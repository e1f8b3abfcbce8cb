/*
 * Draws a duel between two cars and passes the player's controls to it. The rules live in duel_:
 * step advances it first, and the road, cars, sky and readout are then placed from its new state.
 * The view keeps no driving state of its own, and besides the controls only the mode button acts
 * on the duel. In create, startDriving comes last, when the handles that step uses have been set.
 */
#include "prototypes/gamePlaypseudo1.hpp"

#include "game/menuScreen.hpp"

namespace prototypes {
namespace {

constexpr RoadView::Style kRoadStyle{.evenGrey = 0.25, .oddGrey = 0.3, .kerbWidth = 16, .dashLength = 8};
constexpr engine::Color kPlain = engine::Color::hex(0x5DB257);
constexpr engine::Color kField = engine::Color::hex(0x4C9E4B);
constexpr engine::Color kNearGround = engine::Color::hex(0x06301C);
constexpr double kFoothillsHeight = 70;
constexpr double kForegroundHeight = 500;
constexpr int kMountainStrip = 10;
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
    // This road runs on far above the mountain's foot, so the mountain stands on a plain that is seen from above.
    view().addRect(engine::kContentSize, engine::kAtCentre, kPlain);
    fields_ = view().add<FieldsView>(Duel::kPerspective.segments, kField);
    sky_ = view().add<Sky>();
    // Fades in from the plain's own colour at zero alpha, so the tint stays the same along the
    // way.
    foothills_ = addFade(0, kFoothillsHeight, kPlain.withAlpha(0), kPlain);
    // Anchored at its lower edge, so the y that step gives to both fades puts the foothills above
    // that line.
    foothills_->anchorY = 1;
    foreground_ = addFade(0, kForegroundHeight, kPlain, kNearGround);
    road_ = view().add<RoadView>(Duel::kPerspective.segments, kRoadStyle);
    mist_ = addMist();
    addCars();
    addModeButton();

    const engine::Size panel{engine::kContentWidth, engine::kContentHeight - kRoadBottom};
    const engine::Placement underRoad{.y = kRoadBottom, .anchorX = 0, .anchorY = 0, .alpha = 0.5};
    view().addRect(panel, underRoad, engine::kBlack)->stroke.width = 4;
    startDriving({.stick = {140, 800}, .brake = {420, 800}, .throttle = {565, 800}, .pedalRadius = 58});
}

void Pseudo1::addCars() {
    // Both sprites share this sheet, and pose picks each car's frame from it.
    const auto sheet = std::make_shared<engine::Sheet>(
        engine::Sheet{.picture = "data/graphic/road/enemy.png", .frames = {kCarFrames.begin(), kCarFrames.end()}});
    const auto cars = view().addGroup();
    person_ = cars->addSprite(sheet, {.anchorY = 1});
    enemy_ = cars->addSprite(sheet, {.anchorY = 1});
    // Places the cars at once; until the first step they would otherwise stand at their default
    // spot, frame and scale.
    showCars();
}

void Pseudo1::addModeButton() {
    const auto modeGame = view().addCircle(32, {.x = 64, .y = 64});
    modeGame->stroke.width = 3;
    dress(*modeGame, game::kBlue, "CAM");
    // Changes the duel alone; the picture follows at the next step.
    modeGame->onTap([this] { duel_.switchMode(); });
}

void Pseudo1::step(const Press& press) {
    duel_.step(press);
    const Road& road = duel_.road;
    road_->show(road);
    fields_->show(road);
    showCars();

    mist_->y = road.farthest().top;
    // Screen y grows downwards, so subtracting the rise moves the line up: a strip top at 400 with
    // a rise of 30 would give 370. The sky reads this value and the mist's just below, so both
    // must be set before it.
    foothills_->y = foreground_->y = road.strip(kMountainStrip).top - Sky::kMountainRise;
    sky_->setLevels({.horizon = mist_->y, .mountain = foothills_->y});
    sky_->drift(road.bendAhead(Duel::kPlayerStrip), duel_.speed.road);
    showSpeeds();
}

// One car is brought to the front each time, the enemy if it covers the player and the player's
// otherwise.
void Pseudo1::showCars() {
    pose(*person_, duel_.person);
    pose(*enemy_, duel_.enemy);
    (duel_.enemy.coversPlayer ? enemy_ : person_)->toFront();
}

void Pseudo1::showSpeeds() {
    // Holds the first three characters of the speed, with no terminator: 12.75 reads "12." and 120
    // reads "120". The view ends where the writing stopped, so a shorter text such as "5" shows no
    // stray characters.
    std::array<char, 3> road{};
    const auto cut = fmt::format_to_n(road.data(), road.size(), "{:.14g}", duel_.speed.road);
    readOut("road:{}   vel:{} mode:{}", std::string_view(road.data(), cut.out),
            static_cast<int>(std::floor(kVelocimetro * duel_.speed.person)),
            duel_.mode == Duel::Mode::chase ? "chase" : "fixed");
}

}  // namespace prototypes
