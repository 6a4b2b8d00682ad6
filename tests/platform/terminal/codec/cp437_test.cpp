#include "terminal/codec/cp437.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace quellmark::cp437 {
namespace {

struct Glyph {
  std::uint8_t byte;
  char32_t unicode;
};

TEST(Cp437, SampleBytesShowAsTheirGlyphs) {
  // Bytes below 32 stand for pictures here, not control codes: 7 is a bullet, not a bell. Byte 0
  // shows as a blank, just like byte 32.
  const Glyph samples[] = {
      {0, U' '},        {1, U'\u263A'},   {2, U'\u263B'},   {3, U'\u2665'},   {7, U'\u2022'},
      {15, U'\u263C'},  {16, U'\u25BA'},  {31, U'\u25BC'},  {' ', U' '},      {'A', U'A'},
      {'~', U'~'},      {127, U'\u2302'}, {128, U'\u00C7'}, {130, U'\u00E9'}, {155, U'\u00A2'},
      {158, U'\u20A7'}, {168, U'\u00BF'}, {176, U'\u2591'}, {177, U'\u2592'}, {178, U'\u2593'},
      {179, U'\u2502'}, {186, U'\u2551'}, {187, U'\u2557'}, {188, U'\u255D'}, {191, U'\u2510'},
      {196, U'\u2500'}, {197, U'\u253C'}, {200, U'\u255A'}, {201, U'\u2554'}, {205, U'\u2550'},
      {206, U'\u256C'}, {218, U'\u250C'}, {219, U'\u2588'}, {223, U'\u2580'}, {224, U'\u03B1'},
      {225, U'\u00DF'}, {227, U'\u03C0'}, {236, U'\u221E'}, {241, U'\u00B1'}, {248, U'\u00B0'},
      {250, U'\u00B7'}, {253, U'\u00B2'}, {254, U'\u25A0'}, {255, U'\u00A0'},
  };
  for (const Glyph& glyph : samples) {
    EXPECT_EQ(toUnicode(glyph.byte), glyph.unicode) << "byte " << int(glyph.byte);
  }
}

TEST(Cp437, EveryByteHasItsOwnGlyphAndReadsBack) {
  std::set<char32_t> seen;
  // The loop starts at 1 because byte 0 shares its blank with byte 32, and a blank can read back
  // as only one of them, 32. Byte 255 is no clash, since it maps to the no-break space U+00A0.
  for (int byte = 1; byte < 256; ++byte) {
    const char32_t unicode = toUnicode(static_cast<std::uint8_t>(byte));
    EXPECT_TRUE(seen.insert(unicode).second) << "byte " << byte << " repeats a glyph";
    EXPECT_EQ(fromUnicode(unicode), byte) << "byte " << byte;
  }
}

TEST(Cp437, CharactersOutsideTheCodePageHaveNoByte) {
  // U+0100 and U+4E00 would turn into byte 0 if cut to eight bits, and U+1F600 does not fit in
  // sixteen. The tab has no byte either, although byte 9 has a picture of its own.
  for (char32_t unicode : {U'\u20AC', U'\u00E3', U'\u0100', U'\u4E00', U'\U0001F600', U'\t'}) {
    EXPECT_FALSE(fromUnicode(unicode).has_value()) << std::hex << unsigned(unicode);
  }
}

struct Look {
  std::uint8_t byte;
  // With alternate set, the character is a letter naming a glyph of the terminal's line-drawing
  // set. Otherwise it is printed as it stands.
  AsciiLook look;
};

TEST(Cp437, FramesAndShadesUseTheAlternateCharacterSet) {
  // Double and single lines share their letters, so the difference is lost: 201 and 218 both give
  // the upper-left corner l, 205 and 196 both q.
  const Look samples[] = {
      {201, {true, 'l'}}, {187, {true, 'k'}}, {200, {true, 'm'}}, {188, {true, 'j'}},
      {205, {true, 'q'}}, {186, {true, 'x'}}, {218, {true, 'l'}}, {196, {true, 'q'}},
      {179, {true, 'x'}}, {197, {true, 'n'}}, {206, {true, 'n'}}, {204, {true, 't'}},
      {185, {true, 'u'}}, {203, {true, 'w'}}, {202, {true, 'v'}}, {176, {true, 'a'}},
      {177, {true, 'a'}}, {219, {true, '0'}}, {248, {true, 'f'}}, {241, {true, 'g'}},
  };
  for (const Look& sample : samples) {
    EXPECT_EQ(asciiLook(sample.byte), sample.look) << "byte " << int(sample.byte);
  }
}

TEST(Cp437, OtherBytesUsePlainLookAlikes) {
  // Accented letters lose their accent, as 130 becomes e, and symbols turn into something of
  // similar shape, as 225 becomes B.
  const Look samples[] = {
      {0, {false, ' '}},   {'A', {false, 'A'}}, {'?', {false, '?'}}, {130, {false, 'e'}},
      {128, {false, 'C'}}, {154, {false, 'U'}}, {164, {false, 'n'}}, {255, {false, ' '}},
      {16, {false, '>'}},  {30, {false, '^'}},  {225, {false, 'B'}}, {253, {false, '2'}},
  };
  for (const Look& sample : samples) {
    EXPECT_EQ(asciiLook(sample.byte), sample.look) << "byte " << int(sample.byte);
  }
}

TEST(Cp437, EveryAsciiLookIsSevenBitAndFramesNeverAQuestionMark) {
  // The letters that name glyphs in terminfo's alternate character set.
  constexpr std::string_view kAcsLetters = "`afghijklmnopqrstuvwxyz{|}~,+.-0";
  for (int byte = 0; byte < 256; ++byte) {
    const AsciiLook look = asciiLook(static_cast<std::uint8_t>(byte));
    if (look.alternate) {
      EXPECT_NE(kAcsLetters.find(look.ch), std::string_view::npos) << "byte " << byte;
    } else {
      EXPECT_GE(look.ch, 0x20) << "byte " << byte;
      EXPECT_LT(look.ch, 0x7F) << "byte " << byte;
    }
    if (byte >= 0xB0 && byte <= 0xDF) {
      EXPECT_NE(look.ch, '?') << "byte " << byte;
    }
  }
}

}  // namespace
}  // namespace quellmark::cp437
