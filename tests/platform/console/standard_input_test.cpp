/*
 * Runs small programs that read numbers with scanf from scripted keys, and checks what the reads
 * return and what they leave on the 80 by 25 page. A test queues its keys first, runs the program
 * inside session.run, then looks at the page, the cursor, the beeps and the frame recorded at each
 * wait for a key. If the keys run out during a read, run still returns and its outcome says the
 * program is waiting. Text after the number taken stays pending for later reads. The checks count
 * rows and columns from 0, gotoxy from 1.
 */
#include "console/standard_input.h"

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "harness/machine/scripted_machine.h"
#include "terminal/interface/bios_keys.h"

namespace quellmark {
namespace {

using harness::rowText;
using harness::ScriptedMachine;

// An attribute keeps the background in its high four bits and the foreground in the low ones: 0x1E
// is background 1 with foreground 14.
constexpr unsigned char kGrey = 0x07;
constexpr unsigned char kYellowOnBlue = 0x1E;

// A screen of blanks in light grey, light red current for direct output, and
// the cursor at column 48 of row 3 (row 2, column 47 counted from 0).
void prepareEntry() {
  // The order matters: clrscr fills the page with the colours current at that moment, so grey on
  // black comes first. Light red is set only afterwards, so an echo that wrongly used the direct
  // output colours would show as 0x0C instead of 0x07. clrscr also homes the cursor, so gotoxy
  // comes last.
  textcolor(7);
  textbackground(0);
  clrscr();
  textcolor(12);
  gotoxy(48, 3);
}

// Marks the cells a test expects an echo to leave as they were.
void markRow(ScriptedMachine& session, int row, int col, int length) {
  // Letter and colours both differ from the cleared page, so a restored cell can be told from one
  // that was merely blanked. Call it after prepareEntry, whose clrscr would wipe the marks.
  for (int c = col; c < col + length; ++c) session.pc().at(row, c) = {'x', kYellowOnBlue};
}

TEST(StandardInput, EchoesInTheCellsColoursAndEndsTheLineAtColumnOneOfTheNextRow) {
  ScriptedMachine session;
  session.keys().type("12.5\r");
  double value = 0;
  session.run([&] {
    prepareEntry();
    // The echo covers columns 47 to 50, so its third character, the point, lands on this one
    // marked cell and has to take on yellow on blue.
    markRow(session, 2, 49, 1);
    scanf("%lf", &value);
  });
  EXPECT_EQ(value, 12.5);
  EXPECT_EQ(session.text(2, 47, 4), "12.5");
  EXPECT_TRUE(session.attrRun(2, 47, 2, kGrey)) << "standard output keeps the cells' colours";
  EXPECT_EQ(session.attr(2, 49), kYellowOnBlue);
  EXPECT_EQ(session.pc().cursor.row, 3);
  EXPECT_EQ(session.pc().cursor.col, 0);
  EXPECT_EQ(session.keys().beeps(), 0);
}

TEST(StandardInput, BackspaceTakesBackTheLastCharacterAndItsEcho) {
  ScriptedMachine session;
  session.keys().press(keys::kBackspace);  // on an empty line: nothing
  session.keys().type("19\b\b7");
  session.keys().press(keys::kEnter);
  double value = 0;
  session.run([&] {
    prepareEntry();
    markRow(session, 2, 47, 3);
    scanf(" %lf", &value);
  });
  EXPECT_EQ(value, 7);
  // Each wait is recorded before its key is handed over, so waits[n] shows the screen after n
  // keys. The seven keys are a Backspace, "19", two Backspaces, 7 and Enter.
  const auto& waits = session.keys().waits();
  ASSERT_EQ(waits.size(), 7u);
  // Wait 1 comes after the Backspace on the empty line, wait 3 after "19",
  // wait 5 after both Backspaces.
  EXPECT_EQ(waits[1].cursor, waits[0].cursor);
  EXPECT_EQ(rowText(waits[3].video, 2, 47, 3), "19x");
  EXPECT_EQ(rowText(waits[5].video, 2, 47, 3), "xxx");
  EXPECT_EQ(waits[5].video[2 * 80 + 47].attr, kYellowOnBlue) << "the cell as it was";
  EXPECT_EQ(waits[5].cursor.row, 2);
  EXPECT_EQ(waits[5].cursor.col, 47);
  EXPECT_EQ(session.text(2, 47, 3), "7xx");
}

TEST(StandardInput, EnterAloneMovesToTheNextRowAndTheEntryStillWaits) {
  ScriptedMachine session;
  session.keys().press(keys::kEnter);
  // A line of blanks holds no number either, so its Enter moves the cursor down once more, from
  // row 3 to row 4, and value keeps its -1.
  session.keys().type(" \t\r");
  double value = -1;
  const auto outcome = session.run([&] {
    prepareEntry();
    scanf("%lf", &value);
  });
  EXPECT_TRUE(outcome.waiting());
  EXPECT_EQ(value, -1);
  EXPECT_EQ(session.pc().cursor.row, 4);
  EXPECT_EQ(session.pc().cursor.col, 0);
  EXPECT_EQ(session.keys().waits()[1].cursor.row, 3);
  EXPECT_EQ(session.keys().waits()[1].cursor.col, 0);
}

TEST(StandardInput, SeveralNumbersOnOneLineFillTheNextReadsWithoutWaiting) {
  ScriptedMachine session;
  // These are ten keys. The tab separates numbers as a blank does and is echoed as a single blank
  // cell, which keeps the 3 at column 55.
  session.keys().type("1000 50\t3\r");
  double first = 0, second = 0, third = 0, fourth = -1;
  const auto outcome = session.run([&] {
    prepareEntry();
    scanf("%lf", &first);
    gotoxy(40, 4);
    scanf("%lf", &second);
    gotoxy(40, 5);
    scanf("%lf", &third);
    gotoxy(40, 6);
    scanf("%lf", &fourth);
  });
  EXPECT_EQ(first, 1000);
  EXPECT_EQ(second, 50);
  EXPECT_EQ(third, 3);
  EXPECT_EQ(fourth, -1);
  EXPECT_TRUE(outcome.waiting()) << "the fourth read waits for a line of its own";
  // One wait per key typed, then the fourth read's.
  EXPECT_EQ(session.keys().waits().size(), 11u);
  EXPECT_EQ(session.text(2, 47, 10), "1000 50 3 ");
  EXPECT_EQ(session.text(3, 39, 5), "     ") << "nothing echoed where later reads began";
  EXPECT_EQ(session.pc().cursor.row, 5);
  EXPECT_EQ(session.pc().cursor.col, 39);
}

// The parameter is the entry to be refused. The test adds a valid 7 behind it on the same line, to
// show that the rest of a refused line is not read.
class RefusedLine : public ::testing::TestWithParam<std::string> {};

TEST_P(RefusedLine, BeepsClearsTheEchoAndWaitsAgainWhereTheReadBegan) {
  ScriptedMachine session;
  session.keys().type(GetParam() + " 7\r");
  session.keys().type("42\r");
  double value = 0;
  session.run([&] {
    prepareEntry();
    markRow(session, 2, 47, 20);
    scanf("%lf", &value);
  });
  EXPECT_EQ(value, 42) << "the line with the refused entry is dropped, 7 included";
  EXPECT_EQ(session.keys().beeps(), 1);
  // The 3 stands for the blank, the 7 and Enter. For "abc" that makes six keys, so waits[6] is the
  // first wait after the refusal, before any of "42" is echoed.
  const std::size_t keysOfLine = GetParam().size() + 3;
  const Frame& retry = session.keys().waits()[keysOfLine];
  EXPECT_EQ(rowText(retry.video, 2, 47, 20), std::string(20, 'x'));
  EXPECT_EQ(retry.video[2 * 80 + 47].attr, kYellowOnBlue);
  EXPECT_EQ(retry.cursor.row, 2);
  EXPECT_EQ(retry.cursor.col, 47);
  EXPECT_EQ(session.text(2, 47, 4), "42xx");
}

// The entries include some that a plain strtod would accept, in whole or in part: the INF and NAN
// spellings, the 12 of "12abc" and the 1 of "1,250". "1e999" is well formed but beyond the largest
// double, about 1.8e308.
INSTANTIATE_TEST_SUITE_P(Entries, RefusedLine,
                         ::testing::Values("abc", "1,250", "12abc", "INF", "+NAN", "-INF", "1e999",
                                           "$100"));

TEST(StandardInput, ARefusedEntryLeftByTheLineBeforeClearsOnlyItsOwnPart) {
  ScriptedMachine session;
  // The first read takes 1000 and leaves "abc" pending, echoed at columns 52 to 54 of row 2. The
  // second read refuses it, so the clearing happens on another row than the one where that read
  // waits, and the 1000 already taken has to stay.
  session.keys().type("1000 abc\r");
  session.keys().type("50\r");
  double first = 0, second = 0;
  session.run([&] {
    prepareEntry();
    scanf("%lf", &first);
    gotoxy(40, 4);
    printf("$ ");
    scanf("%lf", &second);
  });
  EXPECT_EQ(first, 1000);
  EXPECT_EQ(second, 50);
  EXPECT_EQ(session.keys().beeps(), 1);
  EXPECT_EQ(session.text(2, 47, 9), "1000     ");
  const Frame& retry = session.keys().waits()[9];
  EXPECT_EQ(retry.cursor.row, 3);
  EXPECT_EQ(retry.cursor.col, 41) << "right after its own \"$ \"";
  EXPECT_EQ(session.text(3, 39, 6), "$ 50  ");
}

TEST(StandardInput, AFullLineRefusesFurtherCharactersWithABeep) {
  ScriptedMachine session;
  // The 2 and the 3 find the line full and beep once each. They are not stored, so the Backspace
  // takes away a 1 and not the 3.
  session.keys().type(std::string(kLineCapacity, '1') + "23");
  session.keys().press({keys::kBackspace, keys::kEnter});
  double value = 0;
  session.run([&] {
    prepareEntry();
    scanf("%lf", &value);
  });
  EXPECT_EQ(session.keys().beeps(), 2);
  // 126 ones after the Backspace: the line ran from column 48 of row 3 over
  // the next row to column 13 of row 5.
  EXPECT_EQ(value, std::stod(std::string(kLineCapacity - 1, '1')));
  EXPECT_EQ(session.text(2, 47), std::string(33, '1'));
  EXPECT_EQ(session.text(3), std::string(80, '1'));
  EXPECT_EQ(session.text(4, 0, 15), std::string(13, '1') + "  ");
}

TEST(StandardInput, KeysWithoutACharacterAndControlCharactersAreIgnored) {
  ScriptedMachine session;
  session.keys().type("1");
  session.keys().press({keys::kUp, keys::kF1, keys::kDelete, keys::kEscape});
  // The literal is split because a hex escape takes in all hex digits that follow: "\x012" would
  // be the single character 0x12, and the 2 would be lost.
  session.keys().type(
      "\x01"
      "2\r");
  double value = 0;
  session.run([&] {
    prepareEntry();
    scanf("%lf", &value);
  });
  EXPECT_EQ(value, 12);
  EXPECT_EQ(session.text(2, 47, 3), "12 ");
}

TEST(StandardInput, EnterOnTheLastRowScrollsTheScreenUp) {
  ScriptedMachine session;
  // The first Enter lifts "bottom" from row 24 to 23, and the one after the 5 lifts it to 22 and
  // pushes the 5 up to 23.
  session.keys().press(keys::kEnter);
  session.keys().type("5\r");
  double value = 0;
  session.run([&] {
    prepareEntry();
    gotoxy(1, 1);
    cprintf("top");
    gotoxy(1, 25);
    cprintf("bottom");
    scanf("%lf", &value);
  });
  EXPECT_EQ(value, 5);
  EXPECT_EQ(session.text(22, 0, 6), "bottom") << "two line ends on the last row";
  EXPECT_EQ(session.text(23, 0, 6), "5     ");
  EXPECT_EQ(session.text(0, 0, 3), "   ");
  EXPECT_EQ(session.pc().cursor.row, 24);
  EXPECT_EQ(session.pc().cursor.col, 0);
}

TEST(StandardInput, ARefusalAfterTheScreenScrolledClearsTheEchoWhereItMoved) {
  ScriptedMachine session;
  session.keys().type("abc\r");
  double value = 0;
  const auto outcome = session.run([&] {
    prepareEntry();
    gotoxy(78, 25);
    scanf("%lf", &value);
  });
  EXPECT_TRUE(outcome.waiting());
  EXPECT_EQ(session.keys().beeps(), 1);
  // "c" wrapped and scrolled, Enter scrolled again: the echo moved up two
  // rows and is gone, and the read waits where it began, two rows higher.
  EXPECT_EQ(session.text(22, 77, 3), "   ");
  EXPECT_EQ(session.pc().cursor.row, 22);
  EXPECT_EQ(session.pc().cursor.col, 77);
}

TEST(StandardInput, TextLeftPendingIsGoneAtPowerOn) {
  {
    // The inner block destroys the first machine before the second one powers on. Its read takes
    // the 1 and leaves the 2 pending. The second script is empty, so a read that finished could
    // only have used that leftover.
    ScriptedMachine session;
    session.keys().type("1 2\r");
    double value = 0;
    session.run([&] { scanf("%lf", &value); });
  }
  ScriptedMachine session;
  double value = 0;
  const auto outcome = session.run([&] { scanf("%lf", &value); });
  EXPECT_TRUE(outcome.waiting()) << "the 2 of the earlier run is not read";
  EXPECT_EQ(value, 0);
}

}  // namespace
}  // namespace quellmark
