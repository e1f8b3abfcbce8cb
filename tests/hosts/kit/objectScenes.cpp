/*
 * Puts the kit's moving objects on show in five scenes: sprites on a path, an energy bar with its
 * vehicles, a scrolling sea, a squad and a shop. Each `create` lays out the pictures and labels
 * first and then connects the controls. Four of the scenes advance their objects in a frame
 * callback, while the shop redraws its tags after a tap on a card. State that must last between
 * callbacks lives in members, and labels are reached through handles. The function at the end
 * registers the scenes under the names by which others open them.
 */
#include <utility>

#include "hosts/kit/scenes.hpp"
#include "kit/moduleBubble.hpp"
#include "kit/moduleEnergyBar.hpp"
#include "kit/moduleFileSystem.hpp"
#include "kit/moduleParallax.hpp"
#include "kit/modulePerson.hpp"
#include "kit/modulePrintGraphics.hpp"
#include "kit/moduleSprite.hpp"
#include "kit/moduleSquad.hpp"
#include "kit/moduleTank.hpp"

namespace hosts {
namespace {

using engine::Vec2;

constexpr engine::Color kAsphalt = engine::Color::hex(0x3A3F4A);

/// A car that laps a path, stops for fuel, and runs over a spinning coin.
class SpriteScene : public KitScene {
public:
    using KitScene::KitScene;

private:
    static constexpr std::array<Vec2, 5> kCorners{{{130, 240}, {510, 240}, {510, 700}, {320, 790}, {130, 700}}};
    // Taken from the corner list, so that the fuel can and the stop move along when the corner at
    // (320, 790) is changed.
    static constexpr Vec2 kPitStop = kCorners[3];

    void create() override {
        background();
        heading("SPRITES");
        // The wider band goes first: 106 under 96 leaves a pale rim of 5 on either side of the
        // asphalt.
        pave(106, game::kPaleBlue);
        pave(96, kAsphalt);

        put(coin_, game::guiPicture("coin"), {320, 240}).rotate(3);
        put(heart_, game::guiPicture("heart"), {320, 420}).pulse(400ms, 0.6);
        put(can_, "data/graphic/road/fuel.png", kPitStop + Vec2{0, 90}).blink(300ms);
        put(car_, car(20), kCorners.back()).autoDirection(90);
        car_.reduction(4);
        // The car starts on the last corner, so the first point, (130, 240), closes the loop. The
        // pit stop alone gets 0 in place of 6.
        for (const Vec2 corner : kCorners) car_.addPoint(corner, corner == kPitStop ? 0 : 6, 800ms);
        car_.moveTo();

        const auto score = label("COINS 0", {320, 500}, 44, game::kGold);
        onFrame([=, this] {
            const bool touching = core::Collide(car_.collisionBox(), coin_.collisionBox());
            // Counts on the frame where the touch begins. A car that overlaps the coin for ten
            // frames in a row adds one coin, not ten.
            if (touching && !touching_) score->text(fmt::format("COINS {}", ++coins_));
            touching_ = touching;
        });
    }

    void pave(double width, engine::Color color) {
        // Starting from the last corner makes the outline closed: five corners give five lines,
        // the first from (130, 700) to (130, 240).
        Vec2 from = kCorners.back();
        for (const Vec2 corner : kCorners) {
            // `exchange` hands back the previous corner and stores this one for the next round.
            view().addLine(std::exchange(from, corner), corner, {width, color});
            // A disc as wide as the road rounds the joint, where two lines with flat ends would
            // leave a notch.
            view().addCircle(width / 2, {.x = corner.x, .y = corner.y}, color);
        }
    }

    // Returns the sprite, so that the caller can chain an effect to it.
    static kit::Sprite& put(kit::Sprite& sprite, const std::string& picture, Vec2 at) {
        sprite.create(picture);
        sprite.posX(at.x);
        sprite.posY(at.y);
        return sprite;
    }

    kit::Sprite coin_{view()};
    kit::Sprite heart_{view()};
    kit::Sprite can_{view()};
    kit::Sprite car_{view()};
    int coins_ = 0;
    bool touching_ = false;
};

/// A fleet that drives for as long as there is energy.
class EnergyScene : public KitScene {
public:
    using KitScene::KitScene;

private:
    void create() override {
        background();
        heading("ENERGY");
        panel({24, 140, 616, 300});
        const auto state = label("", {320, 182}, 34, game::kGold);
        energy_.SetColor(69, 217, 95);
        energy_.GenerateBars();
        for (int lane = 0; lane < 3; ++lane) addVehicle(lane);

        button("bt_red", "HIT", {184, 840}, [this] { energy_.Hit(3); }, {.size = {{256, 88}}});
        button("bt_blue", "CHARGE", {456, 840}, [this] { energy_.Charge(2); }, {.size = {{256, 88}}});
        onFrame([=, this] {
            state->text(energy_.IsEmpty() ? "EMPTY" : fmt::format("LEVEL {}", energy_.level()));
            // The vehicles move nowhere else, so an empty bar leaves them where they are, and a
            // charge lets them go on from there.
            if (!energy_.IsEmpty()) drive();
        });
    }

