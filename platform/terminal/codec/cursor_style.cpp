/*
 * Reduces the PC's cursor position and scan lines to a hidden, underline or block cursor.
 */
#include "terminal/codec/cursor_style.h"

namespace quellmark {

namespace {
constexpr int kNoCursorBit = 0x20;
constexpr int kUnderlineLines = 2;
}  // namespace

CursorStyle cursorStyleOf(const HardwareCursor& cursor) {
  const CursorShape shape = cursor.shape;
  if (!cursor.onScreen() || (shape.start & kNoCursorBit) != 0 || shape.start > shape.end) {
    return CursorStyle::kHidden;
  }
  // Both ends count: 6 to 7 is two lines, an underline; 0 to 7 is eight, a block.
  return shape.end - shape.start + 1 <= kUnderlineLines ? CursorStyle::kUnderline
                                                        : CursorStyle::kBlock;
}

}  // namespace quellmark
