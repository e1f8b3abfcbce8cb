#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/geometry.hpp"

namespace words {

/// Columns and rows count from 1, from the top left.
struct Cell {
    int column = 0;
    int row = 0;

    friend constexpr bool operator==(Cell, Cell) = default;
};

/// Clockwise, 45 degrees apart.
enum class Direction { right = 1, rightDown, down, leftDown, left, leftUp, up, rightUp };

/// "right", "right_down" and so on.
std::string_view nameOf(Direction direction);
/// From one letter to the next.
Cell stepOf(Direction direction);

/// The directions in which a difficulty hides words; none unless it is "easy", "medium" or "hard".
std::span<const Direction> directionsOf(std::string_view difficulty);

/// Cells in a straight line.
struct Run {
    Cell first;
    Direction direction = Direction::right;
    int length = 0;

    /// Nothing unless the two share a row, a column or a diagonal. A single cell runs to the right.
    static std::optional<Run> between(Cell from, Cell to);

    /// The cell that lies `steps` on from the first.
    Cell at(int steps) const;
    Cell last() const { return at(length - 1); }

    friend constexpr bool operator==(const Run&, const Run&) = default;
};

/// Where a board's square cells lie on the screen.
struct CellLayout {
    engine::Vec2 origin;  ///< The top left corner.
    int gx = 0;           ///< Columns.
    int gy = 0;           ///< Rows.
    double space = 32;    ///< From one cell to the next, in points.

    double width() const { return gx * space; }
    double height() const { return gy * space; }

    engine::Vec2 corner(Cell cell) const { return origin + engine::Vec2{cell.column - 1.0, cell.row - 1.0} * space; }
    engine::Vec2 centre(Cell cell) const { return corner(cell) + engine::Vec2{space, space} * 0.5; }

    /// The cell under a point; the line between two cells belongs to the later one. It may lie off the board.
    Cell cellAt(engine::Vec2 point) const;
    /// The same, but the line belongs to the earlier one.
    Cell cellEndingAt(engine::Vec2 point) const;
    /// The nearest cell of the board.
    Cell clamped(Cell cell) const;
};

}  // namespace words
