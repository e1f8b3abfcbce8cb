/*
 * Checks the shipped pictures, music and texts against the sizes and contents the game relies on.
 * The rules for pictures are partly fixed and partly built from the car and scenery tables, so a
 * new row there is covered without a change here. Paths to the graphics and audio folders are
 * relative, so the tests must run from the directory that holds the data folder.
 */
#include <filesystem>
#include <set>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sndfile.h>

#include "data/shipped.hpp"

namespace shipped {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

struct Range {
    // Both ends are allowed, so equal values ask for one exact size.
    int least, most;
};

struct SizeRule {
    std::string picture;
    Range width, height;
};

constexpr int kAny = 4096;

/// Hit boxes, lanes and overlays are measured from these pictures.
std::vector<SizeRule> sizeRules() {
    std::vector<SizeRule> rules = {
        {"road/fuel.png", {36, 44}, {42, 50}},
        {"gui/heart.png", {36, 48}, {40, 50}},
        {"road/oil.png", {58, 70}, {43, 53}},
        {"road/water.png", {58, 70}, {43, 53}},
        {"road/road_288x16x8f.png", {288, 288}, {80, 80}},
        {"road/quadriculado.png", {288, 288}, {32, 32}},
        {"road/clima/light.png", {1000, kAny}, {960, kAny}},
    };
    for (const auto& car : table("car")) {
        for (int version = 1; version <= 4; ++version) {
            const std::string name = car.at("name");
            rules.push_back({fmt::format("cars/{}/version{}/car.png", name, version), {52, 60}, {98, 116}});
        }
    }
    std::set<std::string> props;
    // Sceneries share props, and merging them into a set gives each picture one rule.
    for (const auto& scenery : table("scenary")) props.merge(scenery.at("img").get<std::set<std::string>>());
    for (const std::string& prop : props) rules.push_back({"road/scenary/2/" + prop, {1, 110}, {1, kAny}});
    return rules;
}

bool startsToPlay(const std::string& path) {
    // The library expects the format field to be zero when it opens a file for reading.
    SF_INFO info{};
    // The pointer calls the closing function only if a file was opened, so a failed open needs no
    // extra care.
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_READ, &info), sf_close);
    std::vector<float> samples(4096);
    // Opening reads little more than the header, so some sound is decoded too. The count is in
    // single values, not frames: 4096 are 2048 frames in stereo. A file with less sound than that
    // fails.
    return file && sf_read_float(file.get(), samples.data(), std::ssize(samples)) == std::ssize(samples);
}

TEST(Files, PicturesWhoseSizeIsARuleOfTheGameHaveThatSize) {
    for (const auto& [name, width, height] : sizeRules()) {
        const Picture picture(name);
        EXPECT_THAT(picture.width(), AllOf(Ge(width.least), Le(width.most))) << name;
        EXPECT_THAT(picture.height(), AllOf(Ge(height.least), Le(height.most))) << name;
    }
}

TEST(Files, EveryTwinIsTwiceItsPicture) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::recursive_directory_iterator("data/graphic")) {
        const std::string name = entry.path().lexically_relative("data/graphic").string();
        if (!name.ends_with("@2x.png")) continue;
        const Picture twin(name), picture(name.substr(0, name.rfind('@')) + ".png");
        EXPECT_EQ(std::pair(twin.width(), twin.height()), std::pair(2 * picture.width(), 2 * picture.height())) << name;
    }
}

TEST(Files, EveryCircuitHasSceneryWithPropsAndMusic) {
    const auto sceneries = table("scenary");
    EXPECT_EQ(sceneries.size(), table("circuit/circuit2").size());
    std::set<std::string> pieces;
    for (const auto& scenery : sceneries) {
        SCOPED_TRACE(scenery.dump());
        pieces.insert(scenery.at("music").get<std::string>());
        EXPECT_GE(scenery.at("img").size(), 5);
        const auto phases = scenery.at("periodo").get<std::vector<std::string>>();
        EXPECT_THAT(phases, testing::Each(testing::AnyOf("dia", "noite", "madrugada", "tarde")));
        // These two lists run parallel to the phases, one entry for each.
        EXPECT_EQ(scenery.at("luz").size(), phases.size());
        EXPECT_EQ(scenery.at("neblina").size(), phases.size());
    }
    // Done after the loop so that a piece used by several sceneries is opened just once.
    for (const std::string& piece : pieces) EXPECT_TRUE(startsToPlay("data/audio/musics/" + piece)) << piece;
}

TEST(Files, EveryLanguageHasEveryText) {
    // Flattening turns nested texts into single keys such as "/menu/play", so a text missing deep
    // inside a group is found as well.
    const auto english = table("languageDefinition/US").flatten();
    for (const std::string code : {"BR", "ES", "IT", "FR"}) {
        const auto texts = table("languageDefinition/" + code).flatten();
        // A missing text reads as empty, so both cases fail alike. Only English keys are looked
        // up; extra ones in another language pass.
        for (const auto& text : english.items()) EXPECT_NE(texts.value(text.key(), ""), "") << code << text.key();
    }
}

}  // namespace
}  // namespace shipped
