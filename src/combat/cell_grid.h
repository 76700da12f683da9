#pragma once
// A uniform grid over the arena plane for proximity searches. Every item covers a square of
// half-size `reach` around its point and is listed in each cell the square touches; a search
// square visits the cells it touches. Two squares that overlap always share a cell, so the
// items a search visits are a superset of those whose square overlaps the search square. Cells
// list their items in increasing index, which lets a search for the lowest matching index stop
// early in each cell.
#include <vector>

struct GridItem {
  int index;
  float x, y;
  float reach;
};

class CellGrid {
 public:
  // Items must come in increasing index order with a finite reach; items whose point is not
  // finite are left out (no test with a finite bound accepts them). baseCell is the smallest
  // cell side; the grid never exceeds kMaxCellsPerAxis cells per axis.
  void build(const std::vector<GridItem>& items, float baseCell);
  void clear();

  // The lowest index below `limit` among the items the search square visits for which
  // test(index) holds, or `limit` when there is none. A non-finite centre visits nothing; an
  // infinite reach visits the whole grid.
  template <class Test>
  int lowestMatch(float x, float y, float reach, int limit, Test&& test) const {
    CellRange range;
    if (!cellsTouched(x, y, reach, range)) return limit;
    for (int row = range.row0; row <= range.row1; ++row) {
      const int rowStart = row * columns_;
      for (int column = range.column0; column <= range.column1; ++column) {
        const int cell = rowStart + column;
        for (int e = cellStart_[std::size_t(cell)]; e < cellStart_[std::size_t(cell) + 1]; ++e) {
          const int index = entries_[std::size_t(e)];
          if (index >= limit) break;
          if (test(index)) limit = index;
        }
      }
    }
    return limit;
  }

  // Calls visit(index) for every item of the cells the search square visits; an item listed in
  // several of those cells is visited once per cell.
  template <class Visit>
  void visitAll(float x, float y, float reach, Visit&& visit) const {
    CellRange range;
    if (!cellsTouched(x, y, reach, range)) return;
    for (int row = range.row0; row <= range.row1; ++row)
      for (int cell = row * columns_ + range.column0; cell <= row * columns_ + range.column1; ++cell)
        for (int e = cellStart_[std::size_t(cell)]; e < cellStart_[std::size_t(cell) + 1]; ++e)
          visit(entries_[std::size_t(e)]);
  }

  static constexpr int kMaxCellsPerAxis = 128;

 private:
  struct CellRange {
    int column0, column1, row0, row1;
  };
  int cellOf(double v, double origin, int count) const;
  bool cellsTouched(float x, float y, float reach, CellRange& range) const;
  CellRange itemCells(const GridItem& item) const;

  double originX_ = 0, originY_ = 0, inverseCell_ = 1;
  int columns_ = 0, rows_ = 0;
  std::vector<int> cellStart_;  // columns x rows + 1 offsets into entries_
  std::vector<int> entries_;
  struct Placed {
    int index;
    CellRange cells;
  };
  std::vector<int> cursor_;     // fill positions while building
  std::vector<Placed> placed_;  // the items' cells while building
};
