/*
 * Fills one screen with samples of what the engine can draw and control, in four rows from top to
 * bottom: shapes, pictures, texts and controls. `create` lays the background, then gives each row
 * a group at its own height, and the row's method places its objects relative to that group. Most
 * samples are set once and left to the engine, including the endless animations and the emitter.
 * The text field and the button share one action, which shows an alert.
 */
#include "hosts/showcase.hpp"

#include <cmath>

#include "engine/emitter.hpp"
#include "engine/textField.hpp"
#include "engine/webView.hpp"

namespace hosts {
namespace {

using namespace engine;

constexpr Color kBlue = Color::hex(0x1E88FF);
constexpr Color kRed = Color::hex(0xFF3B3B);
constexpr Color kGold = Color::hex(0xFFC933);
constexpr const char* kCoin = "data/graphic/gui/coin.png";
constexpr const char* kFlag = "data/graphic/score/flags/BR.png";

// A raw string, so that the quotes in the attributes need no escapes.
constexpr const char* kPage = R"(<h2 style="color:#0B57C9">A web page</h2>
    <p>With <b>bold</b> words, <a href="#">a link</a> &amp; accents: ação, über.</p>
    <ul><li>Drag it</li><li>Or turn the wheel</li></ul><hr><ol><li>One</li><li>Two</li></ol>
    <table><tr><th>Lap</th><th>Time</th></tr><tr><td>1</td><td style="background:#FFC933">1:23</td></tr></table>)";

}  // namespace

void Showcase::create() {
    // Added first, so that it lies behind the rows.
    view().addRect(kContentSize, kAtCentre)->gradient = {Color::hex(0x0E1630), Color::hex(0x1F3A70)};
    addShapes(*view().addGroup({.y = 70}));
    addPictures(*view().addGroup({.y = 270}));
    addTexts(*view().addGroup({.y = 390}));
    addControls(*view().addGroup({.y = 640}));
}

void Showcase::addShapes(Group& row) {
    row.addRect({80, 80}, {.x = 64}, kRed)->stroke = {4, kWhite};
    row.addRect({64, 64}, {.x = 172}, kBlue)->animate({.rotation = 360, .time = 8000ms, .times = kForever});
    const auto rounded = row.addRoundedRect({120, 80}, 24, {.x = 296});
    rounded->gradient = {kGold, kRed, Direction::right};
    rounded->stroke = {2, kWhite};
    row.addCircle(40, {.x = 416}, kBlue.withAlpha(0.5))->stroke = {6, kGold};
    // Anchored at its left end, so the bar swings about that point and not about its middle.
    row.addRect({130, 16}, {.x = 486, .y = 30, .anchorX = 0, .rotation = -28}, kRed)->narrowRight = 8;

    // Begins as a line of no length at (24, 80), where the sine is zero, so the curve joins it
    // smoothly.
    const auto wave = row.addLine({24, 80}, {24, 80}, {3, kGold});
    // A full wave takes 2π × 18, about 113 units, so the 376 units hold a little over three, each
    // rising and falling by 14.
    for (double x = 28; x <= 400; x += 4) wave->append({x, 80 + 14 * std::sin((x - 24) / 18)});
    row.addLine({420, 94}, {616, 66}, {0.6, kWhite});
}

void Showcase::addPictures(Group& row) {
    const auto road = Sheet::grid(runtime(), "data/graphic/road/road_288x16x8f.png", {288, 10}, 8);
    for (int strip = 0; strip < 30; ++strip) {
        // The frame changes after four strips: 0 to 3 show frame 1, 4 to 7 frame 2, then 1 again.
        // A strip is 10 × 0.75 = 7.5 high and the step is 6, so they overlap and leave no gaps.
        row.addSprite(road, {.x = 132, .y = -80 + 6.0 * strip, .scale = 0.75})->setFrame(1 + strip / 4 % 2);
    }
    row.addImage(kCoin, {.x = 80, .y = -30, .scale = 0.3});
    row.addImage(kCoin, {.x = 150, .y = 30, .scale = 1.5})->color = {1, 0.6, 0.6};
    row.addImage(kFlag, {.x = 300, .y = -56, .scale = 0.2});
    row.addCircle(44, {.x = 300, .y = 40})->setPicture(kFlag);

    const auto window = row.addGroup({.x = 410, .alpha = 0.7});
    // The box is centred on the group, and the turned flag is cut off where it reaches beyond 90
    // by 120.
    window->clip = Box::centred({90, 120});
    window->addImage(kFlag, {.scale = 0.6, .rotation = 20});

    // The final colours have an alpha of 0, so a particle fades out during its life and does not
    // vanish at a stroke.
    row.add<Emitter>(EmitterParams{.maxParticles = 60,
                                   .particleLifespan = {1.2, 0.3},
                                   .speed = {110, 30},
                                   .angle = {-90, 20},
                                   .startParticleSize = {36, 8},
                                   .finishParticleSize = {6, 0},
                                   .startColor = {{1, 0.5, 0.2, 0.7}, kClear},
                                   .finishColor = {{1, 0.1, 0.1, 0}, kClear},
                                   .additive = true,
                                   .textureFileName = kCoin})
        ->moveTo({545, 70});
}

void Showcase::addTexts(Group& row) {
    row.addText("VELGRIN AVATAR 01:23", {"data/font/ariblk.ttf", 52, kGold}, {.x = 320, .y = 16});
    // Letters beyond ASCII, to show that accents are drawn too.
    row.addText("Jackdaws love my big sphinx of quartz. Ça va, Åsa? Ñandú jiffy.", {.size = 18}, {.x = 320, .y = 66});
    double x = 24;
    for (const Align align : {Align::left, Align::centre, Align::right}) {
        row.addText("Rows break at the width of the text", {.size = 22, .wrapWidth = 140, .align = align},
                    {.x = x, .y = 100, .anchorX = 0, .anchorY = 0});
        // The columns start at 24, 174 and 324; with rows 140 wide, a gap of 10 remains.
        x += 150;
    }
    // The easing ends where it began, so the endless repeat does not jump.
    row.addText("Go!", {"data/font/arialbi.ttf", 48}, {.x = 548, .y = 140, .rotation = -15})
        ->animate({.scale = 1.6, .time = 1500ms, .easing = easing::thereAndBack, .times = kForever});
}

void Showcase::addControls(Group& row) {
    const auto page = row.add<WebView>(Size{320, 300});
    page->moveTo({184, 140});
    page->showHtml(kPage);

    const auto field = row.add<TextField>(Size{252, 60}, TextStyle{.color = kBlack, .align = Align::centre});
    field->moveTo({490, 20});
    field->setText("Ana");
    field->takeFocus();

    // Holds a copy of the handle, since it runs long after this method has returned. The name is
    // read when the alert opens, so it is what the field says by then.
    const auto greet = [this, field] {
        runtime().alerts.show({"Velgrin", "Ready for a race, " + field->text() + "?", {"Race", "Not now"}});
    };
    // Submitting the field and tapping the button lead to the same alert.
    listen(field->submitted, greet);
    const auto button = row.addRoundedRect({252, 76}, 18, {.x = 490, .y = 120});
    button->gradient = {kBlue, Color::hex(0x0B57C9)};
    button->onTap(greet);
    row.addText("Alert", {kSystemFontBold}, {.x = 490, .y = 120});
}

}  // namespace hosts
