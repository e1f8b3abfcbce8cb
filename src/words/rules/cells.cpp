/*
 * Translates between points on the screen, cells of the board and straight runs of cells. A table
 * of eight headings ties each direction to its name and step, and it is read both ways: Run::at
 * goes from direction to step, and Run::between from step to direction.
 */
#include "words/rules/cells.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/functions/numbers.hpp"

namespace words {
namespace {

using enum Direction;

struct Heading {
    Direction direction;
    std::string_view name;
    Cell step;
};

// Stands in the order of the enum, since headingOf takes the value minus 1 as its index.
constexpr std::array<Heading, 8> kHeadings{{
    {right, "right", {1, 0}},
    {rightDown, "right_down", {1, 1}},
    {down, "down", {0, 1}},
    {leftDown, "left_down", {-1, 1}},
    {left, "left", {-1, 0}},
    {leftUp, "left_up", {-1, -1}},
    {up, "up", {0, -1}},
    {rightUp, "right_up", {1, -1}},
}};

constexpr std::array kEasy{right, down};
constexpr std::array kMedium{right, down, rightDown, rightUp};
constexpr std::array kHard{right, rightDown, down, leftDown, left, leftUp, up, rightUp};

const Heading& headingOf(Direction direction) {
    return kHeadings.at(static_cast<std::size_t>(direction) - 1);
}

// Cuts toward zero. However far off a point is, its cell still fits an int.
int whole(double cells) {
    constexpr double kFarAway = 1e6;
    // A NaN becomes a million as well, because fmin returns its other argument.
    return static_cast<int>(std::fmax(-kFarAway, std::fmin(cells, kFarAway)));
}

}  // namespace

std::string_view nameOf(Direction direction) {
    return headingOf(direction).name;
}

Cell stepOf(Direction direction) {
    return headingOf(direction).step;
}

std::span<const Direction> directionsOf(std::string_view difficulty) {
    if (difficulty == "easy") return kEasy;
    if (difficulty == "medium") return kMedium;
    if (difficulty == "hard") return kHard;
    return {};
}

std::optional<Run> Run::between(Cell from, Cell to) {
    if (from == to) return Run{from, right, 1};
    const int across = to.column - from.column;
    const int downward = to.row - from.row;
    if (across != 0 && downward != 0 && std::abs(across) != std::abs(downward)) return std::nullopt;

    // The signs alone give the step: from (2, 5) to (5, 2) the differences 3 and -3 become (1,
    // -1), so right-up with 4 cells. Equal cells have returned above, as no heading has the step
    // (0, 0).
    const auto* heading = std::ranges::find(kHeadings, Cell{core::Sgn(across), core::Sgn(downward)}, &Heading::step);
    return Run{from, heading->direction, std::max(std::abs(across), std::abs(downward)) + 1};
}

Cell Run::at(int steps) const {
    const Cell step = stepOf(direction);
    return {first.column + steps * step.column, first.row + steps * step.row};
}

Cell CellLayout::cellAt(engine::Vec2 point) const {
    const engine::Vec2 offset = point - origin;
    return {whole(offset.x / space) + 1, whole(offset.y / space) + 1};
}

Cell CellLayout::cellEndingAt(engine::Vec2 point) const {
    const engine::Vec2 offset = point - origin;
    // With 32 points to a cell, an offset of 64 gives column 2 here but column 3 in cellAt; an
    // offset of 0 gives 0, which is off the board.
    return {whole(std::ceil(offset.x / space)), whole(std::ceil(offset.y / space))};
}

Cell CellLayout::clamped(Cell cell) const {
    return {std::max(1, std::min(cell.column, gx)), std::max(1, std::min(cell.row, gy))};
}

}  // namespace words
