#include "terminal/codec/key_decoder.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "terminal/interface/bios_keys.h"

namespace quellmark {
namespace {

using Keys = std::vector<KeyCode>;

// A key of the typewriter block as a US keyboard gives it: the key's scan
// code and the character it types.
constexpr KeyCode typing(unsigned char scan, char ch) {
  return static_cast<KeyCode>(scan << 8 | static_cast<unsigned char>(ch));
}
constexpr KeyCode kA = typing(0x1E, 'a');
constexpr KeyCode kShiftA = typing(0x1E, 'A');
constexpr KeyCode kB = typing(0x30, 'b');
constexpr KeyCode kC = typing(0x2E, 'c');
constexpr KeyCode kX = typing(0x2D, 'x');
// Alt with a key gives its scan code and no character.
constexpr KeyCode alt(KeyCode key) {
  return key & 0xFF00;
}
// The enhanced keyboard's own code for Alt-Tab.
constexpr KeyCode kAltTab = 0xA500;

Keys decodeAll(KeyDecoder& decoder, std::string_view bytes) {
  std::deque<KeyCode> keys;
  decoder.feed(bytes, keys);
  return {keys.begin(), keys.end()};
}

Keys decode(std::string_view bytes) {
  KeyDecoder decoder;
  return decodeAll(decoder, bytes);
}

Keys flushed(KeyDecoder& decoder) {
  std::deque<KeyCode> keys;
  decoder.flush(keys);
  return {keys.begin(), keys.end()};
}

struct Sequence {
  std::string bytes;
  KeyCode key;
};

// What xterm, the Linux console, rxvt and the VT220 family send.
const std::vector<Sequence>& terminalSequences() {
  static const std::vector<Sequence> sequences{
      {"\x1b[A", keys::kUp},
      {"\x1b[B", keys::kDown},
      {"\x1b[C", keys::kRight},
      {"\x1b[D", keys::kLeft},
      {"\x1bOA", keys::kUp},
      {"\x1bOB", keys::kDown},
      {"\x1bOC", keys::kRight},
      {"\x1bOD", keys::kLeft},
      {"\x1b[H", keys::kHome},
      {"\x1b[F", keys::kEnd},
      {"\x1bOH", keys::kHome},
      {"\x1bOF", keys::kEnd},
      {"\x1b[1~", keys::kHome},
      {"\x1b[7~", keys::kHome},
      {"\x1b[4~", keys::kEnd},
      {"\x1b[8~", keys::kEnd},
      {"\x1b[2~", keys::kInsert},
      {"\x1b[3~", keys::kDelete},
      {"\x1b[5~", keys::kPageUp},
      {"\x1b[6~", keys::kPageDown},
      {"\x1b[Z", keys::kShiftTab},
      {"\x1bOP", keys::kF1},
      {"\x1bOQ", keys::functionKey(2)},
      {"\x1bOR", keys::functionKey(3)},
      {"\x1bOS", keys::functionKey(4)},
      {"\x1b[11~", keys::kF1},
      {"\x1b[12~", keys::functionKey(2)},
      {"\x1b[13~", keys::functionKey(3)},
      {"\x1b[14~", keys::functionKey(4)},
      {"\x1b[15~", keys::functionKey(5)},
      {"\x1b[17~", keys::functionKey(6)},
      {"\x1b[18~", keys::functionKey(7)},
      {"\x1b[19~", keys::functionKey(8)},
      {"\x1b[20~", keys::functionKey(9)},
      {"\x1b[21~", keys::functionKey(10)},
      {"\x1b[[A", keys::kF1},
      {"\x1b[[B", keys::functionKey(2)},
      {"\x1b[[C", keys::functionKey(3)},
      {"\x1b[[D", keys::functionKey(4)},
      {"\x1b[[E", keys::functionKey(5)},
      {"\x1b[1;5A", keys::kUp},
      {"\x1b[1;2D", keys::kLeft},
      {"\x1b[1;3H", keys::kHome},
      {"\x1b[3;5~", keys::kDelete},
      {"\x1b[1;2P", keys::kF1},
      {"\x1b[6;3~", keys::kPageDown},
      {"\x1bOM", keys::kEnter},
      {"\x1b[a", keys::kUp},
      {"\x1bOd", keys::kLeft},
      {"\x1b[7^", keys::kHome},
      {"\x1b[2$", keys::kInsert},
      {"\x1b[23~", keys::kF11},
      {"\x1b[24~", keys::kF12},
      {"\x1b[23;2~", keys::kF11},
      {"\x1b[E", keys::kKeypadFive},
      {"\x1bOE", keys::kKeypadFive},
      {"\x1b[G", keys::kKeypadFive},
      {"\x1b[1;5E", keys::kKeypadFive},
  };
  return sequences;
}

TEST(KeyDecoder, SingleBytes) {
  const Sequence cases[] = {
      {"\r", keys::kEnter},     {" ", keys::kSpace},
      {"\t", keys::kTab},       {"\x7f", keys::kBackspace},
      {"\b", keys::kBackspace}, {"a", kA},
      {"A", kShiftA},           {"1", typing(0x02, '1')},
      {"n", typing(0x31, 'n')}, {"N", typing(0x31, 'N')},
      {"$", typing(0x05, '$')}, {"\x03", typing(0x2E, '\x03')},
  };
  for (const Sequence& c : cases) EXPECT_EQ(decode(c.bytes), Keys{c.key}) << c.bytes;
}

TEST(KeyDecoder, TerminalSequences) {
  for (const Sequence& c : terminalSequences()) {
    EXPECT_EQ(decode(c.bytes), Keys{c.key}) << c.bytes.substr(1);
  }
}

TEST(KeyDecoder, SequencesSplitAcrossReads) {
  for (const Sequence& c : terminalSequences()) {
    KeyDecoder decoder;
    for (std::size_t i = 0; i + 1 < c.bytes.size(); ++i) {
      EXPECT_EQ(decodeAll(decoder, c.bytes.substr(i, 1)), Keys{}) << c.bytes.substr(1);
      EXPECT_TRUE(decoder.pending());
    }
    EXPECT_EQ(decodeAll(decoder, c.bytes.substr(c.bytes.size() - 1)), Keys{c.key})
        << c.bytes.substr(1);
    EXPECT_FALSE(decoder.pending());
  }
}

TEST(KeyDecoder, SequencesBackToBack) {
  EXPECT_EQ(decode("\x1b[A\x1bOBx\x1b[3~\r"),
            (Keys{keys::kUp, keys::kDown, kX, keys::kDelete, keys::kEnter}));
}

TEST(KeyDecoder, LoneEscapeWaitsForTheTimeout) {
  KeyDecoder decoder;
  EXPECT_EQ(decodeAll(decoder, "\x1b"), Keys{});
  EXPECT_TRUE(decoder.pending());
  EXPECT_EQ(flushed(decoder), Keys{keys::kEscape});
  EXPECT_FALSE(decoder.pending());
  EXPECT_EQ(flushed(decoder), Keys{});
}

// Only a lone Escape held back is a key typed: the start of a sequence, or
// of a string being dropped, is not.
TEST(KeyDecoder, ALoneEscapeHeldBackIsTold) {
  struct Case {
    std::string_view bytes;
    bool loneEscape;
  };
  const Case cases[] = {
      {"x\x1b", true},    {"\x1b", true},         {"\x1b[", false}, {"\x1b\x1b", true},
      {"\x1b]2;", false}, {"\x1b]2;\x1b", false}, {"x", false},
  };
  for (const Case& c : cases) {
    KeyDecoder decoder;
    decodeAll(decoder, c.bytes);
    EXPECT_EQ(decoder.holdsLoneEscape(), c.loneEscape) << testing::PrintToString(c.bytes);
  }
}

// Alt with a key: the enhanced keyboard's code for it, no character.
TEST(KeyDecoder, EscapeAndAPrintableCharacterIsAltWithIt) {
  struct Alt {
    char ch;
    KeyCode key;
  };
  const Alt letters[] = {
      {'a', 0x1E00}, {'b', 0x3000}, {'c', 0x2E00}, {'d', 0x2000}, {'e', 0x1200}, {'f', 0x2100},
      {'g', 0x2200}, {'h', 0x2300}, {'i', 0x1700}, {'j', 0x2400}, {'k', 0x2500}, {'l', 0x2600},
      {'m', 0x3200}, {'n', 0x3100}, {'o', 0x1800}, {'p', 0x1900}, {'q', 0x1000}, {'r', 0x1300},
      {'s', 0x1F00}, {'t', 0x1400}, {'u', 0x1600}, {'v', 0x2F00}, {'w', 0x1100}, {'x', 0x2D00},
      {'y', 0x1500}, {'z', 0x2C00}, {'A', 0x1E00}, {'M', 0x3200}, {'Z', 0x2C00},
  };
  // The digit row moved to codes of its own; Shift changes nothing.
  const Alt digitRow[] = {
      {'1', 0x7800}, {'2', 0x7900}, {'3', 0x7A00}, {'4', 0x7B00}, {'5', 0x7C00}, {'6', 0x7D00},
      {'7', 0x7E00}, {'8', 0x7F00}, {'9', 0x8000}, {'0', 0x8100}, {'-', 0x8200}, {'=', 0x8300},
      {'!', 0x7800}, {'@', 0x7900}, {'#', 0x7A00}, {'$', 0x7B00}, {'%', 0x7C00}, {'&', 0x7E00},
      {'*', 0x7F00}, {'(', 0x8000}, {')', 0x8100}, {'+', 0x8300},
  };
  const Alt punctuation[] = {
      {';', 0x2700},
      {'\'', 0x2800},
      {'`', 0x2900},
      {'\\', 0x2B00},
      {',', 0x3300},
      {'.', 0x3400},
      {'/', 0x3500},
      {':', 0x2700},
      {'"', 0x2800},
      {'~', 0x2900},
      {'|', 0x2B00},
      {'<', 0x3300},
      {'>', 0x3400},
      {'?', 0x3500},
      {'{', 0x1A00},
      {'}', 0x1B00},
      // Alt leaves Space as it is.
      {' ', keys::kSpace},
  };
  for (const auto& table : {std::span<const Alt>(letters), std::span<const Alt>(digitRow),
                            std::span<const Alt>(punctuation)}) {
    for (const Alt& alt : table) {
      EXPECT_EQ(decode(std::string("\x1b") + alt.ch), Keys{alt.key}) << "Alt-" << alt.ch;
    }
  }
}

// "[" and "O" begin sequences, "]", "P", "X", "^" and "_" strings: alone,
// once nothing follows, they are Alt with them.
TEST(KeyDecoder, AnOpenerThatNothingFollowsIsAltWithIt) {
  const Sequence openers[] = {{"\x1b[", 0x1A00}, {"\x1bO", 0x1800}, {"\x1b]", 0x1B00},
                              {"\x1bP", 0x1900}, {"\x1bX", 0x2D00}, {"\x1b^", 0x7D00},
                              {"\x1b_", 0x8200}};
  for (const Sequence& opener : openers) {
    KeyDecoder decoder;
    EXPECT_EQ(decodeAll(decoder, opener.bytes), Keys{}) << opener.bytes.substr(1);
    EXPECT_TRUE(decoder.pending());
    EXPECT_EQ(flushed(decoder), Keys{opener.key}) << opener.bytes.substr(1);
  }
}

// Alt with a control key is the enhanced keyboard's Alt code for it, or no
// key where it has none: never an Escape and then the key, which would
// leave the form or the menu. Two quick Escapes still leave, and Alt with
// the print key still prints.
TEST(KeyDecoder, EscapeBeforeAControlCharacterOrAnotherEscape) {
  const Sequence altControls[] = {
      {"\x1b\x7f", alt(keys::kBackspace)},  // Alt-Backspace, as most terminals send it
      {"\x1b\b", alt(keys::kBackspace)},    // and as some do
      {"\x1b\r", alt(keys::kEnter)},        // Alt-Enter
      {"\x1b\t", kAltTab},                  // Alt-Tab
      {"\x1b\x10", keys::kCtrlP},
  };
  for (const Sequence& alt : altControls) {
    EXPECT_EQ(decode(alt.bytes + "a"), (Keys{alt.key, kA})) << testing::PrintToString(alt.bytes);
  }
  for (const char control : {'\x01', '\x03', '\n', '\x1a', '\x1c', '\x1f', '\0'}) {
    const std::string bytes = std::string("\x1b") + control + "a";
    EXPECT_EQ(decode(bytes), Keys{kA}) << testing::PrintToString(bytes);
  }
  // Sent apart, the same: the Escape waits for what follows.
  KeyDecoder apart;
  EXPECT_EQ(decodeAll(apart, "\x1b"), Keys{});
  EXPECT_EQ(decodeAll(apart, "\x7f"), Keys{alt(keys::kBackspace)});
  EXPECT_FALSE(apart.pending());

  KeyDecoder decoder;
  EXPECT_EQ(decodeAll(decoder, "\x1b\x1b"), Keys{keys::kEscape});
  EXPECT_EQ(flushed(decoder), Keys{keys::kEscape});
  EXPECT_EQ(decodeAll(decoder, "\x1b\x1b[A"), (Keys{keys::kEscape, keys::kUp}));
  EXPECT_EQ(decodeAll(decoder, "\x1b\x1bx"), (Keys{keys::kEscape, alt(kX)}));
  EXPECT_EQ(decodeAll(decoder, "\x1b\x1b\x7f"), (Keys{keys::kEscape, alt(keys::kBackspace)}));
}

// ESCDELAY in whole milliseconds, within 25 to 2000; anything else leaves
// the 25 ms.
TEST(EscapeDelay, WholeMillisecondsWithinBounds) {
  const struct {
    const char* setting;
    long milliseconds;
  } cases[] = {
      {nullptr, 25}, {"", 25},       {"200", 200},
      {"25", 25},    {"2000", 2000}, {"0", 25},
      {"24", 25},    {"2001", 2000}, {"99999999999999999999", 2000},
      {"-5", 25},    {"+200", 25},   {" 200", 25},
      {"200 ", 25},  {"200ms", 25},  {"12.5", 25},
      {"abc", 25},   {"0200", 200},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(escapeDelay(c.setting).count(), c.milliseconds)
        << (c.setting ? c.setting : "(unset)");
  }
}

// Replies and strings a terminal sends unasked, and mouse reports: dropped
// whole, whole or a byte at a time, and the key after them comes.
TEST(KeyDecoder, StringsAndMouseReportsAreDroppedWhole) {
  const std::string strings[] = {
      "\x1b]11;rgb:0000/0000/0000\x1b\\",  // OSC, ended by ST
      "\x1b]10;rgb:ffff/ffff/ffff\a",      // OSC, ended by BEL
      "\x1b]\a",                           // empty
      "\x1bP1$r0;1m\x1b\\",                // DCS
      "\x1bP>|xterm(390)\x1b\\",           // DCS with what would be keys
      "\x1bXsos 1\x1b\\",                  // SOS
      "\x1b^pm 1\x1b\\",                   // PM
      "\x1b_Gi=1;OK\x1b\\",                // APC
      "\x1b]2;\xc3\x9c\xe2\x96\x91\a",     // OSC with UTF-8 in it
      "\x1b[M !!",                         // X10 mouse press
      "\x1b[M#\x7f\xff",                   // and release, far out
  };
  for (const std::string& bytes : strings) {
    EXPECT_EQ(decode(bytes + "a"), Keys{kA}) << testing::PrintToString(bytes);
    KeyDecoder decoder;
    Keys keys;
    for (char byte : bytes + "a") {
      const Keys more = decodeAll(decoder, std::string_view(&byte, 1));
      keys.insert(keys.end(), more.begin(), more.end());
    }
    EXPECT_EQ(keys, Keys{kA}) << "a byte at a time: " << testing::PrintToString(bytes);
    EXPECT_FALSE(decoder.pending());
  }
}

TEST(KeyDecoder, OnlyOscStringsEndAtABell) {
  EXPECT_EQ(decode("\x1bPa\ab\x1b\\c"), Keys{kC});
  EXPECT_EQ(decode("\x1b_a\ab\x1b\\c"), Keys{kC});
}

// A string that loses its terminator never swallows the keyboard: another
// Escape sequence ends it, and so does a pause or its 4 KiB.
TEST(KeyDecoder, AStringEndsWithoutItsTerminator) {
  EXPECT_EQ(decode("\x1b]11;rgb:00\x1b[A"), Keys{keys::kUp});
  KeyDecoder paused;
  EXPECT_EQ(decodeAll(paused, "\x1b]11;rgb:0000/00"), Keys{});
  EXPECT_TRUE(paused.pending());
  EXPECT_EQ(flushed(paused), Keys{});
  EXPECT_EQ(decodeAll(paused, "a"), Keys{kA});
  // A pause after an Escape in the string: its terminator never came.
  EXPECT_EQ(decodeAll(paused, "\x1bPq\x1b"), Keys{});
  EXPECT_EQ(flushed(paused), Keys{});
  EXPECT_EQ(decodeAll(paused, "a"), Keys{kA});

  const std::string opener = "\x1b]";
  EXPECT_EQ(decode(opener + std::string(4095, '1') + "a"), Keys{});
  EXPECT_EQ(decode(opener + std::string(4096, '1') + "a"), Keys{kA});
}

// Where the locale is not UTF-8, the 8-bit forms: CSI, SS3, the string
// openers and ST; any other C1 control is no key.
TEST(KeyDecoder, EightBitFormsWhereTheLocaleIsNotUtf8) {
  KeyDecoder decoder({}, false);
  EXPECT_EQ(decodeAll(decoder,
                      "\x9b"
                      "A\x8fP\x9b"
                      "3~"),
            (Keys{keys::kUp, keys::kF1, keys::kDelete}));
  EXPECT_EQ(decodeAll(decoder,
                      "\x9d"
                      "11;rgb:0000/0000/0000\x9c"
                      "a"),
            Keys{kA});
  EXPECT_EQ(decodeAll(decoder,
                      "\x90"
                      "1$r0m\x1b\\"
                      "a"),
            Keys{kA});
  EXPECT_EQ(decodeAll(decoder,
                      "\x9f"
                      "x\x9c\x9e"
                      "y\x9c\x98"
                      "z\x9c"
                      "a"),
            Keys{kA});
  EXPECT_EQ(decodeAll(decoder,
                      "\x85\x9c"
                      "a"),
            Keys{kA});
  // In UTF-8 the same bytes only continue characters.
  EXPECT_EQ(decode("\x1b]2;\xc3\x9c\x07"
                   "a"),
            Keys{kA});
  EXPECT_EQ(decode("\x9b"
                   "A"),
            Keys{kShiftA});
}

TEST(KeyDecoder, UnknownSequencesAreDroppedWhole) {
  for (std::string bytes :
       {"\x1b[99~", "\x1b[?1;2c", "\x1b[200~", "\x1b[2;3H", "\x1bOx", "\x1b[[Z", "\x1b[>0;276;0c",
        "\x1b[12;40R", "\x1b[1 q", "\x1b[I", "\x1b[5Z", "\x1b[25~", "\x1b[1;5K"}) {
    EXPECT_EQ(decode(bytes + "a"), Keys{kA}) << bytes.substr(1);
  }
}

TEST(KeyDecoder, SequenceBrokenOffByAControlCharacter) {
  EXPECT_EQ(decode("\x1b[1\r"), Keys{keys::kEnter});
  EXPECT_EQ(decode("\x1bO\t"), Keys{keys::kTab});
}

TEST(KeyDecoder, UnfinishedSequenceIsDroppedAtTheTimeout) {
  KeyDecoder decoder;
  EXPECT_EQ(decodeAll(decoder, "\x1b[1;"), Keys{});
  EXPECT_TRUE(decoder.pending());
  EXPECT_EQ(flushed(decoder), Keys{});
  EXPECT_EQ(decodeAll(decoder, "\x1b[B"), Keys{keys::kDown});
}

TEST(KeyDecoder, TheTerminalsOwnSequencesComeFirst) {
  // A VT52 sends bare "ESC A" for Up; a made-up entry shows a sequence
  // nothing else would decode.
  const std::vector<KeySequence> terminfo{{"\x1b"
                                           "A",
                                           keys::kUp},
                                          {"\x1b[M", keys::kF1},
                                          {"x", keys::kDown},
                                          {"\x1b", keys::kF1}};
  KeyDecoder decoder(terminfo);
  EXPECT_EQ(decodeAll(decoder,
                      "\x1b"
                      "A"),
            Keys{keys::kUp});
  EXPECT_EQ(decodeAll(decoder, "\x1b["), Keys{});
  EXPECT_EQ(decodeAll(decoder, "M"), Keys{keys::kF1});
  // Entries that do not start with Escape, or are Escape alone, change nothing.
  EXPECT_EQ(decodeAll(decoder, "x"), Keys{kX});
  EXPECT_EQ(decodeAll(decoder, "\x1b[A"), Keys{keys::kUp});
  // Elsewhere it is Alt-A.
  EXPECT_EQ(decode("\x1b"
                   "A"),
            Keys{alt(kA)});
}

TEST(KeyDecoder, Utf8CharactersOfTheCodePage) {
  EXPECT_EQ(decode("\xc3\xa9"), Keys{0x0082});      // é
  EXPECT_EQ(decode("\xc3\x9c"), Keys{0x009A});      // Ü
  EXPECT_EQ(decode("\xe2\x96\x91"), Keys{0x00B0});  // ░
  EXPECT_EQ(decode("\xce\xb1"
                   "b"),
            (Keys{0x00E0, kB}));                // α
  EXPECT_EQ(decode("\xc2\xa0"), Keys{0x00FF});  // no-break space
}

// In a locale of one byte a character, a byte is the character the locale
// gives it, and that is the key the same character typed in UTF-8 is.
TEST(KeyDecoder, EightBitCharactersAsInUtf8) {
  KeyDecoder::UpperHalf latin1{};
  for (int byte = 0x80; byte <= 0xFF; ++byte) latin1[byte - 0x80] = static_cast<char32_t>(byte);
  KeyDecoder decoder({}, false, latin1);
  EXPECT_EQ(decodeAll(decoder, "\xe9"), decode("\xc3\xa9"));  // é
  EXPECT_EQ(decodeAll(decoder, "\xe9"), Keys{0x0082});
  EXPECT_EQ(decodeAll(decoder,
                      "\xdc"
                      "a"),
            (Keys{0x009A, kA}));                        // Ü
  EXPECT_EQ(decodeAll(decoder, "\xa0"), Keys{0x00FF});  // no-break space
  // Not in code page 437, as in UTF-8: no key.
  EXPECT_EQ(decodeAll(decoder, "\xc3"), Keys{});  // Ã
  // The C1 controls stay the 8-bit forms.
  EXPECT_EQ(decodeAll(decoder,
                      "\x9b"
                      "A"),
            Keys{keys::kUp});
  // A byte the locale gives no character is no key.
  KeyDecoder none({}, false);
  EXPECT_EQ(decodeAll(none,
                      "\xe9"
                      "a"),
            Keys{kA});
}

TEST(KeyDecoder, Utf8CharactersOutsideTheCodePageAreIgnored) {
  EXPECT_EQ(decode("\xe2\x82\xac"
                   "a"),
            Keys{kA});  // €
  EXPECT_EQ(decode("\xe2\x98\xba"
                   "a"),
            Keys{kA});  // ☺ must not type Ctrl-A
  EXPECT_EQ(decode("\xe2\x8c\x82"
                   "a"),
            Keys{kA});  // ⌂ must not type DEL
  EXPECT_EQ(decode("\xf0\x9f\x98\x80"
                   "a"),
            Keys{kA});
}

TEST(KeyDecoder, Utf8SplitAcrossReads) {
  KeyDecoder decoder;
  EXPECT_EQ(decodeAll(decoder, "\xe2"), Keys{});
  EXPECT_EQ(decodeAll(decoder, "\x96"), Keys{});
  EXPECT_TRUE(decoder.pending());
  EXPECT_EQ(decodeAll(decoder, "\x91"), Keys{0x00B0});
}

TEST(KeyDecoder, MalformedUtf8IsDropped) {
  EXPECT_EQ(decode("\xc3"
                   "a"),
            Keys{kA});  // lead without continuation
  EXPECT_EQ(decode("\xa9"
                   "a"),
            Keys{kA});  // stray continuation
  EXPECT_EQ(decode("\xc0\xaf"
                   "a"),
            Keys{kA});  // overlong '/'
  EXPECT_EQ(decode("\xe0\x80\xaf"
                   "a"),
            Keys{kA});
  EXPECT_EQ(decode("\xff"
                   "a"),
            Keys{kA});
  KeyDecoder decoder;
  EXPECT_EQ(decodeAll(decoder, "\xe2\x96"), Keys{});
  EXPECT_EQ(flushed(decoder), Keys{});
}

}  // namespace
}  // namespace quellmark
