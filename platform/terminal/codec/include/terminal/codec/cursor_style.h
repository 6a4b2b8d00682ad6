// The terminal cursor that stands for the PC's hardware cursor.
#pragma once

#include "terminal/interface/screen.h"

namespace quellmark {

enum class CursorStyle { kHidden, kUnderline, kBlock };

// Off the page, or with the BIOS's "no cursor" shape (bit 5 of the start
// line, or a start below the end), no cursor shows. A cursor of one or two
// scan lines is the usual underline; a taller one, like the form editor's
// half block, shows as a block so the two stay apart.
CursorStyle cursorStyleOf(const HardwareCursor& cursor);

}  // namespace quellmark
