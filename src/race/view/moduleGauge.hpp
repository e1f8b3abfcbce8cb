#pragma once

#include <optional>
#include <vector>

#include "engine/group.hpp"

namespace race {

/// A bar that drains over time, is topped up or cut by units, and flashes when low.
/// Its origin is the end that it grows from. Its colours are given from 0 to 255, and alpha from 0 to 1.
class Gauge : public engine::Group {
public:
    /// Horizontal when it is wider than high. It grows to the right or downward, unless told any other direction.
    Gauge(engine::Runtime& runtime, double width, double height, std::optional<engine::Direction> direction = {});

    // The look.

    /// A gradient on the bar, from the first colour at its base to the second.
    void degrade(double r1, double g1, double b1, double r2, double g2, double b2, double alpha = 1);
    void border(double thickness);
    void borderColor(double r, double g, double b, double alpha = 1);
    void backGroundColor(double r, double g, double b, double alpha = 1);
    void foreGroundColor(double r, double g, double b, double alpha = 1);
    /// These two leave the label and the division marks alone.
    void hide() { setShown(false); }
    void show() { setShown(true); }
    /// These two draw the bar at nothing or at its full length; the level stays as it is.
    void clear() { draw(0); }
    void recharger() { draw(limit_); }
    /// Shows the level in per cent.
    void porcentagem(double r = 255, double g = 255, double b = 255, double alpha = 1);
    void processPorcentagem();
    /// Makes a unit the n-th part of the present level, and marks each.
    void setDivisionBar(int n);

    // The level.

    void initBarLenght(double units) { fix(units * unit_); }
    void add(double units);
    /// What is left, if less than one unit, goes too.
    void remove(double units);
    using Group::remove;
    /// Sets the level in points.
    void fix(double length);
    /// The level in points.
    double getEnd() const { return length_; }
    /// The last `add` overflowed.
    bool full() const { return full_; }
    /// It has run out. Nothing undoes that.
    bool empty() const { return empty_; }
    /// The level is at or below the threshold of `setBlink`.
    bool blink() const { return length_ <= threshold_; }

    // Time.

    /// Flashes the bar below this share of the present level.
    void setBlink(double percent);
    void processBlink();
    /// Drains so many units every frame.
    void setConsume(double units);
    /// Drains the present level in so many seconds. A unit becomes one second's worth.
    void setConsumeTimer(double seconds);
    void processConsume();
    /// Holds the drain and the flashing that were started last.
    void pause();
    void resume();
    bool statusPause() const { return paused_; }

private:
    bool horizontal() const;
    /// From measures along the bar and across it to the gauge's coordinates.
    engine::Vec2 pointAt(double along, double across = 0) const;
    engine::Size sizeOf(double along, double across) const;
    engine::Handle<engine::Rect> addPiece(engine::Vec2 centre, engine::Size size, engine::Color color);

    void draw(double length);
    void setShown(bool shown);
    engine::Timer repeatUntilEmpty(engine::Millis period, void (Gauge::*step)());
    void flash();
    void drain();

    engine::Direction direction_;
    double limit_;
    double thickness_;
    double length_;
    double unit_ = 1;
    bool full_ = false;
    bool empty_ = false;
    bool paused_ = false;

    double threshold_ = 0;
    bool dimmed_ = false;
    engine::Timer flashing_;
    double unitsPerStep_ = 0;
    engine::Millis drainPeriod_ = 1ms;
    engine::Timer draining_;

    double frameThickness_ = 0;
    engine::Color frameColor_;
    engine::Handle<engine::Rect> backGround_;
    engine::Handle<engine::Rect> foreGround_;
    engine::Handle<engine::Text> porcento_;
    std::vector<engine::Handle<engine::Rect>> frame_;
    std::vector<engine::Handle<engine::Rect>> division_;
};

}  // namespace race
