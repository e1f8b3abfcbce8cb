#pragma once

#include "prototypes/fieldsView.hpp"
#include "prototypes/roadScene.hpp"
#include "prototypes/roadView.hpp"
#include "prototypes/rules/duel.hpp"
#include "prototypes/sky.hpp"

namespace prototypes {

/// A steep road that runs off the top of the screen, with two cameras and one opponent.
class Pseudo1 : public RoadScene {
public:
    explicit Pseudo1(game::Game& owner);

private:
    void create() override;
    void step(const Press& press) override;

    void addCars();
    void addModeButton();
    void showCars();
    void showSpeeds();

    Duel duel_;
    engine::Handle<FieldsView> fields_;
    engine::Handle<Sky> sky_;
    engine::Handle<engine::Rect> foothills_;
    engine::Handle<engine::Rect> foreground_;
    engine::Handle<RoadView> road_;
    engine::Handle<engine::Rect> mist_;
    engine::Handle<engine::Sprite> person_;
    engine::Handle<engine::Sprite> enemy_;
};

}  // namespace prototypes
