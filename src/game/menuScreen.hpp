#pragma once

#include "core/textShadow.hpp"
#include "game/button.hpp"
#include "game/screen.hpp"

namespace game {

inline constexpr double kMargin = 24;
inline constexpr engine::Color kGold = engine::Color::hex(0xFFC933);
inline constexpr engine::Color kRed = engine::Color::hex(0xFF3B3B);
inline constexpr engine::Color kPaleBlue = engine::Color::hex(0xA9C4F5);

/// The resource path of an interface picture: guiPicture("coin").
std::string guiPicture(std::string_view name);

/// A screen in the menus' look. Each call puts one thing on top of the view.
class MenuScreen : public Screen {
protected:
    using Screen::Screen;

    static constexpr engine::Vec2 kBackButton{kMargin + 40, 58};

    void background();
    engine::Handle<core::TextShadow> ribbon(std::string_view title);
    engine::Handle<engine::Rect> panel(const engine::Box& box);
    /// A shadowed text in the game's font.
    engine::Handle<core::TextShadow> label(std::string_view text, engine::Vec2 at, double size,
                                           engine::Color color = engine::kWhite);
    engine::Handle<Button> button(std::string_view picture, std::string_view text, engine::Vec2 at,
                                  engine::Action action);
    /// The button at the top left. Without an action it lets touches through.
    engine::Handle<Button> backButton(engine::Action action = {});
    /// The usual way out: the back button and the back key click, and leave to that scene.
    void backTo(const std::string& scene, BackKeys keys = BackKeys::backOrEscape);
};

}  // namespace game
