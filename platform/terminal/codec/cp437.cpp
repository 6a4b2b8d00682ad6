/*
 * Translates code page 437 bytes through constant tables split at 0x20, 0x7F and 0x80, with
 * printable ASCII passed through unchanged. One path gives a byte's Unicode character, and the
 * reverse lookup scans that same path, so both directions agree by construction. The other path
 * serves terminals without UTF-8: it tries the alternate-set glyphs first and falls back to plain
 * ASCII. FrameWriter chooses between the two results for each cell it writes. Nothing here changes
 * at run time, so calls need no order.
 */
#include "terminal/codec/cp437.h"

#include <array>
#include <string_view>

namespace quellmark::cp437 {

namespace {

// Bytes 0 to 31: the glyphs the PC shows for them (0 as a blank).
constexpr std::array<char32_t, 32> kLow{
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
};

constexpr char32_t kHouse = U'\u2302';  // byte 127

// Bytes 128 to 255.
constexpr std::array<char32_t, 128> kHigh{
    // 0x80
    U'\u00C7',
    U'\u00FC',
    U'\u00E9',
    U'\u00E2',
    U'\u00E4',
    U'\u00E0',
    U'\u00E5',
    U'\u00E7',
    U'\u00EA',
    U'\u00EB',
    U'\u00E8',
    U'\u00EF',
    U'\u00EE',
    U'\u00EC',
    U'\u00C4',
    U'\u00C5',
    // 0x90
    U'\u00C9',
    U'\u00E6',
    U'\u00C6',
    U'\u00F4',
    U'\u00F6',
    U'\u00F2',
    U'\u00FB',
    U'\u00F9',
    U'\u00FF',
    U'\u00D6',
    U'\u00DC',
    U'\u00A2',
    U'\u00A3',
    U'\u00A5',
    U'\u20A7',
    U'\u0192',
    // 0xA0
    U'\u00E1',
    U'\u00ED',
    U'\u00F3',
    U'\u00FA',
    U'\u00F1',
    U'\u00D1',
    U'\u00AA',
    U'\u00BA',
    U'\u00BF',
    U'\u2310',
    U'\u00AC',
    U'\u00BD',
    U'\u00BC',
    U'\u00A1',
    U'\u00AB',
    U'\u00BB',
    // 0xB0
    U'\u2591',
    U'\u2592',
    U'\u2593',
    U'\u2502',
    U'\u2524',
    U'\u2561',
    U'\u2562',
    U'\u2556',
    U'\u2555',
    U'\u2563',
    U'\u2551',
    U'\u2557',
    U'\u255D',
    U'\u255C',
    U'\u255B',
    U'\u2510',
    // 0xC0
    U'\u2514',
    U'\u2534',
    U'\u252C',
    U'\u251C',
    U'\u2500',
    U'\u253C',
    U'\u255E',
    U'\u255F',
    U'\u255A',
    U'\u2554',
    U'\u2569',
    U'\u2566',
    U'\u2560',
    U'\u2550',
    U'\u256C',
    U'\u2567',
    // 0xD0
    U'\u2568',
    U'\u2564',
    U'\u2565',
    U'\u2559',
    U'\u2558',
    U'\u2552',
    U'\u2553',
    U'\u256B',
    U'\u256A',
    U'\u2518',
    U'\u250C',
    U'\u2588',
    U'\u2584',
    U'\u258C',
    U'\u2590',
    U'\u2580',
    // 0xE0
    U'\u03B1',
    U'\u00DF',
    U'\u0393',
    U'\u03C0',
    U'\u03A3',
    U'\u03C3',
    U'\u00B5',
    U'\u03C4',
    U'\u03A6',
    U'\u0398',
    U'\u03A9',
    U'\u03B4',
    U'\u221E',
    U'\u03C6',
    U'\u03B5',
    U'\u2229',
    // 0xF0
    U'\u2261',
    U'\u00B1',
    U'\u2265',
    U'\u2264',
    U'\u2320',
    U'\u2321',
    U'\u00F7',
    U'\u2248',
    U'\u00B0',
    U'\u2219',
    U'\u00B7',
    U'\u221A',
    U'\u207F',
    U'\u00B2',
    U'\u25A0',
    U'\u00A0',
};

// Plain ASCII look-alikes, where no alternate-set glyph is nearer.
constexpr std::string_view kLowAscii = " oo*****#o#mf***><|!PS_|^v><L-^v";
// Sixteen bytes to a row, in the order of kHigh. Entries for bytes that kAlternates also lists are
// not reached, as asciiLook returns before it gets here.
constexpr std::string_view kHighAscii =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--%%!<>"
    "###|+++++++++++|"   // 0xB0
    "+++++-++++++++++"   // 0xC0
    "+++++++++++#####"   // 0xD0
    "aBGpSsutFOOd8oen"   // 0xE0
    "=+><()/~o..vn2# ";  // 0xF0
// asciiLook indexes both strings without a bounds check, and one character dropped from a row
// would shift every later byte's look.
static_assert(kLowAscii.size() == 32 && kHighAscii.size() == 128);

// Alternate-set glyphs by byte: box drawing of every weight by its shape,
// shades, blocks and the few symbols the set has.
struct Alternate {
  std::uint8_t byte;
  char acs;
};

// Several bytes may share a letter, as single 0xB3 and double 0xBA both give 'x', so this mapping
// cannot be reversed. Each byte is listed once.
constexpr Alternate kAlternates[] = {
    {0x04, '`'}, {0x07, '~'}, {0x18, '-'}, {0x19, '.'}, {0x1A, '+'}, {0x1B, ','}, {0x9C, '}'},
    {0xB0, 'a'}, {0xB1, 'a'}, {0xB2, 'a'}, {0xB3, 'x'}, {0xB4, 'u'}, {0xB5, 'u'}, {0xB6, 'u'},
    {0xB7, 'k'}, {0xB8, 'k'}, {0xB9, 'u'}, {0xBA, 'x'}, {0xBB, 'k'}, {0xBC, 'j'}, {0xBD, 'j'},
    {0xBE, 'j'}, {0xBF, 'k'}, {0xC0, 'm'}, {0xC1, 'v'}, {0xC2, 'w'}, {0xC3, 't'}, {0xC4, 'q'},
    {0xC5, 'n'}, {0xC6, 't'}, {0xC7, 't'}, {0xC8, 'm'}, {0xC9, 'l'}, {0xCA, 'v'}, {0xCB, 'w'},
    {0xCC, 't'}, {0xCD, 'q'}, {0xCE, 'n'}, {0xCF, 'v'}, {0xD0, 'v'}, {0xD1, 'w'}, {0xD2, 'w'},
    {0xD3, 'm'}, {0xD4, 'm'}, {0xD5, 'l'}, {0xD6, 'l'}, {0xD7, 'n'}, {0xD8, 'n'}, {0xD9, 'j'},
    {0xDA, 'l'}, {0xDB, '0'}, {0xE3, '{'}, {0xF1, 'g'}, {0xF2, 'z'}, {0xF3, 'y'}, {0xF8, 'f'},
    {0xF9, '~'}, {0xFE, '0'},
};

}  // namespace

char32_t toUnicode(std::uint8_t byte) {
  if (byte < 0x20) return kLow[byte];
  if (byte < 0x7F) return byte;
  if (byte == 0x7F) return kHouse;
  // The table starts at byte 128: 0x9C reads entry 28, the pound sign U+00A3.
  return kHigh[byte - 0x80];
}

// A space gives 0x20 here, though byte 0 shows as a blank too. Control characters, U+007F
// included, have no byte and give none.
std::optional<std::uint8_t> fromUnicode(char32_t character) {
  if (character >= 0x20 && character < 0x7F) return static_cast<std::uint8_t>(character);
  // An int counter, since a uint8_t would wrap from 255 to 0 and the loop would never end.
  for (int byte = 1; byte < 256; ++byte) {
    if (toUnicode(static_cast<std::uint8_t>(byte)) == character) {
      return static_cast<std::uint8_t>(byte);
    }
  }
  return std::nullopt;
}

// 0xC9, a double corner, gives the alternate glyph 'l'; 0xDC is not in kAlternates, so it reads
// entry 92 of kHighAscii and gives a plain '#'.
AsciiLook asciiLook(std::uint8_t byte) {
  for (const Alternate& alternate : kAlternates) {
    if (alternate.byte == byte) return {true, alternate.acs};
  }
  if (byte < 0x20) return {false, kLowAscii[byte]};
  if (byte < 0x7F) return {false, static_cast<char>(byte)};
  if (byte == 0x7F) return {false, '^'};
  return {false, kHighAscii[byte - 0x80]};
}

}  // namespace quellmark::cp437
