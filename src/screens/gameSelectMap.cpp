/*
 * Builds the hub once in create() and then refreshes it in showPage() whenever the carousel turns.
 * The page number of carousel_ is the shared state: showPage() copies it to data.mapSelected and
 * draws that circuit's figures, hintAtNewestCircuit() compares it with data.maxLocked, and play()
 * uses it to choose the next scene. The panels must exist before the first showPage(), because it
 * writes through their handles. The player's car and name are looked at while building, so parts
 * that need them are left out when they are missing.
 */
#include "screens/gameSelectMap.hpp"

#include "engine/utf8.hpp"
#include "screens/circuitScenery.hpp"
#include "screens/music.hpp"
#include "screens/purse.hpp"
#include "screens/statBars.hpp"

namespace screens {
namespace {

constexpr int kHeartsShown = 3;
// Never quite to nothing, where the arrow would miss a tap.
constexpr engine::Motion kBlink{
    .alpha = 0.02, .time = 1500ms, .easing = engine::easing::thereAndBack, .times = engine::kForever};

// Dark enough for white letters, even on snow.
constexpr engine::Color kGroundShade{0.66, 0.72, 0.8};
constexpr engine::Color kLockedTint{1, 0.3, 0.25};
// The height shared by the level, the hearts, the trophy and the record, so that they stay on one
// line.
constexpr double kCircuitFacts = 524;
constexpr engine::Vec2 kCarStand{122, 700};
constexpr engine::Vec2 kGarageButton{312, 776};
constexpr engine::Vec2 kShopButton{506, 776};
constexpr engine::Vec2 kBelowCaption{28, 16};
constexpr double kRaceRow = 891;
constexpr game::ButtonLook kSmallButton{.size = {{190, 74}}, .captionSize = 30};
constexpr game::ButtonLook kLargeButton{.size = {{292, 94}}, .captionSize = 44};

}  // namespace

void SelectMap::create() {
    playMusic(music::kHub);
    // Despite its name this holds the highest circuit that is open. It has to be set before
    // hintAtNewestCircuit() compares the page with it.
    data.maxLocked = highestOpenCircuit();
    sceneries_ = loadSceneries(game);

    background();
    ribbon("CIRCUIT");
    addWayBack();
    addPlayer();
    addCircuitPanel();
    addCarPanel();
    addRaceButtons();
    hand_ = view().add<core::Instruction>(engine::Vec2{220, 220});

    showPage();
    // The hint may clear data.instruction.active, so whether the hand hides is decided after it.
    // Without a car the early return keeps the hand in sight, whatever that flag says.
    hintAtNewestCircuit();
    if (!hasCar()) return guideToFirstCar();
    if (!data.instruction.active) hand_->hide();
}

// Walks down from the last circuit past the locked ones. With circuits 4 to 8 of 8 locked it
// returns 3. With all of them locked it returns 0, which is no circuit's number, since they count
// from 1.
int SelectMap::highestOpenCircuit() const {
    int circuit = game.catalogue.circuits.size();
    while (circuit > 0 && data.lock[circuit]) --circuit;
    return circuit;
}

// The button and the back key share one action, so that the banner is hidden whichever way the
// player goes back to the title.
void SelectMap::addWayBack() {
    const auto toTitle = [this] {
        game.bannerManager.Hide(online::AdKind::banner);
        clickTo("gameTitle");
    };
    backButton(toTitle);
    onBackKey(toTitle);
}

void SelectMap::addPlayer() {
    view().add<Purse>(game.fonts.path, data.money);
    if (!hasNickname()) return;

    const auto rename = [this] { leaveTo("gameNickName", name()); };
    panel({40, 114, 368, 170})->onTap(rename);
    button("helmet", "", {60, 141}, rename);
    auto nickname = label(data.gsiUserDisplayName, {108, 144}, 30);
    nickname->anchorx(0);
    nickname->fitWidth(240);

    if (!hasCar()) return;
    // This screen's name goes along as the parameter, which tells Setup where to return to.
    const auto openSetup = [this] { leaveTo("gameSetup", name()); };
    button("bt_setup", "", {engine::kContentWidth - kBackButton.x, kBackButton.y}, openSetup, {.size = {{80, 80}}});
}

void SelectMap::addCircuitPanel() {
    ground_ = panel({24, 184, 616, 560});
    name_ = label("", {320, 224}, 42);
    name_->fitWidth(540);

    core::Numbered<std::string> thumbnails;
    // Appended in catalogue order, so that page n of the carousel stands for circuit n in the
    // data.
    for (const core::Circuit& circuit : game.catalogue.circuits) thumbnails.append(circuit.thumbnail());
    carousel_ =
        view().add<game::Carousel>(thumbnails, data.pos.map, game::Carousel::Style{.itemScale = 1.5, .shadowAlpha = 1});
    carousel_->y = 368;
    listen(carousel_->turned, [this] {
        playSound("swap");
        showPage();
        hintAtNewestCircuit();
    });
    padlock_ = picture("lock", {320, carousel_->y}, 1.5);

    level_ = label("", {52, kCircuitFacts + 2}, 32);
    level_->anchorx(0);
    // A pale plate, so that a heart that is not lit still shows on the dark panel.
    view().addRoundedRect({172, 54}, 27, {.x = 320, .y = kCircuitFacts}, game::kPaleBlue.withAlpha(0.3));
    // The middles fall at 270, 320 and 370, which centres the row on the plate.
    for (int heart = 0; heart < kHeartsShown; ++heart) {
        hearts_.append(picture("heart", {270.0 + 50 * heart, kCircuitFacts}));
    }
    picture("trophy", {440, kCircuitFacts}, 0.2);
    record_ = label("", {466, kCircuitFacts + 2}, 32, game::kGold);
    record_->anchorx(0);
    record_->fitWidth(132);
}

void SelectMap::addCarPanel() {
    panel({24, 572, 616, 832});
    picture("turntable", kCarStand, 0.5);
    auto stats = view().add<StatBars>(game.fonts.path,
                                      StatBars::Layout{.full = 200, .labelWidth = 140, .rowStep = 42, .textSize = 28});
    stats->moveTo({236, 656});
    button(
        "bt_blue", "GARAGE", kGarageButton, [this] { openGarage(); }, kSmallButton);
    button(
        "bt_blue", "SHOP", kShopButton, [this] { clickTo("gameShopCars"); }, kSmallButton);
    // What follows reads the driven car, so a player without one gets the turntable and the
    // buttons but no picture, name or level.
    if (!hasCar()) return;

    const core::CarRef car = data.car.driven();
    const core::CarModel& model = game.catalogue.cars[car.car];
    auto image = view().addImage(game.catalogue.picture(car), {.x = kCarStand.x, .y = kCarStand.y, .scale = 1.3});
    game::addShadow(*image, {6, 7});
    image->onTap([this] { openGarage(); });
    label(engine::utf8::upper(model.name), {kCarStand.x, 602}, 26)->fitWidth(170);
    label(fmt::format("LV {}", game.catalogue.level(car)), {kCarStand.x, 805}, 26, game::kGold);
    stats->show(model, car.version);
}

void SelectMap::addRaceButtons() {
    play_ = button(
        "bt_blue", "PLAY", {320, kRaceRow}, [this] { play(); }, kLargeButton);
    play_->visible = hasCar();
    // A red tint leaves little of a blue picture, so red shines through it from behind.
    lockedGlow_ =
        play_->addRoundedRect({play_->face->width() - 12, play_->face->height() - 12}, 22, {.y = -1}, game::kRed);
    lockedGlow_->toBack();
    if (!hasCar() || !hasNickname()) return;
    // With SCORE beside it PLAY leaves the middle, and the two stand 152 to either side of 320. At
    // a width of 292 they keep a gap of 12 between them.
    play_->x = 472;
    button(
        "bt_red", "SCORE", {168, kRaceRow}, [this] { leaveTo("gameShowScore"); }, kLargeButton);
}

void SelectMap::showPage() {
    const int circuit = carousel_->page();
    data.mapSelected = circuit;
    // Kept for the next visit, when create() passes it to the new carousel.
    data.pos.map = carousel_->slide().destiny();

    name_->text(engine::utf8::upper(game.circuit().track));
    // A circuit without a scenery leaves the panel in the colours it had before.
    if (circuit <= sceneries_.size()) {
        ground_->color = engine::kWhite;
        ground_->gradient = {sceneries_[circuit].backGround * kGroundShade, game::kNavy};
    }
    level_->text(fmt::format("LV {}", data.mapLevel[circuit]));
    record_->text(core::raceTimeText(data.hiScore[circuit]));
    // With data.heart at 2, hearts 1 and 2 are lit and heart 3 is drawn nearly black.
    for (int heart = 1; heart <= kHeartsShown; ++heart) {
        const bool lit = heart <= data.heart[circuit];
        hearts_[heart]->alpha = lit ? 1 : 0.8;
        hearts_[heart]->color = engine::Color::grey(lit ? 1 : 0.1);
    }

    // Locking changes the look of the button, not its action: a tap still reaches play(), which
    // buzzes.
    const bool locked = data.lock[circuit];
    padlock_->visible = lockedGlow_->visible = locked;
    play_->caption->text(locked ? "LOCKED" : "PLAY");
    play_->face->color = locked ? kLockedTint : engine::kWhite;
    play_->face->alpha = locked ? 0.5 : 1;
}

// Leads the player to the newest open circuit. The hand moves to the arrow while the instruction
// is active, and otherwise the arrow blinks. Reaching that circuit ends the instruction.
void SelectMap::hintAtNewestCircuit() {
    carousel_->leftArrow().alpha = carousel_->rightArrow().alpha = 1;
    // kBlink runs for ever, so without this an arrow would go on fading after the right page is
    // reached. The call names no target, so it is not limited to the arrows.
    runtime().transitions.cancelAll();
    if (carousel_->page() == data.maxLocked) {
        data.instruction.active = false;
        return;
    }
    game::Button& arrow = carousel_->arrowTowards(data.maxLocked);
    if (data.instruction.active) {
        hand_->move(carousel_->arrowPlace(arrow), 1000ms);
    } else {
        arrow.animate(kBlink);
    }
}

// An empty garage has nothing to choose from, so the hand points to SHOP. With a car bought but
// none selected it points to GARAGE.
void SelectMap::guideToFirstCar() {
    hand_->toFront();
    hand_->move((data.garage.size() > 0 ? kGarageButton : kShopButton) + kBelowCaption, 1500ms);
}

void SelectMap::openGarage() {
    if (data.garage.size() > 0) clickTo("gameGarageCars");
}

void SelectMap::play() {
    // A tap during a slide is dropped, so that the race starts on a page that has settled.
    if (!carousel_->atRest()) return;
    sendEvent("Play", "Clicked");
    const int circuit = carousel_->page();
    if (data.lock[circuit]) return playSound("buzz");

    // With lastMapLevel at 2 and this circuit at level 3, 3 is stored and gameUpLevel opens. The
    // next race at level 3 goes straight to gamePlay.
    const bool newLevel = data.mapLevel[circuit] > data.lastMapLevel;
    if (newLevel) data.lastMapLevel = data.mapLevel[circuit];
    clickTo(newLevel ? "gameUpLevel" : "gamePlay");
}

}  // namespace screens
