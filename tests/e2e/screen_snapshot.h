// The screen as the terminal shows it at one moment, every cell's glyph and
// look and the cursor, to check later that it came back the same.
#pragma once

#include <string>
#include <vector>

#include "harness/pty/pty_session.h"

namespace quellmark::e2e {

// The pseudo-terminal harness these tests drive the program with.
using namespace harness;

struct Snapshot {
  std::vector<CellLook> cells;
  CursorState cursor;
};

// The page's 80x25 cells and the cursor.
Snapshot snapshot(const PtySession& session);

// Where the screen differs from the snapshot, or nothing: a cell's glyph or
// look, the cursor's visibility, and where it shows its place and shape.
std::string differences(const Snapshot& before, const Snapshot& now);

}  // namespace quellmark::e2e
