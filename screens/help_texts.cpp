/*
 * Holds the wording and layout of three help pages as constant tables, which helpScreen hands to
 * the caller by number. Each entry gives column, row, foreground, background and text, and
 * showHelpScreen writes them in table order. A page's span takes its length from its array, so a
 * line can be added without changing a count. The spans point into constants that last as long as
 * the program, so a returned HelpScreen stays good.
 */
#include "help_texts.h"

namespace quellmark::m6 {

namespace {

// Console colour numbers, as textcolor and textbackground take them.
constexpr int kBlack = 0;
constexpr int kLightCyan = 11;
constexpr int kYellow = 14;

// Rows without an entry, such as 8 here, stay blank because the screen is cleared first. The
// return prompt stands last in this table and in the other two, so each page leaves yellow on
// black as the current colours.
constexpr HelpLine kGeneralInformation[] = {
    {30, 7, kYellow, kBlack, "GENERAL INFORMATION"},
    {7, 9, kLightCyan, kBlack, "The \"Quellmark\" Version 3.20 is"},
    {1, 10, kLightCyan, kBlack,
     "a simple to use program for calculating child support orders under the"},
    {1, 11, kLightCyan, kBlack,
     "Indiana Guidelines.  There are three parts to this program.  The first"},
    {1, 12, kLightCyan, kBlack,
     "option presented by the menu is the QUICK CALCULATION SCREEN.  The second"},
    {1, 13, kLightCyan, kBlack,
     "is the CREATE A WORKSHEET FOR COURT, and the third is this general"},
    {1, 14, kLightCyan, kBlack,
     "help program.  All of the direction you need to run the program will be"},
    {1, 15, kLightCyan, kBlack,
     "displayed on the screen.  It is very important to remember that once you"},
    {1, 16, kLightCyan, kBlack,
     "enter a worksheet, you MUST enter numbers wherever a number is required."},
    {29, 23, kYellow, kBlack, "HIT A KEY TO CONTINUE"},
    {22, 24, kYellow, kBlack, "TO RETURN TO PROGRAM INFORMATION MENU"},
};

// Body text starts in column 1 and a new paragraph in column 7. Lines are broken by hand and each
// must fit its row: the one on row 7 has 79 characters and so ends in column 79. The text
// describes how the program behaves, such as the $2,000 limit and the "n" key, so a change to
// either must be made here too.
constexpr HelpLine kQuickCalculation[] = {
    {28, 2, kYellow, kBlack, "QUICK CALCULATION SCREEN"},
    {7, 4, kLightCyan, kBlack,
     "This option is probably what you will use most often.  It summarizes"},
    {1, 5, kLightCyan, kBlack,
     "on a single screen (or two screens if combined income is in excess of $2,000)"},
    {1, 6, kLightCyan, kBlack,
     "the basic information needed to determine a support amount under the Indiana"},
    {1, 7, kLightCyan, kBlack,
     "Guidelines.  In order to fit on a single screen, it was necessary to generalize"},
    {1, 8, kLightCyan, kBlack,
     "the items that are considered as deductions from gross income for support"},
    {1, 9, kLightCyan, kBlack,
     "purposes.   This option can be most helpful if you are negotiating and need"},
    {1, 10, kLightCyan, kBlack, "to see the entire picture quickly without printing a worksheet."},
    {7, 12, kLightCyan, kBlack,
     "As with the other options, the information can be printed by using"},
    {1, 13, kLightCyan, kBlack,
     "the DOS <shift><print screen> command.  If the combined gross income does"},
    {1, 14, kLightCyan, kBlack,
     "not exceed $2,000, the information will fit on half of an 8 1/2 by 11 inch"},
    {1, 15, kLightCyan, kBlack,
     "piece of paper.  If the combined gross income exceeds $2,000, an entire"},
    {1, 16, kLightCyan, kBlack,
     "8 1/2 by 11 inch paper is needed.  See CREATE A WORKSHEET FOR COURT for more"},
    {1, 17, kLightCyan, kBlack, "information about printing worksheets for use in Court."},
    {7, 19, kLightCyan, kBlack,
     "When the worksheet has been completed, if you touch a key, an exit"},
    {1, 20, kLightCyan, kBlack,
     "window will open.  If you type the \"n\" key, the program will end.  Any"},
    {1, 21, kLightCyan, kBlack, "other key will return you to the opening screen."},
    {29, 23, kYellow, kBlack, "HIT ANY KEY TO CONTINUE"},
    {22, 24, kYellow, kBlack, "TO RETURN TO PROGRAM INFORMATION MENU"},
};

// Some words and phrases run over from one entry to the next, such as "infor-" and "mation" on
// rows 6 and 7, or the print-screen command on rows 9 and 10, so edit such neighbours together.
// The explanations under the two underlying headings are indented to column 3, which leaves them
// two characters less: the 76 characters on row 20 end in column 78.
constexpr HelpLine kCourtWorksheet[] = {
    {27, 4, kYellow, kBlack, "CREATE A WORKSHEET FOR COURT"},
    {7, 6, kLightCyan, kBlack, "This option allows the user to create a caption and other infor- "},
    {1, 7, kLightCyan, kBlack,
     "mation needed for court.  It includes the names of both custodial and   "},
    {1, 8, kLightCyan, kBlack,
     "non-custodial parents, the full name of the child, and the date the case was "},
    {1, 9, kLightCyan, kBlack,
     "filed.  This information can be printed by using the DOS <shift><print "},
    {1, 10, kLightCyan, kBlack,
     "screen> command.  Once it has been printed, follow the screens till you get"},
    {1, 11, kLightCyan, kBlack,
     "to the QUICK CALCULATION SCREEN to complete the information needed for the "},
    {1, 12, kLightCyan, kBlack,
     "worksheet.  Most of it is self explanatory... except the following:"},
    {1, 14, kLightCyan, kBlack, "COMPLETE NAME OF COURT: "},
    {3, 15, kLightCyan, kBlack,
     "Here, you must set out everything, including county if it is in the title "},
    {3, 16, kLightCyan, kBlack,
     "of the Court or the caption will not be right.  (ex. LAPORTE SUPERIOR COURT"},
    {3, 17, kLightCyan, kBlack, "NO. 2)"},
    {1, 18, kLightCyan, kBlack, "TYPE OF CASE: "},
    {3, 19, kLightCyan, kBlack,
     "Use the same caption you would if filing an action.  (ex. MARRIAGE OF [omit"},
    {3, 20, kLightCyan, kBlack,
     "name since it will appear on next line], or PATERNITY OF JOHN QUINCY DOE [do"},
    {3, 21, kLightCyan, kBlack, "not omit child's name since it will not appear on next line]."},
    {29, 23, kYellow, kBlack, "HIT ANY KEY TO CONTINUE"},
    {22, 24, kYellow, kBlack, "TO RETURN TO PROGRAM INFORMATION MENU"},
};

// The quick calculation's and the court worksheet's tell to print them with
// Shift-PrtSc.
constexpr HelpScreen kHelpScreens[] = {
    {kGeneralInformation, false}, {kQuickCalculation, true}, {kCourtWorksheet, true}};

}  // namespace

// The number counts from 1 and is used unchecked, so the caller must keep to 1..3: 1 takes entry
// 0, the general information, and 3 takes entry 2, the court worksheet. A new page needs its own
// entry in kHelpScreens, placed where its number less one points.
HelpScreen helpScreen(int number) {
  return kHelpScreens[number - 1];
}

}  // namespace quellmark::m6
