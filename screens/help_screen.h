// A help screen: a page of fixed lines written with the console, shown until
// a key is pressed.
#pragma once

#include <span>

namespace quellmark::m6 {

struct HelpLine {
  int column;  // console position, counted from 1
  int row;
  int foreground;
  int background;
  const char* text;
};

struct HelpScreen {
  std::span<const HelpLine> lines;
  // Its text tells to print it: the presenters show the key that prints.
  bool speaksOfPrinting;
};

// Clears the screen in the current colours, writes each line in its own
// colours and waits for a key, then clears again; the last line's colours
// stay current for whatever the program shows next.
void showHelpScreen(const HelpScreen& screen);

}  // namespace quellmark::m6
