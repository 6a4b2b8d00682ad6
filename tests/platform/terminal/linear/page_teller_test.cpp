// What is told at each wait: what changed, then the prompt with what the
// wait takes, told once; notices and refusals before them.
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
  // line typed is always answered.
  EXPECT_EQ(teller.atWait(page, at(2, 30), line),
            (Lines{"Parent's Income $ (a figure, then Enter)"}));
  // A notice, and nothing else.
  teller.note("Printed screen 1");
  EXPECT_EQ(teller.atWait(page, at(2, 30), line), (Lines{"Printed screen 1"}));
  // The entry typed, the next label: the typing, then the new prompt.
  put(page, 2, 30, "600");
  put(page, 3, 9, "Medical.... $ ");
  EXPECT_EQ(teller.atWait(page, at(3, 23), line),
            (Lines{"600", "Medical $ (a figure, then Enter)"}));
}

TEST(PageTeller, AKeyWaitWithTheCursorParkedTellsWhatItTakes) {
  PageTeller teller;
  VideoPage page{};
  frame(page, 1, 9, 23, 70);
  put(page, 22, 33, " HIT ANY KEY", 0x70);
  EXPECT_EQ(teller.atWait(page, kParked, Wait{}), (Lines{"HIT ANY KEY", "(any key)"}));
}

TEST(PageTeller, RefusalsToldOnceABurstBeforeThePage) {
  PageTeller teller;
  VideoPage page{};
  put(page, 5, 0, "filed: ____");
  const Wait field{Wait::Kind::kField, 5, 0, 7, 4};
  EXPECT_EQ(teller.atWait(page, at(5, 7), field),
            (Lines{"filed: (empty; up to 4 characters, then Enter)"}));
  put(page, 5, 7, "ABCD");
  teller.noteRefusal();
  teller.noteRefusal();
  // What was typed is part of the prompt, which tells it.
  EXPECT_EQ(teller.atWait(page, at(5, 10), field),
            (Lines{"(refused)", "filed: ABCD (up to 4 characters, then Enter)"}));
}

TEST(PageTeller, AMenuTellsItsItemsThenTheHighlightedOneInWords) {
  PageTeller teller;
  VideoPage page{};
  frame(page, 3, 14, 21, 66, 0x0E);
  put(page, 10, 27, "1 Quick Calculation Screen     ", 0x68);
  put(page, 12, 27, "2 Create a Worksheet for Court ", 0x0E);
  put(page, 18, 28, "Press: <ESC> to EXIT PROGRAM  ", 0x0E);
  const Wait first{Wait::Kind::kMenu, 10, 27, 0, 31};
  const std::string words = " (highlighted; /up, /down or a first character, then Enter)";
  EXPECT_EQ(teller.atWait(page, kParked, first),
            (Lines{"1 Quick Calculation Screen", "2 Create a Worksheet for Court",
                   "Press: <ESC> to EXIT PROGRAM", "1 Quick Calculation Screen" + words}));
  // The highlight moves: only its colours change, and the prompt tells it.
  put(page, 10, 27, "1 Quick Calculation Screen     ", 0x0E);
  put(page, 12, 27, "2 Create a Worksheet for Court ", 0x68);
  const Wait second{Wait::Kind::kMenu, 12, 27, 0, 31};
  EXPECT_EQ(teller.atWait(page, kParked, second),
            (Lines{"2 Create a Worksheet for Court" + words}));
}

TEST(PageTeller, AFieldsPromptDoesNotHideWhatChangedBesideIt) {
  PageTeller teller;
  VideoPage page{};
  put(page, 21, 13, "Month: ________  Day: __");
  const Wait month{Wait::Kind::kField, 21, 13, 20, 8};
  teller.atWait(page, at(21, 20), month);
  put(page, 21, 20, "MAY");
  const Wait day{Wait::Kind::kField, 21, 30, 35, 2};
  EXPECT_EQ(teller.atWait(page, at(21, 35), day),
            (Lines{"MAY", "Day: (empty; up to 2 characters, then Enter)"}));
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
