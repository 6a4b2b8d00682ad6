// Every attribute and every code page 437 byte as the terminfo terminal shows
// them on each kind of terminal, through the stand-in program's chart.
#include <gtest/gtest.h>

#include "harness/pty/dos_colours.h"
#include "harness/pty/pty_session.h"
#include "terminal/codec/cp437.h"

namespace quellmark {

// The pseudo-terminal harness these tests drive the program with.
using namespace harness;
namespace {

// One terminal to test: the palette is what its looks are expected to come down to, and the
// environment is passed on to the probe program.
struct Kind {
  const char* name;
  std::string term;
  Palette palette;
  std::vector<std::pair<std::string, std::string>> environment = {};
  bool blinks = true;  // the terminal has a blink attribute
};

// GoogleTest finds this by argument-dependent lookup and names the parameter with it in its
// messages, instead of dumping the struct's bytes.
void PrintTo(const Kind& kind, std::ostream* out) {
  *out << kind.name;
}

PtySession chartOn(const std::string& term,
                   const std::vector<std::pair<std::string, std::string>>& environment,
                   const std::string& locale = "C.UTF-8") {
  Options options;
  options.program = TERMINAL_PROBE;
  options.term = term;
  options.environment = environment;
  options.locale = locale;
  return PtySession(options);
}

::testing::AssertionResult showChart(PtySession& session) {
  // The key goes out only once the probe has drawn its start screen, so the count of 1 below can
  // only come from this key.
  if (!session.waitForTextAt(2, 0, "count: 0")) {
    return ::testing::AssertionFailure() << session.screenText();
  }
  session.send("c");
  if (!session.waitForTextAt(2, 0, "count: 1")) {
    return ::testing::AssertionFailure() << session.screenText();
  }
  // The probe writes the new count before it draws the chart, so the count alone does not prove
  // that the chart has arrived.
  session.settle(50ms);
  return ::testing::AssertionSuccess();
}

class Colours : public ::testing::TestWithParam<Kind> {};

TEST_P(Colours, EveryAttributeAsTheTerminalCanShowIt) {
  PtySession session = chartOn(GetParam().term, GetParam().environment);
  ASSERT_TRUE(showChart(session));
  for (int attribute = 0; attribute < 256; ++attribute) {
    Look expected = expectedLook(static_cast<std::uint8_t>(attribute), GetParam().palette);
    // Where the terminal has no blink attribute, as with XtermMono here, a blinking look is
    // expected without its blink.
    expected.blink = expected.blink && GetParam().blinks;
    // Sixteen attributes to a row from row 3 down: 0x1E, which is 30, stands at row 4, column 14.
    EXPECT_EQ(lookOf(session.cell(3 + attribute / 16, attribute % 16)), expected)
        << "attribute " << attribute;
  }
}

// NoColor runs on the same terminal type as Colours256 and differs only in NO_COLOR, so the
// variable alone must take the colours away.
INSTANTIATE_TEST_SUITE_P(
    E2e, Colours,
    ::testing::Values(Kind{"Colours256", "xterm-256color", Palette::kSixteen, {}},
                      Kind{"Colours16", "xterm-16color", Palette::kSixteen, {}},
                      Kind{"Colours8", "xterm", Palette::kEight, {}},
                      Kind{"LinuxConsole", "linux", Palette::kEight, {}},
                      Kind{"Screen", "screen", Palette::kEight, {}},
                      Kind{"NoColor", "xterm-256color", Palette::kNone, {{"NO_COLOR", "1"}}},
                      Kind{"XtermMono", "xterm-mono", Palette::kNone, {}, false},
                      Kind{"Vt220", "vt220", Palette::kNone, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The glyph half of the chart starts at column 20: byte 0xB3, which is 179, is read from row 14,
// column 23.
char32_t chartGlyph(const PtySession& session, int byte) {
  return session.cell(3 + byte / 16, 20 + byte % 16).glyph;
}

TEST(Glyphs, EveryByteAsItsCodePage437GlyphInUtf8) {
  PtySession session = chartOn("xterm-256color", {});
  ASSERT_TRUE(showChart(session));
  for (int byte = 0; byte < 256; ++byte) {
    EXPECT_EQ(chartGlyph(session, byte), cp437::toUnicode(static_cast<std::uint8_t>(byte)))
        << "byte " << byte;
  }
}

TEST(Glyphs, OnlyAsciiInTheCLocaleAndFramesAsLines) {
  PtySession session = chartOn("xterm-256color", {}, "C");
  ASSERT_TRUE(showChart(session));
  // The loop variable has to be unsigned: as a signed char, a byte from 0x80 up would be negative
  // and pass the comparison.
  for (unsigned char byte : session.output()) ASSERT_LT(byte, 0x80);
  // The frames of every weight: the terminal's line-drawing set.
  for (int byte = 0xB3; byte <= 0xDA; ++byte) {
    // Only the box-drawing range is checked, so a double line may arrive as a single one.
    const char32_t glyph = chartGlyph(session, byte);
    EXPECT_TRUE(glyph >= U'\u2500' && glyph <= U'\u257F')
        << "byte " << byte << ": U+" << std::hex << static_cast<int>(glyph);
  }
  // The three shades share one glyph here, unlike in UTF-8.
  for (int byte : {0xB0, 0xB1, 0xB2}) EXPECT_EQ(chartGlyph(session, byte), U'\u2592') << byte;
  // A '?' only for the question marks, upright and inverted.
  for (int byte = 0; byte < 256; ++byte) {
    if (byte == '?' || byte == 0xA8) continue;
    EXPECT_NE(chartGlyph(session, byte), U'?') << "byte " << byte;
  }
}

}  // namespace
}  // namespace quellmark