    void addVehicle(int lane) {
        // Lanes 0, 1 and 2 lie at 410, 540 and 670, with speeds of 2, 3 and 4.
        const double y = 410 + 130 * lane;
        // Twice as wide as the content, so that the outline shows above and below the lane while
        // its ends stay out of view.
        view().addRect({2 * engine::kContentWidth, 116}, {.x = 320, .y = y}, kAsphalt)->stroke = {3, game::kPaleBlue};
        kit::Veiculo& vehicle = fleet_.veiculo.emplace_back(fleet_.sceneGroup, car(6 + 12 * lane), Vec2{0, y - 28});
        vehicle.SetSpeed(2 + lane);
        // The pictures are nose up; a quarter turn points them to the right, the way they drive.
        vehicle.sprite().rotation = 90;
        vehicle.sprite().visible = true;
    }

    void drive() {
        for (kit::Veiculo& vehicle : fleet_.veiculo) {
            vehicle.Move();
            // Tests the left edge, so a vehicle has left the screen completely before it starts
            // again.
            if (vehicle.sprite().bounds().left > engine::kContentWidth) vehicle.Reset();
        }
    }

    kit::EnergyBar energy_{{56, 220}, view(), {52, 52}, 10};
    kit::Frota fleet_{view()};
};

/// A fish in an endless sea. A finger on the screen stirs the bubbles.
class SeaScene : public KitScene {
public:
    using KitScene::KitScene;

private:
    static constexpr const char* kSea = "data/graphic/kit/sea.png";

    // The order of the calls sets the layers. The group for the bubbles is made once, when the
    // lambda is created, so it lies below the fish even though the bubbles join it later.
    void create() override {
        // A copy that has just wrapped can leave a hairline, which a still copy behind them fills.
        view().addImage(kSea, engine::kAtCentre);
        sea_.Create(kSea);
        sea_.Orientation("horizontal");
        sea_.SetSpeed(-1);
        sea_.SetPosition({0, 0});
        // Bubbles that start together rise in rows, so let them out a few at a time.
        every(
            250ms, [this, water = view().addGroup()] { bubbles_.emplace_back(2, *water); }, 30);
        addFish();
        addTexts();

        // Remembers the last state of the touch, because a finger that rests without moving need
        // not send further events.
        onTouch([this](const engine::TouchEvent& touch) { stirred_ = touch.held(); });
        onFrame([this] {
            sea_.Update();
            for (kit::Bubbles& few : bubbles_) {
                few.Update();
                stirred_ ? few.SpeedUp() : few.SpeedUpWater();
            }
        });
    }

    void addFish() {
        fish_.create("data/graphic/kit/fish.png", {128, 88}, 4, {{"swim", {1, 2, 3, 4}, 500ms}});
        // The name has to match a sequence that was given to `create` above.
        fish_.setSequence("swim");
        fish_.scale(1.5);
        fish_.posX(300);
        fish_.posY(520);
    }

    void addTexts() {
        kit::PrintGraphics printer(game.fonts.path, 30);
        const auto shade = [](const kit::PrintGraphics::Shadowed& printed) {
            printed.shadow->setColor(engine::Color::hex(0x0B2C6B, 0.6));
        };
        shade(printer.PrintMultilineShadow("Hold a finger on the water, and the bubbles rush past.", {320, 220}, 120,
                                           460, engine::Align::centre, view()));
        // Affects what is printed from here on, so the hint above keeps size 30 and the title gets
        // 64.
        printer.SetFontSizet(64);
        shade(printer.PrintShadow("OPEN WATER", {320, 100}, view()));
    }

