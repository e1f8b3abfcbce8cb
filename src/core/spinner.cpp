/*
 * Shows a picture and turns it on a repeating timer; cancelling removes the picture, and the next
 * update makes it again.
 */
#include "core/spinner.hpp"

namespace core {
namespace {

constexpr double kDegreesPerStep = 5;
constexpr engine::Millis kStepTime = 15ms;

}  // namespace

Spinner::Spinner(engine::Runtime& runtime) : Group(runtime) {
    outlivesParent = true;
}

void Spinner::update() {
    if (!image_) {
        image_ = addImage("data/graphic/spinner/spinner.png",
                          {.x = engine::kCentre.x, .y = engine::kCentre.y, .scale = 0.8, .alpha = 0.6});
    }
    // Stopping the running timer first leaves just one turning the picture, however often this is
    // called.
    step_.cancel();
    updateSpinner();
    step_ = scope().every(kStepTime, [this] { updateSpinner(); });
}

void Spinner::cancel() {
    step_.cancel();
    image_.remove();
}

void Spinner::updateSpinner() {
    image_->rotation += kDegreesPerStep;
}

}  // namespace core
