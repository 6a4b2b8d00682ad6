// The same screens on terminals with fewer colours, none, or no UTF-8, and
// the program's keys as each kind of terminal sends them.
#include <gtest/gtest.h>

#include <cstdio>
#include <span>

#include "harness/pty/dos_colours.h"
#include "harness/pty/pty_session.h"
#include "harness/pty/terminfo.h"
#include "waiting_places.h"

namespace quellmark::e2e {
namespace {

Options on(std::string term, std::vector<std::pair<std::string, std::string>> environment = {}) {
  Options options;
  options.term = std::move(term);
  options.environment = std::move(environment);
  return options;
}

// One terminal to run on, with the palette the program is expected to fall back to there.
struct Kind {
  const char* name;
  Options options;
  Palette palette;
};

// gtest finds this by argument-dependent lookup for its failure messages; without it the bytes of
// the struct would be printed.
void PrintTo(const Kind& kind, std::ostream* out) {
  *out << kind.name;
}

// A cell counted from 0 and its DOS attribute: the low four bits are the foreground, the bits
// above them the background. So 0x1E is colour 14 on colour 1.
struct Place {
  int row;
  int col;
  std::uint8_t attribute;
  const char* what;
};

// Cells of the opening screen and of the main menu, with their attributes.
constexpr Place kOpeningScreen[] = {
    {0, 0, 0x07, "backdrop"},        {1, 9, 0x07, "notice frame"},     {2, 10, 0x70, "notice"},
    {22, 34, 0x70, "HIT ANY KEY"},   {3, 17, 0x1E, "title frame"},     {5, 20, 0x1E, "title"},
    {4, 65, 0x00, "title's shadow"}, {11, 19, 0x00, "title's shadow"},
};
// The two cells differ in both halves of the attribute, 8 on 6 against 14 on 0, and stand in the
// same column two rows apart.
constexpr Place kMainMenu[] = {
    {10, 27, 0x68, "highlighted item"},
    {12, 27, 0x0E, "item"},
};

// The attribute is turned into the look the palette allows before it is compared, so one table of
// places serves all the terminals. EXPECT rather than ASSERT lets a run report every wrong place
// at once.
void expectLooks(const PtySession& session, std::span<const Place> places, Palette palette) {
  for (const Place& place : places) {
    EXPECT_EQ(lookOf(session.cell(place.row, place.col)), expectedLook(place.attribute, palette))
        << place.what << " at " << place.row << "," << place.col;
  }
}

class Colours : public ::testing::TestWithParam<Kind> {};

// The second reach() works in the same session because the first one sends no key: the opening
// screen still shows, and the walk to the menu starts from there. The last check compares the two
// menu cells with each other, so it would fail even if the expected looks themselves became equal
// on some palette.
TEST_P(Colours, AsTheTerminalCanShowThemAndTheHighlightStaysVisible) {
  PtySession session(GetParam().options);
  ASSERT_TRUE(reach(session, Waiting::kOpeningScreen));
  expectLooks(session, kOpeningScreen, GetParam().palette);
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  expectLooks(session, kMainMenu, GetParam().palette);
  EXPECT_NE(lookOf(session.cell(10, 27)), lookOf(session.cell(12, 27)));
}

// NO_COLOR is tried both ways on the same terminal type: with a value it turns colours off, while
// an empty value counts as not set and leaves all sixteen.
INSTANTIATE_TEST_SUITE_P(
    E2e, Colours,
    ::testing::Values(Kind{"Colours256", on("xterm-256color"), Palette::kSixteen},
                      Kind{"Colours16", on("xterm-16color"), Palette::kSixteen},
                      Kind{"Colours8", on("xterm"), Palette::kEight},
                      Kind{"XtermColor", on("xterm-color"), Palette::kEight},
                      Kind{"LinuxConsole", on("linux"), Palette::kEight},
                      Kind{"Screen", on("screen"), Palette::kEight},
                      Kind{"NoColor", on("xterm-256color", {{"NO_COLOR", "1"}}), Palette::kNone},
                      Kind{"NoColorEmpty", on("xterm-256color", {{"NO_COLOR", ""}}),
                           Palette::kSixteen},
                      Kind{"XtermMono", on("xterm-mono"), Palette::kNone},
                      Kind{"Vt220", on("vt220"), Palette::kNone}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The C locale rules out UTF-8, so the frames have to come through the terminal's alternate
// character set. The cells read are the shade of the backdrop, the four corners of the notice
// frame (rows 1 and 23, columns 9 and 70) and one piece each of its top and left edges.
TEST(NotUtf8, FramesAndShadesFromTheLineDrawingSet) {
  Options options;
  options.locale = "C";
  PtySession session(options);
  ASSERT_TRUE(reach(session, Waiting::kOpeningScreen));
  // What the terminal's line-drawing set shows for them.
  EXPECT_EQ(session.cell(0, 0).glyph, U'\u2592');
  EXPECT_EQ(session.cell(1, 9).glyph, U'\u250C');
  EXPECT_EQ(session.cell(1, 10).glyph, U'\u2500');
  EXPECT_EQ(session.cell(1, 70).glyph, U'\u2510');
  EXPECT_EQ(session.cell(2, 9).glyph, U'\u2502');
  EXPECT_EQ(session.cell(23, 9).glyph, U'\u2514');
  EXPECT_EQ(session.cell(23, 70).glyph, U'\u2518');
  // The locale takes away glyphs only; the title keeps its full colours.
  EXPECT_EQ(lookOf(session.cell(5, 20)), expectedLook(0x1E, Palette::kSixteen));
}

// No screen has a question mark of its own: one would be a glyph the
// terminal could not show.
class NotUtf8 : public ::testing::TestWithParam<Waiting> {};

TEST_P(NotUtf8, OnlyAsciiIsWrittenAndNoGlyphIsMissing) {
  Options options;
  options.locale = "C";
  PtySession session(options);
  ASSERT_TRUE(reach(session, GetParam()));
  // The byte must be unsigned: as a signed char, 0x80 and above would be negative and pass. ASSERT
  // stops at the first bad byte instead of reporting each one.
  for (unsigned char byte : session.output()) ASSERT_LT(byte, 0x80);
  EXPECT_FALSE(session.contains("?")) << session.screenText();
}

INSTANTIATE_TEST_SUITE_P(E2e, NotUtf8, ::testing::ValuesIn(everyWaitingPlace()),
                         [](const auto& testCase) { return nameOf(testCase.param); });

// The program itself on each kind of terminal: the terminal's own arrow
// keys move the menu's highlight, and Escape alone ends the form at once.
class ProgramKeys : public ::testing::TestWithParam<std::string> {};

// The keys are read from the terminfo entry for the type, not written out here, because terminals
// differ in what their arrows send.
TEST_P(ProgramKeys, ArrowsFromTerminfoAndALoneEscape) {
  const auto down = terminfoString(GetParam(), "kcud1");
  const auto up = terminfoString(GetParam(), "kcuu1");
  ASSERT_TRUE(down && up);
  PtySession session(on(GetParam()));
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  // The highlight is taken from the screen as drawn, since its look depends on the terminal. The
  // arrows are then checked by seeing that same look arrive on the second item and return to the
  // first.
  const Look highlight = lookOf(session.cell(10, 27));
  ASSERT_NE(lookOf(session.cell(12, 27)), highlight);
  session.send(*down);
  EXPECT_TRUE(session.waitFor([&] { return lookOf(session.cell(12, 27)) == highlight; }));
  session.send(*up);
  EXPECT_TRUE(session.waitFor([&] { return lookOf(session.cell(10, 27)) == highlight; }));

  session.send("2\r");
  ASSERT_TRUE(session.waitForTextAt(6, 17, "filed: ")) << session.screenText();
  // The form must be fully drawn before the clock starts, or its own output would count in the
  // time.
  session.settle();
  const auto sent = std::chrono::steady_clock::now();
  // Escape is also the first byte of the arrow keys' sequences, so a program has to decide whether
  // more is coming. The limit below bounds that wait together with the drawing of the next screen.
  session.send("\x1b");
  ASSERT_TRUE(session.waitForTextAt(0, 0, "STATE OF INDIANA")) << session.screenText();
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - sent);
  std::printf("measured: %s: Escape alone ended the form in %.1f ms\n", GetParam().c_str(),
              took.count() / 1000.0);
  EXPECT_LT(took, 100ms);
  // Any key leaves the caption for the opening screen, which is where leaveFrom() is told to
  // start.
  session.send("x");
  EXPECT_TRUE(leaveFrom(session, Waiting::kOpeningScreen));
}

// gtest names allow only letters, digits and underscores, so a type such as xterm-256color cannot
// be used as it is.
INSTANTIATE_TEST_SUITE_P(E2e, ProgramKeys, ::testing::ValuesIn(kKeyboardTerminals),
                         [](const auto& testCase) { return testNameOf(testCase.param); });

}  // namespace
}  // namespace quellmark::e2e
