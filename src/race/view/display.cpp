#include "race/view/display.hpp"

namespace race {
namespace {

constexpr double kHeadlightAhead = 220;
constexpr double kHeartTextRise = 4;

}  // namespace

void Display::showWorld(const Race& race) const {
    road->show(race.road);
    props->show(race.roadside, race.pickUps);
    for (std::size_t slot = 0; slot < enemy.size(); ++slot) enemy[slot]->show(race.traffic.opponents()[slot]);
    person->show(race.player);
    climate->setPositionLight(race.player.centre.x, race.player.centre.y - kHeadlightAhead);
    mini->show(race.road.count());
}

// A heart that is not on the road waits at the very top, where the dashboard covers its text.
void Display::followHeart(const Prop& heart) const {
    heartText->moveTo({heart.centre.x, heart.centre.y - kHeartTextRise});
}

}  // namespace race
