#pragma once

#include <optional>
#include <string>

#include "engine/group.hpp"

namespace core {

/// An on/off switch with a label. Call `text`, then `box`; its owner polls `checkClick`.
class Switch {
public:
    explicit Switch(engine::Group& group) : group_(group) {}
    ~Switch() { destroy(); }
    Switch(const Switch&) = delete;
    Switch& operator=(const Switch&) = delete;

    /// `at` is the label's left end.
    void text(std::string label = "nil", engine::Vec2 at = {}, std::string font = engine::kSystemFont,
              double size = 32);
    /// Colours the label. Red alone leaves green and blue at 0.
    void setFillColor(double red) { setFillColor(red, 0, 0); }
    void setFillColor(double red, double green, double blue = 1, double alpha = 1);
    /// Makes the box, `offset` beyond its place to the right of the label. The switch starts off.
    void box(engine::Vec2 offset, std::optional<double> width = {}, std::optional<double> height = {});
    void setBackground(std::string picture) { box_->setPicture(std::move(picture)); }
    void setForeground(std::string picture) { check_->setPicture(std::move(picture)); }

    void on();
    void off();
    bool getStatus() const { return on_; }
    /// True the first time it is asked, and the first time after each toggle.
    bool checkClick();

    void destroy();

private:
    engine::Group& group_;
    engine::Handle<engine::Text> shadow_;
    engine::Handle<engine::Text> name_;
    engine::Handle<engine::Rect> box_;
    engine::Handle<engine::Rect> check_;
    bool on_ = false;
    bool polled_ = false;
};

}  // namespace core
