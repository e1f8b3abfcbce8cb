#include <fmt/core.h>

#include "assets/cars/car.hpp"
#include "assets/cars/cars.hpp"

namespace assets {
namespace {

/// With no shadow on the ground: the game lays a black copy of the picture under it.
void drawCar(Canvas& canvas, const Car& car) {
    canvas.placed({{canvas.box().centre().x, 0}}, [&] {
        drawChassis(canvas, car);
        drawBody(canvas, car);
        drawCabin(canvas, car);
        drawKit(canvas, car);
    });
}

}  // namespace

void makeCars(const Output& output) {
    int number = 0;
    for (const CarModel& model : carModels()) {
        ++number;
        for (int version = 1; version <= kCarVersions; ++version) {
            const Car car(carDesign(model.name), number, static_cast<Trim>(version - 1));
            writePicture(output, fmt::format("graphic/cars/{}/version{}/car.png", model.name, version), car.design.size,
                         [&](Canvas& canvas) { drawCar(canvas, car); });
        }
    }
}

}  // namespace assets
