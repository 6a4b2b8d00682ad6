/*
 * Checks the console calls against the screen cells, cursor and keys of a scripted machine.
 * Positions given to gotoxy() count from 1, column first, while the checks read rows and columns
 * from 0.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include "console/internal/console_state.h"
#include "harness/machine/scripted_machine.h"
#include "terminal/interface/bios_keys.h"

namespace quellmark {
namespace {

using harness::ScriptedMachine;

TEST(Console, StartUpColoursAreThoseUnderTheCursorWithoutBlink) {
  ScriptedTerminal terminal;
  ScriptedPrinter printer;
  Pc machine(terminal, printer);
  machine.cursor = {2, 3, {}};
  // 0x9E splits into foreground 14 and background 9; without the blink bit, 9 becomes 1.
  machine.at(2, 3).attr = 0x9E;
  const ConsoleState state = consoleAtStartUp(machine);
  EXPECT_EQ(state.foreground, 0x0E);
  EXPECT_EQ(state.background, 0x01);
}

TEST(Console, ClrscrGotoxyAndDirectOutput) {
  ScriptedMachine session;
  textcolor(14);
  textbackground(1);
  clrscr();
  EXPECT_TRUE(session.attrRun(24, 0, 80, 0x1E));
  gotoxy(79, 3);
  textcolor(12);
  textbackground(0);
  // The b lands in the last column. 1.005 has no exact binary form and is stored slightly below,
  // so it rounds to 1.00.
  cprintf("%s%.2lf", "ab", 1.005);
  EXPECT_EQ(session.text(2, 78, 2), "ab");
  EXPECT_EQ(session.text(3, 0, 4), "1.00");  // wraps to column 1 of the next row
  EXPECT_TRUE(session.attrRun(3, 0, 4, 0x0C));
  gotoxy(81, 1);  // off the screen: ignored
  EXPECT_EQ(session.pc().cursor.row, 3);
  EXPECT_EQ(session.pc().cursor.col, 4);
}

TEST(Console, DirectOutputScrollsPastTheLastRow) {
  ScriptedMachine session;
  clrscr();
  gotoxy(1, 1);
  cprintf("top");
  gotoxy(78, 25);
  textbackground(4);
  // The first three letters fill columns 77 to 79 of the last row; the fourth scrolls the page,
  // moving them up to row 23.
  cprintf("xyz!");
  EXPECT_EQ(session.text(0, 0, 3), "   ");
  EXPECT_EQ(session.text(23, 77, 3), "xyz");
  EXPECT_EQ(session.text(24, 0, 1), "!");
  EXPECT_EQ(session.attr(24, 5), 0x47) << "the new row is blank in the current colours";
}

TEST(Console, StandardOutputKeepsTheColoursOfTheCells) {
  ScriptedMachine session;
  textcolor(7);
  clrscr();
  gotoxy(5, 2);
  textcolor(12);
  // The lone percent sign before the newline is printed as it stands, and the newline also returns
  // to column 0.
  printf("$ %.2lf%\n", 6.5);
  EXPECT_EQ(session.text(1, 4, 7), "$ 6.50%");
  EXPECT_TRUE(session.attrRun(1, 4, 7, 0x07));
  EXPECT_EQ(session.pc().cursor.row, 2);
  EXPECT_EQ(session.pc().cursor.col, 0);
}

TEST(Console, GetchSplitsKeysWithoutCharacterIntoZeroAndScanCode) {
  ScriptedMachine session;
  session.keys().press({keys::kUp, keys::kEnter});
  int first = 0, second = 0, third = 0;
  session.run([&] {
    first = getch();
    // The scan code of the arrow key is still waiting, so kbhit() reports it although Enter is
    // checked only later.
    EXPECT_TRUE(kbhit());
    second = getch();
    EXPECT_FALSE(kbhit());
    third = getch();
  });
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0x48);
  EXPECT_EQ(third, 13);
}

}  // namespace
}  // namespace quellmark
