/*
 * Declares a driving scene that leaves the motion to one `Cruise` and keeps handles to the shapes
 * that draw it. `startDriving` has to be called to start the frames; after that, `step` gets the
 * state of the controls on each one.
 */
#pragma once

#include "prototypes/roadScene.hpp"
#include "prototypes/roadView.hpp"
#include "prototypes/roadsideView.hpp"
#include "prototypes/rules/cruise.hpp"
#include "prototypes/sky.hpp"

namespace prototypes {

/// A wide road that runs to the horizon through a landscape, with two opponents.
class Pseudo2 : public RoadScene {
public:
    explicit Pseudo2(game::Game& owner);

private:
    struct MarkedCar {
        engine::Handle<engine::Sprite> sprite;
        engine::Handle<engine::Rect> collision;

        void place(engine::Vec2 at, double scale, double markerHeight) const;
    };

    void create() override;
    void step(const Press& press) override;

    void addCars();
    void showLandscape();
    void showCars();

    Cruise cruise_;
    int lastFramePerson_ = 0;
    engine::Handle<Sky> sky_;
    engine::Handle<engine::Rect> backGround_;
    engine::Handle<RoadView> road_;
    engine::Handle<engine::Rect> mist_;
    engine::Handle<RoadsideView> roadside_;
    // The same length as `Cruise::enemy`, so one index fits both.
    std::array<MarkedCar, 2> enemy_;
    MarkedCar person_;
    engine::Handle<engine::Rect> panel_;
};

}  // namespace prototypes
