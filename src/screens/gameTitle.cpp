/*
 * Builds the title menu: backdrop, logo, three swaying cars, and the buttons for play and setup.
 * `create` also starts the side jobs: the tracking question on iOS, the detour to the nickname
 * screen for a player without a name, and the exit on the back key.
 */
#include "screens/gameTitle.hpp"

#include <array>

#include "engine/vendors.hpp"
#include "screens/music.hpp"

namespace screens {
namespace {

// Ten requests at this spacing spread the asking over about 15 seconds.
constexpr engine::Millis kTrackingRequestPeriod = 1500ms;
constexpr int kTrackingRequests = 10;
constexpr engine::Millis kNicknameDelay = 50ms;

struct PosedCar {
    core::CarRef car;
    engine::Vec2 at;
    double scale;
    engine::Millis surge;  ///< It gains a little on the others and drops back in this time.
};

// The middle car comes last, so it is drawn over the two beside it. The surge times differ, so the
// cars drift out of step.
constexpr std::array<PosedCar, 3> kCars{{
    {{22, 2}, {168, 624}, 1.5, 3400ms},
    {{28, 3}, {472, 624}, 1.5, 4200ms},
    {{35, 4}, {320, 584}, 1.8, 5000ms},
}};

}  // namespace

void Title::create() {
    game.GA.SendScreen("Game Title");
    data.instalation = true;
    playMusic(music::kTitle);

    background();
    addLogo();
    addCars();
    button("bt_blue", "PLAY", {320, 820}, [this] { play(); }, {.captionSize = 52});
    button("bt_setup", "", {556, 820}, [this] { clickTo("gameSetup", name()); });
    label(fmt::format("Nubrel {:04}", engine::Date::local(runtime().device.now()).year), {320, 918}, 24,
          game::kPaleBlue);

    if (runtime().device.info().ios()) askForTracking();
    // The timer lets `create` finish building the scene before the change to the next one begins.
    if (data.scoreUserName.empty()) after(kNicknameDelay, [this] { leaveTo("gameNickName"); });
    onBackKey([this] { runtime().requestExit(); });
}

void Title::addLogo() {
    picture("Racing-Flag", {320, 250});
    const auto logo = picture("titleVermelho", {320, 285});
    // An image's position is its middle, so half its size further on is the lower right corner.
    // The label's right end hangs 14 below that.
    const engine::Vec2 corner = logo->position() + engine::Vec2{logo->width(), logo->height()} * 0.5;
    label("V " + game.appGameVersion, corner + engine::Vec2{0, 14}, 24, game::kPaleBlue)->anchorx(1);
}

void Title::addCars() {
    for (const auto& [car, at, scale, surge] : kCars) {
        auto group = view().addGroup({.x = at.x, .y = at.y, .scale = scale});
        // The trails go into the group before the car, so its picture covers their upper ends.
        // Sharing the group, they also follow its scale and its surge.
        for (const double side : {-17, 17}) {
            auto trail = group->addRect({9, 62}, {.x = side, .y = 40, .anchorY = 0});
            trail->gradient = {game::kRed.withAlpha(0.8), game::kRed.withAlpha(0)};
        }
        game::addShadow(*group->addImage(game.catalogue.picture(car)), {5, 6});
        group->animate(
            {.y = at.y - 18, .time = surge, .easing = engine::easing::thereAndBack, .times = engine::kForever});
    }
}

// The system drops a request that comes while the app is still settling, so it is repeated.
void Title::askForTracking() {
    // The lambda refers to the runtime's own object, not to this local name, so it can run after
    // the function has returned.
    engine::TrackingPermission& tracking = runtime().vendors.tracking;
    if (tracking.status() != "notDetermined") return;
    every(
        kTrackingRequestPeriod, [&tracking] { tracking.request(); }, kTrackingRequests);
}

void Title::play() {
    game.bannerManager.Show(online::AdKind::banner, "top");
    clickTo("gameSelectMap");
}

}  // namespace screens
