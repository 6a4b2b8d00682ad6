// How a DOS attribute byte should look on a terminal of each kind: the
// sixteen colours where it has them, bright foregrounds as bold with eight,
// and without colour reverse video for a background, bold for bright.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "harness/pty/pty_session.h"

namespace quellmark::harness {

enum class Palette {
  kSixteen,  // 16 colours or more
  kEight,
  kNone,  // no colours, or NO_COLOR
};

struct Look {
  int foreground;  // DOS colour number, or kDefaultColour
  int background;
  bool bold;
  bool reverse;
  bool blink;
  bool operator==(const Look&) const = default;
};

void PrintTo(const Look& look, std::ostream* out);

Look expectedLook(std::uint8_t attribute, Palette palette);
Look lookOf(const CellLook& cell);

}  // namespace quellmark::harness
