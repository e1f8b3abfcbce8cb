/*
 * Builds small scenes on a test runtime's stage and checks what the video host makes of them:
 * pixels, vertices, batches, texture bytes and reports of unreadable pictures. Source pictures are
 * made in memory, written as PNG files to a temporary folder and named to the stage by path, so
 * they go through real loading. Finished pixels come back the same way, as a PNG that the screen
 * renders and the test reads. Tests of batches, textures and partial redraws ask the screen itself
 * instead, after drawing a frame.
 */
#include <gmock/gmock.h>

#include "engine/emitter.hpp"
#include "host/video/bitmap.hpp"
#include "support/testRuntime.hpp"

namespace {

using namespace engine;
using host::Bitmap;
using host::Pixel;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kSolidWhite{255, 255, 255, 255};

// Lets each channel be off by 3, which covers rounding in blending and filtering: an expected 64
// accepts 61 to 67.
MATCHER_P(Near, expected, testing::PrintToString(expected)) {
    const auto close = [](int a, int b) { return std::abs(a - b) <= 3; };
    return close(arg.r, expected.r) && close(arg.g, expected.g) && close(arg.b, expected.b) && close(arg.a, expected.a);
}

// Looks at alpha alone, since the colour of a wholly transparent pixel does not show.
MATCHER(IsClear, "") {
    return arg.a == 0;
}

Bitmap pattern(int width, int height, const std::function<Pixel(int x, int y)>& pixelAt) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bitmap.at(x, y) = pixelAt(x, y);
    }
    return bitmap;
}

class Drawing : public testing::Test {
protected:
    std::string picture(const std::string& name, const Bitmap& bitmap) {
        resources.write("data/" + name, bitmap.toPng().value());
        return "data/" + name;
    }

    // The size is in stage points and the bitmap has pixelsPerPoint times as many pixels: {10,
    // 301} at 3 gives 30 by 903. Coordinates looked up in a denser shot must be scaled likewise.
    Bitmap shot(Size size = {100, 100}, double pixelsPerPoint = 1) {
        const std::string png = screen.renderPng(stage, {0, 0, size.width, size.height}, pixelsPerPoint).value();
        return Bitmap::load(resources.write("shot.png", png));
    }

    // Returns a reference, so a test that compares two frames copies the numbers it needs before
    // it draws again.
    const DrawList& draw() { return screen.draw(test.runtime()); }

    // The order of these members matters: the runtime is given the folder's path and the two
    // references reach into the runtime, so each needs those above it built first and destroyed
    // last.
    support::TempFolder resources;
    support::TestRuntime test{{.resources = resources.path()}};
    host::Screen& screen = test.platform().graphics();
    Group& stage = test.stage();
};

TEST_F(Drawing, GroupsPassOnTheirPlaceAlphaBrightnessAndClip) {
    const auto group = stage.addGroup({.x = 20, .y = 20, .scale = 2, .alpha = 0.5});
    group->brightness = 0.5;
    // The clip is in the group's own units: its bottom at 5 comes to 20 + 2 * 5 = 30 on the stage,
    // which leaves 10 of the picture's 20 rows.
    group->clip = Box{-100, -100, 100, 5};
    group->addImage(picture("yellow.png", Bitmap(10, 10, {255, 255, 0, 255})), {.anchorX = 0, .anchorY = 0})->color = {
        0, 1, 1};
    // Stands outside the group and is added after it, so a clip or tint still in force would show
    // here.
    stage.addRect({10, 10}, {.x = 30, .y = 80});

    const Bitmap image = shot();
    const SDL_Rect ink = image.cut({0, 0, 100, 50}).inkBounds();
    EXPECT_THAT((std::array{ink.x, ink.y, ink.w, ink.h}), testing::ElementsAre(20, 20, 20, 10));
    // Yellow tinted by (0, 1, 1) is green, brightness halves it to 128, and the group's alpha
    // gives the other 128. The colour is not multiplied by alpha in the bitmap, or green would be
    // 64.
    EXPECT_THAT(image.at(30, 25), Near(Pixel{0, 128, 0, 128}));
    EXPECT_EQ(image.at(30, 80), kSolidWhite) << "the clip outlasted its group";
}

