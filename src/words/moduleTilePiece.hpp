#pragma once

#include <optional>
#include <string>

#include "engine/group.hpp"

namespace words {

/// A square with a letter. The two are placed separately, so that a letter can fly to its tile.
class TilePiece {
public:
    /// The square starts at the origin, and the letter off the screen.
    TilePiece(engine::Group& group, double size, std::string font, double fontSize, engine::Color textColor,
              engine::Color tileColor);

    void SetId(int number) { id = number; }
    void SetPosition(engine::Vec2 centre) const { tile->moveTo(centre); }
    engine::Vec2 GetPosition() const { return tile->position(); }

    void SetLetter(std::string letter);
    const std::optional<std::string>& GetLetter() const { return letter_; }
    void SetFontSize(double size) const { txt->setSize(size); }
    void SetTextColor(engine::Color color) const { txt->setColor(color); }
    void SetTextPosition(engine::Vec2 centre) const { txt->moveTo(centre); }

    /// It means whatever the host wants it to.
    void SetStatus(int status) { status_ = status; }
    std::optional<int> GetStatus() const { return status_; }

    /// Afterwards it has neither letter nor status.
    void Destroy();

    const engine::Handle<engine::Rect> tile;
    const engine::Handle<engine::Text> txt;
    int id = 0;

private:
    std::optional<std::string> letter_ = "";
    std::optional<int> status_ = 0;
};

}  // namespace words
