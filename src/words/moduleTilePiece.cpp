/*
 * Builds a square and its letter as two separate shapes in the given group, and removes both
 * again.
 */
#include "words/moduleTilePiece.hpp"

namespace words {
namespace {

constexpr engine::Placement kOffScreen{.x = -1000, .y = -1000};

}  // namespace

TilePiece::TilePiece(engine::Group& group, double size, std::string font, double fontSize, engine::Color textColor,
                     engine::Color tileColor)
    : tile(group.addRect({size, size}, {}, tileColor)),
      txt(group.addText("", {std::move(font), fontSize, textColor}, kOffScreen)) {}

void TilePiece::SetLetter(std::string letter) {
    // The text needs the letter first, because the move below leaves the argument unspecified.
    txt->setText(letter);
    letter_ = std::move(letter);
}

void TilePiece::Destroy() {
    tile.remove();
    txt.remove();
    letter_.reset();
    status_.reset();
}

}  // namespace words
