/*
 * Replays each shipped track from its turns and step lengths and checks that it can be driven,
 * closes into one loop and lies on its drawn pictures. The constructor turns the file into points,
 * and the helpers work on those points or on a thinned sample of them. The check for drivability
 * has to come first, because the later ones read the first step without testing for an empty list.
 * A last test compares the circuit table with the editor's list.
 */
#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <numeric>
#include <set>
#include <vector>

#include <gmock/gmock.h>

#include "data/shipped.hpp"

namespace shipped {
namespace {

using Point = std::complex<double>;
using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

constexpr int kCircuits = 66;

/// A track file, replayed in points of the editor's screen.
struct Track {
    explicit Track(const std::string& name) {
        const auto file = table("circuit/" + name);
        turns = file.at("fator").get<std::vector<double>>();
        steps = file.at("speed").get<std::vector<double>>();
        double heading = file.at("angle");
        points.emplace_back(file.at("x").get<double>(), file.at("y").get<double>());
        topLeft = bottomRight = points.back();
        for (size_t i = 0; i < turns.size(); ++i) {
            // Turns are in degrees and add up. Each one is applied before its step, so a track has
            // one point more than it has turns.
            heading += turns[i];
            const Point at = points.back() + std::polar(steps.at(i), heading * std::numbers::pi / 180);
            points.push_back(at);
            topLeft = {std::min(topLeft.real(), at.real()), std::min(topLeft.imag(), at.imag())};
            bottomRight = {std::max(bottomRight.real(), at.real()), std::max(bottomRight.imag(), at.imag())};
        }
    }

    std::vector<double> turns, steps;
    std::vector<Point> points;
    Point topLeft, bottomRight;
};

/// Points near enough together that no crossing can pass between them.
std::vector<Point> samples(const Track& track) {
    constexpr size_t kStride = 60;
    std::vector<Point> points;
    // A lap of 12,000 turns has 12,001 points and gives 201 samples, few enough to compare every
    // pair.
    for (size_t i = 0; i < track.points.size(); i += kStride) points.push_back(track.points[i]);
    return points;
}

void expectDrivable(const Track& track) {
    // A speed list that is too short already throws while the track is built, so this catches one
    // that is too long.
    ASSERT_EQ(track.steps.size(), track.turns.size());
    ASSERT_THAT(track.turns.size(), AllOf(Ge(12000U), Le(28500U))) << "a short lap has too few fuel cans";
    for (const double turn : std::set(track.turns.begin(), track.turns.end())) {
        EXPECT_LT(std::abs(turn), 1.08) << "the race draws a tighter bend as a straight";
        // The remainder is measured to the nearest multiple, so rounding just below or above one
        // passes alike. The sharpest turn allowed is 43 * 0.025 = 1.075.
        EXPECT_NEAR(std::remainder(turn, 0.025), 0, 1e-9);
    }
    EXPECT_THAT(std::vector(track.turns.begin(), track.turns.begin() + 200), Each(0));
    EXPECT_THAT(std::vector(track.turns.end() - 200, track.turns.end()), Each(0));
}

void expectOneLoop(const Track& track) {
    // The absolute value allows laps in either direction. A figure of eight would add up to 0,
    // since its two halves cancel out.
    EXPECT_NEAR(std::abs(std::reduce(track.turns.begin(), track.turns.end())), 360, 1e-6);
    EXPECT_LE(std::abs(track.points.back() - track.points.front()), 3 * track.steps.front());

    // Stretches that are not neighbours along the lap keep a drawn road's width apart.
    constexpr size_t kNeighbours = 12;
    constexpr double kRoadWidth = 22;
    const auto points = samples(track);
    double nearest = std::numeric_limits<double>::max();
    for (size_t a = 0; a < points.size(); ++a) {
        // The second condition treats the two ends of the lap as neighbours too. With 201 samples,
        // the first is compared with numbers 12 to 189 only. It is written as a sum because
        // subtracting from an unsigned size could wrap around.
        for (size_t b = a + kNeighbours; b < points.size() && b + kNeighbours <= a + points.size(); ++b) {
            nearest = std::min(nearest, std::abs(points[a] - points[b]));
        }
    }
    EXPECT_GE(nearest, kRoadWidth);
}

void expectPicturesMatch(const std::string& name, const Track& track) {
    const Picture thumbnail("circuit/" + name + ".png"), reference("circuitMap/" + name + ".png");
    EXPECT_LE(thumbnail.width(), 210);
    EXPECT_LE(thumbnail.height(), 180);

    int offThumbnail = 0, offReference = 0, offScreen = 0;
    for (const Point point : samples(track)) {
        // The thumbnail is drawn at a third of the size with a margin of 3 and 6, so a point 300
        // right of and 150 below the track's top left corner falls on pixel (103, 56).
        const Point marker = (point - track.topLeft) / 3.0 + Point(3, 6);
        // A pixel that is even partly transparent counts as off the road. Counting gives one
        // failure per picture instead of one per sample.
        offThumbnail += thumbnail.alphaAt(marker.real(), marker.imag()) < 255;
        const Point fromCentre = point - Point(320, 480);
        const Point pen = fromCentre / 4.2 + Point(reference.width(), reference.height()) / 2.0;
        offReference += reference.alphaAt(pen.real(), pen.imag()) < 255;
        // The sheet is a square reaching 310 points each way from (320, 480), so x runs from 10 to
        // 630 and y from 170 to 790.
        offScreen += std::max(std::abs(fromCentre.real()), std::abs(fromCentre.imag())) > 310;
    }
    EXPECT_EQ(offThumbnail, 0) << "the race's marker leaves the drawn road";
    EXPECT_EQ(offReference, 0) << "the editor's pen leaves the drawn road";
    EXPECT_EQ(offScreen, 0) << "the track leaves the editor's sheet";
}

TEST(Circuits, EachIsADrivableLoopThatMatchesItsPictures) {
    std::set<std::vector<double>> layouts;
    for (const auto& circuit : table("circuit/circuit2")) {
        const std::string name = circuit.at("track");
        SCOPED_TRACE(name);
        const Track track(name);
        // A fatal check only leaves the helper it is in. This wrapper ends the test as well,
        // before the next helpers can read past a short list.
        ASSERT_NO_FATAL_FAILURE(expectDrivable(track));
        expectOneLoop(track);
        expectPicturesMatch(name, track);
        layouts.insert(track.turns);
    }
    // A track copied under a second name has the same turns and lowers this count.
    EXPECT_EQ(layouts.size(), kCircuits);
}

TEST(Circuits, TheGameAndTheEditorListTheSameNamesEachWithItsOwnLeaderboard) {
    std::vector<std::string> names;
    std::set<std::string> leaderboards;
    for (const auto& circuit : table("circuit/circuit2")) {
        names.push_back(circuit.at("track"));
        leaderboards.insert(circuit.at("scoreID").get<std::string>());
    }
    // Comparing vectors checks the order as well as the names.
    EXPECT_EQ(table("circuit/list").get<std::vector<std::string>>(), names);
    EXPECT_THAT(names, Each(testing::MatchesRegex("[A-Za-z ]{1,14}")));
    EXPECT_THAT(leaderboards, Each(testing::MatchesRegex("[A-Za-z0-9_]+")));
    EXPECT_EQ(leaderboards.size(), kCircuits);
}

}  // namespace
}  // namespace shipped
