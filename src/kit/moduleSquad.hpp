#pragma once

#include <span>
#include <string>
#include <vector>

#include "kit/layer.hpp"

// The directions are "up-down", "donw-up" (spelt so), "left-right" and "right-left". Any other word moves nothing.
namespace kit {

/// One enemy. It is placed by its upper left corner, and starts off the screen.
class Member {
public:
    enum class Status { waiting = 0, released = 1 };

    Member(engine::Group& group, const std::string& imagePath);

    void SetStatus(Status status) { status_ = status; }
    Status GetStatus() const { return status_; }
    /// Waits where it stands.
    void Reset() { status_ = Status::waiting; }
    void SetSpeed(double speed) { speed_ = speed; }
    double GetSpeed() const { return speed_; }
    void SetPoints(int points) { points_ = points; }
    int GetPoints() const { return points_; }
    void SetShield(double shield) { shield_ = shield; }
    double shield() const { return shield_; }
    void Hit(double damage) { shield_ = std::max(shield_ - damage, 0.0); }

    void SetImagePosition(engine::Vec2 corner) { img_->moveTo(corner); }
    /// To a random place above the screen.
    void placeAbove();
    engine::Image& img() const { return *img_; }

    /// One step. Well off the screen it goes back to waiting; only one that left by the bottom is placed anew.
    void Move(std::string_view direction);
    void Debug() const;

private:
    engine::Handle<engine::Image> img_;
    int points_ = 0;
    double shield_ = 1;
    double speed_ = 1;
    Status status_ = Status::waiting;
};

/// A wave of enemies of one picture, released a few at a time and moved together.
class Squad {
public:
    /// Seeds the app's random generator, so that every squad starts alike.
    Squad(engine::Group& group, const std::string& imagePath, int count);

    /// Releases those that wait among the first `n` + 1.
    void Release(int n);
    /// One step of every released member. One that gets near the bottom edge waits there, for the game to place anew.
    void Move(std::string_view direction);

    std::span<Member> members() { return members_; }

private:
    Layer layer_;
    std::vector<Member> members_;
};

}  // namespace kit