TEST_F(Drawing, ALargePictureHasNoSeamsBetweenItsStripsAndADamagedOneIsReported) {
    // Every seventh row is white and the rest are clear, so that each meets the end of a strip somewhere.
    const Bitmap stripes = pattern(700, 301, [](int, int y) { return y % 7 == 0 ? kSolidWhite : Pixel{}; });
    // With white behind the clear rows the whole column should be white, so any darkness that
    // magnifying draws in from a clear pixel stands out.
    stage.addRect({100, 700}, cornerAt({}));
    const auto image = stage.addImage(picture("stripes.png", stripes), cornerAt({}));
    const Bitmap magnified = shot({10, 301}, 3);
    for (int y = 0; y < magnified.height(); ++y)
        ASSERT_THAT(magnified.at(5, y), Near(kSolidWhite)) << "fringe at " << y;

    // Tinted red, the stripes can be told from the ground: rows 0, 7, 14 and so on must be red,
    // which catches a strip placed a row off.
    image->color = {1, 0, 0};
    const Bitmap plain = shot({10, 301});
    for (int y = 0; y < plain.height(); ++y) ASSERT_THAT(plain.at(5, y), Near(y % 7 == 0 ? kRed : kSolidWhite)) << y;

    const std::string png = stripes.toPng().value();
    // The first half still begins with a valid header, so reading fails on the way and not at the
    // start.
    resources.write("data/short.png", png.substr(0, png.size() / 2));
    stage.addImage("data/short.png");
    draw();
    EXPECT_EQ(test.events("missing").size(), 1U);
}

TEST_F(Drawing, CurvesAreSmoothAndTakeFillsAndStrokes) {
    // The disc spans 5 to 45 and the picture is stretched over it, so red meets blue at x 25.
    const auto disc = stage.addCircle(20, {.x = 25, .y = 25});
    disc->setPicture(picture("halves.png", pattern(8, 8, [](int x, int) { return x < 4 ? kRed : kBlue; })));
    // The half point in x puts a bar 81 wide on whole pixels, from 10 to 91. Its height runs from
    // 60 to 90.
    const auto bar = stage.addRoundedRect({81, 30}, 15, {.x = 50.5, .y = 75});
    bar->gradient = {{1, 0, 0}, {0, 0, 1}, Direction::left};
    bar->stroke = {4, {0, 1, 0}};

    const Bitmap image = shot();
    EXPECT_EQ(image.at(12, 25), kRed);
    EXPECT_EQ(image.at(38, 25), kBlue);
    EXPECT_THAT(image.at(7, 7), IsClear());
    // The centre of this pixel, (41.5, 36.5), lies 20.1 from the middle of a disc of radius 20, so
    // it is covered in part.
    EXPECT_THAT(image.at(41, 36).a, testing::AllOf(testing::Gt(20), testing::Lt(235))) << "a pixel that the edge cuts";
    // The gradient runs leftwards from red to blue. Pixel 30 is (30.5 - 10) / 81 = 0.25 of the way
    // from the left end, so a quarter of it is red: 64.
    EXPECT_THAT(image.at(30, 75), Near(Pixel{64, 0, 191, 255}));
    // The stroke of 4 lies astride the edge at y 60 and covers 58 to 62, which leaves row 57
    // clear.
    EXPECT_EQ(image.at(50, 58), kGreen);
    EXPECT_EQ(image.at(50, 61), kGreen);
    EXPECT_THAT(image.at(50, 57), IsClear());
}

