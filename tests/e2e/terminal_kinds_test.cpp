// The same screen on terminals with fewer colours, none, or no UTF-8.
#include <gtest/gtest.h>

#include <cstdio>

#include "pty_session.h"
#include "terminfo.h"
#include "waiting_places.h"

namespace quellmark::e2e {
namespace {

constexpr int kBlack = 0, kBlue = 1, kBrown = 6, kLightGrey = 7, kYellow = 14;

struct Look {
  int foreground;
  int background;
  bool bold;
  bool reverse;
};

void expectLook(const PtySession& session, int row, int col, Look look) {
  const CellLook cell = session.cell(row, col);
  EXPECT_EQ(cell.foreground, look.foreground) << "foreground at " << row << "," << col;
  EXPECT_EQ(cell.background, look.background) << "background at " << row << "," << col;
  EXPECT_EQ(cell.bold, look.bold) << "bold at " << row << "," << col;
  EXPECT_EQ(cell.reverse, look.reverse) << "reverse at " << row << "," << col;
}

void openMainMenu(PtySession& session) {
  ASSERT_TRUE(session.waitForTextAt(22, 33, " HIT ANY KEY")) << session.screenText();
  session.send("x");
  ASSERT_TRUE(session.waitForTextAt(10, 27, "1 Quick Calculation Screen")) << session.screenText();
  session.settle();
}

Options on(std::string term, std::vector<std::pair<std::string, std::string>> environment = {}) {
  Options options;
  options.term = std::move(term);
  options.environment = std::move(environment);
  return options;
}

class EightColours : public ::testing::TestWithParam<std::string> {};

TEST_P(EightColours, BrightForegroundsShowAsBold) {
  PtySession session(on(GetParam()));
  openMainMenu(session);
  expectLook(session, 0, 0, {kLightGrey, kBlack, false, false});   // backdrop
  expectLook(session, 2, 10, {kBlack, kLightGrey, false, false});  // notice interior
  expectLook(session, 10, 27, {kBlack, kBrown, true, false});      // highlight: dark grey
  expectLook(session, 12, 27, {kBrown, kBlack, true, false});      // item: yellow
}

INSTANTIATE_TEST_SUITE_P(E2e, EightColours, ::testing::Values("xterm-color", "linux"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::erase(name, '-');
                           return name;
                         });

struct Kind {
  const char* name;
  Options options;
};

void PrintTo(const Kind& kind, std::ostream* out) {
  *out << kind.name;
}

class Monochrome : public ::testing::TestWithParam<Kind> {};

TEST_P(Monochrome, ReverseForBackgroundsBoldForBright) {
  PtySession session(GetParam().options);
  ASSERT_TRUE(session.waitForTextAt(5, 20, "QUELLMARK")) << session.screenText();
  session.settle();
  const Look plain{kDefaultColour, kDefaultColour, false, false};
  expectLook(session, 0, 0, plain);                                           // 7 on 0
  expectLook(session, 2, 10, {kDefaultColour, kDefaultColour, false, true});  // 0 on 7
  expectLook(session, 5, 20, {kDefaultColour, kDefaultColour, true, true});   // 14 on 1
  session.send("x");
  ASSERT_TRUE(session.waitForTextAt(10, 27, "1 Quick Calculation Screen"));
  session.settle();
  expectLook(session, 10, 27, {kDefaultColour, kDefaultColour, true, true});   // 8 on 6
  expectLook(session, 12, 27, {kDefaultColour, kDefaultColour, true, false});  // 14 on 0
}

INSTANTIATE_TEST_SUITE_P(E2e, Monochrome,
                         ::testing::Values(Kind{"NoColor",
                                                on("xterm-256color", {{"NO_COLOR", "1"}})},
                                           Kind{"XtermMono", on("xterm-mono")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NoColor, EmptyMeansColour) {
  PtySession session(on("xterm-256color", {{"NO_COLOR", ""}}));
  ASSERT_TRUE(session.waitForTextAt(5, 20, "QUELLMARK"));
  session.settle();
  expectLook(session, 5, 20, {kYellow, kBlue, false, false});
}

TEST(NotUtf8, FramesAndShadesFromTheLineDrawingSet) {
  Options options;
  options.locale = "C";
  PtySession session(options);
  ASSERT_TRUE(session.waitForTextAt(22, 33, " HIT ANY KEY")) << session.screenText();
  session.settle();
  // What the terminal's line-drawing set shows for them.
  EXPECT_EQ(session.cell(0, 0).glyph, U'\u2592');
  EXPECT_EQ(session.cell(1, 9).glyph, U'\u250C');
  EXPECT_EQ(session.cell(1, 10).glyph, U'\u2500');
  EXPECT_EQ(session.cell(1, 70).glyph, U'\u2510');
  EXPECT_EQ(session.cell(2, 9).glyph, U'\u2502');
  EXPECT_EQ(session.cell(23, 9).glyph, U'\u2514');
  EXPECT_EQ(session.cell(23, 70).glyph, U'\u2518');
  expectLook(session, 5, 20, {kYellow, kBlue, false, false});
  for (unsigned char byte : session.output()) ASSERT_LT(byte, 0x80);
}

bool sameLook(const CellLook& a, const CellLook& b) {
  return a.foreground == b.foreground && a.background == b.background && a.bold == b.bold &&
         a.reverse == b.reverse;
}

// The program itself on each kind of terminal: the terminal's own arrow
// keys move the menu's highlight, and Escape alone ends the form at once.
class ProgramKeys : public ::testing::TestWithParam<std::string> {};

TEST_P(ProgramKeys, ArrowsFromTerminfoAndALoneEscape) {
  const auto down = terminfoString(GetParam(), "kcud1");
  const auto up = terminfoString(GetParam(), "kcuu1");
  ASSERT_TRUE(down && up);
  PtySession session(on(GetParam()));
  openMainMenu(session);
  const CellLook highlight = session.cell(10, 27);
  ASSERT_FALSE(sameLook(highlight, session.cell(12, 27)));
  session.send(*down);
  EXPECT_TRUE(session.waitFor([&] { return sameLook(session.cell(12, 27), highlight); }));
  session.send(*up);
  EXPECT_TRUE(session.waitFor([&] { return sameLook(session.cell(10, 27), highlight); }));

  session.send("2\r");
  ASSERT_TRUE(session.waitForTextAt(6, 17, "filed: ")) << session.screenText();
  session.settle();
  const auto sent = std::chrono::steady_clock::now();
  session.send("\x1b");
  ASSERT_TRUE(session.waitForTextAt(0, 0, "STATE OF INDIANA")) << session.screenText();
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - sent);
  std::printf("measured: %s: Escape alone ended the form in %.1f ms\n", GetParam().c_str(),
              took.count() / 1000.0);
  EXPECT_LT(took, 100ms);
  session.send("x");
  EXPECT_TRUE(leaveFrom(session, Waiting::kOpeningScreen));
}

INSTANTIATE_TEST_SUITE_P(E2e, ProgramKeys,
                         ::testing::Values("xterm-256color", "xterm", "screen", "tmux-256color",
                                           "linux", "vt220"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace quellmark::e2e
