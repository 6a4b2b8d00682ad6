/*
 * Checks that expand() replaces the terminal sequence ESC [ n b with n more copies of the last
 * printed character, one if n is absent, and passes other output through.
 */
#include "harness/pty/repeat_expander.h"

#include <gtest/gtest.h>

namespace quellmark::harness {
namespace {

TEST(RepeatExpander, RepeatsTheLastPrintedCharacter) {
  RepeatExpander expander;
  EXPECT_EQ(expander.expand("a\x1b[3b."), "aaaa.");
  EXPECT_EQ(expander.expand("\xe2\x96\x91\x1b[2b"), "\xe2\x96\x91\xe2\x96\x91\xe2\x96\x91");
  // Escape sequences between do not count as printed.
  EXPECT_EQ(expander.expand("q\x1b[31m\x1b(B\x1b[b"), "q\x1b[31m\x1b(Bq");
}

TEST(RepeatExpander, LeavesOtherSequencesAlone) {
  RepeatExpander expander;
  const std::string other = "\x1b[?1049h\x1b]104\x07\x1b[2 q\x1b[1;2b\x1b(0x\x1b>";
  EXPECT_EQ(expander.expand(other), other);
}

// An unfinished sequence is held back until its final byte comes, but half a character is passed
// on at once and still remembered whole for repeating.
TEST(RepeatExpander, SequencesSplitAcrossReads) {
  RepeatExpander expander;
  EXPECT_EQ(expander.expand("x\x1b["), "x");
  EXPECT_EQ(expander.expand("2"), "");
  EXPECT_EQ(expander.expand("b"), "xx");
  EXPECT_EQ(expander.expand("\xe2\x96"), "\xe2\x96");
  EXPECT_EQ(expander.expand("\x91\x1b[1b"), "\x91\xe2\x96\x91");
}

}  // namespace
}  // namespace quellmark::harness
