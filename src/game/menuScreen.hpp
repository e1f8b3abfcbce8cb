#pragma once

#include "core/switch.hpp"
#include "core/textShadow.hpp"
#include "game/button.hpp"
#include "game/screen.hpp"

namespace game {

inline constexpr double kMargin = 24;
inline constexpr engine::Color kGold = engine::Color::hex(0xFFC933);
inline constexpr engine::Color kRed = engine::Color::hex(0xFF3B3B);
inline constexpr engine::Color kBlue = engine::Color::hex(0x1E88FF);
inline constexpr engine::Color kPaleBlue = engine::Color::hex(0xA9C4F5);
inline constexpr engine::Color kNavy = engine::Color::hex(0x101A36);
inline constexpr engine::Color kDeepBlue = engine::Color::hex(0x0B57C9);
inline constexpr engine::Gradient kBlueFill{kBlue, kDeepBlue};

/// The resource path of an interface picture: guiPicture("coin").
std::string guiPicture(std::string_view name);

/// Slips a black copy under the picture that was last added to its group.
void addShadow(engine::Image& image, engine::Vec2 offset, double alpha = 0.5);
/// The dark plate that texts stand on. A low one has round ends.
engine::Handle<engine::Rect> addPanel(engine::Group& group, const engine::Box& box);
/// Gives a switch its label and box, in the menus' look. `at` is the label's left end; the box stands `boxOffset`
/// beyond its usual place to the right of the label.
void buildSwitch(core::Switch& control, std::string text, engine::Vec2 at, double textSize, engine::Size box, bool on,
                 engine::Vec2 boxOffset = {});

/// A screen in the menus' look. Each call puts one thing on top of the view.
class MenuScreen : public Screen {
protected:
    using Screen::Screen;

    static constexpr engine::Vec2 kBackButton{kMargin + 40, 60};

    void background();
    engine::Handle<core::TextShadow> ribbon(std::string_view title, double titleSize = 42);
    engine::Handle<engine::Rect> panel(const engine::Box& box) { return addPanel(view(), box); }
    /// One of the interface's pictures.
    engine::Handle<engine::Image> picture(std::string_view name, engine::Vec2 at, double scale = 1);
    /// Slowly turning rays, to stand behind good news.
    void sunburst(engine::Vec2 at, double scale);

    /// A shadowed text in the game's font.
    engine::Handle<core::TextShadow> label(std::string_view text, engine::Vec2 at, double size,
                                           engine::Color color = engine::kWhite);

    engine::Handle<Button> button(std::string_view picture, std::string_view text, engine::Vec2 at,
                                  engine::Action action, const ButtonLook& look = {});
    /// The button at the top left. Without an action it lets touches through.
    engine::Handle<Button> backButton(engine::Action action = {});
    /// The usual way out: the back button and the back key click, and leave to that scene.
    void backTo(const std::string& scene, BackKeys keys = BackKeys::backOrEscape);
    /// For a screen that only informs: a tap anywhere, the back key and the end of `stay` each call `action`.
    void continueOnTap(const engine::Action& action, engine::Millis stay, BackKeys keys = BackKeys::backOrEscape);
    /// The button's sound, and then `leaveTo`.
    void clickTo(std::string_view scene, std::string parameter = "");
};

}  // namespace game
