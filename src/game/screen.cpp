/*
 * Carries out what scenes have in common: leaving with a fade, the back key, a tap on the
 * background, the spinner and the clean-up. A scene calls the helpers while it runs; when it goes,
 * destroy calls its leaving hook first and the shared steps after it.
 */
#include "game/screen.hpp"

#include "core/functions/scenes.hpp"

namespace game {

Screen::Screen(Game& owner, Teardown teardown)
    : Scene(owner.runtime), game(owner), data(owner.data), teardown_(teardown) {}

void Screen::leaveTo(std::string_view scene, std::string parameter) {
    // After the scene has ended the call does nothing, and the target and parameter are dropped.
    if (ended()) return;
    const engine::Effect fade = core::EffectRandom(runtime().random, {engine::Effect::fade});
    runtime().scenes.goTo(scene, {fade, data.transiton, std::move(parameter)});
}

engine::Subscription Screen::onBackKey(engine::Action action, BackKeys keys) {
    return onKey([action = std::move(action), keys](const engine::KeyEvent& key) {
        const bool goesBack = key.released("back") || (keys == BackKeys::backOrEscape && key.released("escape"));
        if (goesBack) action();
        // The press is claimed too, although only the release acts.
        return goesBack || key.pressed("back");
    });
}

engine::Subscription Screen::onTapAnywhere(engine::Action action) {
    return onTouch([action = std::move(action)](const engine::TouchEvent& touch) {
        if (touch.phase == engine::TouchPhase::ended) action();
    });
}

void Screen::showSpinner(engine::Vec2 offset) {
    view().insert(*game.spinner);
    game.spinner->moveTo(offset);
    game.spinner->update();
}

void Screen::destroy() {
    leaving();
    // The spinner is the game's and not the scene's, so it is stopped whichever teardown was
    // chosen.
    game.spinner->cancel();
    if (teardown_ == Teardown::clearApp) core::ClearSceneMemory(view());
}

}  // namespace game
