#include "game/menuScreen.hpp"

namespace game {
namespace {

constexpr engine::Vec2 kRibbon{372, 58};
constexpr double kTitleSize = 44;
constexpr double kTitleWidth = 360;
constexpr double kPanelRadius = 24;
constexpr engine::Color kPanelFill = engine::Color::hex(0x101A36, 0.85);
constexpr engine::Stroke kPanelRim{1.5, kPaleBlue.withAlpha(0.35)};

}  // namespace

std::string guiPicture(std::string_view name) {
    return fmt::format("data/graphic/gui/{}.png", name);
}

void MenuScreen::background() {
    view().addImage(guiPicture("background"), engine::kAtCentre);
}

engine::Handle<core::TextShadow> MenuScreen::ribbon(std::string_view title) {
    view().addImage(guiPicture("ribbon"))->moveTo(kRibbon);
    auto heading = label(title, kRibbon, kTitleSize);
    heading->fitWidth(kTitleWidth);
    return heading;
}

engine::Handle<engine::Rect> MenuScreen::panel(const engine::Box& box) {
    auto rect = view().addRoundedRect(box.size(), kPanelRadius, {}, kPanelFill);
    rect->moveTo(box.centre());
    rect->stroke = kPanelRim;
    return rect;
}

engine::Handle<core::TextShadow> MenuScreen::label(std::string_view text, engine::Vec2 at, double size,
                                                   engine::Color color) {
    auto shadowed = core::newText(view(), text, engine::Vec2{}, game.fonts.path, size);
    shadowed->moveTo(at);
    shadowed->setFillColor(color);
    return shadowed;
}

engine::Handle<Button> MenuScreen::button(std::string_view picture, std::string_view text, engine::Vec2 at,
                                          engine::Action action) {
    auto made = view().add<Button>(guiPicture(picture), text, game.fonts.path);
    made->moveTo(at);
    if (action) made->onTap(std::move(action));
    return made;
}

engine::Handle<Button> MenuScreen::backButton(engine::Action action) {
    return button("btBack", "", kBackButton, std::move(action));
}

void MenuScreen::backTo(const std::string& scene, BackKeys keys) {
    const auto leave = [this, scene] {
        playSound("button");
        leaveTo(scene);
    };
    backButton(leave);
    onBackKey(leave, keys);
}

}  // namespace game
