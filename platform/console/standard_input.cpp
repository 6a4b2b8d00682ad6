#include "console/standard_input.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/internal/standard_input_state.h"
#include "pc/installed.h"
#include "pc/pc.h"
#include "terminal/interface/bios_keys.h"
#include "text/blanks.h"
#include "text/number_reader.h"

namespace quellmark {

namespace {

Installed<StandardInputState> installedState;

StandardInputState& input() {
  return *installedState;
}

constexpr int kLastRow = kScreenRows - 1;
constexpr int kLastCol = kScreenCols - 1;

// The screen scrolled up a row: what was noted of it moved with it.
void followScroll() {
  for (Echo& echo : input().echoes) --echo.row;
  --input().readStart.row;
}

void echoCharacter(char ch) {
  const HardwareCursor& cursor = pc().cursor;
  if (!cursor.onScreen()) {
    input().echoes.push_back({-1, -1, {}});
    return;
  }
  const bool scrolls = cursor.row == kLastRow && cursor.col == kLastCol;
  input().echoes.push_back({cursor.row, cursor.col, pc().at(cursor.row, cursor.col)});
  writeStandard(std::string_view(&ch, 1));
  if (scrolls) followScroll();
}

// Takes the echo of a character off the screen and puts the cursor there.
void unechoCharacter(const Echo& echo) {
  if (echo.row < 0 || echo.row > kLastRow) return;
  pc().at(echo.row, echo.col) = echo.before;
  pc().cursor.row = echo.row;
  pc().cursor.col = echo.col;
}

void endLine() {
  const bool scrolls = pc().cursor.row >= kLastRow;
  writeStandard("\n");
  if (scrolls) followScroll();
}

// Why the characters past a full line were refused, with the entry the
// line ends at now: a figure there may have lost digits.
std::string lineFullReason(std::string_view kept) {
  kept = trimBlanks(kept);
  const auto lastBlank = std::find_if(kept.rbegin(), kept.rend(), isBlank);
  const std::string_view lastEntry = kept.substr(kept.size() - (lastBlank - kept.rbegin()));
  std::string reason = "a line holds at most " + std::to_string(kLineCapacity) + " characters, so ";
  if (lastEntry.empty()) return reason + "the rest was left out";
  return reason + "it ends at \"" + std::string(lastEntry) + "\" and the rest was left out";
}

// Types one line at the cursor: printable characters echo, Backspace takes
// the last one back, Enter ends the line. Keys without a character and other
// control characters do nothing; past the line's room a character is
// refused with a beep, and their reason goes with the next wait.
void typeLine() {
  input().line.clear();
  input().echoes.clear();
  input().used = 0;
  bool full = false;
  for (;;) {
    pc().expect({Wait::Kind::kLine});
    const unsigned char ch = keys::characterOf(pc().readKey());
    if (ch == '\r') break;
    if (ch == '\b') {
      if (input().line.empty()) continue;
      unechoCharacter(input().echoes.back());
      input().line.pop_back();
      input().echoes.pop_back();
      continue;
    }
    const bool text = ch == '\t' || (ch >= ' ' && ch != 0x7F);
    if (!text) continue;
    if (input().line.size() == kLineCapacity) {
      pc().beep();
      full = true;
      continue;
    }
    input().line.push_back(static_cast<char>(ch));
    // A tab takes one cell, like a blank, so Backspace can take it back.
    echoCharacter(ch == '\t' ? ' ' : static_cast<char>(ch));
  }
  if (full) pc().explainRefusal(lineFullReason(input().line));
  input().line.push_back('\n');
  endLine();
}

// Drops the rest of the line and takes its echo off the screen, last
// character first, and puts the cursor back where the read began.
void refuseRestOfLine(std::string reason) {
  pc().refuse(std::move(reason));
  for (std::size_t i = input().echoes.size(); i > input().used; --i) {
    unechoCharacter(input().echoes[i - 1]);
  }
  input().line.clear();
  input().echoes.clear();
  input().used = 0;
  // Lines ended on the last row may have scrolled the start off the top.
  HardwareCursor& cursor = pc().cursor;
  cursor.row = input().readStart.row < 0 ? 0 : input().readStart.row;
  cursor.col = input().readStart.col;
}

}  // namespace

void installStandardInputState(StandardInputState* state) {
  installedState.install(state);
}

void scanf(NumberFormat, double* quantity) {
  input().readStart = pc().cursor;
  for (;;) {
    if (input().used >= input().line.size()) typeLine();
    const EntryScan scan = scanEntry(std::string_view(input().line).substr(input().used));
    switch (scan.kind) {
      case EntryScan::Kind::kNone:
        input().used = input().line.size();
        break;
      case EntryScan::Kind::kNumber:
        *quantity = scan.value;
        input().used += scan.end;
        return;
      case EntryScan::Kind::kRefused:
        refuseRestOfLine(
            refusalReason(std::string_view(input().line)
                              .substr(input().used + scan.begin, scan.end - scan.begin)));
        break;
    }
  }
}

}  // namespace quellmark
