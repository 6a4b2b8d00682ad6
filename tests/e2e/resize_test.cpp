// The page stays in the top-left 80x25 cells whatever the terminal's size;
// a smaller terminal asks to be made larger, and every resize redraws at once.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <sstream>
#include <tuple>

#include "pty_session.h"
#include "waiting_places.h"

namespace quellmark::e2e {
namespace {

constexpr std::string_view kTooSmall = "at least 80 columns wide";

bool showsOpeningScreen(const PtySession& session) {
  return session.contains(" HIT ANY KEY") && session.cell(0, 0).glyph == U'\u2591' &&
         session.cell(24, 79).glyph == U'\u2591';
}

constexpr std::array<std::string_view, 3> kTooSmallLines{
    "Please make the terminal", "at least 80 columns wide", "and 25 rows high."};

// The message, cut to what the terminal has room for, and nothing else.
bool showsTooSmall(const PtySession& session, int rows, int cols) {
  for (int row = 0; row < rows; ++row) {
    std::string expected(static_cast<std::size_t>(cols), ' ');
    if (row < static_cast<int>(kTooSmallLines.size())) {
      const std::string_view line = kTooSmallLines[static_cast<std::size_t>(row)];
      expected.replace(0, std::min<std::size_t>(line.size(), cols), line.substr(0, cols));
    }
    if (session.rowText(row) != expected) return false;
  }
  return !session.cursor().visible;
}

struct Snapshot {
  std::vector<CellLook> cells;
  CursorState cursor;
};

Snapshot snapshot(const PtySession& session) {
  Snapshot shot{{}, session.cursor()};
  for (int row = 0; row < 25; ++row) {
    for (int col = 0; col < 80; ++col) shot.cells.push_back(session.cell(row, col));
  }
  return shot;
}

bool operator==(const CellLook& a, const CellLook& b) {
  return a.glyph == b.glyph && a.foreground == b.foreground && a.background == b.background &&
         a.bold == b.bold && a.reverse == b.reverse && a.blink == b.blink;
}

// Where the screen differs from the snapshot, or nothing.
std::string differences(const Snapshot& before, const Snapshot& now) {
  std::ostringstream out;
  for (std::size_t i = 0; i < before.cells.size(); ++i) {
    const CellLook& a = before.cells[i];
    const CellLook& b = now.cells[i];
    if (a == b) continue;
    out << "cell " << i / 80 << "," << i % 80 << ": U+" << std::hex << static_cast<int>(a.glyph)
        << " -> U+" << static_cast<int>(b.glyph) << std::dec << " colours " << a.foreground << "/"
        << a.background << " -> " << b.foreground << "/" << b.background << "\n";
  }
  const CursorState& c = before.cursor;
  const CursorState& d = now.cursor;
  if (c.visible != d.visible || (c.visible && (c.row != d.row || c.col != d.col))) {
    out << "cursor " << c.row << "," << c.col << (c.visible ? " shown" : " hidden") << " -> "
        << d.row << "," << d.col << (d.visible ? " shown" : " hidden") << "\n";
  }
  return out.str();
}

struct Resizing {
  const char* name;
  std::vector<std::pair<int, int>> sizes;  // rows, columns; each smaller than 80x25
  bool waitAtEach;                         // else all at once, as a window is dragged
};

void PrintTo(const Resizing& resizing, std::ostream* out) {
  *out << resizing.name;
}

std::vector<std::pair<int, int>> quickSizes() {
  std::mt19937 random(25);
  std::vector<std::pair<int, int>> sizes;
  for (int i = 0; i < 200; ++i) {
    sizes.emplace_back(std::uniform_int_distribution(1, 60)(random),
                       std::uniform_int_distribution(1, 200)(random));
  }
  sizes.emplace_back(1, 1);
  return sizes;
}

class Resized : public ::testing::TestWithParam<std::tuple<Resizing, Waiting>> {};

TEST_P(Resized, TooSmallSaysSoAndEveryCellComesBack) {
  const auto& [resizing, place] = GetParam();
  PtySession session;
  ASSERT_TRUE(reach(session, place));
  const Snapshot before = snapshot(session);
  for (auto [rows, cols] : resizing.sizes) {
    session.resize(rows, cols);
    if (!resizing.waitAtEach) continue;
    EXPECT_TRUE(session.waitFor([&] { return showsTooSmall(session, rows, cols); }))
        << rows << "x" << cols << "\n"
        << session.screenText();
  }
  const auto [rows, cols] = resizing.sizes.back();
  const bool small = rows < 25 || cols < 80;
  if (small) {
    EXPECT_TRUE(session.waitFor([&] { return showsTooSmall(session, rows, cols); }))
        << rows << "x" << cols << "\n"
        << session.screenText();
  }
  session.resize(25, 80);
  session.waitFor([&] { return differences(before, snapshot(session)).empty(); });
  session.settle();
  EXPECT_EQ(differences(before, snapshot(session)), "");
  EXPECT_TRUE(leaveFrom(session, place));
}

INSTANTIATE_TEST_SUITE_P(
    E2e, Resized,
    ::testing::Combine(
        ::testing::Values(
            Resizing{"HalfAndBack", {{10, 40}}, true},
            Resizing{"ARowOrAColumnShort", {{24, 80}, {25, 79}, {10, 30}}, true},
            Resizing{"StepsDownToOneByOne", {{20, 60}, {10, 40}, {5, 20}, {2, 5}, {1, 1}}, true},
            Resizing{"ManyQuickOnes", quickSizes(), false}),
        ::testing::Values(Waiting::kMainMenu, Waiting::kWorksheetForm)),
    [](const auto& testCase) {
      return std::string(std::get<0>(testCase.param).name) + nameOf(std::get<1>(testCase.param));
    });

TEST(Resize, LargerShowsThePageInTheTopLeft) {
  PtySession session;
  ASSERT_TRUE(session.waitFor([&] { return showsOpeningScreen(session); }));
  session.resize(30, 100);
  ASSERT_TRUE(session.waitFor([&] { return showsOpeningScreen(session); }));
  session.settle();
  EXPECT_TRUE(session.waitForTextAt(1, 9, "\u2554"));
  for (int row = 0; row < 30; ++row) {
    const CellLook right = session.cell(row, 80);
    EXPECT_EQ(right.glyph, U' ') << "row " << row;
  }
  for (int col = 0; col < 100; ++col) EXPECT_EQ(session.cell(25, col).glyph, U' ') << col;
}

TEST(Resize, StartedTooSmallTheScreenAppearsWhenThereIsRoom) {
  Options options;
  options.rows = 20;
  options.cols = 60;
  PtySession session(options);
  ASSERT_TRUE(session.waitForText(kTooSmall)) << session.screenText();
  session.resize(25, 80);
  EXPECT_TRUE(session.waitFor([&] { return showsOpeningScreen(session); })) << session.screenText();
}

}  // namespace
}  // namespace quellmark::e2e
