/*
 * Carries out what the race reports: sounds, vibration, a flying coin, fuel changes and counts in
 * the game's data. beginRace has to come first, because it clears those counts and stores what a
 * can is worth for touched to add later. The engine note and the warning state are remembered
 * between calls, which tells later ones what to stop, pause or resume.
 */
#include "race/feedback.hpp"

namespace race {
namespace {

constexpr const char* kLowFuelSound = "empty";

// A near miss's coin flies up to the dashboard, and fades over the end of its flight.
constexpr double kCoinGoalY = 200;
constexpr engine::Millis kCoinFlight = 350ms;
constexpr engine::Millis kCoinFade = 200ms;

std::string engineSound(int note) {
    return fmt::format("motor_{}", note);
}

}  // namespace

Feedback::Feedback(game::Game& game, engine::Group& view, const Display& display, const FeedbackTuning& tuning)
    : data_(game.data), audio_(game.audioManager), view_(view), display_(display), tuning_(tuning) {}

void Feedback::beginRace(int canSeconds) {
    canSeconds_ = canSeconds;
    data_.finish.win = false;
    data_.score = 0;
    data_.car.passed = 0;
    data_.car.nearby = 0;
    data_.collet.heart = 0;
    for (int note = 1; note <= tuning_.engineNotes; ++note) {
        // At 15 percent, a sound setting of 1 gives a volume of 0.15.
        audio_.SetVolume(engineSound(note), data_.sound * tuning_.engineVolumePercent / 100.0);
    }
}

void Feedback::readFuel() {
    data_.car.fuel = display_.gauge->getEnd();
    // Goes on only when the gauge's state differs from the remembered one, so the looping warning
    // is started once and not again on each frame.
    if (warning_ == display_.gauge->blink()) return;
    warning_ = !warning_;
    if (warning_) {
        audio_.PlaySound(kLowFuelSound, /*loop=*/true);
    } else {
        audio_.Stop(kLowFuelSound);
    }
}

void Feedback::pauseSounds() {
    audio_.Pause(engineSound(rpmAnterior_));
    audio_.Pause(kLowFuelSound);
    audio_.PauseMusic();
}

void Feedback::resumeSounds() {
    audio_.Resume(engineSound(rpmAnterior_));
    audio_.Resume(kLowFuelSound);
    audio_.ResumeMusic();
}

void Feedback::engineNoteChanged(int note) {
    // The old note stops before the new one starts, so the two loops do not overlap, and the field
    // changes last because the stop needs its old value.
    audio_.Stop(engineSound(rpmAnterior_));
    audio_.PlaySound(engineSound(note), /*loop=*/true);
    rpmAnterior_ = note;
}

void Feedback::leftRoad() {
    audio_.PlaySound("crash");
    vibrate();
}

void Feedback::hitOpponent(int fuelSeconds) {
    vibrate();
    audio_.PlaySound("carCrash");
    display_.gauge->remove(fuelSeconds);
}

void Feedback::nearMiss(Vec2 opponent) {
    ++data_.car.nearby;
    ++data_.money;
    audio_.PlaySound("coin");

    const auto coin = view_.addImage("data/graphic/gui/coin.png", {.x = opponent.x, .y = opponent.y, .scale = 0.4});
    coin->animate({.y = kCoinGoalY, .time = kCoinFlight});
    // The fade waits 350 - 200 = 150 ms, so that it ends with the flight, and its end removes the
    // coin. The handle is captured by value because this method has returned by then.
    coin->animate({.alpha = 0, .time = kCoinFade, .delay = kCoinFlight - kCoinFade}, [coin] { coin.remove(); });
}

void Feedback::rivalPassed(int places, int carPassed) {
    data_.car.passed += places;
    audio_.PlaySound(fmt::format("passed_{}", carPassed));
}

void Feedback::heartReleased(int number) {
    display_.heartText->setText(fmt::format("+{}", number));
}

void Feedback::touched(PickUp pickUp) {
    switch (pickUp) {
        case PickUp::oil: audio_.PlaySound("oil"); break;
        case PickUp::water: audio_.PlaySound("water"); break;
        case PickUp::fuel:
            display_.gauge->add(canSeconds_);
            audio_.PlaySound("fuel");
            break;
        case PickUp::heart:
            audio_.PlaySound("heart");
            ++data_.collet.heart;
            break;
    }
}

void Feedback::vibrate() {
    if (tuning_.vibrates) view_.runtime().device.vibrate("impact");
}

}  // namespace race
