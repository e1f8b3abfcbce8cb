#pragma once

#include <vector>

#include "engine/group.hpp"

namespace prototypes {

inline constexpr engine::Color kHaze = engine::Color::hex(0xC4EEFF);

/// The sky with a cloud and a mountain, which drift against a bend.
class Sky : public engine::Group {
public:
    /// How far the mountain's foot lies above the strip that carries it.
    static constexpr double kMountainRise = 100;

    /// Where the sky and the mountain reach down to on the screen.
    struct Levels {
        double horizon;
        double mountain;
    };

    explicit Sky(engine::Runtime& runtime);

    /// A second, faster cloud in front of the mountain.
    void addNearCloud();

    void setLevels(Levels levels);
    /// One frame's parallax.
    void drift(int bend, double roadSpeed);

private:
    struct Drifter {
        engine::Handle<engine::Image> image;
        double inBend;  ///< Points a frame for each unit of the parallax rate.
        double wind;    ///< Points a frame to the left, on a straight.
        double leftmost;
        double rightmost;
    };

    void addCloud(std::string picture, engine::Vec2 at, double inBend, double wind);

    engine::Handle<engine::Rect> ceu_;
    engine::Handle<engine::Rect> haze_;
    engine::Handle<engine::Image> mountain_;
    std::vector<Drifter> drifters_;
};

}  // namespace prototypes
