#pragma once

#include <string>
#include <vector>

#include "kit/layer.hpp"

namespace kit {

/// An endless background: two copies of one picture that scroll and leapfrog each other.
class Parallax {
public:
    explicit Parallax(engine::Group& group) : layer_(group) {}

    void Create(const std::string& imagePath);
    /// "horizontal" scrolls along x; any other word, or none, along y.
    void Orientation(std::string_view direction) { horizontal_ = direction == "horizontal"; }
    /// Points per update; negative is left or up.
    void SetSpeed(double speed) { speed_ = speed; }
    /// Puts the first copy's upper left corner there, and the second in line behind it. Set the orientation first.
    void SetPosition(engine::Vec2 corner);
    void Update();

private:
    double& along(engine::Image& copy) const { return horizontal_ ? copy.x : copy.y; }
    double screenLength() const { return horizontal_ ? engine::kContentWidth : engine::kContentHeight; }
    double tileLength() const { return std::max(horizontal_ ? size_.width : size_.height, screenLength()); }

    Layer layer_;
    std::vector<engine::Handle<engine::Image>> copies_;
    engine::Size size_;
    double speed_ = 0;
    bool horizontal_ = false;
};

}  // namespace kit
