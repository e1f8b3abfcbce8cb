#pragma once

#include <string>
#include <vector>

#include "kit/layer.hpp"

namespace kit {

/// A chart of one series, as bars or as dots joined by lines. The last item is red.
/// Call `Create`, `Properties`, `Add` for each item from the left, and `ShowPoints`.
class Bar {
public:
    enum class Mode { bar, line };

    explicit Bar(engine::Group& group) : layer_(group) {}

    /// The font of the axis labels.
    void SetFont(std::string path) { labelFont_.font = std::move(path); }
    /// Lays the plot out inside a box with that upper left corner, and draws the axes.
    void Create(engine::Vec2 corner, engine::Size size, Mode mode = Mode::bar);
    /// Scales the plot to `count` items of up to `maximum`, and draws the value grid. Nothing beyond is clipped.
    void Properties(double maximum, int count);
    /// The label is turned by `rotation` degrees about its left end.
    void Add(double value, std::string_view label, double rotation = 0);
    void ShowPoints();

    /// Shows the value of the item under a finger, until it is lifted. The owner decides which touches to hand over.
    void ViewValueBar(const engine::TouchEvent& touch);
    void Destroy() { layer_.remove(); }

private:
    struct Item {
        double value = 0;
        double x = 0;
        engine::Handle<engine::Shape> shape;
        engine::Handle<engine::Text> valueText;
    };

    void showBar(Item& item);
    void showDot(Item& item);

    Layer layer_;
    Mode mode_ = Mode::bar;
    engine::TextStyle labelFont_;
    engine::Vec2 cartesiano_;  // Where the axes meet.
    engine::Size plot_;
    double columnWidth_ = 0;
    double pointsPerUnit_ = 0;
    std::vector<Item> items_;
};

}  // namespace kit
