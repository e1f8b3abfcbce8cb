#pragma once

#include <string>
#include <vector>

#include "core/functions/collision.hpp"
#include "engine/group.hpp"

namespace kit {

/// A game object: a picture or an animation that can spin, pulse, blink, follow a path and collide.
/// Each of those effects is a chain of timers, and every call starts one more: spinning twice turns twice as fast.
/// Speeds are in points or degrees per tick, and a tick is one frame.
class Sprite {
public:
    explicit Sprite(engine::Group& group);
    ~Sprite() { destroy(); }
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    /// From a picture, or from a sheet of frames. Both throw std::runtime_error when the file cannot be read.
    /// A second call replaces the object and forgets its settings; the path stays, to be followed from its start.
    void create(const std::string& path);
    void create(const std::string& path, engine::Size frame, int numFrames,
                std::vector<engine::Sequence> sequences = {});
    /// Ends every chain. The debug markers stay in the group.
    void destroy() { spr_.remove(); }

    // Looks.

    void posX(double x) { spr_->x = x; }
    void posY(double y) { spr_->y = y; }
    /// The offset given to `autoDirection` is added.
    void rotation(double degrees) { turnTo(degrees + setupAngle_); }
    void anchorX(double anchor) { spr_->anchorX = anchor; }
    void anchorY(double anchor) { spr_->anchorY = anchor; }
    void alpha(double opacity) { spr_->alpha = opacity; }
    /// 0 to 255.
    void setFillColor(double red, double green, double blue);
    void scale(double factor);
    /// Hiding also ends a blink.
    void isVisible(bool visible) { spr_->visible = blink_.enable = visible; }
    /// Plays that sequence of the sheet.
    void setSequence(std::string_view name);
    void newId(int id) { id_ = id; }
    /// Shows the debug markers, on top.
    void debug();

    int id() const { return id_; }
    double getPosX() const { return spr_->x; }
    double getPosY() const { return spr_->y; }
    double getAngle() const { return spr_->rotation; }
    double getRotate() const { return getAngle(); }
    /// After scaling.
    double getWidth() const { return box_.Width; }
    double getHeight() const { return box_.Height; }

    // Collision. A reduction pulls an edge of the box in, by points of the picture at its present scale.

    void reduction(double points);
    void reductionR(double points) { box_.reduction_R = points * newScale_; }
    void reductionL(double points) { box_.reduction_L = points * newScale_; }
    void reductionU(double points) { box_.reduction_U = points * newScale_; }
    void reductionD(double points) { box_.reduction_D = points * newScale_; }
    /// For `core::Collide`.
    core::CollisionBox collisionBox() const;

    // Effects. Each `set...` starts a chain with the settings as they stand.

    void rotate(double speed);
    void setRotate();
    /// Between scale 1 and the smaller one, whatever `scale` has set.
    void pulse(engine::Millis halfPeriod, double smallerScale = 0.8);
    void setPulse();
    void pulseCancel() { pulse_.enable = false; }
    void blink(engine::Millis halfPeriod);
    void setBlink();
    /// Leaves the sprite hidden.
    void blinkCancel() { blink_.enable = false; }

    // The path.

    /// `speed` is that of the leg which leaves the point. At 0 the sprite waits there for `pause` and goes on as fast
    /// as it came; neither the first point nor one right after a pause can be a pause.
    void addPoint(engine::Vec2 point, double speed, engine::Millis pause = 0ms);
    void SetLoop(bool loop) { loop_ = loop; }
    /// Faces the way it travels. `offset` is 0 for a picture that points right, and 90 for one that points up.
    void autoDirection(double offset = 0);
    /// Sets off for the first point. Without one it stays.
    void moveTo();
    void setupMoveTo();
    /// The step towards a point, whose longer axis is `speed` long. That becomes the current speed.
    engine::Vec2 setDirection(engine::Vec2 target, double speed);

private:
    struct Beat {
        engine::Millis halfPeriod{};
        bool enable = false;
        bool changer = false;  ///< Flips at every beat.
    };

    struct Waypoint {
        engine::Vec2 position;
        double speed = 0;
        engine::Millis pause{};
        engine::Vec2 step;  ///< While this point is the target.
    };

    void requirePicture(const std::string& path) const;
    void adopt(engine::Handle<engine::Shape> object);
    void startAfresh();
    void turnTo(double degrees) { spr_->rotation = degrees; }
    void measure();
    void travel();
    bool reached(const Waypoint& point) const;
    void arrive();
    void leaveAt(double speed);

    engine::Group& group_;
    engine::Handle<engine::Shape> spr_;
    std::vector<engine::Handle<engine::Circle>> view_;  // The debug markers.
    int id_ = 0;
    double newScale_ = 1;
    core::CollisionBox box_;

    double spin_ = 0;
    Beat pulse_;
    double pulseScale_ = 1;
    Beat blink_;

    std::vector<Waypoint> point_;
    std::size_t atual_ = 0;  // The waypoint that it is making for.
    double raio_ = 0;        // The current speed.
    bool loop_ = true;
    bool halted_ = false;  // At a pause point, or at the end of the path.
    bool facesTarget_ = false;
    double setupAngle_ = 0;
};

}  // namespace kit
