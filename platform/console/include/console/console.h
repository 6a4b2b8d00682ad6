// The C run-time library's console: direct output in the current colours,
// standard output that keeps the colours of the cells it overwrites, and the
// key reads. Columns and rows are counted from 1, column first.
#pragma once

#include <string_view>

#include "text/format.h"

namespace quellmark {

void clrscr();
void textcolor(int colour);
void textbackground(int colour);
void gotoxy(int col, int row);
// The attribute that direct output and clrscr use now.
unsigned char currentAttribute();

// Direct output at the cursor in the current colours.
void writeDirect(std::string_view text);
// Standard output: at the cursor, keeping each cell's colours; "\n" is a
// carriage return and a line feed.
void writeStandard(std::string_view text);

template <class... Args>
void cprintf(std::string_view formatString, const Args&... args) {
  writeDirect(format(formatString, args...));
}

template <class... Args>
void printf(std::string_view formatString, const Args&... args) {
  writeStandard(format(formatString, args...));
}

// The page as drawn tells to print it: until the next key is read, the
// presenters show the key that prints beside it.
void pageSpeaksOfPrinting();

// One character without echo; a key without a character code comes as 0
// and then its scan code.
int getch();
bool kbhit();

}  // namespace quellmark