TEST_F(Drawing, TilesShowNeitherSeamsNorTheirNeighboursOnTheSheet) {
    // The green tile lies between two red ones on the sheet, so a sample taken past its edge
    // brings in red.
    const std::string stripes =
        picture("sheet.png", pattern(16, 12, [](int, int y) { return y / 4 == 1 ? kGreen : kRed; }));
    const auto sheet = Sheet::grid(test.runtime(), stripes, {16, 4}, 3);
    const auto tiles = stage.addGroup({.x = 50.3, .y = 50.4});
    // Tiles 4 high stand 4 apart, from -160 to 164, each touching the next. Even at scale 0.4 the
    // column reaches from 50.4 - 0.4 * 162 = -14.4 to 116.8 and so covers the shot.
    for (int row = -40; row <= 40; row += 2) {
        tiles->addSprite(sheet, {.y = 4.0 * row})->setFrame(2);
        tiles->addSprite(sheet, {.y = 4.0 * row + 4})->setFrame(2);
    }
    for (const auto& [scale, rotation] : {std::pair{0.4, 0.0}, {1.0, 0.0}, {3.3, 0.0}, {3.3, 7.0}}) {
        tiles->setScale(scale);
        tiles->rotation = rotation;
        const Bitmap image = shot();
        for (int y = 0; y < 100; ++y)
            ASSERT_THAT(image.at(50, y), Near(kGreen)) << scale << " " << rotation << " " << y;
    }
}

TEST_F(Drawing, PicturesKeepTheirLookAtEverySize) {
    stage.addRect({100, 100}, {.x = 50, .y = 50});
    const auto dot = pattern(4, 4, [](int x, int y) { return x == 1 && y == 1 ? kSolidWhite : Pixel{}; });
    // Magnified, the picture covers 4 to 36 and its one white pixel 12 to 20. Row 16 runs through
    // the middle of that pixel and across its borders with clear ones.
    stage.addImage(picture("dot.png", dot), {.x = 20, .y = 20, .scale = 8});
    const auto lines = pattern(128, 128, [](int x, int) { return x % 4 == 0 ? kRed : kBlue; });
    // Each drawn pixel spans nearly five columns, of which one in four is red. A true average
    // gives 64 red and 191 blue, while picking single columns would give bands.
    stage.addImage(picture("lines.png", lines), {.x = 70, .y = 20, .scale = 0.21});
    // The colours tell which twin was drawn: the plain red one at its own size, the dense green
    // one when magnified. At two pixels a point, scale 1 magnifies as well, and (20, 70) lies at
    // pixel (40, 140).
    picture("twin@2x.png", Bitmap(20, 20, kGreen));
    const std::string twinned = picture("twin.png", Bitmap(10, 10, kRed));
    stage.addImage(twinned, {.x = 20, .y = 70});
    stage.addImage(twinned, {.x = 70, .y = 70, .scale = 1.2});

    const Bitmap image = shot();
    for (int x = 0; x < 40; ++x) ASSERT_THAT(image.at(x, 16), Near(kSolidWhite)) << "a dark fringe at " << x;
    for (int x = 60; x < 80; ++x) ASSERT_THAT(image.at(x, 20), Near(Pixel{64, 0, 191, 255})) << "moiré at " << x;
    EXPECT_EQ(image.at(20, 70), kRed);
    EXPECT_EQ(image.at(70, 70), kGreen);
    EXPECT_EQ(shot({100, 100}, 2).at(40, 140), kGreen) << "a dense screen magnifies too";
}

TEST_F(Drawing, AdditiveParticlesAddTheirLight) {
    // Ordinary blending would cover this red with the particles' blue. Adding keeps both, and blue
    // from overlapping particles stops at 255.
    stage.addRect({100, 100}, {.x = 50, .y = 50}, {1, 0, 0});
    const Varied<Color> blue{{0, 0, 1}, kClear};
    stage
        .add<Emitter>(EmitterParams{.maxParticles = 60,
                                    .particleLifespan = {1},
                                    .startParticleSize = {20},
                                    .finishParticleSize = {20},
                                    .startColor = blue,
                                    .finishColor = blue,
                                    .additive = true})
        ->moveTo({50, 50});
    for (int i = 0; i < 5; ++i) test.runtime().step();
    EXPECT_THAT(shot().at(50, 50), Near(Pixel{255, 0, 255, 255}));
}

