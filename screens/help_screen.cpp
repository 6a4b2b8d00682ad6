/*
 * Writes a page of help; each line sets its own colours and position, so none depends on the line
 * before.
 */
#include "help_screen.h"

#include "console/console.h"

namespace quellmark::m6 {

void showHelpScreen(HelpScreen lines) {
  clrscr();
  for (const HelpLine& line : lines) {
    textcolor(line.foreground);
    textbackground(line.background);
    gotoxy(line.column, line.row);
    cprintf(line.text);
  }
  getch();
  clrscr();
}

}  // namespace quellmark::m6
