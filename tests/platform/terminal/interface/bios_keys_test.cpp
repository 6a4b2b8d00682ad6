// The keys of a US keyboard as the BIOS reports them: scan code * 256 +
// character, from the PC's own scan code table.
#include "terminal/interface/bios_keys.h"

#include <gtest/gtest.h>

namespace quellmark {
namespace {

struct KeyCase {
  unsigned char character;
  std::optional<KeyCode> key;
};

TEST(BiosKeys, KeyForEachCharacter) {
  const KeyCase cases[] = {
      {'a', 0x1E61}, {'A', 0x1E41},  {'q', 0x1071}, {'m', 0x326D}, {'1', 0x0231}, {'!', 0x0221},
      {'0', 0x0B30}, {'=', 0x0D3D},  {'+', 0x0D2B}, {'`', 0x2960}, {'~', 0x297E}, {'/', 0x352F},
      {'?', 0x353F}, {'\\', 0x2B5C}, {'|', 0x2B7C}, {' ', 0x3920}, {13, 0x1C0D},  {27, 0x011B},
      {8, 0x0E08},   {9, 0x0F09},    {1, 0x1E01},   {26, 0x2C1A},  {127, 0x0E7F},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(keys::keyForCharacter(c.character), c.key) << "character " << int{c.character};
  }
}

TEST(BiosKeys, AltWithTheKeyOfACharacter) {
  const KeyCase cases[] = {
      {'a', 0x1E00},
      {'A', 0x1E00},
      {'z', 0x2C00},
      {'1', 0x7800},
      {'!', 0x7800},
      {'0', 0x8100},
      {'-', 0x8200},
      {'=', 0x8300},
      {'/', 0x3500},
      {' ', 0x3920},
      // The keys of control characters that have Alt codes of their own,
      // and one that has none.
      {8, 0x0E00},
      {127, 0x0E00},
      {9, 0xA500},
      {13, 0x1C00},
      {27, 0x0100},
      {1, std::nullopt},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(keys::altKeyFor(c.character), c.key) << "character " << int{c.character};
  }
}

}  // namespace
}  // namespace quellmark
