#pragma once

#include <vector>

#include "race/view/carView.hpp"
#include "race/view/miniMap.hpp"
#include "race/view/moduleGauge.hpp"
#include "race/view/pauseMenu.hpp"
#include "race/view/pedals.hpp"
#include "race/view/propsView.hpp"
#include "race/view/roadView.hpp"
#include "race/view/setClimate.hpp"

namespace race {

/// What every race has on screen, wherever its scene puts it.
struct Display {
    engine::Handle<RoadView> road;
    engine::Handle<PropsView> props;
    std::vector<engine::Handle<CarView>> enemy;
    engine::Handle<CarView> person;
    engine::Handle<Climate> climate;

    engine::Handle<engine::Text> heartText;
    engine::Handle<engine::Text> regressive;
    engine::Handle<engine::Text> hiTimerText;
    engine::Handle<engine::Text> timerText;
    engine::Handle<Gauge> gauge;
    engine::Handle<MiniMap> mini;

    engine::Handle<core::vpad::Stick> stick;
    engine::Handle<Pedals> pedals;
    engine::Handle<PauseMenu> pauseMenu;

    /// Brings the road and all that is on it into line with the rules.
    void showWorld(const Race& race) const;
    void followHeart(const Prop& heart) const;
};

}  // namespace race
