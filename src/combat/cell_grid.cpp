#include "combat/cell_grid.h"

#include <algorithm>
#include <cmath>

namespace {

// Squares are widened a little on both sides so that an item the float arithmetic of a caller's
// test accepts is never outside the cells the double arithmetic here assigns it to.
double slack(double centre, double reach) { return 1e-3 + 1e-4 * std::fabs(reach) + 1e-9 * std::fabs(centre); }

bool finitePoint(const GridItem& item) {
  return std::isfinite(item.x) && std::isfinite(item.y) && std::isfinite(item.reach);
}

}  // namespace

void CellGrid::clear() {
  columns_ = rows_ = 0;
  cellStart_.assign(1, 0);
  entries_.clear();
}

// Below the first cell counts as the first, so truncation serves as the floor.
int CellGrid::cellOf(double v, double origin, int count) const {
  const double cell = (v - origin) * inverseCell_;
  if (!(cell > 0)) return 0;
  if (cell >= count - 1) return count - 1;
  return int(cell);
}

CellGrid::CellRange CellGrid::itemCells(const GridItem& item) const {
  const double reach = double(item.reach) + slack(item.x, item.reach);
  return {cellOf(double(item.x) - reach, originX_, columns_), cellOf(double(item.x) + reach, originX_, columns_),
          cellOf(double(item.y) - reach, originY_, rows_), cellOf(double(item.y) + reach, originY_, rows_)};
}

bool CellGrid::cellsTouched(float x, float y, float reach, CellRange& range) const {
  if (columns_ == 0 || !std::isfinite(x) || !std::isfinite(y) || std::isnan(reach)) return false;
  const double wide = double(reach) + slack(x, reach);
  range = {cellOf(double(x) - wide, originX_, columns_), cellOf(double(x) + wide, originX_, columns_),
           cellOf(double(y) - wide, originY_, rows_), cellOf(double(y) + wide, originY_, rows_)};
  return true;
}

void CellGrid::build(const std::vector<GridItem>& items, float baseCell) {
  double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (const GridItem& item : items) {
    if (!finitePoint(item)) continue;
    const double reach = double(item.reach) + slack(item.x, item.reach);
    minX = std::min(minX, item.x - reach);
    maxX = std::max(maxX, item.x + reach);
    minY = std::min(minY, item.y - reach);
    maxY = std::max(maxY, item.y + reach);
  }
  if (!(minX <= maxX)) return clear();
  // Cells at least baseCell wide, at most kMaxCellsPerAxis a side and about four per item, so
  // that a scattered few items do not cost a large empty grid to build.
  const double width = maxX - minX, height = maxY - minY;
  const double cellsWanted = std::max(64.0, 4.0 * double(items.size()));
  const double cell = std::max(
      {double(baseCell), std::max(width, height) / (kMaxCellsPerAxis - 1), std::sqrt(width * height / cellsWanted)});
  originX_ = minX;
  originY_ = minY;
  inverseCell_ = 1.0 / cell;
  columns_ = std::min(kMaxCellsPerAxis, int(width * inverseCell_) + 1);
  rows_ = std::min(kMaxCellsPerAxis, int(height * inverseCell_) + 1);

  // Counting sort: each item's cells, the cell sizes, the offsets, then the items in index order.
  placed_.clear();
  cellStart_.assign(std::size_t(columns_ * rows_) + 1, 0);
  for (const GridItem& item : items) {
    if (!finitePoint(item)) continue;
    const CellRange r = itemCells(item);
    placed_.push_back({item.index, r});
    for (int row = r.row0; row <= r.row1; ++row)
      for (int column = r.column0; column <= r.column1; ++column)
        ++cellStart_[std::size_t(row * columns_ + column) + 1];
  }
  for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
  entries_.resize(std::size_t(cellStart_.back()));
  cursor_.assign(cellStart_.begin(), cellStart_.end() - 1);
  for (const Placed& placed : placed_) {
    const CellRange& r = placed.cells;
    for (int row = r.row0; row <= r.row1; ++row)
      for (int column = r.column0; column <= r.column1; ++column)
        entries_[std::size_t(cursor_[std::size_t(row * columns_ + column)]++)] = placed.index;
  }
}
