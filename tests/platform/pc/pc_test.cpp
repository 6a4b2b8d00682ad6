// The PC's own devices between the terminal and the program: the print keys
// taken at delivery, keys refused while the terminal is too small, the
// timer's pause and the discarding of type-ahead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/pc.h"
#include "terminal/interface/bios_keys.h"
#include "terminal/scripted/scripted_printer.h"
#include "terminal/scripted/scripted_terminal.h"

namespace quellmark {
namespace {

using namespace std::chrono_literals;

constexpr KeyCode kPrintKeys[] = {keys::kPrintScreen, keys::kCtrlP};

// The three keys come as one delivery, and the print key is handled when the delivery arrives,
// before readKey returns the first of them. The paper therefore shows the A, although the B is
// written before the next key is read.
TEST(PcPrintKeys, InADeliveryPrintThePageBeforeTheKeysAfterThemAct) {
  for (const KeyCode print : kPrintKeys) {
    SCOPED_TRACE(print);
    ScriptedTerminal keyboard;
    ScriptedPrinter paper;
    Pc pc(keyboard, paper);
    pc.at(3, 5).ch = 'A';
    keyboard.typeAhead({keys::kDown, print, keys::kUp});
    EXPECT_EQ(pc.readKey(), keys::kDown);
    // The program acts on the first key; the print has already been made.
    pc.at(3, 5).ch = 'B';
    EXPECT_EQ(pc.readKey(), keys::kUp) << "the print key never reaches the program";
    ASSERT_EQ(paper.pages().size(), 1u);
    EXPECT_EQ(paper.pages()[0][3 * kScreenCols + 5].ch, 'A');
    EXPECT_EQ(keyboard.notices(), std::vector<std::string>{"Printed screen 1"});
    EXPECT_EQ(keyboard.beeps(), 0);
    // A read with an empty queue goes back to the terminal, whose script is used up, and that
    // throws. A print key left in the queue would have been returned here instead.
    EXPECT_THROW(pc.readKey(), ScriptEnded) << "nothing left in the queue";
  }
}

class PcDevices : public ::testing::Test {
 protected:
  ScriptedTerminal terminal;
  ScriptedPrinter printer;
  // Members are constructed in the order of their declaration, so the terminal and the printer
  // have to stand above the Pc that is given them.
  Pc machine{terminal, printer};
};

TEST_F(PcDevices, ADeliveryOfPrintKeysAloneKeepsTheWaitGoing) {
  terminal.typeAhead({keys::kCtrlP, keys::kPrintScreen});
  terminal.press(keys::kEnter);
  EXPECT_EQ(machine.readKey(), keys::kEnter);
  EXPECT_EQ(printer.pages().size(), 2u);
  // Two pages are printed but only one notice appears, carrying the number of the last page.
  EXPECT_EQ(terminal.notices(), std::vector<std::string>{"Printed screen 2"}) << "in one go";
  EXPECT_EQ(terminal.waits().size(), 2u) << "waits again after the prints";
}

TEST_F(PcDevices, OneBeepForEachDeliveryRefusedWhileTooSmall) {
  // Three keys in one delivery cost one beep, and the single Escape of the next delivery costs
  // another: two beeps for four refused keys.
  terminal.typeWhileTooSmall({keys::kDown, keys::kDown, keys::kEnter});
  terminal.typeWhileTooSmall({keys::kEscape});
  terminal.press(keys::kTab);
  EXPECT_EQ(machine.readKey(), keys::kTab) << "the refused keys are gone";
  EXPECT_EQ(terminal.beeps(), 2);
  EXPECT_TRUE(printer.pages().empty());
}

TEST_F(PcDevices, PrintsWhileTooSmallAndRefusesTheOtherKeys) {
  machine.at(24, 79) = {'Z', 0x1E};
  // The print key works even between two refused keys. Down and Up share the one beep, and the
  // second delivery adds a page but no beep.
  terminal.typeWhileTooSmall({keys::kDown, keys::kPrintScreen, keys::kUp});
  terminal.typeWhileTooSmall({keys::kCtrlP});
  terminal.press(keys::kEnter);
  EXPECT_EQ(machine.readKey(), keys::kEnter);
  ASSERT_EQ(printer.pages().size(), 2u);
  EXPECT_EQ(printer.pages()[0], machine.video) << "the page itself, not what the terminal shows";
  EXPECT_EQ(terminal.beeps(), 1) << "a delivery of a print key alone refuses nothing";
}

TEST_F(PcDevices, AFailedPrintWhileTooSmallBeepsBesideTheRefusal) {
  printer.failWith("Print failed: No space left on device");
  // One beep is for the refused Down and one for the failed print. A failure is not folded into
  // the beep of its delivery.
  terminal.typeWhileTooSmall({keys::kCtrlP, keys::kDown});
  terminal.press(keys::kEnter);
  EXPECT_EQ(machine.readKey(), keys::kEnter);
  EXPECT_EQ(terminal.beeps(), 2);
  EXPECT_EQ(terminal.notices(), std::vector<std::string>{"Print failed: No space left on device"});
}

// The BIOS timer ticks at 1193182 / 65536 Hz: 54925.5 microseconds a tick.
TEST_F(PcDevices, TheTickPauseShowsThePageThenWaitsItsFractionOfATick) {
  machine.at(0, 0).ch = 'Q';
  machine.pauseTicks(1.0);
  ASSERT_EQ(terminal.frames().size(), 1u);
  EXPECT_EQ(terminal.frames()[0].video, machine.video);
  EXPECT_EQ(terminal.pauses(), 1);
  EXPECT_NEAR(terminal.pausedFor().count(), 54925, 1);
  machine.pauseTicks(0.2);
  EXPECT_EQ(terminal.frames().size(), 2u);
  // pausedFor is a running total, so the first pause is taken off: 0.2 of 54925 is 10985. The
  // tolerance of 1 allows for rounding to whole microseconds. The second pause sends a frame
  // although the page has not changed.
  EXPECT_NEAR((terminal.pausedFor() - 54925us).count(), 10985, 1);
}

TEST_F(PcDevices, DiscardingTypeAheadDropsEveryKeyWaitingAndNoMore) {
  // Down is read and the print key acts on arrival, which leaves Up and Enter to be discarded.
  // Escape belongs to a later delivery that has not been fetched yet, so it survives.
  terminal.typeAhead({keys::kDown, keys::kUp, keys::kPrintScreen, keys::kEnter});
  terminal.press(keys::kEscape);
  EXPECT_EQ(machine.readKey(), keys::kDown);
  EXPECT_TRUE(machine.keyWaiting());
  machine.discardTypeAhead();
  EXPECT_FALSE(machine.keyWaiting());
  EXPECT_EQ(printer.pages().size(), 1u) << "the print key acted when it came";
  EXPECT_EQ(machine.readKey(), keys::kEscape) << "the next delivery is kept";
}

TEST_F(PcDevices, DiscardingAnEmptyQueueDoesNotWaitForAKey) {
  // Nothing is scripted, so a discard that asked the terminal for keys would show up as a recorded
  // wait.
  machine.discardTypeAhead();
  EXPECT_TRUE(terminal.waits().empty());
  EXPECT_EQ(terminal.beeps(), 0);
}

}  // namespace
}  // namespace quellmark
