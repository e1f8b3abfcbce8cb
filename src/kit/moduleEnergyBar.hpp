#pragma once

#include <vector>

#include "kit/layer.hpp"

namespace kit {

/// A row of equal segments, lit from the left up to its level.
class EnergyBar {
public:
    /// `corner` is the first segment's upper left. A new bar is full, whatever `actualEnergy` says.
    EnergyBar(engine::Vec2 corner, engine::Group& group, engine::Size segment, int maxEnergy, int actualEnergy = 0);

    /// For the segments that `GenerateBars` makes next; 0 to 255.
    void SetColor(double red, double green, double blue);
    void GenerateBars();
    void ChangePosition(engine::Vec2 corner) { layer_->moveTo(corner); }

    void Hit(int segments);
    /// Reports the level on the console after each segment.
    void Charge(int segments);
    void Reset() { setLevel(maxEnergy_); }
    bool IsEmpty() const { return hitControll_ == 0; }
    int level() const { return hitControll_; }
    int actualEnergy() const { return actualEnergy_; }

    void Destroy();

private:
    void setLevel(int level);

    Layer layer_;
    engine::Vec2 corner_;
    engine::Size segment_;
    int maxEnergy_;
    int actualEnergy_;
    int hitControll_;  // How many segments are lit.
    engine::Color color_ = engine::kBlack;
    std::vector<engine::Handle<engine::Rect>> fgBarTable_;
};

}  // namespace kit
