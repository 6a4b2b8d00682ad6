/*
 * Copies the page's cells and the cursor, and describes as text how two such copies differ. An
 * empty description means they match, so a test can both poll on it and print it. Cells are stored
 * row by row, 80 to a row, and differences relies on that order to name their places.
 */
#include "screen_snapshot.h"

#include <sstream>

namespace quellmark::e2e {

namespace {

bool sameLook(const CellLook& a, const CellLook& b) {
  return a.glyph == b.glyph && a.foreground == b.foreground && a.background == b.background &&
         a.bold == b.bold && a.reverse == b.reverse && a.blink == b.blink;
}

std::string describe(const CursorState& cursor) {
  std::ostringstream out;
  out << cursor.row << "," << cursor.col;
  if (!cursor.visible) return out.str() + " hidden";
  out << " shape " << cursor.shape << (cursor.blinking ? " blinking" : " steady");
  return out.str();
}

}  // namespace

Snapshot snapshot(const PtySession& session) {
  Snapshot shot{{}, session.cursor()};
  for (int row = 0; row < 25; ++row) {
    for (int col = 0; col < 80; ++col) shot.cells.push_back(session.cell(row, col));
  }
  return shot;
}

std::string differences(const Snapshot& before, const Snapshot& now) {
  // Enough to see what went wrong; the count tells how far it went.
  constexpr int kCellsTold = 12;
  std::ostringstream out;
  int differing = 0;
  for (std::size_t i = 0; i < before.cells.size(); ++i) {
    const CellLook& a = before.cells[i];
    const CellLook& b = now.cells[i];
    // Differing cells go on being counted after the twelfth but are no longer described: fifteen
    // give twelve lines and "and 3 more cells".
    if (sameLook(a, b) || ++differing > kCellsTold) continue;
    // Index 165 is row 2, column 5. Hexadecimal output stays on until it is reset, so the colours
    // need the switch back to decimal.
    out << "cell " << i / 80 << "," << i % 80 << ": U+" << std::hex << static_cast<int>(a.glyph)
        << " -> U+" << static_cast<int>(b.glyph) << std::dec << " colours " << a.foreground << "/"
        << a.background << (a.bold ? " bold" : "") << " -> " << b.foreground << "/" << b.background
        << (b.bold ? " bold" : "") << "\n";
  }
  if (differing > kCellsTold) out << "and " << differing - kCellsTold << " more cells\n";
  const CursorState& c = before.cursor;
  const CursorState& d = now.cursor;
  // Two hidden cursors are equal wherever they stand, because their place and shape cannot be
  // seen.
  const bool same =
      c.visible == d.visible && (!c.visible || (c.row == d.row && c.col == d.col &&
                                                c.shape == d.shape && c.blinking == d.blinking));
  if (!same) out << "cursor " << describe(c) << " -> " << describe(d) << "\n";
  return out.str();
}

}  // namespace quellmark::e2e
