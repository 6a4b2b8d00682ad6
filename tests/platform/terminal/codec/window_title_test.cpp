// When a terminal's entry gives the window's title back by itself, and the
// bytes that set the title.
#include "terminal/codec/window_title.h"

#include <gtest/gtest.h>

namespace quellmark {
namespace {

TEST(WindowTitle, KeptOnlyWherePushedOnEnteringAndPoppedOnLeaving) {
  struct Case {
    std::string_view enter;
    std::string_view leave;
    bool kept;
  };
  const Case cases[] = {
      // xterm-256color, vte-256color, alacritty.
      {"\x1b[?1049h\x1b[22;0;0t", "\x1b[?1049l\x1b[23;0;0t", true},
      // Only the window's title, or both, with the selector left to its 0.
      {"\x1b[22;2t", "\x1b[23;2t", true},
      {"\x1b[22t", "\x1b[23;0t", true},
      // Only the icon's title is kept: the window's is not given back.
      {"\x1b[22;1t", "\x1b[23;1t", false},
      // screen, tmux, kitty: no stack.
      {"\x1b[?1049h", "\x1b[?1049l", false},
      // Pushed but never popped, or popped but never pushed.
      {"\x1b[?1049h\x1b[22;0;0t", "\x1b[?1049l", false},
      {"\x1b[?1049h", "\x1b[?1049l\x1b[23;0;0t", false},
      // Other window operations, and numbers that only begin the same.
      {"\x1b[8;25;80t", "\x1b[23;0;0h", false},
      {"\x1b[220;0t", "\x1b[230;0t", false},
      {"\x1b[22;0;0", "\x1b[23;0;0", false},
      // No entry at all (the Linux console, a VT100).
      {"", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(titleStackKept(c.enter, c.leave), c.kept)
        << testing::PrintToString(std::string(c.enter)) << " "
        << testing::PrintToString(std::string(c.leave));
  }
}

TEST(WindowTitle, SetBetweenTheTerminalsStringsWithoutControlCharacters) {
  EXPECT_EQ(titleSetting("\x1b]2;", "QUELLMARK 3.20", "\a"), "\x1b]2;QUELLMARK 3.20\a");
  // A bell or an escape would end the title early and be obeyed.
  EXPECT_EQ(titleSetting("\x1b]0;", "a\ab\x1b\\c\x7f\td", "\a"), "\x1b]0;ab\\cd\a");
  // UTF-8 stays whole.
  EXPECT_EQ(titleSetting("\x1b]2;", "\xc2\xa7 5", "\a"), "\x1b]2;\xc2\xa7 5\a");
}

}  // namespace
}  // namespace quellmark
