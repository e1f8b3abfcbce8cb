#pragma once

#include <span>
#include <string_view>

namespace assets {

constexpr int kCarVersions = 4;

/// How a model drives in its stock version. Each further version improves on it.
struct CarModel {
    std::string_view name;
    /// The whole part is the level, which sets the price; the fraction adds top speed within it.
    double category;
    double acel;
    double brake;
    int gear;
    /// The top of the speedometer, in km/h.
    int km;
};

/// Every model, in the order of the shop.
std::span<const CarModel> carModels();

}  // namespace assets
