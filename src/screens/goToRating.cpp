/*
 * Shows a plea for a rating in the player's language, over a row of stars and two buttons. There
 * are three ways out, and each saves and goes to the title: `rate` also marks the game as rated
 * and opens the store link, while `putOff`, on the back key, sets the rating count to zero.
 */
#include "screens/goToRating.hpp"

#include "core/functions/angles.hpp"
#include "core/functions/messages.hpp"
#include "screens/languages.hpp"

namespace screens {
namespace {

// The stars stand on an arc of a large circle.
constexpr int kStars = 5;
constexpr engine::Vec2 kArcCentre{320, 980};
constexpr double kArcRadius = 600;
// Star 1 stands at 237.3 + 11 = 248.3 degrees, star 3 at 270.3 and star 5 at 292.3, so the row is
// nearly even about 270.
constexpr double kArcStartDegrees = 237.3;
constexpr double kDegreesPerStar = 11;

constexpr double kButtonScale = 0.7;

// An unknown code gives an empty plea.
std::string_view pleaIn(std::string_view code) {
    const auto language = std::ranges::find(kLanguages, code, &Language::code);
    return language == kLanguages.end() ? "" : language->ratingPlea;
}

}  // namespace

void Rating::create() {
    game.saveFile.LoadGameData();
    background();
    label(pleaIn(data.language), {320, 250}, 52)->fitWidth(engine::kContentWidth - 2 * game::kMargin);
    addStars();
    button("bt_blue", "RATE", {320, 570}, [this] { rate(); }, {.captionSize = 32})->face->setScale(kButtonScale);
    button("bt_blue", "CANCEL", {320, 720}, [this] { cancel(); }, {.captionSize = 32})->face->setScale(kButtonScale);
    onBackKey([this] { putOff(); }, BackKeys::backOnly);
    core::usedMemory(runtime(), name(), "Start");
}

void Rating::leaving() {
    core::usedMemory(runtime(), name(), "Exit");
}

void Rating::addStars() {
    // `Numbered` counts from 1, so a star's number is both its index and how many light up when it
    // is tapped.
    for (int star = 1; star <= kStars; ++star) {
        stars_.append(view().addImage("data/graphic/rating/star.png"));
        stars_[star]->moveTo(kArcCentre + core::polar(kArcStartDegrees + kDegreesPerStar * star, kArcRadius));
        stars_[star]->onTap([this, star] { lightStars(star); });
    }
}

void Rating::lightStars(int count) {
    for (int star = 1; star <= kStars; ++star) stars_[star]->alpha = star <= count ? 1 : 0.5;
}

void Rating::rate() {
    // Set and saved before the link opens, since the app may be put in the background by it.
    data.ratedGame = true;
    game.SaveGameData();
    sendEvent("Click", "RATED");
    runtime().device.openUrl(data.linkToRating);
    leaveTo("gameTitle");
}

void Rating::cancel() {
    game.SaveGameData();
    sendEvent("Click", "Desisted");
    leaveTo("gameTitle");
}

void Rating::putOff() {
    data.countRating = 0;
    game.SaveGameData();
    leaveTo("gameTitle");
}

}  // namespace screens
