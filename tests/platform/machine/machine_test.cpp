// Each power-on is a fresh start of the program: the menus as loaded, the
// kit's state as at start-up, and the new PC the one the platform acts on.
#include "machine/machine.h"

#include <gtest/gtest.h>

#include <array>

#include "console/console.h"
#include "terminal/scripted/scripted_printer.h"
#include "terminal/scripted/scripted_terminal.h"

namespace quellmark {
namespace {

class MachineTest : public ::testing::Test {
 protected:
  ScriptedTerminal terminal;
  ScriptedPrinter printer;
};

TEST_F(MachineTest, PowerOnPutsEachMenuBackToItsImage) {
  const pmenu image = {nullptr, 0, 0, 1, 1, {{1, 2, "1 Only choice", 1}, {99, 99, "", 99}}};
  pmenu record = image;
  const std::array menus{MenuRecord{&record, &image}};
  for (int run = 0; run < 2; ++run) {
    // What a run of the menu leaves behind: its window and the chosen line.
    record.winopn = 1;
    record.lndx = 1;
    const Machine machine(terminal, printer, menus);
    EXPECT_EQ(record.winopn, 0) << "run " << run;
    EXPECT_EQ(record.lndx, 0) << "run " << run;
    EXPECT_STREQ(record.scrn[0].t, "1 Only choice");
  }
}

TEST_F(MachineTest, EachPowerOnHasAFreshPcAndConsole) {
  {
    const Machine first(terminal, printer);
    textcolor(14);
    textbackground(1);
  }
  Machine second(terminal, printer);
  EXPECT_EQ(&pc(), &second.pc());
  gotoxy(1, 1);
  cprintf("x");
  // A fresh page is blanks in light grey on black, and direct output starts
  // in the colours under the cursor.
  EXPECT_EQ(second.pc().at(0, 0).ch, 'x');
  EXPECT_EQ(second.pc().at(0, 0).attr, 0x07) << "the first machine's colours were carried over";
}

}  // namespace
}  // namespace quellmark
