/*
 * Shows one help page from its table, placing and colouring each line separately, and holds it
 * until a key comes.
 */
#include "help_screen.h"

#include "console/console.h"

namespace quellmark::m6 {

void showHelpScreen(const HelpScreen& screen) {
  clrscr();
  for (const HelpLine& line : screen.lines) {
    textcolor(line.foreground);
    textbackground(line.background);
    gotoxy(line.column, line.row);
    cprintf(line.text);
  }
  if (screen.speaksOfPrinting) pageSpeaksOfPrinting();
  getch();
  clrscr();
}

}  // namespace quellmark::m6
