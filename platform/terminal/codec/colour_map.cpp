/*
 * Turns a DOS attribute byte into the colours and flags a terminal can show, in a mode chosen from
 * its colour count.
 */
#include "terminal/codec/colour_map.h"

namespace quellmark {

namespace {

constexpr int kLightGrey = 7;
constexpr int kBlack = 0;
constexpr int kBright = 8;
constexpr int kBlinkBit = 0x80;

}  // namespace

ColourMode colourModeFor(int colours, const char* noColor) {
  // An empty value counts as unset, leaving the choice to the colour count.
  if (noColor != nullptr && noColor[0] != '\0') return ColourMode::kMonochrome;
  if (colours >= 16) return ColourMode::kSixteen;
  if (colours >= 8) return ColourMode::kEight;
  return ColourMode::kMonochrome;
}

int ansiColour(int dosColour) {
  // Swaps bits 0 and 2, since DOS has blue lowest and ANSI has red: 1 becomes 4, and 12 becomes 9.
  return (dosColour & 0b1010) | (dosColour & 1) << 2 | (dosColour & 4) >> 2;
}

TerminalLook lookOf(std::uint8_t attribute, ColourMode mode) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  const bool blink = (attribute & kBlinkBit) != 0;
  switch (mode) {
    case ColourMode::kSixteen:
      return {ansiColour(foreground), ansiColour(background), false, false, blink};
    case ColourMode::kEight:
      return {ansiColour(foreground & 7), ansiColour(background), foreground >= kBright, false,
              blink};
    case ColourMode::kMonochrome:
      break;
  }
  // Any background but black becomes reverse: 0x70 gives reverse, 0x0F gives bold.
  return {kLightGrey, kBlack, foreground >= kBright, background != kBlack, blink};
}

}  // namespace quellmark
