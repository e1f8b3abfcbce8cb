/*
 * Supplies the parts that menus are put together from: free functions that dress any group or
 * control, and MenuScreen methods that place things on the screen's own view. Interface pictures
 * get their path from guiPicture and shadowed texts their font from label, so a change there
 * reaches every caller. The ways out build on one another: backTo hangs clickTo on the back button
 * and the back key, while continueOnTap takes its action from the caller.
 */
#include "game/menuScreen.hpp"

namespace game {
namespace {

// The ribbon leaves room for a round button on either side.
constexpr engine::Vec2 kRibbon{320, 62};
constexpr double kRibbonWidth = 416;
constexpr engine::Vec2 kTitle{321, 59};
constexpr double kTitleWidth = 310;

constexpr double kPanelRadius = 24;
constexpr engine::Color kPanelFill = kNavy.withAlpha(0.85);
constexpr engine::Stroke kPanelRim{1.5, kPaleBlue.withAlpha(0.4)};

constexpr engine::Millis kSunburstTurn = 30'000ms;

}  // namespace

std::string guiPicture(std::string_view name) {
    return fmt::format("data/graphic/gui/{}.png", name);
}

// The copy lands on top of the group, so the picture is then brought to the front, over everything
// else there. Scale, place and picture are read once: set them first, because the shadow doesn't
// follow later changes.
void addShadow(engine::Image& image, engine::Vec2 offset, double alpha) {
    auto shadow = image.parent()->addImage(image.picture(), {.scale = image.scaleX, .alpha = alpha});
    shadow->moveTo(image.position() + offset);
    shadow->color = engine::kBlack;
    image.toFront();
}

engine::Handle<engine::Rect> addPanel(engine::Group& group, const engine::Box& box) {
    // Below 72 the radius is half the height: a box 60 high gets 30 and so half-circle ends, while
    // one 100 high gets 24.
    const double radius = box.height() < 3 * kPanelRadius ? box.height() / 2 : kPanelRadius;
    auto rect = group.addRoundedRect(box.size(), radius, {}, kPanelFill);
    rect->moveTo(box.centre());
    rect->stroke = kPanelRim;
    return rect;
}

void buildSwitch(core::Switch& control, std::string text, engine::Vec2 at, double textSize, engine::Size box, bool on,
                 engine::Vec2 boxOffset) {
    control.text(std::move(text), at, "data/font/ariblk.ttf", textSize);
    control.box(boxOffset, box.width, box.height);
    control.setBackground(guiPicture("boxClip"));
    control.setForeground(guiPicture("checkClip"));
    if (on) control.on();
}

void MenuScreen::background() {
    picture("background", engine::kCentre);
}

engine::Handle<core::TextShadow> MenuScreen::ribbon(std::string_view title, double titleSize) {
    // Only the width is forced; the height stays the picture's own.
    picture("ribbon", kRibbon)->size.width = kRibbonWidth;
    auto heading = label(title, kTitle, titleSize);
    heading->fitWidth(kTitleWidth);
    return heading;
}

engine::Handle<engine::Image> MenuScreen::picture(std::string_view name, engine::Vec2 at, double scale) {
    return view().addImage(guiPicture(name), {.x = at.x, .y = at.y, .scale = scale});
}

void MenuScreen::sunburst(engine::Vec2 at, double scale) {
    // This makes 12 degrees a second, and a whole turn ends where it began, so the repeat doesn't
    // show.
    picture("rays", at, scale)->animate({.rotation = 360, .time = kSunburstTurn, .times = engine::kForever});
}

engine::Handle<core::TextShadow> MenuScreen::label(std::string_view text, engine::Vec2 at, double size,
                                                   engine::Color color) {
    auto shadowed = core::newText(view(), text, engine::Vec2{}, game.fonts.path, size);
    shadowed->moveTo(at);
    shadowed->setFillColor(color);
    return shadowed;
}

engine::Handle<Button> MenuScreen::button(std::string_view picture, std::string_view text, engine::Vec2 at,
                                          engine::Action action, const ButtonLook& look) {
    auto made = view().add<Button>(guiPicture(picture), text, game.fonts.path, look);
    made->moveTo(at);
    // An empty action is not attached, so such a button has no tap handler from here.
    if (action) made->onTap(std::move(action));
    return made;
}

engine::Handle<Button> MenuScreen::backButton(engine::Action action) {
    return button("btBack", "", kBackButton, std::move(action));
}

void MenuScreen::backTo(const std::string& scene, BackKeys keys) {
    // The scene's name is captured by value, since the caller's string may be gone by the time of
    // the tap.
    const engine::Action leave = [this, scene] { clickTo(scene); };
    backButton(leave);
    onBackKey(leave, keys);
}

void MenuScreen::continueOnTap(const engine::Action& action, engine::Millis stay, BackKeys keys) {
    // The button gets no action of its own: a tap on it passes through to the handler for taps
    // anywhere, and so isn't answered twice.
    backButton();
    after(stay, action);
    onTapAnywhere(action);
    onBackKey(action, keys);
}

void MenuScreen::clickTo(std::string_view scene, std::string parameter) {
    playSound("button");
    leaveTo(scene, std::move(parameter));
}

}  // namespace game