    kit::Parallax sea_{view()};
    std::vector<kit::Bubbles> bubbles_;
    kit::Sprite fish_{view()};
    bool stirred_ = false;
};

/// Waves of traffic. Tapping a car takes it out for its points.
class SquadScene : public KitScene {
public:
    using KitScene::KitScene;

private:
    void create() override {
        background();
        squad_.emplace(view(), car(10), 8);
        score_ = heading("SCORE 0");
        // The tap handlers keep the address of their member, so the squad must stay in place once
        // they are set. It is therefore filled once, here.
        for (kit::Member& member : squad_->members()) {
            member.img().onTap([this, &member] { shoot(member); });
        }
        // The wave grows before it is released: 2 on the first press, then 4, then 6.
        button("bt_blue", "RELEASE", {320, 880}, [this] { squad_->Release(wave_ += 2); });
        onFrame([this] {
            squad_->Move("up-down");
            for (kit::Member& member : squad_->members()) {
                // A waiting car that is still below the top edge is sent back above it, ready to
                // enter with a later wave.
                if (member.GetStatus() == kit::Member::Status::waiting && member.img().y > 0) member.placeAbove();
                // Set afresh in each frame, so the status alone decides what can be seen.
                member.img().visible = member.GetStatus() == kit::Member::Status::released;
            }
        });
    }

    void shoot(kit::Member& member) {
        member.Hit(1);
        // A car whose shield still holds scores nothing yet.
        if (member.shield() > 0) return;
        score_->text(fmt::format("SCORE {}", points_ += member.GetPoints()));
        // The shield is spent by now. Restoring it to 1 makes the car worth a fresh hit when it
        // returns.
        member.SetShield(1);
        member.Reset();
    }

    std::optional<kit::Squad> squad_;
    engine::Handle<core::TextShadow> score_;
    int wave_ = 0;
    int points_ = 0;
};

/// A shop of seven characters, kept in a file of its own, and the developer's button that saves a picture of it.
class PersonsScene : public KitScene {
public:
    using KitScene::KitScene;

private:
    static constexpr const char* kFile = "customPerson.txt";

    void create() override {
        background();
        purse_ = heading("");
        // Tags are numbered in the order they are appended, so the cards must be added from person
        // 1 upwards for tag and person to agree.
        for (int person = 1; person <= std::ssize(kit::pricePersons); ++person) addCard(person);
        button("bt_blue", "PHOTO", {320, 860}, [this] { report(kit::NBFS(runtime()).SaveDisplay()); });
        refresh();
    }

    void addCard(int person) {
        // Persons 1 to 4 stand at x 95, 245, 395 and 545; persons 5 to 7 at 170, 320 and 470 in
        // the row below, which centres them.
        const Vec2 at = person <= 4 ? Vec2{150.0 * person - 55, 300} : Vec2{150.0 * person - 580, 600};
        panel({at.x - 70, at.y - 130, at.x + 70, at.y + 130})->onTap([this, person] { choose(person); });
        view().addImage(car(5 * person), {.x = at.x, .y = at.y - 28, .scale = 1.3});
        tags_.append(label("", at + Vec2{0, 90}, 26, game::kGold));
    }

    // An owned person is selected, another is bought if the coins suffice, and otherwise nothing
    // changes. Persons count from 1 and prices from 0, hence the `- 1`.
    void choose(int person) {
        const int price = kit::pricePersons.at(person - 1);
        if (persons_.personWasBought(person)) {
            persons_.SelectPerson(person);
        } else if (coins_ >= price) {
            coins_ -= price;
            persons_.buyPerson(person);
        }
        refresh();
    }

    void refresh() {
        purse_->text(fmt::format("{} COINS", coins_));
        for (int person = 1; person <= tags_.size(); ++person) {
            tags_[person]->text(persons_.personWasBought(person) ? "OWNED"
                                                                 : std::to_string(kit::pricePersons.at(person - 1)));
        }
        // Comes after the loop, which has just written OWNED or a price on this tag as well.
        tags_[persons_.getIdSelectedPerson()]->text("CHOSEN");
    }

    void report(const engine::Status& outcome) {
        if (!outcome) runtime().console.printLine(outcome.error);
    }

    // Declared before `persons_`, which is built from it and whose callback writes it to the file.
    // The fallback serves when the file cannot be read, and has one digit for each of the seven
    // persons.
    std::string customPerson_ = runtime().files.read(engine::Folder::documents, kFile).value_or("2111111");
    kit::Persons persons_{customPerson_,
                          [this] { report(runtime().files.write(engine::Folder::documents, kFile, customPerson_)); }};
    // Begins at 1500 whenever the scene is made; what is stored is the persons, not the purse.
    int coins_ = 1500;
    engine::Handle<core::TextShadow> purse_;
    core::Numbered<engine::Handle<core::TextShadow>> tags_;
};

}  // namespace

void addKitObjectScenes(game::SceneTable& scenes) {
    scenes.add<SpriteScene>("hostSprite");
    scenes.add<EnergyScene>("hostEnergyBar");
    scenes.add<SeaScene>("hostSea");
    scenes.add<SquadScene>("hostSquad");
    scenes.add<PersonsScene>("hostPersons");
}

}  // namespace hosts
