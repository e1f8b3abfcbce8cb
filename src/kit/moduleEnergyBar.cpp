/*
 * A row of black frames with coloured fills shows a level from 0 to the bar's maximum. Building
 * the row stores a handle for each fill, and each change of level goes through `setLevel`, which
 * only switches those fills visible or invisible. The level is a number of its own, so it can
 * change before the row is built.
 */
#include "kit/moduleEnergyBar.hpp"

#include "core/functions/numbers.hpp"
#include "engine/runtime.hpp"

namespace kit {
namespace {

constexpr double kFrame = 1;
constexpr double kGap = 1;
constexpr std::string_view kRule = "========================";

}  // namespace

EnergyBar::EnergyBar(engine::Vec2 corner, engine::Group& group, engine::Size segment, int maxEnergy, int actualEnergy)
    : layer_(group),
      corner_(corner),
      segment_(segment),
      maxEnergy_(std::max(maxEnergy, 0)),
      actualEnergy_(actualEnergy),
      hitControll_(maxEnergy_) {}

void EnergyBar::SetColor(double red, double green, double blue) {
    color_ = core::SetColor(red, green, blue);
}

void EnergyBar::GenerateBars() {
    layer_->removeChildren();
    fgBarTable_.clear();
    layer_->toFront();
    layer_->moveTo(corner_);
    for (int i = 0; i < maxEnergy_; ++i) {
        // With segments 10 wide, the second frame starts at 11 and its fill, 8 wide, at 12.
        const double x = i * (segment_.width + kGap);
        layer_->addRect(segment_, engine::cornerAt({x, 0}), engine::kBlack);
        fgBarTable_.push_back(layer_->addRect({segment_.width - 2 * kFrame, segment_.height - 2 * kFrame},
                                              engine::cornerAt({x + kFrame, kFrame}), color_));
    }
    Reset();
}

void EnergyBar::Hit(int segments) {
    // The clamp keeps the level from going below 0, and a negative count takes nothing: at level
    // 2, a hit of 5 leaves 0.
    setLevel(hitControll_ - std::clamp(segments, 0, hitControll_));
}

void EnergyBar::Charge(int segments) {
    engine::Console& console = layer_->runtime().console;
    for (int i = 0; i < segments && layer_; ++i) {
        setLevel(std::min(hitControll_ + 1, maxEnergy_));
        console.printLine(kRule);
        console.print("{}", hitControll_);
        console.printLine(kRule);
    }
}

void EnergyBar::Destroy() {
    layer_.remove();
    fgBarTable_.clear();
    // With the maximum at 0 too, a later `Reset` or `Charge` cannot raise the level again.
    hitControll_ = maxEnergy_ = actualEnergy_ = 0;
}

void EnergyBar::setLevel(int level) {
    hitControll_ = level;
    for (int i = 0; i < std::ssize(fgBarTable_); ++i) fgBarTable_[i]->visible = i < level;
}

}  // namespace kit
