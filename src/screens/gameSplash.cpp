/*
 * Applies the saved volumes, shows the logo for three seconds, and then picks the scene that the
 * player needs next. The border bars are held by game and not by this screen, so they outlast it,
 * and they turn from white to their darker colour as it leaves.
 */
#include "screens/gameSplash.hpp"

#include "core/functions/numbers.hpp"
#include "core/functions/scenes.hpp"
#include "game/gameNotificationRules.hpp"

namespace screens {
namespace {

using engine::Effect;

constexpr engine::Millis kLogoTime = 3000ms;
constexpr engine::Color kBarsInGame = core::SetColor(48, 58, 60);

}  // namespace

void Splash::create() {
    game.GA.SendScreen(name());
    game.audioManager.SetMusicVolume(data.music);
    game.audioManager.SetSoundVolume(data.sound);
    game::MakeNotification(*game.notifications, data);

    // A later visit finds the bars in place, so no second set is stacked on the stage.
    if (!game.bgSplashTop) addBars();
    paintBars(engine::kWhite);
    view().addImage("data/graphic/splash/splash_logo_nb_640x960.png", engine::kAtCentre);
    after(kLogoTime, [this] { route(); });
}

void Splash::leaving() {
    paintBars(kBarsInGame);
}

// They stand on the stage, so they stay above every later scene.
void Splash::addBars() {
    using engine::kCentre;
    constexpr engine::Size kAcross{960, 480};
    constexpr engine::Size kAlong{320, 1280};
    engine::Group& stage = runtime().stage();
    // The anchors put each bar just outside the content: this one has its lower edge at 0 and
    // reaches upwards.
    game.bgSplashTop = stage.addRect(kAcross, {.x = kCentre.x, .y = 0, .anchorY = 1});
    game.bgSplashDown = stage.addRect(kAcross, {.x = kCentre.x, .y = engine::kContentHeight, .anchorY = 0});
    game.bgSplashLeft = stage.addRect(kAlong, {.x = 0, .y = kCentre.y, .anchorX = 1});
    game.bgSplashRight = stage.addRect(kAlong, {.x = engine::kContentWidth, .y = kCentre.y, .anchorX = 0});
}

void Splash::paintBars(engine::Color color) {
    for (const auto& bar : {game.bgSplashTop, game.bgSplashDown, game.bgSplashLeft, game.bgSplashRight}) {
        bar->color = color;
    }
}

// The first condition that holds wins, so the language comes before the privacy policy, and both
// come before the rating. The rating opens when the count equals its maximum, not once it has
// passed it.
void Splash::route() {
    if (!data.languageSelected) return leaveTo("gameLanguageSelector");
    if (!data.privacyPolicy) return leaveTo("gamePrivacityPolice");
    if (!data.ratedGame && data.countRating == data.maxCountRating) {
        const Effect slide = core::EffectRandom(runtime().random, {Effect::slideDown, Effect::slideUp});
        return runtime().scenes.goTo("goToRating", {slide, 10ms});
    }
    leaveTo(data.hasNotification ? "gameShowNotification" : "gameTitle");
}

// Draws nothing of its own and passes straight on to the title.
void ShowNotification::create() {
    runtime().scenes.goTo("gameTitle", {Effect::fade, 400ms});
}

}  // namespace screens
