/*
 * Turns PC text attributes into what a terminal can show. A mode is chosen once from the
 * terminal's limits; lookOf then splits an attribute into colours and flags for that mode, and
 * pairOf numbers the colour combination.
 */
#include "colour_map.h"

namespace quellmark {

namespace {

constexpr int kLightGrey = 7;
constexpr int kBlack = 0;
constexpr int kBright = 8;
constexpr int kBlinkBit = 0x80;

}  // namespace

ColourMode colourModeFor(int colours, int pairs, const char* noColor) {
  if (noColor != nullptr && noColor[0] != '\0') return ColourMode::kMonochrome;
  // Colours and pairs must both suffice: 256 colours with 64 pairs still give kEight.
  if (colours >= 16 && pairs >= pairsNeeded(ColourMode::kSixteen)) return ColourMode::kSixteen;
  if (colours >= 8 && pairs >= pairsNeeded(ColourMode::kEight)) return ColourMode::kEight;
  return ColourMode::kMonochrome;
}

int ansiColour(int dosColour) {
  // Swaps bits 0 and 2, since the PC has blue lowest and ANSI red; green and bright stay. Brown,
  // 6, becomes 3.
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
      // Eight colours have no bright half, so bold stands for it.
      return {ansiColour(foreground & 7), ansiColour(background), foreground >= kBright, false,
              blink};
    case ColourMode::kMonochrome:
      break;
  }
  // Without colours, any background but black shows as reverse.
  return {kLightGrey, kBlack, foreground >= kBright, background != kBlack, blink};
}

int pairsNeeded(ColourMode mode) {
  switch (mode) {
    case ColourMode::kSixteen:
      return 16 * 8;
    case ColourMode::kEight:
      return 8 * 8;
    case ColourMode::kMonochrome:
      break;
  }
  return 1;
}

int pairOf(const TerminalLook& look, ColourMode mode) {
  if (mode == ColourMode::kMonochrome) return 0;
  const int foregrounds = mode == ColourMode::kSixteen ? 16 : 8;
  const int pair = look.background * foregrounds + look.foreground;
  // Light grey on black and black on black trade numbers, so that the
  // terminal's default colours are the PC's.
  if (pair == kLightGrey) return 0;
  if (pair == 0) return kLightGrey;
  return pair;
}

}  // namespace quellmark
