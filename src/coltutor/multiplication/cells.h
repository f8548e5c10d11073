#pragma once
// One glyph cell carried across the walk's screen, two pixels a frame, by exclusive-or: a
// copy leaves the cell where it was, a move takes it along. Whatever it passes over is whole
// again behind it. A carry's road is a copy followed by moves, one leg at a time.
namespace cobalt {

class Host;

struct CellAt {
  int x = 0;
  int y = 0;
};

inline constexpr int kCellSlideStep = 2;

// Across the row to x; returns where the cell now stands.
CellAt copyCellAcross(Host& host, CellAt cell, int toX);
CellAt moveCellAcross(Host& host, CellAt cell, int toX);
// Up or down the column to y.
CellAt copyCellUpDown(Host& host, CellAt cell, int toY);
CellAt moveCellUpDown(Host& host, CellAt cell, int toY);

}  // namespace cobalt
