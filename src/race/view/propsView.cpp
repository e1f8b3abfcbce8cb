/*
 * Makes one hidden picture for each prop at construction, then copies visibility, position and
 * angle from the rules onto those pictures at each show. Nothing is added or removed after that.
 */
#include "race/view/propsView.hpp"

#include "race/view/pictures.hpp"

namespace race {
namespace {

constexpr double kSceneryScale = 1.3;
constexpr double kDimmedCanAlpha = 0.5;

void showAs(engine::Object& picture, const Prop& prop) {
    picture.visible = prop.shown;
    picture.moveTo(prop.centre);
    picture.rotation = prop.angle;
}

}  // namespace

PropsView::PropsView(engine::Runtime& runtime, const Roadside& roadside, std::span<const std::string> img)
    : Group(runtime),
      line_(addHidden("data/graphic/road/quadriculado.png")),
      oil_(addHidden(kOilPicture)),
      water_(addHidden(kWaterPicture)),
      fuel_(addHidden(kFuelPicture)),
      heart_(addHidden(kHeartPicture)) {
    // Pictures are stored in the order of the scenery, since show pairs the two by index. Each
    // prop.picture must be a valid index into `img`.
    for (const SceneryProp& prop : roadside.scenery()) {
        scenery_.push_back(addHidden(img[prop.picture], kSceneryScale));
    }
}

PropsView::Picture PropsView::addHidden(std::string path, double scale) {
    return addImage(std::move(path), {.scale = scale, .visible = false});
}

void PropsView::show(const Roadside& roadside, const PickUps& pickUps) {
    showAs(*line_, roadside.line());
    showAs(*oil_, pickUps.oil);
    showAs(*water_, pickUps.water);
    showAs(*fuel_, pickUps.fuel);
    showAs(*heart_, pickUps.heart);
    // Alpha is written in both cases, so the can returns to full strength once it is no longer
    // dimmed.
    fuel_->alpha = pickUps.fuelDimmed() ? kDimmedCanAlpha : 1;
    // The roadside must still have at least as many scenery props as it had at construction.
    for (std::size_t i = 0; i < scenery_.size(); ++i) showAs(*scenery_[i], roadside.scenery()[i]);
}

}  // namespace race
