/*
 * Has the user fill in a form with the particulars of a court case, then prints them as the
 * heading page of a child support worksheet. courtWorksheet runs the steps in order, and the
 * caller's Worksheet carries the data between them: its strings are emptied, bound to the form's
 * fields, filled while the form runs, and read by the caption. Windows are used up to wn_exit; the
 * page after it is written straight to the console.
 */
#include "screens/worksheet.h"

#include <string>

#include "console/console.h"
#include "console/program_exit.h"
#include "screens/backdrop.h"
#include "window/form.h"

namespace quellmark::m6 {

namespace {

constexpr char kUnderscore = '_';
constexpr int kFormSlots = 15;

// Only the first byte of each string is cleared, which is enough for it to read as empty; the
// bytes after it keep what they held.
void emptyStrings(Worksheet& sheet) {
  sheet.county[0] = '\0';
  sheet.court[0] = '\0';
  sheet.cause[0] = '\0';
  sheet.matter[0] = '\0';
  sheet.pet[0] = '\0';
  sheet.resp[0] = '\0';
  sheet.chldrn[0] = '\0';
  sheet.month[0] = '\0';
  sheet.day[0] = '\0';
  sheet.year[0] = '\0';
}

// The form gets spans over the strings of s, not copies, so s must outlive the form. Slots 0 to 9
// are used, within the kFormSlots it was opened with.
void defineForm(WINDOWPTR w5, WIFORM f1, Worksheet& s, int watrib) {
  const auto field = [&](int slot, int row, int col, const char* prompt, int width,
                         std::span<char> buffer) {
    wn_gtext(kDefineField, f1, slot, w5, row, col, prompt, watrib, kUnderscore, width, buffer, "",
             "");
  };
  wn_puts(w5, 1, 6, "WORKSHEET INFORMATION (Please Use Capital Letters)");
  wn_puts(w5, 2, 1, std::string(59, '*'));
  wn_puts(w5, 3, 3, "1. The complete name of the Court in which this case was");
  field(0, 4, 7, "filed: ", 44, s.court);
  field(1, 6, 3, "2. Cause Number: ", 38, s.cause);
  field(2, 8, 3, "3. County in which case filed: ", 15, s.county);
  wn_puts(w5, 10, 3, "4. Type of Case (ex. Support, Paternity, Dissolution of ");
  field(3, 11, 7, "Marriage): ", 40, s.matter);
  wn_puts(w5, 12, 3, "5. Full name of the ");
  field(4, 13, 7, "Petitioner: ", 39, s.pet);
  wn_puts(w5, 14, 3, "6. Full name of the ");
  field(5, 15, 7, "Respondent: ", 39, s.resp);
  wn_puts(w5, 16, 3, "7. Full names of the ");
  field(6, 17, 7, "Children: ", 41, s.chldrn);
  wn_puts(w5, 18, 3, "8. Date Case was Filed- ");
  // Three fields share row 19: the month's prompt and width take 7 + 8 = 15 columns from column 3,
  // which ends before the day at column 20.
  field(7, 19, 3, "Month: ", 8, s.month);
  field(8, 19, 20, "Day: ", 2, s.day);
  field(9, 19, 29, "Year: ", 4, s.year);
}

// The court and cause lines are longer than their rows; their tails
// continue at the start of the next row.
void writeCaption(const Worksheet& s) {
  // gotoxy takes the column first and then the row, the reverse of wn_puts above.
  gotoxy(1, 1);
  cprintf("STATE OF INDIANA                     IN THE %s", s.court);
  gotoxy(1, 3);
  cprintf("COUNTY OF %s", s.county);
  gotoxy(40, 4);
  cprintf("CAUSE NO. %s", s.cause);
  gotoxy(40, 5);
  cprintf("CONTINUOUS TERM");
  gotoxy(1, 7);
  cprintf("IN THE MATTER OF: ");
  gotoxy(3, 8);
  cprintf("THE %s ", s.matter);
  gotoxy(3, 9);
  cprintf("OF:   %s", s.pet);
  gotoxy(7, 10);
  cprintf("Petitioner, ");
  gotoxy(3, 13);
  cprintf("%s", s.resp);
  gotoxy(7, 15);
  cprintf("Respondent. ");
  gotoxy(30, 17);
  cprintf("CHILD SUPPORT WORKSHEET");
  // The form does not ask who has custody: the petitioner is printed as the custodial parent and
  // the respondent as the other.
  gotoxy(10, 19);
  cprintf("CUSTODIAL PARENT:  %s", s.pet);
  gotoxy(10, 20);
  cprintf("NONCUSTODIAL PARENT:  %s", s.resp);
  gotoxy(10, 21);
  cprintf("NAMES OF CHILD(REN):  %s", s.chldrn);
  gotoxy(10, 23);
  cprintf("CASE FILED ON: %s %s, %s", s.month, s.day, s.year);
}

}  // namespace

// Both windows are closed here, so the caller must not use w1 or w2 afterwards.
void courtWorksheet(WINDOWPTR w1, WINDOWPTR w2, Worksheet& sheet) {
  wn_close(w1);
  wn_close(w2);
  v_cls(3);
  int watrib = 0x38;
  const int batrib = 7;
  drawBackdrop(watrib);
  watrib = 0x70;
  WINDOWPTR w5 = wn_open(kExplodingWindow, 1, 9, 60, 21, watrib, batrib);
  if (w5 == nullptr) exitProgram(5);
  emptyStrings(sheet);
  // A form that cannot be made ends the program as the window would.
  WIFORM f1 = wn_frmopn(kFormSlots);
  if (f1 == nullptr) exitProgram(5);
  defineForm(w5, f1, sheet, watrib);
  // The answers reach the sheet here; the form is then closed before the window it was drawn in.
  wn_frmget(f1);
  wn_frmcls(f1);
  wn_close(w5);
  wn_exit();
  clrscr();
  textcolor(3);
  textbackground(0);
  writeCaption(sheet);
  // Holds the page on the screen until a key is pressed, since the next call clears it.
  v_getch();
  v_cls(3);
}

}  // namespace quellmark::m6
