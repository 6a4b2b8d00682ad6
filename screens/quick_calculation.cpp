/*
 * Asks for a case's figures, has the calc functions work them out and writes the answer on the
 * console. quickCalculation closes the windows, readEntries fills the entries and the combined
 * income, and CalculateCase and ShownFigures turn them into figures whose layout chooses the page.
 * The schedule results go below the entries, while the full analysis waits for a key and takes a
 * new page. Console positions are given column first and count from 1.
 */
#include "screens/quick_calculation.h"

#include <array>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/standard_input.h"
#include "text/figure_text.h"

namespace quellmark::m6 {

namespace {

using calc::FigureId;

// A figure after its leader, by standard output.
void printFigure(std::string_view leader, const std::string& figure) {
  writeStandard(leader);
  writeStandard(figure);
}

// A figure after its label, by direct output.
void cprintFigure(std::string_view label, const std::string& figure) {
  writeDirect(label);
  writeDirect(figure);
}

// A figure of the case between its signs, "$" or "%".
std::string shown(const calc::CaseFigures& figures, FigureId id, std::string_view before,
                  std::string_view after = {}) {
  // The id also sets the decimals, so a figure is rounded alike wherever it is shown.
  return figureText(figures[id].value, calc::FigureDecimals(id), before, after);
}

void colours(int foreground, int background) {
  textcolor(foreground);
  textbackground(background);
}

// A "$ " prompt at (col, row) and the entry read right after it.
void readAmount(int col, int row, double* quantity) {
  // The prompt takes two cells, so an entry asked for at column 46 is typed from column 48.
  gotoxy(col, row);
  printf("$ ");
  scanf("%lf", quantity);
}

// The three figures of one parent and the available income formed from them.
void readParent(int row, std::string_view incomeLabel, FigureId available, double* income,
                double* medical, double* other) {
  // Four rows are used from row on: the calls with 3 and 7 fill rows 3 to 10 and leave row 11 for
  // the combined income.
  gotoxy(5, row);
  colours(12, 0);
  cprintf("%s", incomeLabel);
  readAmount(46, row, income);
  gotoxy(10, row + 1);
  cprintf("Medical Insurance..........");
  readAmount(38, row + 1, medical);
  gotoxy(10, row + 2);
  cprintf("Other Support/Maintenance..");
  readAmount(38, row + 2, other);
  gotoxy(15, row + 3);
  colours(14, 0);
  cprintf("Available Gross Income.................");
  gotoxy(55, row + 3);
  // The income is worked out from the three values just read; available serves to pick the number
  // of decimals.
  printFigure("", figureText(calc::AvailableIncome(*income, *medical, *other),
                             calc::FigureDecimals(available), "$ "));
}

void readEntries(QuickQuantities& quantities) {
  calc::Inputs& in = quantities.entries;
  gotoxy(1, 2);
  colours(14, 1);
  cprintf("PARENTS' WEEKLY INCOME INFORMATION ");
  // The pointers are all of one type, so their order matters: income, medical insurance, other
  // support.
  readParent(3, "Non-Custodial Parent's Income...........", FigureId::AvailableNcust, &in.Ncust,
             &in.Med, &in.ChldSuppt);
  readParent(7, "Custodial Parent's Income...............", FigureId::AvailableCust, &in.Cust,
             &in.Med2, &in.ChldSuppt2);
  // Both parents must have been read by now; the combined income is shown just below and later
  // handed to CalculateCase.
  quantities.AdjIncome = calc::CombinedIncome(in);
  gotoxy(1, 11);
  colours(11, 0);
  cprintf("THE COMBINED GROSS INCOME OF THE PARENTS...................... ");
  printFigure("",
              figureText(quantities.AdjIncome, calc::FigureDecimals(FigureId::AdjIncome), "$ "));
  gotoxy(1, 13);
  colours(14, 1);
  cprintf(" CUSTODY ARRANGEMENTS OF THE PARENTS ");
  gotoxy(5, 14);
  colours(12, 0);
  cprintf("Number of Children (6 or more use 6).........................");
  gotoxy(69, 14);
  scanf(" %lf", &in.Children);
  gotoxy(5, 15);
  cprintf("Number of Children with parent against whom order is sought...");
  gotoxy(69, 15);
  scanf(" %lf", &in.Number);
}

// Fills rows 17 to 24 under the entries, which end at row 15, so the user sees both together. The
// last colours set are the 12 on 0 that quickCalculation promises to leave.
void showScheduleResults(const calc::CaseFigures& figures) {
  gotoxy(1, 17);
  colours(14, 1);
  cprintf(" PERCENTAGE ALLOCATION OF TOTAL GROSS INCOME ");
  gotoxy(5, 18);
  colours(14, 0);
  cprintf("Non-Custodial Parent.....................................");
  printFigure(" ", shown(figures, FigureId::Percent, "", "%"));
  printf("\n");
  gotoxy(5, 19);
  cprintf("Custodial Parent.........................................");
  printFigure(" ", shown(figures, FigureId::mPercent, "", "%"));
  gotoxy(1, 21);
  colours(14, 1);
  cprintf(" SUPPORT ORDER UNDER INDIANA GUIDELINES ");
  gotoxy(1, 22);
  colours(12, 0);
  cprintf("    Total Support Under Guidelines........................... ");
  gotoxy(63, 22);
  printFigure(" ", shown(figures, FigureId::Support, "$ "));
  gotoxy(1, 23);
  cprintf("    Non-Custodial Parent's Support Amount (w/ sole custody).. ");
  printFigure(" ", shown(figures, FigureId::Father, "$ "));
  gotoxy(1, 24);
  cprintf("    Support Order with Partial Custody....................... ");
  printFigure(" ", shown(figures, FigureId::PartialCustody, "$ "));
}

// Each label is padded to 52 characters, so from column 13 the figures all start at column 65. The
// order is by number of children, as the index is also handed to TotalFigure.
constexpr std::array<std::string_view, 5> kTotalLabels{
    " Total Support per week for One Child is:           ",
    " Total Support per week for Two Children is:        ",
    " Total Support per Week for Three Children is:      ",
    " Total Support per Week for Four Children is:       ",
    " Total Support per Week for Five or more Children:  ",
};

struct OrderLine {
  std::string_view label;
  std::string_view leader;
};

// Label and leader together take 45 characters, so from column 7 the sole custody figures start at
// column 52.
constexpr std::array<OrderLine, 5> kSplitCustodyLines{{
    {"Support Order for One Child", "................. "},
    {"Support Order for Two Children", ".............. "},
    {"Support Order for Three Children", "............ "},
    {"Support Order for Four Children", "............. "},
    {"Support Order for Five or more Children", "..... "},
}};

// Label and leader take 47 characters here, so from column 14 the figures start at column 61.
constexpr std::array<OrderLine, 5> kSingleColumnLines{{
    {"   Support Order for One child", "................."},
    {"   Support Order for Two Children", ".............."},
    {"   Support Order for Three Children", "............"},
    {"   Support Order for Four Children", "............."},
    {"   Support Order for Five or more Children", "....."},
}};

void showSupportOrders(const calc::CaseFigures& figures) {
  // SplitA decides for the whole split column: if it is shown, all five rows get a sole and a
  // split figure.
  if (figures.shows(FigureId::SplitA)) {
    gotoxy(15, 17);
    colours(14, 1);
    cprintf(" SUPPORT AMOUNTS ");
    gotoxy(46, 17);
    cprintf(" SOLE CUSTODY ");
    gotoxy(62, 17);
    cprintf(" SPLIT CUSTODY ");
    colours(12, 0);
    for (std::size_t i = 0; i < kSplitCustodyLines.size(); ++i) {
      const int row = 19 + static_cast<int>(i);
      gotoxy(7, row);
      cprintf("%s", kSplitCustodyLines[i].label);
      printFigure(kSplitCustodyLines[i].leader, shown(figures, calc::SoleFigure(i), "$"));
      gotoxy(65, row);
      cprintFigure("", shown(figures, calc::SplitFigure(i), "$"));
    }
    return;
  }
  // Without the column headings the lines begin at row 17 instead of 19.
  colours(12, 0);
  for (std::size_t i = 0; i < kSingleColumnLines.size(); ++i) {
    gotoxy(14, 17 + static_cast<int>(i));
    cprintf("%s", kSingleColumnLines[i].label);
    printFigure(kSingleColumnLines[i].leader, shown(figures, calc::SoleFigure(i), "$"));
  }
}

void showFullAnalysis(const calc::CaseFigures& figures) {
  gotoxy(11, 20);
  colours(11, 0);
  cprintf("  Case involves Total Adjusted Gross Income in Excess");
  gotoxy(15, 21);
  cprintf(" of $2,000.  TYPE ANY KEY FOR FULL ANALYSIS.");
  // The entries stay in view until a key is pressed; the clearing that follows removes them.
  getch();
  clrscr();

  gotoxy(28, 2);
  colours(14, 1);
  cprintf(" INCOME - SUPPORT INFORMATION ");
  gotoxy(6, 4);
  colours(11, 0);
  cprintf(" THE COMBINED GROSS INCOME OF THE PARENTS IS");
  printFigure("................ ", shown(figures, FigureId::AdjIncome, "$"));
  colours(12, 0);
  for (std::size_t i = 0; i < kTotalLabels.size(); ++i) {
    gotoxy(13, 6 + static_cast<int>(i));
    cprintFigure(kTotalLabels[i], shown(figures, calc::TotalFigure(i), "$"));
  }
  gotoxy(21, 12);
  colours(14, 1);
  cprintf(" NONCUSTODIAL PARENT'S PORTION OF SUPPORT ");
  gotoxy(13, 14);
  colours(11, 0);
  cprintf("Non-Custodial Parent's Percentage of Support");
  printFigure("........", shown(figures, FigureId::Percent, "", "%"));
  gotoxy(13, 15);
  cprintf("Custodial Parent's Percentage of Support");
  printFigure("............", shown(figures, FigureId::mPercent, "", "%"));
  showSupportOrders(figures);
}

}  // namespace

void quickCalculation(WINDOWPTR w1, WINDOWPTR w2, QuickQuantities& quantities) {
  // Both handles must still be open, since wn_close ends the program on any other.
  wn_close(w1);
  wn_close(w2);
  clrscr();
  readEntries(quantities);
  // The results go into quantities so that the caller keeps them after the return.
  quantities.results = calc::CalculateCase(quantities.entries, quantities.AdjIncome);
  const calc::CaseFigures figures =
      calc::ShownFigures(quantities.entries, quantities.AdjIncome, quantities.results);
  if (figures.layout() == calc::Layout::kFullAnalysis) {
    showFullAnalysis(figures);
  } else {
    showScheduleResults(figures);
  }
}

}  // namespace quellmark::m6
