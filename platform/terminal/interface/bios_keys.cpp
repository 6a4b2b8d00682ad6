#include "terminal/interface/bios_keys.h"

#include <array>
#include <string_view>

namespace quellmark::keys {

namespace {

// Scan codes by key position: each string lists the unshifted and the shifted
// character of the keys of one scan code run.
struct KeyRun {
  unsigned char firstScan;
  std::string_view plain;
  std::string_view shifted;
};

constexpr std::array<KeyRun, 4> kRuns{{
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
}};

std::optional<unsigned char> scanForPrintable(unsigned char ch) {
  for (const KeyRun& run : kRuns) {
    for (std::size_t i = 0; i < run.plain.size(); ++i) {
      if (run.plain[i] == ch || run.shifted[i] == ch) return run.firstScan + i;
    }
  }
  if (ch == ' ') return 0x39;
  return std::nullopt;
}

}  // namespace

std::optional<KeyCode> keyForCharacter(unsigned char ch) {
  switch (ch) {
    case 8:
      return kBackspace;
    case 9:
      return kTab;
    case 13:
      return kEnter;
    case 27:
      return kEscape;
    case 127:
      return static_cast<KeyCode>(0x0E7F);  // Ctrl-Backspace
    default:
      break;
  }
  if (ch >= 1 && ch <= 26) {
    // Ctrl with a letter: the letter's scan code and the control character.
    return static_cast<KeyCode>(*scanForPrintable('a' + ch - 1) << 8 | ch);
  }
  if (ch >= 32 && ch < 127) {
    if (auto scan = scanForPrintable(ch)) return static_cast<KeyCode>(*scan << 8 | ch);
  }
  return std::nullopt;
}

std::optional<KeyCode> altKeyFor(unsigned char ch) {
  switch (ch) {
    case ' ':
      return kSpace;
    case 8:
    case 127:
      return static_cast<KeyCode>(0x0E00);
    case 9:
      return static_cast<KeyCode>(0xA500);
    case 13:
      return static_cast<KeyCode>(0x1C00);
    case 27:
      return static_cast<KeyCode>(0x0100);
    default:
      break;
  }
  const auto scan = scanForPrintable(ch);
  if (!scan) return std::nullopt;
  // The digit row, 1 to 0 and - and = (scan codes 2 to 13), has codes of
  // its own with Alt: 0x78 to 0x83.
  constexpr unsigned char kDigitRowAlt = 0x78 - 0x02;
  const bool digitRow = *scan >= 0x02 && *scan <= 0x0D;
  return static_cast<KeyCode>((digitRow ? *scan + kDigitRowAlt : *scan) << 8);
}

}  // namespace quellmark::keys
