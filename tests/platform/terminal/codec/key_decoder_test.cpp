#include "key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bios_keys.h"

namespace quellmark {
namespace {

using Keys = std::vector<KeyCode>;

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
      {"\x1b[A", keys::kUp},       {"\x1b[B", keys::kDown},
      {"\x1b[C", keys::kRight},    {"\x1b[D", keys::kLeft},
      {"\x1bOA", keys::kUp},       {"\x1bOB", keys::kDown},
      {"\x1bOC", keys::kRight},    {"\x1bOD", keys::kLeft},
      {"\x1b[H", keys::kHome},     {"\x1b[F", keys::kEnd},
      {"\x1bOH", keys::kHome},     {"\x1bOF", keys::kEnd},
      {"\x1b[1~", keys::kHome},    {"\x1b[7~", keys::kHome},
      {"\x1b[4~", keys::kEnd},     {"\x1b[8~", keys::kEnd},
      {"\x1b[2~", keys::kInsert},  {"\x1b[3~", keys::kDelete},
      {"\x1b[5~", keys::kPageUp},  {"\x1b[6~", keys::kPageDown},
      {"\x1b[Z", keys::kShiftTab}, {"\x1bOP", keys::kF1},
      {"\x1bOQ", 0x3C00},          {"\x1bOR", 0x3D00},
      {"\x1bOS", 0x3E00},          {"\x1b[11~", keys::kF1},
      {"\x1b[12~", 0x3C00},        {"\x1b[13~", 0x3D00},
      {"\x1b[14~", 0x3E00},        {"\x1b[15~", 0x3F00},
      {"\x1b[17~", 0x4000},        {"\x1b[18~", 0x4100},
      {"\x1b[19~", 0x4200},        {"\x1b[20~", 0x4300},
      {"\x1b[21~", 0x4400},        {"\x1b[[A", keys::kF1},
      {"\x1b[[B", 0x3C00},         {"\x1b[[C", 0x3D00},
      {"\x1b[[D", 0x3E00},         {"\x1b[[E", 0x3F00},
      {"\x1b[1;5A", keys::kUp},    {"\x1b[1;2D", keys::kLeft},
      {"\x1b[1;3H", keys::kHome},  {"\x1b[3;5~", keys::kDelete},
      {"\x1b[1;2P", keys::kF1},    {"\x1b[6;3~", keys::kPageDown},
      {"\x1bOM", keys::kEnter},    {"\x1b[a", keys::kUp},
      {"\x1bOd", keys::kLeft},     {"\x1b[7^", keys::kHome},
      {"\x1b[2$", keys::kInsert},
  };
  return sequences;
}

TEST(KeyDecoder, SingleBytes) {
  const Sequence cases[] = {
      {"\r", keys::kEnter},
      {" ", keys::kSpace},
      {"\t", keys::kTab},
      {"\x7f", keys::kBackspace},
      {"\b", keys::kBackspace},
      {"a", 0x1E61},
      {"A", 0x1E41},
      {"1", 0x0231},
      {"n", 0x316E},
      {"N", 0x314E},
      {"$", 0x0524},
      {"\x03", 0x2E03},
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
            (Keys{keys::kUp, keys::kDown, 0x2D78, keys::kDelete, keys::kEnter}));
}

TEST(KeyDecoder, LoneEscapeWaitsForTheTimeout) {
  KeyDecoder decoder;
  EXPECT_EQ(decodeAll(decoder, "\x1b"), Keys{});
  EXPECT_TRUE(decoder.pending());
  EXPECT_EQ(flushed(decoder), Keys{keys::kEscape});
  EXPECT_FALSE(decoder.pending());
  EXPECT_EQ(flushed(decoder), Keys{});
}

TEST(KeyDecoder, EscapeBeforeAByteThatStartsNoSequence) {
  EXPECT_EQ(decode("\x1bx"), (Keys{keys::kEscape, 0x2D78}));
  EXPECT_EQ(decode("\x1b\r"), (Keys{keys::kEscape, keys::kEnter}));
  KeyDecoder decoder;
  EXPECT_EQ(decodeAll(decoder, "\x1b\x1b"), Keys{keys::kEscape});
  EXPECT_EQ(flushed(decoder), Keys{keys::kEscape});
  EXPECT_EQ(decodeAll(decoder, "\x1b\x1b[A"), (Keys{keys::kEscape, keys::kUp}));
}

TEST(KeyDecoder, UnknownSequencesAreDroppedWhole) {
  for (std::string bytes :
       {"\x1b[99~", "\x1b[?1;2c", "\x1b[200~", "\x1b[2;3H", "\x1bOx", "\x1b[1;5E", "\x1b[[Z",
        "\x1b[>0;276;0c", "\x1b[12;40R", "\x1b[1 q", "\x1b[I", "\x1b[5Z"}) {
    EXPECT_EQ(decode(bytes + "a"), Keys{0x1E61}) << bytes.substr(1);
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
  EXPECT_EQ(decodeAll(decoder, "x"), Keys{0x2D78});
  EXPECT_EQ(decodeAll(decoder, "\x1b[A"), Keys{keys::kUp});
  EXPECT_EQ(decode("\x1b"
                   "A"),
            (Keys{keys::kEscape, 0x1E41}));
}

TEST(KeyDecoder, Utf8CharactersOfTheCodePage) {
  EXPECT_EQ(decode("\xc3\xa9"), Keys{0x0082});      // é
  EXPECT_EQ(decode("\xc3\x9c"), Keys{0x009A});      // Ü
  EXPECT_EQ(decode("\xe2\x96\x91"), Keys{0x00B0});  // ░
  EXPECT_EQ(decode("\xce\xb1"
                   "b"),
            (Keys{0x00E0, 0x3062}));            // α
  EXPECT_EQ(decode("\xc2\xa0"), Keys{0x00FF});  // no-break space
}

TEST(KeyDecoder, Utf8CharactersOutsideTheCodePageAreIgnored) {
  EXPECT_EQ(decode("\xe2\x82\xac"
                   "a"),
            Keys{0x1E61});  // €
  EXPECT_EQ(decode("\xe2\x98\xba"
                   "a"),
            Keys{0x1E61});  // ☺ must not type Ctrl-A
  EXPECT_EQ(decode("\xe2\x8c\x82"
                   "a"),
            Keys{0x1E61});  // ⌂ must not type DEL
  EXPECT_EQ(decode("\xf0\x9f\x98\x80"
                   "a"),
            Keys{0x1E61});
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
            Keys{0x1E61});  // lead without continuation
  EXPECT_EQ(decode("\xa9"
                   "a"),
            Keys{0x1E61});  // stray continuation
  EXPECT_EQ(decode("\xc0\xaf"
                   "a"),
            Keys{0x1E61});  // overlong '/'
  EXPECT_EQ(decode("\xe0\x80\xaf"
                   "a"),
            Keys{0x1E61});
  EXPECT_EQ(decode("\xff"
                   "a"),
            Keys{0x1E61});
  KeyDecoder decoder;
  EXPECT_EQ(decodeAll(decoder, "\xe2\x96"), Keys{});
  EXPECT_EQ(flushed(decoder), Keys{});
}

}  // namespace
}  // namespace quellmark
