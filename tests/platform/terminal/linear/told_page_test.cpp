// How a page reads as lines: what is only drawing is dropped, leaders and a
// form's fill become blanks, and a row with nothing to read is no line.
#include "terminal/linear/told_page.h"

#include <gtest/gtest.h>

#include <string>

#include "page_fixture.h"

namespace quellmark::linear {
namespace {

struct RowCase {
  const char* name;
  std::string cells;  // code page 437 bytes from column 0, attribute 7
  std::string told;
};

void PrintTo(const RowCase& c, std::ostream* os) {
  *os << c.name;
}

class ToldRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(ToldRow, ReadsAsTheRulesSay) {
  VideoPage page{};
  put(page, 3, 0, GetParam().cells);
  EXPECT_EQ(toldText(page, 3, 0, kScreenCols), GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ToldRow,
    ::testing::Values(
        RowCase{"BlanksSqueezedAndTrimmed", "   Custodial    Parent  ", "Custodial Parent"},
        RowCase{"LeaderOfFourDotsIsABlank", "Income....$ 600", "Income $ 600"},
        RowCase{"ThreeDotsStay", "explanatory... except", "explanatory... except"},
        RowCase{"TwoDotsStay", "Maintenance.. $", "Maintenance.. $"},
        RowCase{"LeaderRightAfterAFigure", "Support........62.42%", "Support 62.42%"},
        RowCase{"FramesAndShadesDropped", "\xB0\xB0\xBA Title \xBA\xB0\xDB\xDC", "Title"},
        RowCase{"FormFillIsBlank", "filed: Del____ Day: __", "filed: Del Day:"},
        RowCase{"OnlyPunctuationIsNoLine", "*****************", ""},
        RowCase{"OnlyALeaderIsNoLine", "  ..........  ", ""}, RowCase{"NothingIsNoLine", "", ""},
        RowCase{"ByteZeroIsABlank", std::string("A\0B", 3), "A B"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ToldCharacter, ACellInItsOwnBackgroundIsABlank) {
  EXPECT_EQ(toldCharacter({'X', 0x00}), U' ');  // a shadow
  EXPECT_EQ(toldCharacter({'X', 0x77}), U' ');
  EXPECT_EQ(toldCharacter({'X', 0xF7}), U' ');  // blink changes nothing
  EXPECT_EQ(toldCharacter({'X', 0x70}), U'X');
  EXPECT_EQ(toldCharacter({'X', 0x08}), U'X');  // dark grey on black shows
  EXPECT_EQ(toldCharacter({0x82, 0x07}), U'\u00E9');
}

TEST(ToldText, ReadsOnlyTheColumnsAsked) {
  VideoPage page{};
  put(page, 0, 0, "Month: MAY_____ Day: 5_ Year: ____");
  EXPECT_EQ(toldText(page, 0, 16, 21), "Day:");
  EXPECT_EQ(toldText(page, 0, 21, 23), "5");
  EXPECT_EQ(toldText(page, 0, 100, 200), "");
}

TEST(ChangedText, AWindowOverTextTellsOnlyTheWindow) {
  VideoPage before{};
  put(before, 5, 4, "Non-Custodial Parent.......................... 59.38%");
  VideoPage now = before;
  frame(now, 3, 15, 8, 63);
  put(now, 5, 20, "If no, type the <N> key.", 0x70);
  const Changed changed = changedText(before, now, 5);
  EXPECT_EQ(changed.text, "If no, type the <N> key.");
  EXPECT_EQ(changed.from, 15);
  EXPECT_EQ(changed.to, 57);  // past the old figure's last cell
  // A row the window covers without text of its own tells nothing.
  EXPECT_EQ(changedText(before, now, 4).text, "");
  EXPECT_EQ(changedText(before, before, 5).text, "");
}

TEST(ChangedText, AWordThatBeginsOrEndsAsBeforeIsToldWhole) {
  VideoPage before{};
  put(before, 2, 0, "Support Order");
  VideoPage now{};
  put(now, 2, 0, "Second  Order");
  EXPECT_EQ(changedText(before, now, 2).text, "Second");
  // Typed into blank cells: only the typing.
  VideoPage prompt{};
  put(prompt, 2, 0, "Income $ ");
  VideoPage typed = prompt;
  put(typed, 2, 9, "600");
  EXPECT_EQ(changedText(prompt, typed, 2).text, "600");
}

TEST(ForCharset, NoControlCharacterAndOnlyAsciiWithoutUtf8) {
  EXPECT_EQ(forCharset("a\x1b[31mb\tc\x7f", true), "a?[31mb?c?");
  EXPECT_EQ(forCharset("caf\xC3\xA9 \xC2\x9B", true), "caf\xC3\xA9 ?");
  EXPECT_EQ(forCharset("caf\xC3\xA9", false), "caf?");
  EXPECT_EQ(forCharset("bad \xFF byte", false), "bad ? byte");
}

}  // namespace
}  // namespace quellmark::linear
