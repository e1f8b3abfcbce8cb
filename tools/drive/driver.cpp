/*
 * Builds a headless app from the kept options and moves it between scenes. Construction and
 * restarting share one path: assemble the scene table, create the app, prepare its platform, then
 * launch.
 */
#include "drive/driver.hpp"

#include "app/scenes.hpp"
#include "hosts/scenes.hpp"

namespace drive {

Driver::Driver(app::Options options, const Preparation& prepare) : options_(std::move(options)) {
    restart(prepare);
}

void Driver::restart(const Preparation& prepare) {
    game::SceneTable scenes = app::gameScenes();
    hosts::addScenes(scenes);
    app_.emplace(options_, std::move(scenes), app::App::Mode::headless);
    if (prepare) prepare(app_->platform());
    app_->launch();
}

void Driver::goTo(std::string_view scene, std::optional<int> circuit) {
    engine::Scenes& scenes = runtime().scenes;
    // Both checks come before the removal, so a refused call keeps the current scene. Circuits
    // count from 1: with 8 in the catalogue, 0 and 9 are refused.
    if (!scenes.knows(scene)) throw Refusal(fmt::format("there is no scene named \"{}\"", scene));
    if (circuit && (*circuit < 1 || *circuit > std::ssize(game().catalogue.circuits))) {
        throw Refusal(fmt::format("there is no circuit {}", *circuit));
    }
    scenes.removeCurrent();
    if (circuit) game().data.mapSelected = *circuit;
    scenes.goTo(scene);
}

std::string Driver::record() {
    return game().saveFile.text();
}

}  // namespace drive