TEST_F(Drawing, TextFillsTheBoxItMeasuresAtEveryDensity) {
    // Capitals without descenders rest on the baseline, and the upright H at either end brings the
    // ink close to both sides of the box.
    const auto text = stage.addText("HAVANAH", {kSystemFontBold, 20}, {.x = 60, .y = 20});
    const Box box = text->bounds();
    const double baseline = box.top + 0.79 * box.height();
    for (const double density : {0.7, 1.0, 3.0}) {
        const SDL_Rect ink = shot({120, 40}, density).inkBounds();
        // Ink is counted in pixels and divided back into points. At density 0.7 one pixel is
        // already 1.4 points, nearly the whole tolerance.
        EXPECT_NEAR(ink.x / density, box.left + 1, 1.5) << density;
        EXPECT_NEAR((ink.x + ink.w) / density, box.right - 1, 1.5) << density;
        EXPECT_NEAR((ink.y + ink.h) / density, baseline, 1.5) << density;
    }
    const auto width = [&](std::string_view letters) { return screen.textWidth(kSystemFont, 100, letters); };
    // Kerning draws A and V together, so the pair is narrower than its letters measured apart.
    EXPECT_LT(width("AV"), width("A") + width("V") - 1);
}

TEST_F(Drawing, SmallThingsShareOneDrawCallAndHiddenOnesCostNothing) {
    for (int i = 0; i < 30; ++i) {
        const Placement place{.x = 20.0 * i, .y = 100};
        stage.addImage(picture(std::to_string(i) + ".png", Bitmap(60, 110, kRed)), place);
        stage.addRoundedRect({30, 30}, 5, place);
        stage.addText(std::to_string(i), {.size = 20.0 + i}, place);
    }
    const std::size_t vertices = draw().vertices.size();
    const std::size_t bytes = screen.textureBytes();

    const std::string large = picture("large.png", Bitmap(640, 960, kRed));
    // Left of the stage, below it, transparent and hidden. The unchanged texture bytes show that
    // the large picture took no texture space either.
    for (const Placement& unseen : {Placement{.x = -400}, {.y = 1500}, {.alpha = 0}, {.visible = false}}) {
        stage.addImage(large, unseen);
        stage.addGroup(unseen)->addText("unseen", {});
    }
    EXPECT_EQ(draw().vertices.size(), vertices);
    EXPECT_EQ(draw().batches.size(), 1U);
    EXPECT_EQ(screen.textureBytes(), bytes);
}

