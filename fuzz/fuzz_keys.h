// Fuzzer bytes as BIOS key codes, so that a corpus reads as what is typed:
// an ASCII byte is the key that types it on a US keyboard ("\r" Enter,
// "\x1b" Escape); 0x80 to 0x94 are the keys without a character; 0xFF and
// the two bytes after it are any 16-bit code; other bytes are the keys of
// no character that no screen knows (Alt combinations).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "terminal/interface/bios_keys.h"

namespace quellmark::fuzz {

inline std::vector<KeyCode> keysFrom(std::span<const std::uint8_t> bytes) {
  static constexpr std::array<KeyCode, 21> kNamed{keys::kUp,
                                                  keys::kDown,
                                                  keys::kLeft,
                                                  keys::kRight,
                                                  keys::kHome,
                                                  keys::kEnd,
                                                  keys::kPageUp,
                                                  keys::kPageDown,
                                                  keys::kInsert,
                                                  keys::kDelete,
                                                  keys::kShiftTab,
                                                  keys::functionKey(1),
                                                  keys::functionKey(2),
                                                  keys::functionKey(3),
                                                  keys::functionKey(4),
                                                  keys::functionKey(5),
                                                  keys::functionKey(6),
                                                  keys::functionKey(7),
                                                  keys::functionKey(8),
                                                  keys::functionKey(9),
                                                  keys::functionKey(10)};
  std::vector<KeyCode> keys;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const std::uint8_t byte = bytes[i];
    if (byte < 0x80) {
      if (const auto key = keys::keyForCharacter(byte)) keys.push_back(*key);
    } else if (byte - 0x80u < kNamed.size()) {
      keys.push_back(kNamed[byte - 0x80u]);
    } else if (byte == 0xFF) {
      if (i + 2 >= bytes.size()) break;
      keys.push_back(static_cast<KeyCode>(bytes[i + 1] << 8 | bytes[i + 2]));
      i += 2;
    } else {
      keys.push_back(static_cast<KeyCode>(byte << 8));
    }
  }
  return keys;
}

}  // namespace quellmark::fuzz
