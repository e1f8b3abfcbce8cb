#pragma once

#include "race/rules/gearbox.hpp"
#include "race/view/dial.hpp"

namespace race {

/// A darker ground for white marks, which a backing alone would lose against snow or a passing prop.
inline constexpr engine::Color kInstrumentFace = engine::Color::hex(0x101A36, 0.7);

/// The shade behind an instrument.
void addBacking(engine::Group& layer, engine::Size size, engine::Placement placement);

/// The rev counter, and the speedometer with its gear readout.
class Instruments : public engine::Group {
public:
    Instruments(engine::Runtime& runtime, const Gearbox& gearbox, const std::string& font);

    void showSpeed(const Gearbox& gearbox);
    void showRevs(const Gearbox& gearbox);

private:
    void addRevCounter(int gears, const std::string& font);
    void addSpeedometer(double km, const std::string& font);

    engine::Handle<Dial> rpm_;
    engine::Handle<Dial> velocimetro_;
    engine::Handle<engine::Text> gearText_;
};

/// A needle for the fuel. The bar gauge took its place, so it is made hidden.
class FuelDial : public engine::Group {
public:
    explicit FuelDial(engine::Runtime& runtime);

    /// `level` is the length of the fuel bar.
    void show(double level);

private:
    engine::Handle<engine::Image> pointer_;
};

}  // namespace race
