// What is told at each wait: what changed, then the prompt, told once, with
// the words of what the wait takes where its kind is new on the page;
// notices and refusals with their reasons before them.
#include "terminal/linear/page_teller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_fixture.h"

namespace quellmark::linear {
namespace {

using Lines = std::vector<std::string>;

constexpr HardwareCursor kParked{kScreenRows, kScreenCols, {}};

HardwareCursor at(int row, int col) {
  return {row, col, {}};
}

TEST(PageTeller, TellsWhatChangedThenThePromptOnce) {
  PageTeller teller;
  VideoPage page{};
  put(page, 1, 0, "INCOME INFORMATION");
  put(page, 2, 4, "Parent's Income........ $ ");
  const Wait line{Wait::Kind::kLine};
  EXPECT_EQ(teller.atWait(page, at(2, 30), line),
            (Lines{"INCOME INFORMATION", "Parent's Income $ (a figure, then Enter)"}));
  // The same wait again, nothing changed: the prompt once more, since a
  // line typed is always answered, its words told already.
  EXPECT_EQ(teller.atWait(page, at(2, 30), line), (Lines{"Parent's Income $"}));
  // A notice, and nothing else.
  teller.note("Printed screen 1");
  EXPECT_EQ(teller.atWait(page, at(2, 30), line), (Lines{"Printed screen 1"}));
  // The entry typed, the next label: the typing, then the new prompt,
  // without the words already told on this page.
  put(page, 2, 30, "600");
  put(page, 3, 9, "Medical.... $ ");
  EXPECT_EQ(teller.atWait(page, at(3, 23), line), (Lines{"600", "Medical $"}));
  // Where the terminal echoed the line, the program's echo is not told.
  put(page, 3, 23, "20");
  put(page, 4, 9, "Other...... $ ");
  teller.skipEchoOn(3);
  EXPECT_EQ(teller.atWait(page, at(4, 23), line), (Lines{"Other $"}));
  // Another kind of wait tells its words; so does a new page.
  put(page, 5, 9, "Result $ 1.00");
  EXPECT_EQ(teller.atWait(page, kParked, Wait{}), (Lines{"Result $ 1.00", "(any key)"}));
  Wait nextPage = line;
  nextPage.page = 1;
  put(page, 6, 9, "Next.... $ ");
  EXPECT_EQ(teller.atWait(page, at(6, 20), nextPage), (Lines{"Next $ (a figure, then Enter)"}));
}

TEST(PageTeller, AKeyWaitWithTheCursorParkedTellsWhatItTakes) {
  PageTeller teller;
  VideoPage page{};
  frame(page, 1, 9, 23, 70);
  put(page, 22, 33, " HIT ANY KEY", 0x70);
  EXPECT_EQ(teller.atWait(page, kParked, Wait{}), (Lines{"HIT ANY KEY", "(any key)"}));
}

TEST(PageTeller, RefusalsToldOnceABurstWithTheirReasonThenTheQuestionAgain) {
  PageTeller teller;
  VideoPage page{};
  put(page, 5, 0, "Income $ ");
  const Wait line{Wait::Kind::kLine};
  EXPECT_EQ(teller.atWait(page, at(5, 9), line), (Lines{"Income $ (a figure, then Enter)"}));
  teller.noteRefusal();
  teller.noteRefusal();
  teller.explainRefusal("no commas");
  EXPECT_EQ(teller.atWait(page, at(5, 9), line), (Lines{"(refused: no commas)", "Income $"}));
  // A beep that gives no reason.
  teller.noteRefusal();
  EXPECT_EQ(teller.atWait(page, at(5, 9), line), (Lines{"(refused)"}));
}

TEST(PageTeller, AMenuTellsItsItemsOnOneLineTheHighlightedOneMarked) {
  PageTeller teller;
  VideoPage page{};
  frame(page, 3, 14, 21, 66, 0x0E);
  put(page, 4, 34, "M E N U", 0x0E);
  put(page, 10, 27, "1 Quick Calculation Screen     ", 0x68);
  put(page, 12, 27, "2 Create a Worksheet for Court ", 0x0E);
  put(page, 18, 28, "Press: <ESC> to EXIT PROGRAM  ", 0x0E);
  const Wait first{Wait::Kind::kMenu, 10, 27, 0, 31};
  EXPECT_EQ(teller.atWait(page, kParked, first),
            (Lines{"M E N U",
                   "1 Quick Calculation Screen (highlighted); 2 Create a Worksheet for Court "
                   "(Enter chooses the highlighted item, or type an item's first character)",
                   "Press: <ESC> to EXIT PROGRAM"}));
  // The highlight moves: only its colours change, and the prompt tells it.
  put(page, 10, 27, "1 Quick Calculation Screen     ", 0x0E);
  put(page, 12, 27, "2 Create a Worksheet for Court ", 0x68);
  const Wait second{Wait::Kind::kMenu, 12, 27, 0, 31};
  EXPECT_EQ(teller.atWait(page, kParked, second),
            (Lines{"2 Create a Worksheet for Court (highlighted)"}));
}

// Where the rows held longer text before, the cells a menu blanks around
// its items do not make them lines of their own, nor does telling the
// whole page again.
TEST(PageTeller, AMenuOverLongerTextOrToldAgainIsStillOneLine) {
  PageTeller teller;
  VideoPage page{};
  put(page, 10, 5, "a help screen's line, longer than any item of the menu drawn over it");
  put(page, 12, 5, "and another one, just as long, that the menu's second item replaces");
  teller.atWait(page, at(24, 0), Wait{});
  page = VideoPage{};
  put(page, 10, 27, "1 General Operation Information", 0x68);
  put(page, 12, 27, "2 Quick Calculation Screen", 0x0E);
  const Wait menu{Wait::Kind::kMenu, 10, 27, 0, 31};
  const Lines items{
      "1 General Operation Information (highlighted); 2 Quick Calculation Screen (Enter chooses "
      "the highlighted item, or type an item's first character)"};
  EXPECT_EQ(teller.atWait(page, kParked, menu), items);
  EXPECT_EQ(teller.atWait(page, kParked, menu, true), items);
}

TEST(PageTeller, AFieldIsToldWithItsWholeLabelItsTextAndItsWidth) {
  PageTeller teller;
  VideoPage page{};
  frame(page, 2, 0, 24, 79);
  put(page, 3, 2, "FORM");
  put(page, 19, 2, "8. Date Case was Filed-");
  put(page, 21, 13, "Month: ________  Day: __");
  // The month's label: the rows from the form's top; the day's, the rows
  // above their shared row.
  const Wait month{Wait::Kind::kField, 21, 13, 20, 8, 19, 1, 79};
  EXPECT_EQ(teller.atWait(page, at(21, 20), month).back(),
            "8. Date Case was Filed- Month: \"\", up to 8 characters (a line is the new text, an "
            "empty line keeps it, /clear empties it)");
  put(page, 21, 20, "MAY_____");
  const Wait day{Wait::Kind::kField, 21, 30, 35, 2, 19, 1, 79};
  // What changed beside the prompt is told before it.
  EXPECT_EQ(teller.atWait(page, at(21, 35), day),
            (Lines{"MAY", "8. Date Case was Filed- Day: \"\", up to 2 characters"}));
  put(page, 21, 35, "5_");
  EXPECT_EQ(teller.atWait(page, at(21, 35), day),
            (Lines{"8. Date Case was Filed- Day: \"5\", up to 2 characters"}));
}

TEST(PageTeller, AgainTellsTheWholePageAndThePrintHint) {
  PageTeller teller;
  // The help screen on the quick calculation, as much of it as tells to
  // print it; its page says that it does.
  teller.notePage({.speaksOfPrinting = true});
  VideoPage page{};
  put(page, 1, 27, "QUICK CALCULATION SCREEN");
  put(page, 12, 0, "the DOS <shift><print screen> command.  If the combined");
  put(page, 23, 21, "TO RETURN TO PROGRAM INFORMATION MENU");
  const HardwareCursor end = at(23, 58);
  const Lines first{"QUICK CALCULATION SCREEN",
                    "the DOS <shift><print screen> command. If the combined",
                    "(/print prints this page)", "TO RETURN TO PROGRAM INFORMATION MENU (any key)"};
  EXPECT_EQ(teller.atWait(page, end, Wait{}), first);
  EXPECT_EQ(teller.atWait(page, end, Wait{}, true), first);
  // The hint is told once while the page speaks of printing.
  teller.note("Printed screen 1");
  EXPECT_EQ(teller.atWait(page, end, Wait{}), (Lines{"Printed screen 1"}));
  // Its text is no hint: the page that no longer says so has none.
  teller.notePage({});
  EXPECT_EQ(teller.atWait(page, end, Wait{}, true), (Lines{first[0], first[1], first[3]}));
}

TEST(PageTeller, AtTheEndWhatTheProgramLeft) {
  PageTeller teller;
  VideoPage page{};
  teller.atWait(page, kParked, Wait{});
  put(page, 0, 0, "wn_close called with a bad handle!!");
  // An underscore reads as the form's fill, a blank.
  EXPECT_EQ(teller.atEnd(page), (Lines{"wn close called with a bad handle!!"}));
  EXPECT_EQ(teller.atEnd(page), Lines{});
}

}  // namespace
}  // namespace quellmark::linear
