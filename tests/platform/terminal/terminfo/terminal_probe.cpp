// A stand-in program for testing the terminfo terminal alone: shows the code
// of every key it reads and how many it has read, and on some keys moves or
// reshapes the cursor, beeps, pauses or shows every byte in every attribute.
// Its printer only counts the prints, in the notice of each. "q" ends it.
#include <csignal>
#include <cstdio>
#include <string>

#include "pc/pc.h"
#include "terminal/interface/printer.h"
#include "terminal/terminfo/terminfo_terminal.h"

namespace {

using namespace quellmark;

class CountingPrinter : public Printer {
 public:
  PrintReport print(const VideoPage&, int copies, const StopWatch&) override {
    prints_ += copies;
    return {true, "print " + std::to_string(prints_) + " taken"};
  }

 private:
  int prints_ = 0;
};

void write(Pc& pc, int row, const std::string& text) {
  for (int col = 0; col < kScreenCols; ++col) {
    pc.at(row, col) = {
        static_cast<std::uint8_t>(col < static_cast<int>(text.size()) ? text[col] : ' '), 0x1E};
  }
}

// Rows 3 to 18, columns 0 to 15: attribute row * 16 + column. Columns 20
// to 35: code page 437 byte row * 16 + column, light grey on black.
void chart(Pc& pc) {
  for (int n = 0; n < 256; ++n) {
    pc.at(3 + n / 16, n % 16) = {'X', static_cast<std::uint8_t>(n)};
    pc.at(3 + n / 16, 20 + n % 16) = {static_cast<std::uint8_t>(n), 0x07};
  }
}

int run() {
  TerminfoTerminal terminal;
  CountingPrinter printer;
  Pc pc(terminal, printer);
  pc.cursor = {25, 80, {6, 7}};
  std::string keys;
  write(pc, 0, "keys:");
  write(pc, 2, "count: 0");
  write(pc, kScreenRows - 1, "the bottom row of the page");
  for (int count = 1;; ++count) {
    const KeyCode key = pc.readKey();
    write(pc, 2, "count: " + std::to_string(count));
    char code[6];
    std::snprintf(code, sizeof code, " %04X", key);
    keys += code;
    if (keys.size() > 75) keys.erase(0, 5);
    write(pc, 0, "keys:" + keys);
    switch (key & 0xFF) {
      case 'q':
        return 0;
      case 'u':
        pc.cursor = {5, 10, {6, 7}};
        break;
      case 'b':
        pc.cursor = {6, 20, {4, 7}};
        break;
      case 'h':
        pc.cursor = {25, 80, {6, 7}};
        break;
      case 'e':
        pc.beep();
        break;
      case 'p':
        pc.pauseTicks(2);
        write(pc, 1, "paused");
        break;
      case 'c':
        chart(pc);
        break;
      default:
        break;
    }
  }
}

}  // namespace

int main() {
  if (TerminfoTerminal::unusableReason()) return 3;
  try {
    return run();
  } catch (const TerminalGone& gone) {
    if (gone.signal == 0) return 3;
    std::signal(gone.signal, SIG_DFL);
    std::raise(gone.signal);
    return 3;
  }
}
