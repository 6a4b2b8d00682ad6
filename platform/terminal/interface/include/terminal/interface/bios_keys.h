// BIOS key codes of a US keyboard: scan code * 256 + character code.
#pragma once

#include <optional>

#include "terminal/interface/screen.h"

namespace quellmark::keys {

constexpr KeyCode kEnter = 0x1C0D;
constexpr KeyCode kEscape = 0x011B;
constexpr KeyCode kSpace = 0x3920;
constexpr KeyCode kBackspace = 0x0E08;
constexpr KeyCode kTab = 0x0F09;
constexpr KeyCode kShiftTab = 0x0F00;
constexpr KeyCode kUp = 0x4800;
constexpr KeyCode kDown = 0x5000;
constexpr KeyCode kLeft = 0x4B00;
constexpr KeyCode kRight = 0x4D00;
constexpr KeyCode kHome = 0x4700;
constexpr KeyCode kEnd = 0x4F00;
constexpr KeyCode kPageUp = 0x4900;
constexpr KeyCode kPageDown = 0x5100;
constexpr KeyCode kInsert = 0x5200;
constexpr KeyCode kDelete = 0x5300;
constexpr KeyCode kF1 = 0x3B00;
// The enhanced keyboard's.
constexpr KeyCode kF11 = 0x8500;
constexpr KeyCode kF12 = 0x8600;
// Keypad 5 without Num Lock.
constexpr KeyCode kKeypadFive = 0x4C00;
// The PC's print-screen key, as Ctrl-PrtSc reports it, and Ctrl-P, which
// stands in for it where a terminal has no Print key.
constexpr KeyCode kPrintScreen = 0x7200;
constexpr KeyCode kCtrlP = 0x1910;

// F1 to F10 have consecutive scan codes.
constexpr KeyCode functionKey(int n) {
  return static_cast<KeyCode>((0x3A + n) << 8);
}

constexpr unsigned char characterOf(KeyCode key) {
  return key & 0xFF;
}
constexpr unsigned char scanOf(KeyCode key) {
  return key >> 8;
}

// The key a US keyboard gives for a character 0 to 127 (control characters
// as Ctrl with their letter), or nothing for the few it cannot type.
std::optional<KeyCode> keyForCharacter(unsigned char ch);

// The key Alt gives with the key that types a character, as the enhanced
// keyboard's BIOS reports it: no character code. For a printable character
// (32 to 126) the key's scan code (the digit row's moved to 0x78 to 0x83),
// Shift making no difference, and Space left as it is; for Backspace (8 or
// 127), Tab, Enter and Escape the codes of their own. Nothing for the other
// control characters, which have no Alt code.
std::optional<KeyCode> altKeyFor(unsigned char ch);

}  // namespace quellmark::keys
