/*
 * Moves a wave of enemies across the screen one step at a time, each at its own random speed.
 * Release marks members as released, and Squad::Move then carries them along until they are far
 * enough out, or down, to go back to waiting. Going back to waiting keeps the position, so a
 * member that was not placed anew carries on from there at its next release.
 */
#include "kit/moduleSquad.hpp"

#include "engine/runtime.hpp"

namespace kit {
namespace {

constexpr std::uint64_t kSeed = 198765437;
constexpr double kOffScreen = -100;
constexpr int kSideMargin = 10;
constexpr int kTopSpeed = 4;
constexpr int kPoints = 100;
constexpr double kLastLine = 900;

}  // namespace

Member::Member(engine::Group& group, const std::string& imagePath)
    : img_(group.addImage(imagePath, engine::cornerAt({kOffScreen, kOffScreen}))) {}

void Member::placeAbove() {
    img_->x = img_->runtime().random.between(kSideMargin, static_cast<int>(engine::kContentWidth) - kSideMargin);
    img_->y = kOffScreen;
}

void Member::Move(std::string_view direction) {
    const engine::Vec2 beyond{2 * img_->size.width, 2 * img_->size.height};
    bool gone = false;
    if (direction == "up-down") {
        img_->y += speed_;
        gone = img_->y >= engine::kContentHeight + beyond.y;
        if (gone) placeAbove();
    } else if (direction == "donw-up") {
        img_->y -= speed_;
        gone = img_->y <= -beyond.y;
    } else if (direction == "left-right") {
        img_->x += speed_;
        gone = img_->x >= engine::kContentWidth + beyond.x;
    } else if (direction == "right-left") {
        img_->x -= speed_;
        gone = img_->x <= -beyond.x;
    }
    if (gone) Reset();
}

void Member::Debug() const {
    img_->runtime().console.print("=> X:{} Y:{} Status:{}", img_->x, img_->y, static_cast<int>(status_));
}

Squad::Squad(engine::Group& group, const std::string& imagePath, int count) : layer_(group) {
    engine::Random& random = group.runtime().random;
    // Seeding comes before the loop because each member draws a column and then a speed from this
    // generator; the same seed and the same order of draws give the same wave.
    random.seed(kSeed);
    for (int i = 0; i < count; ++i) {
        Member& member = members_.emplace_back(*layer_, imagePath);
        member.placeAbove();
        member.SetSpeed(random.between(1, kTopSpeed));
        member.SetPoints(kPoints);
    }
}

void Squad::Release(int n) {
    layer_->runtime().console.printLine("===========[SQUAD RELEASED]======================");
    // n is an index and not a count: Release(0) lets out the first member, and an n past the end
    // lets out the whole squad.
    for (int i = 0; i <= n && i < std::ssize(members_); ++i) members_[i].SetStatus(Member::Status::released);
}

void Squad::Move(std::string_view direction) {
    for (Member& member : members_) {
        if (member.GetStatus() != Member::Status::released) continue;
        member.Move(direction);
        if (member.img().y >= kLastLine) member.Reset();
    }
}

}  // namespace kit
