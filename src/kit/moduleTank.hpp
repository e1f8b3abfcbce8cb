#pragma once

#include <string>
#include <vector>

#include "engine/group.hpp"

namespace kit {

/// A vehicle that drives left or right. Its picture starts hidden, and belongs to the group.
class Veiculo {
public:
    static constexpr int kRight = 2;
    static constexpr int kLeft = 4;

    /// `start` is the picture's upper left corner.
    Veiculo(engine::Group& group, std::string imagePath, engine::Vec2 start);

    /// Makes the picture anew, hidden, at the starting place.
    void Create();
    engine::Image& sprite() const { return *sprite_; }

    /// The starting place and the power hold from the next `Reset`.
    void SetInitialPositionX(double x) { start_.x = x; }
    void SetInitialPositionY(double y) { start_.y = y; }
    void SetPower(double power) { power_ = power; }
    void SetSpeed(double speed) { speed_ = speed; }
    /// `kRight` or `kLeft`; with anything else it stands still.
    void SetDirection(int direction) { direction_ = direction; }
    void Scale(double factor) { sprite_->setScale(factor); }

    void Move();
    void Reset();

    /// The power that is left, for the game to spend.
    double powerLife = 1;

private:
    engine::Group* group_;
    std::string imagePath_;
    engine::Vec2 start_;
    engine::Handle<engine::Image> sprite_;
    double speed_ = 2;
    double power_ = 1;
    int direction_ = kRight;
};

/// The vehicles of one group; the game fills and drives it.
struct Frota {
    explicit Frota(engine::Group& group) : sceneGroup(group) {}

    engine::Group& sceneGroup;
    std::vector<Veiculo> veiculo;
};

}  // namespace kit