TEST_F(Drawing, AFrameDrawsOnlyWhatChangedYetLooksAsIfDrawnWhole) {
    stage.addImage(picture("ground.png", pattern(64, 96,
                                                 [](int x, int y) {
                                                     return Pixel{uint8_t(4 * x), uint8_t(y), 90, 255};
                                                 })),
                   {.x = 320, .y = 480, .scale = 10});
    const auto disc = stage.addCircle(12, {.x = 100.3, .y = 100.6}, {1, 0, 0});
    const auto score = stage.addText("120", {.size = 30}, {.x = 500, .y = 800});
    // Lives outside the table because one row puts the veil up and the next takes it down. The
    // rows depend on their order, since each change builds on the frame before.
    Handle<Rect> veil;
    const struct {
        const char* what;
        std::function<void()> change;
        Redrawn redrawn;
    } frames[] = {
        {"the first", [] {}, Redrawn::whole},
        {"a still one", [] {}, Redrawn::nothing},
        {"the first change", [&] { disc->x += 0.3; }, Redrawn::part},
        {"a fraction of a pixel", [&] { disc->x += 0.3; }, Redrawn::part},
        {"two far apart", [&] { disc->rotation = 30, disc->y += 40, score->setText("1200"); }, Redrawn::part},
        {"a veil over all",
         [&] {
             veil = stage.addRect({640, 960}, kAtCentre, {0, 0, 0, 0.5});
         },
         Redrawn::whole},
        {"a veil lifted", [&] { veil.remove(); }, Redrawn::whole},
        {"a fading score, after the window was drawn whole", [&] { score->alpha = 0.5; }, Redrawn::part},
        {"a score fading on", [&] { score->alpha = 0.25; }, Redrawn::part},
        {"still again", [] {}, Redrawn::nothing},
    };
    for (const auto& [what, change, redrawn] : frames) {
        change();
        draw();
        EXPECT_EQ(screen.redrawn(), redrawn) << what;
        // Two empty pictures would compare equal below and prove nothing.
        EXPECT_FALSE(screen.picture().empty()) << what;
        EXPECT_TRUE(screen.picture() == screen.redrawnWhole(test.runtime())) << what;
    }
}

TEST_F(Drawing, TexturesStayBoundedAndRightWhenMuchComesAndGoes) {
    const auto text = stage.addText("WM", {}, kAtCentre);
    stage.addImage(picture("stays.png", Bitmap(10, 10, kGreen)), {.x = 5, .y = 5});
    for (int i = 0; i < 80; ++i) {
        const int side = i % 8 == 0 ? 900 : 390;
        // The highest value, 3 * 79 = 237, fits a byte, so each round has its own red and a
        // texture left from an earlier round is noticed.
        const Pixel color{static_cast<std::uint8_t>(3 * i), 0, 0, 255};
        const auto image = stage.addImage(picture(std::to_string(i) + ".png", Bitmap(side, side, color)));
        // Behind the small green picture, so that one shot shows both the newcomer at (15, 15) and
        // the one that stays at (5, 5).
        image->toBack();
        text->setSize(100 + i);
        draw();
        const Bitmap corner = shot({20, 20});
        ASSERT_EQ(corner.at(5, 5), kGreen) << i;
        ASSERT_EQ(corner.at(15, 15), color) << i;
        // At four bytes a pixel the 80 pictures come to about 75 million bytes, so the bound holds
        // only if the space of removed ones is given up or used again.
        ASSERT_LT(screen.textureBytes(), 20U << 20) << i;
        image.remove();
    }
}

TEST_F(Drawing, WhatCannotBeReadIsReportedOnceAndLeftOut) {
    std::vector<std::string> reported;
    host::Screen other(resources / "data", [&](std::string_view path) { reported.emplace_back(path); });
    // Forty bytes hold the PNG signature and header, 33 together, and break off in the chunk after
    // them.
    resources.write("data/cut.png", Bitmap(10, 10, kRed).toPng()->substr(0, 40));
    // A whole and readable picture, so its place outside data is what keeps it from being drawn.
    resources.write("outside.png", *Bitmap(10, 10, kRed).toPng());
    for (const char* path : {"absent.png", "cut.png", "../outside.png"}) stage.addRect({10, 10})->setPicture(path);

    // The second round asks for the same things again, yet each path must be reported once, in the
    // order of first use.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(other.draw(test.runtime()).vertices, testing::IsEmpty());
        EXPECT_EQ(other.textWidth("absent.ttf", 20, "a"), other.textWidth(kSystemFont, 20, "a"));
        // No such file is written here, yet a size is given and the path is absent from the
        // reports.
        EXPECT_TRUE(other.pictureSize("data/graphic/score/flags/ES.png"));
    }
    EXPECT_THAT(reported, testing::ElementsAre("absent.png", "cut.png", "../outside.png", "absent.ttf"));
}

}  // namespace
