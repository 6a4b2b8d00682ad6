// How an attribute byte of the video page shows on a terminal: the DOS
// colours in the terminal's (ANSI) numbering, and what stands in for colour
// where the terminal has too few or the user asked for none.
#pragma once

#include <cstdint>

namespace quellmark {

enum class ColourMode {
  kMonochrome,  // no colour: reverse video for a background, bold for bright
  kEight,       // eight colours: a bright foreground is shown as bold
  kSixteen,     // the sixteen colours as they are
};

// The mode a terminal with the given number of colours can show; noColor is
// the NO_COLOR environment variable (null when unset).
ColourMode colourModeFor(int colours, const char* noColor);

// A DOS colour number (0 to 15) as the ANSI number of the same colour:
// blue and red, cyan and brown trade places.
int ansiColour(int dosColour);

struct TerminalLook {
  int foreground;  // ANSI colour number
  int background;
  bool bold;
  bool reverse;
  bool blink;
  bool operator==(const TerminalLook&) const = default;
};

// In monochrome the colours are always light grey on black.
TerminalLook lookOf(std::uint8_t attribute, ColourMode mode);

}  // namespace quellmark
