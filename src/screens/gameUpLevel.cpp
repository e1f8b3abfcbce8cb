/*
 * Celebrates a new level with the driven car on a turntable in front of a sunburst. A tap, the
 * back key or the end of the ten seconds leads to `leave`, which plays the exit and then opens the
 * race.
 */
#include "screens/gameUpLevel.hpp"

#include "screens/music.hpp"

namespace screens {
namespace {

constexpr engine::Millis kStayTime = 10'000ms;
constexpr engine::Millis kLeaveTime = 1500ms;
constexpr engine::Vec2 kEmblem{320, 340};

}  // namespace

void UpLevel::create() {
    playMusic(music::kLevelUp);
    background();
    sunburst(kEmblem, 1.5);
    picture("turntable", kEmblem);
    car_ = view().addGroup({.x = kEmblem.x, .y = kEmblem.y});
    game::addShadow(*car_->addImage(game.catalogue.picture(data.car.driven()), {.scale = 2}), {10, 12});
    message_ = view().addText("Track Level UP", {game.fonts.path, 52}, {.x = 320, .y = 580});
    continueOnTap([this] { leave(); }, kStayTime, BackKeys::backOnly);
    game.SaveGameData();
}

void UpLevel::leave() {
    car_->animate({.y = -200, .time = kLeaveTime / 2, .easing = engine::easing::inQuad});
    // The scene change hangs on this animation because it is the longer one: the car's takes 750
    // ms, the message's 1500 ms.
    message_->animate({.y = 380, .alpha = 0, .time = kLeaveTime}, [this] { leaveTo("gamePlay"); });
}

}  // namespace screens
