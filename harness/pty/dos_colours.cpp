/*
 * Works out the look a DOS attribute byte should have and brings a cell read from the terminal
 * into the same form, so that the two compare with ==.
 */
#include "harness/pty/dos_colours.h"

namespace quellmark::harness {

void PrintTo(const Look& look, std::ostream* out) {
  *out << look.foreground << " on " << look.background << (look.bold ? " bold" : "")
       << (look.reverse ? " reverse" : "") << (look.blink ? " blink" : "");
}

Look expectedLook(std::uint8_t attribute, Palette palette) {
  const int foreground = attribute & 0x0F;
  const int background = attribute >> 4 & 0x07;
  const bool bright = foreground >= 8;
  const bool blink = (attribute & 0x80) != 0;
  // For 0x1F: 15 on 1 with sixteen colours, 7 on 1 bold with eight, and bold reverse in the
  // default colours without any.
  switch (palette) {
    case Palette::kSixteen:
      return {foreground, background, false, false, blink};
    case Palette::kEight:
      return {foreground & 7, background, bright, false, blink};
    case Palette::kNone:
      break;
  }
  return {kDefaultColour, kDefaultColour, bright, background != 0, blink};
}

Look lookOf(const CellLook& cell) {
  return {cell.foreground, cell.background, cell.bold, cell.reverse, cell.blink};
}

}  // namespace quellmark::harness
