/*
 * Stores a grid as a list of columns, each a list of cells, so the first index picks a column and
 * the second a row in it.
 */
#pragma once

#include "core/numbered.hpp"

namespace core {

/// A grid of empty cells, addressed as grid[column][row], both from 1.
template <class Cell>
class Array {
public:
    Array() = default;
    Array(int width, int height) : columns_(width, Numbered<Cell>(height, Cell{})), height_(height) {}

    int width() const { return columns_.size(); }
    int height() const { return height_; }
    // The column is tested first, so a missing one is never indexed.
    bool has(int column, int row) const { return columns_.has(column) && columns_[column].has(row); }

    Numbered<Cell>& operator[](int column) { return columns_[column]; }
    const Numbered<Cell>& operator[](int column) const { return columns_[column]; }

private:
    Numbered<Numbered<Cell>> columns_;
    int height_ = 0;
};

}  // namespace core
