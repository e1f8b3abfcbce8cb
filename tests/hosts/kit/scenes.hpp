#pragma once

#include "game/menuScreen.hpp"
#include "game/sceneTable.hpp"

// Small scenes that show how a game uses each module of src/kit.
namespace hosts {

class KitScene : public game::MenuScreen {
public:
    explicit KitScene(game::Game& owner) : MenuScreen(owner) {}

protected:
    /// The ribbon, and beside it the way back to the built screen.
    engine::Handle<core::TextShadow> heading(std::string_view title) {
        backTo("hostScreenMaker");
        return ribbon(title);
    }
    /// A car's picture, nose up.
    std::string car(int model, int version = 4) const { return game.catalogue.picture({model, version}); }
};

/// The scroller, the panel, the joystick, the built screen and the charts.
void addKitWidgetScenes(game::SceneTable& scenes);
/// Sprites, the energy bar and its vehicles, the sea, the squad and the characters.
void addKitObjectScenes(game::SceneTable& scenes);

}  // namespace hosts
