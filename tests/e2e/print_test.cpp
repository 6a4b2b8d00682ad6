// The print-screen key through the real terminal: Ctrl-P writes the screen
// as it stands into one PDF a run, line for line on a line printer's US
// Letter sheets, and the program goes on; a failed print says why; the
// printout survives a hang-up, a signal and a crash; --printer hands it to
// lp when the program ends.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "harness/folder/folder.h"
#include "harness/printout/printout.h"
#include "harness/pty/pty_session.h"
#include "paper/line_printer.h"
#include "print_support.h"
#include "system/child_process.h"
#include "waiting_places.h"

namespace quellmark::e2e {
namespace {

namespace fs = std::filesystem;

// The screen's 25 rows as the terminal shows them; row 24 as the page has
// it, whatever notice is over it now.
std::vector<std::string> screenRows(const PtySession& session, const std::string& bottomRow) {
  std::vector<std::string> rows;
  for (int row = 0; row < kBottomRow; ++row) rows.push_back(session.rowText(row));
  rows.push_back(bottomRow);
  return rows;
}

// From the main menu, fills in the caption and comes back to show it.
::testing::AssertionResult showsTheFilledCaption(PtySession& session) {
  session.send("2\r");
  if (!session.waitForTextAt(6, 17, "filed: ")) {
    return ::testing::AssertionFailure() << "no caption screen\n" << session.screenText();
  }
  session.send("MARION SUPERIOR COURT NO. 2\r49D02-2612-DR-001234\rMARION\r");
  session.send("DISSOLUTION OF MARRIAGE OF\rJANE DOE\rJOHN DOE\rJUNE DOE\rDEC\r1\r2026\r\x1b");
  if (!session.waitForTextAt(2, 0, "COUNTY OF MARION")) {
    return ::testing::AssertionFailure() << "the caption is not shown\n" << session.screenText();
  }
  session.settle(50ms);
  return ::testing::AssertionSuccess();
}

// quellmark-YYYY-MM-DD-HHMMSS.pdf
bool isDefaultName(const std::string& name) {
  const std::string_view pattern = "quellmark-####-##-##-######.pdf";
  if (name.size() != pattern.size()) return false;
  for (std::size_t at = 0; at < name.size(); ++at) {
    const bool digit = name[at] >= '0' && name[at] <= '9';
    if (pattern[at] == '#' ? !digit : name[at] != pattern[at]) return false;
  }
  return true;
}

TEST(Printing, MenuAndCaptionOnOneSheetLineForLineOnTheGrid) {
  Folder folder;
  Options options;
  options.directory = folder.path();  // the default file, in the current directory
  PtySession session(options);
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  std::vector<std::vector<std::string>> screens{screenRows(session, repeated("░", 80))};
  session.send(kCtrlP);
  ASSERT_TRUE(printed(session, 1));
  ASSERT_TRUE(showsTheFilledCaption(session));
  screens.push_back(screenRows(session, std::string(80, ' ')));
  session.send(kCtrlP);
  ASSERT_TRUE(printed(session, 2));
  session.send("x");
  ASSERT_TRUE(session.waitForTextAt(22, 33, " HIT ANY KEY"));
  session.send("x");
  ASSERT_TRUE(session.waitForTextAt(10, 27, "1 Quick Calculation Screen"));
  session.send("\x1b");
  ASSERT_TRUE(endsWithStatus(session, 0));

  const auto names = folder.names();
  ASSERT_EQ(names.size(), 1u) << "one file a run, no temporary one left";
  EXPECT_TRUE(isDefaultName(names[0])) << names[0];
  const std::string file = folder.path() + "/" + names[0];
  EXPECT_EQ(session.errorOutput(), "quellmark: the printout is in " + file + "\n");
  struct stat status {};
  ASSERT_EQ(stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0600u) << "it holds names and incomes";

  const std::string info = popplerSays("pdfinfo", {}, file);
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Page size:       612 x 792 pts (letter)\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Title:           QUELLMARK 3.20\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Creator:         QUELLMARK 3.20\n"), std::string::npos) << info;
  // Each font, for the characters of one encoding or another, is DejaVu
  // Sans Mono, embedded.
  std::istringstream fonts(popplerSays("pdffonts", {}, file));
  std::string line;
  std::getline(fonts, line);
  std::getline(fonts, line);
  int count = 0;
  for (; std::getline(fonts, line); ++count) {
    // A subset's name: six capitals, a plus, the font's name.
    EXPECT_EQ(line.find("+DejaVuSansMono "), 6u) << line;
    EXPECT_NE(line.find(" yes yes "), std::string::npos) << "embedded, a subset: " << line;
  }
  EXPECT_GE(count, 1);

  std::vector<std::string> rows;
  for (const auto& screen : screens) {
    for (const auto& row : filledLines([&] {
           std::string text;
           for (const auto& r : screen) text += r + "\n";
           return text;
         }())) {
      rows.push_back(row);
    }
  }
  const Grid grid = gridOf(file);
  // The sheet's footer follows the screens' rows.
  ASSERT_EQ(grid.sheets.size(), 1u);
  for (int footer = kFirstFooterLine; footer < kFirstFooterLine + 3; ++footer) {
    for (const auto& filled : filledLines(grid.sheets[0][footer - 1])) rows.push_back(filled);
  }
  EXPECT_EQ(filledLines(popplerSays("pdftotext", {"-layout"}, file)), rows);
  EXPECT_EQ(grid.offGrid, "");
  EXPECT_EQ(withoutFooters(grid.sheets), sheetsOfScreens(screens));
}

TEST(Printing, TwoScreensOfAHighIncomeShareASheetAndAThirdStartsTheNext) {
  Folder folder;
  PtySession session(printingInto(folder));
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  session.send("\r");
  ASSERT_TRUE(session.waitForTextAt(2, 45, "$ "));
  // A print among the digits of the first figure leaves it as typed.
  session.send("15");
  ASSERT_TRUE(session.waitForTextAt(2, 47, "15"));
  session.send(kCtrlP);
  ASSERT_TRUE(printed(session, 1));
  session.send("00\r0\r0\r1000\r0\r0\r2\r1\r");
  ASSERT_TRUE(session.waitForTextAt(5, 54, "$ 1500.00"));
  ASSERT_TRUE(session.waitForTextAt(20, 14, " of $2,000.  TYPE ANY KEY FOR FULL ANALYSIS."));
  session.send(kCtrlP);
  ASSERT_TRUE(printed(session, 2));
  session.send("x");
  ASSERT_TRUE(session.waitForTextAt(1, 27, " INCOME - SUPPORT INFORMATION "));
  session.send(kCtrlP);
  ASSERT_TRUE(printed(session, 3));
  session.send("x");
  ASSERT_TRUE(session.waitForTextAt(15, 20, "DO YOU WANT TO RETURN TO THE MAIN MENU?"));
  session.send(kCtrlP);
  ASSERT_TRUE(printed(session, 4));
  session.send("n");
  ASSERT_TRUE(endsWithStatus(session, 0));

  ASSERT_EQ(folder.names().size(), 1u);
  const std::string file = printoutIn(folder);
  EXPECT_NE(popplerSays("pdfinfo", {}, file).find("Pages:           2\n"), std::string::npos);
  const Grid grid = gridOf(file);
  ASSERT_EQ(grid.sheets.size(), 2u);
  // The entry screen from line 4, the note's screen from line 29; the full
  // analysis and the exit dialog over it on the next sheet, at lines 4 and
  // 29.
  EXPECT_TRUE(grid.sheets[0][3 + 1].starts_with("PARENTS' WEEKLY INCOME INFORMATION"));
  EXPECT_NE(grid.sheets[0][3 + 2].find("Non-Custodial Parent's Income........... $ 15 "),
            std::string::npos)
      << grid.sheets[0][3 + 2];
  EXPECT_TRUE(grid.sheets[0][28 + 1].starts_with("PARENTS' WEEKLY INCOME INFORMATION"));
  EXPECT_NE(grid.sheets[0][28 + 20].find("TYPE ANY KEY FOR FULL ANALYSIS."), std::string::npos);
  EXPECT_NE(grid.sheets[1][3 + 1].find(" INCOME - SUPPORT INFORMATION "), std::string::npos);
  EXPECT_NE(grid.sheets[1][28 + 15].find("DO YOU WANT TO RETURN TO THE MAIN MENU?"),
            std::string::npos);
  EXPECT_EQ(grid.offGrid, "");
}

// Root may write anywhere: the program runs as nobody then. Why it cannot,
// when nobody cannot run it.
std::optional<std::string> asNobodyWhenRoot(Options& options) {
  if (geteuid() != 0) return std::nullopt;
  if (auto why = whyNotRunnableBy(kNobody, options.program)) return why;
  options.user = kNobody;
  return std::nullopt;
}

TEST(Printing, IntoAFolderThatIsNotWritableBeepsSaysWhyAndGoesOn) {
  Folder folder;
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
  Options options = printingInto(folder);
  if (const auto why = asNobodyWhenRoot(options)) GTEST_SKIP() << *why;
  PtySession session(options);
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  const int bells = session.bells();
  session.send(kCtrlP);
  ASSERT_TRUE(
      session.waitForTextAt(kBottomRow, 0, "Print failed: Permission denied in " + folder.path()))
      << session.screenText();
  EXPECT_EQ(session.bells(), bells + 1);
  session.send("\x1b[B");
  ASSERT_TRUE(session.waitForTextAt(12, 27, "2 Create a Worksheet for Court"));
  session.send("\x1b");
  ASSERT_TRUE(endsWithStatus(session, 0));
  EXPECT_EQ(session.errorOutput(),
            "quellmark: nothing was printed: Permission denied in " + folder.path() + "\n");
  EXPECT_TRUE(folder.names().empty());
}

// The notice names the folder, "~" for the home, as a clerk at the desktop
// sees no other word of it until the program ends.
TEST(Printing, TheNoticeNamesTheFolderBeneathTheHome) {
  Folder home;
  fs::create_directory(home.path() + "/Documents");
  Options options;
  options.arguments = {"--print-to", home.path() + "/Documents"};
  options.environment = {{"HOME", home.path()}};
  PtySession session(options);
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  session.send(kCtrlP);
  ASSERT_TRUE(session.waitForTextAt(kBottomRow, 0, "Printed screen 1 to ~/Documents/quellmark-"))
      << session.screenText();
  const std::string row = session.rowText(kBottomRow);
  const std::string name =
      row.substr(row.rfind('/') + 1, row.find(".pdf") + 4 - row.rfind('/') - 1);
  EXPECT_TRUE(fs::exists(home.path() + "/Documents/" + name)) << row;
  session.send("\x1b");
  ASSERT_TRUE(endsWithStatus(session, 0));
}

// How a run that printed may end, and what it then says.
struct Ending {
  const char* name;
  std::vector<std::string> arguments;
  // Ends the program once it has printed at the main menu.
  std::function<void(PtySession&)> end;
  int signal;  // the signal it ends by, or 0 for status 0
};

void PrintTo(const Ending& ending, std::ostream* out) {
  *out << ending.name;
}

class PrintoutSurvives : public ::testing::TestWithParam<Ending> {};

TEST_P(PrintoutSurvives, AsACompletePdf) {
  Folder folder;
  Options options;
  options.directory = folder.path();
  options.arguments = GetParam().arguments;
  if (std::string(GetParam().name) == "Crash") {
    options.program = CRASH_PROBE;
    options.environment.emplace_back("CRASH_SIGNAL", std::to_string(SIGSEGV));
  }
  PtySession session(options);
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  session.send(kCtrlP);
  ASSERT_TRUE(printed(session, 1));
  GetParam().end(session);
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  if (GetParam().signal != 0) {
    EXPECT_EQ(exit->signal, GetParam().signal);
  }
  ASSERT_EQ(folder.names().size(), 1u) << "no temporary file is left";
  const std::string file = printoutIn(folder);
  const std::string info = popplerSays("pdfinfo", {}, file);
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
  EXPECT_NE(popplerSays("pdftotext", {"-layout"}, file).find("1 Quick Calculation Screen"),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    E2e, PrintoutSurvives,
    ::testing::Values(
        Ending{"HangUp", {}, [](PtySession& session) { session.hangUp(); }, 0},
        Ending{"Terminate", {}, [](PtySession& session) { session.sendSignal(SIGTERM); }, SIGTERM},
        // F10 crashes the probe, with SIGSEGV.
        Ending{"Crash", {}, [](PtySession& session) { session.send("\x1b[21~"); }, SIGSEGV}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// --printer against a stand-in lp first on the PATH, which records its
// arguments and keeps a copy of the file it was given.
struct Spooling {
  const char* name;
  std::string option;
  bool lpTakesIt;
  bool prints;
  void (*end)(PtySession&);            // at the main menu
  int signal;                          // the signal the program ends by, or 0
  std::vector<std::string> lpOptions;  // before the file
  std::string said;                    // on standard error, FILE for the file
};

void PrintTo(const Spooling& spooling, std::ostream* out) {
  *out << spooling.name;
}

constexpr int kTerminalGoneStatus = 3;

void leave(PtySession& session) {
  session.send("\x1b");
}
void terminate(PtySession& session) {
  session.sendSignal(SIGTERM);
}
void hangUp(PtySession& session) {
  session.hangUp();
}

class PrintService : public ::testing::TestWithParam<Spooling> {
 protected:
  void SetUp() override {
    fs::create_directory(bin());
    std::ofstream lp(bin() + "/lp");
    lp << "#!/bin/sh\n"
       << "printf '%s\\n' \"$@\" > '" << spool.path() << "/arguments'\n"
       << "for file; do :; done\n"
       << "cp \"$file\" '" << spool.path() << "/received.pdf'\n";
    if (GetParam().lpTakesIt) {
      lp << "echo 'request id is court-laser-7 (1 file(s))'\n";
    } else {
      lp << "echo 'lp: The printer or class does not exist.' >&2\nexit 1\n";
    }
    lp.close();
    fs::permissions(bin() + "/lp", fs::perms::owner_all);
  }

  std::string bin() const { return spool.path() + "/bin"; }

  Folder folder;
  Folder spool;
};

TEST_P(PrintService, TakesThePrintoutWhenTheProgramEnds) {
  Options options = printingInto(folder);
  options.arguments.push_back(GetParam().option);
  options.environment.emplace_back("PATH", bin() + ":/usr/bin:/bin");
  PtySession session(options);
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  if (GetParam().prints) {
    session.send(kCtrlP);
    ASSERT_TRUE(printed(session, 1));
  }
  GetParam().end(session);
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  if (GetParam().end == hangUp) {
    EXPECT_TRUE(exit->signal == SIGHUP || exit->code == kTerminalGoneStatus)
        << exit->code << " " << exit->signal;
  } else {
    EXPECT_EQ(exit->signal, GetParam().signal);
    if (GetParam().signal == 0) {
      EXPECT_EQ(exit->code, 0);
    }
  }
  if (!GetParam().prints) {
    EXPECT_FALSE(fs::exists(spool.path() + "/arguments")) << "nothing to send: lp never ran";
    EXPECT_EQ(session.errorOutput(), "");
    return;
  }
  std::istringstream given(contentsOf(spool.path() + "/arguments"));
  std::vector<std::string> arguments;
  for (std::string argument; std::getline(given, argument);) arguments.push_back(argument);
  ASSERT_EQ(arguments.size(), GetParam().lpOptions.size() + 1);
  const std::string file = arguments.back();
  arguments.pop_back();
  EXPECT_EQ(arguments, GetParam().lpOptions);
  EXPECT_TRUE(file.starts_with(folder.path() + "/quellmark-") && file.ends_with(".pdf")) << file;
  const std::string info = popplerSays("pdfinfo", {}, spool.path() + "/received.pdf");
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << "a whole PDF: " << info;
  EXPECT_EQ(fs::exists(file), !GetParam().lpTakesIt)
      << "removed once lp has taken it, kept when it has not";
  std::string said = GetParam().said;
  if (const std::size_t at = said.find("FILE"); at != std::string::npos) said.replace(at, 4, file);
  // A hang-up may also be seen first as the terminal gone, which the
  // program then says on a line of its own.
  EXPECT_TRUE(session.errorOutput().starts_with(said)) << session.errorOutput();
  if (GetParam().end != hangUp) {
    EXPECT_EQ(session.errorOutput(), said);
  }
}

INSTANTIATE_TEST_SUITE_P(
    E2e, PrintService,
    ::testing::Values(
        Spooling{"ToTheDefaultPrinter",
                 "--printer",
                 true,
                 true,
                 leave,
                 0,
                 {},
                 "quellmark: the printout went to the default printer through lp (request id is "
                 "court-laser-7 (1 file(s)))\n"},
        Spooling{"ToADestinationOnSigterm",
                 "--printer=court-laser",
                 true,
                 true,
                 terminate,
                 SIGTERM,
                 {"-d", "court-laser"},
                 "quellmark: the printout went to printer court-laser through lp (request id is "
                 "court-laser-7 (1 file(s)))\n"},
        Spooling{"OnAHangUp",
                 "--printer",
                 true,
                 true,
                 hangUp,
                 SIGHUP,
                 {},
                 "quellmark: the printout went to the default printer through lp (request id is "
                 "court-laser-7 (1 file(s)))\n"},
        Spooling{"RefusedByLp",
                 "--printer=nowhere",
                 false,
                 true,
                 leave,
                 0,
                 {"-d", "nowhere"},
                 "quellmark: lp did not take the printout for printer nowhere (lp: The printer or "
                 "class does not exist.); it is kept in FILE\n"},
        Spooling{"NothingPrinted", "--printer", true, false, leave, 0, {}, ""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// An empty entry or "." in the PATH is not the current folder: an lp
// planted there never gets the printout, whatever the PATH's order.
class PathWithTheCurrentFolder : public ::testing::TestWithParam<const char*> {};

TEST_P(PathWithTheCurrentFolder, NeverRunsTheLpInIt) {
  Folder here;
  Folder prints;
  std::ofstream(here.path() + "/lp") << "#!/bin/sh\ntouch '" << here.path()
                                     << "/ran'\necho 'request id is planted-1 (1 file(s))'\n";
  fs::permissions(here.path() + "/lp", fs::perms(0755));
  Options options = printingInto(prints);
  options.arguments.push_back("--printer");
  options.directory = here.path();
  options.environment.emplace_back("PATH", GetParam());
  PtySession session(options);
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  ASSERT_TRUE(printsOnceAndLeaves(session));
  EXPECT_FALSE(fs::exists(here.path() + "/ran")) << "the current folder's lp ran";
  EXPECT_EQ(session.errorOutput().find("planted-1"), std::string::npos) << session.errorOutput();
  if (!fs::exists("/usr/bin/lp") && !fs::exists("/bin/lp")) {
    const std::string file = printoutIn(prints);
    EXPECT_EQ(session.errorOutput(),
              "quellmark: lp is not on the PATH: the printout will stay in its file\n"
              "quellmark: lp did not take the printout for the default printer (lp is not on the "
              "PATH); it is kept in " +
                  file + "\n");
  }
}

INSTANTIATE_TEST_SUITE_P(E2e, PathWithTheCurrentFolder,
                         ::testing::Values(":/usr/bin:/bin", "/usr/bin:/bin:", ".:/usr/bin:/bin"),
                         [](const auto& testCase) {
                           const std::string_view path = testCase.param;
                           if (path.starts_with(':')) return std::string("EmptyFirst");
                           if (path.ends_with(':')) return std::string("EmptyLast");
                           return std::string("DotFirst");
                         });

// Each second from one time to another, as the sheets' footers give it.
std::vector<std::string> localTimesFrom(std::time_t from, std::time_t to) {
  std::vector<std::string> times;
  for (std::time_t when = from; when <= to; ++when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    times.emplace_back(text);
  }
  return times;
}

::testing::AssertionResult hasFooter(const std::vector<std::string>& sheet, int number, int sheets,
                                     const std::vector<std::string>& firstPrint) {
  const std::string& head = sheet[kFirstFooterLine - 1];
  const std::string left = "QUELLMARK 3.20  NOT A COURT FORM  printed ";
  const std::string right = "sheet " + std::to_string(number) + " of " + std::to_string(sheets);
  const bool dated = std::any_of(firstPrint.begin(), firstPrint.end(), [&](const auto& time) {
    return head.starts_with(left + time + " ");
  });
  const std::string warning = sheet[kFirstFooterLine] + " " + sheet[kFirstFooterLine + 1];
  const bool warns = warning.find("Indiana child support guidelines of about 1989, not today's") !=
                         std::string::npos &&
                     warning.find("not checked against the official text") != std::string::npos &&
                     warning.find("before filing") != std::string::npos;
  if (dated && head.ends_with(" " + right) && warns) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "sheet " << number << "'s footer:\n"
                                       << head << "\n"
                                       << sheet[kFirstFooterLine] << "\n"
                                       << sheet[kFirstFooterLine + 1] << "\nprinted from "
                                       << firstPrint.front() << " to " << firstPrint.back();
}

// Two screens on the first sheet, then a third on the second: each screen's
// rows on their cells, the first sheet's lines as they were before the
// third print, and on both sheets the footer, dated by the sheet's first
// print and numbered of two, well above the bottom edge.
TEST(Printing, EverySheetHasItsFooterAndThePrintedScreensKeepTheirCells) {
  Folder folder;
  PtySession session(printingInto(folder));
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  std::vector<std::vector<std::string>> screens{screenRows(session, repeated("░", 80))};
  const std::time_t firstFrom = std::time(nullptr);
  session.send(kCtrlP);
  ASSERT_TRUE(printed(session, 1));
  const std::time_t firstTo = std::time(nullptr);
  ASSERT_TRUE(showsTheFilledCaption(session));
  screens.push_back(screenRows(session, std::string(80, ' ')));
  session.send(kCtrlP);
  ASSERT_TRUE(printed(session, 2));
  ASSERT_EQ(folder.names().size(), 1u);
  const std::string file = printoutIn(folder);
  const Grid twoScreens = gridOf(file);
  ASSERT_EQ(twoScreens.sheets.size(), 1u);
  EXPECT_TRUE(hasFooter(twoScreens.sheets[0], 1, 1, localTimesFrom(firstFrom, firstTo)));
  session.send("x");
  ASSERT_TRUE(session.waitForTextAt(22, 33, " HIT ANY KEY"));
  session.send("x");
  ASSERT_TRUE(session.waitForTextAt(10, 27, "1 Quick Calculation Screen"));
  // A second on, so that the second sheet's time is its own.
  std::this_thread::sleep_for(1100ms);
  screens.push_back(screenRows(session, repeated("░", 80)));
  const std::time_t thirdFrom = std::time(nullptr);
  session.send(kCtrlP);
  ASSERT_TRUE(printed(session, 3));
  const std::time_t thirdTo = std::time(nullptr);
  session.send("\x1b");
  ASSERT_TRUE(endsWithStatus(session, 0));

  const Grid grid = gridOf(file);
  EXPECT_EQ(grid.offGrid, "");
  ASSERT_EQ(grid.sheets.size(), 2u);
  EXPECT_EQ(withoutFooters(grid.sheets), sheetsOfScreens(screens));
  EXPECT_EQ(withoutFooters(grid.sheets)[0], withoutFooters(twoScreens.sheets)[0]);
  // As text laid out: each sheet's screens, then its footer.
  std::vector<std::string> laidOut;
  for (std::size_t sheet = 0; sheet < grid.sheets.size(); ++sheet) {
    for (std::size_t screen = 2 * sheet; screen < std::min(screens.size(), 2 * sheet + 2);
         ++screen) {
      for (const auto& row : screens[screen]) {
        for (const auto& filled : filledLines(row)) laidOut.push_back(filled);
      }
    }
    for (int footer = kFirstFooterLine; footer < kFirstFooterLine + 3; ++footer) {
      for (const auto& filled : filledLines(grid.sheets[sheet][footer - 1])) {
        laidOut.push_back(filled);
      }
    }
  }
  EXPECT_EQ(filledLines(popplerSays("pdftotext", {"-layout"}, file)), laidOut);
  EXPECT_TRUE(hasFooter(grid.sheets[0], 1, 2, localTimesFrom(firstFrom, firstTo)));
  EXPECT_TRUE(hasFooter(grid.sheets[1], 2, 2, localTimesFrom(thirdFrom, thirdTo)));
  // Half an inch above the edge of a sheet 792 points high, where office
  // printers still print.
  EXPECT_LE(grid.lowestEdge, 792 - 36);
  EXPECT_GT(grid.lowestEdge, 700) << "the footer's last line is line 60";

  const std::string info = popplerSays("pdfinfo", {}, file);
  for (const std::string field :
       {"Title:           QUELLMARK 3.20\n", "Creator:         QUELLMARK 3.20\n",
        "Subject:         Weekly support, Indiana child support guidelines of about 1989",
        "Keywords:        child support, Indiana, guidelines", "CreationDate:    "}) {
    EXPECT_NE(info.find(field), std::string::npos) << field << " in\n" << info;
  }
}

// A stand-in helper that leaves its mark when it runs.
void plantHelper(const std::string& path, const std::string& mark) {
  std::ofstream(path) << "#!/bin/sh\ntouch '" << mark << "'\n";
  fs::permissions(path, fs::perms(0755));
}

// A copy of the program in a folder anyone can write, as /tmp without its
// sticky bit, started there: helpers planted beside it, where an installed
// one would be, and in the current folder never run; its own prints.
TEST(Printing, ACopyOfTheProgramRunsNoHelperPlantedAroundIt) {
  Folder open;
  Folder prints;
  fs::permissions(open.path(), fs::perms::all);
  fs::create_directories(open.path() + "/bin");
  fs::create_directories(open.path() + "/libexec/quellmark");
  const std::string copy = open.path() + "/bin/quellmark";
  fs::copy_file(kQuellmark, copy);
  for (const std::string planted :
       {"/bin/quellmark-pdf", "/libexec/quellmark/quellmark-pdf", "/quellmark-pdf"}) {
    plantHelper(open.path() + planted, open.path() + "/ran");
  }
  Options options = printingInto(prints);
  options.program = copy;
  options.directory = open.path();
  PtySession session(options);
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  ASSERT_TRUE(printsOnceAndLeaves(session));
  EXPECT_FALSE(fs::exists(open.path() + "/ran")) << "a planted helper ran";
  EXPECT_EQ(prints.names().size(), 1u);
}

// Without /proc, as in a chroot or a small container, the program cannot
// learn its own path; it never needs to, and ./quellmark-pdf never runs.
TEST(Printing, WithoutProcTheCurrentFoldersHelperNeverRuns) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer cannot start a program without /proc";
#endif
  const ChildRun probe =
      runChild({"/usr/bin/unshare", "-m", "sh", "-c", "mount -t tmpfs none /proc"}, {}, 10s);
  if (probe.status != 0) {
    GTEST_SKIP() << "unshare -m with a tmpfs on /proc is not allowed here: " << probe.failure
                 << probe.errors;
  }
  Folder here;
  Folder prints;
  plantHelper(here.path() + "/quellmark-pdf", here.path() + "/ran");
  Options options;
  options.program = "/usr/bin/unshare";
  options.arguments = {
      "-m",       "/bin/sh",    "-c",         "mount -t tmpfs none /proc && exec \"$0\" \"$@\"",
      kQuellmark, "--print-to", prints.path()};
  options.environment.emplace_back("PATH", "/usr/sbin:/usr/bin:/sbin:/bin");
  options.directory = here.path();
  PtySession session(options);
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  ASSERT_TRUE(printsOnceAndLeaves(session));
  EXPECT_FALSE(fs::exists(here.path() + "/ran")) << "./quellmark-pdf ran";
  EXPECT_EQ(prints.names().size(), 1u);
}

// --hold, as the desktop launcher starts the program in a window that
// closes with it: the end's line stays until a key, when there is one.
struct Held {
  const char* name;
  bool printable;  // the folder takes the printout
  bool prints;
  const char* line;  // on the terminal at the end, FILE for the printout; "" none
};

void PrintTo(const Held& held, std::ostream* out) {
  *out << held.name;
}

class HeldEndLine : public ::testing::TestWithParam<Held> {};

constexpr const char* kPressAKey = "Press any key to close this window.";

TEST_P(HeldEndLine, StaysUntilAKeyOnlyWhenThereIsOne) {
  Folder folder;
  Options options = printingInto(folder);
  options.arguments.push_back("--hold");
  options.stderrIsTerminal = true;
  if (!GetParam().printable) {
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (const auto why = asNobodyWhenRoot(options)) GTEST_SKIP() << *why;
  }
  PtySession session(options);
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  if (GetParam().prints) {
    session.send(kCtrlP);
    ASSERT_TRUE(
        session.waitForTextAt(kBottomRow, 0, GetParam().printable ? "Printed" : "Print failed"));
  }
  session.send("\x1b");
  std::string line = GetParam().line;
  if (line.empty()) {
    ASSERT_TRUE(endsWithStatus(session, 0)) << "nothing to tell: the window closes at once";
    EXPECT_FALSE(session.contains(kPressAKey));
    return;
  }
  if (const std::size_t at = line.find("FILE"); at != std::string::npos) {
    ASSERT_EQ(folder.names().size(), 1u);
    line.replace(at, 4, folder.path() + "/" + folder.names()[0]);
  }
  ASSERT_TRUE(session.waitForText(kPressAKey)) << session.screenText();
  // The line may wrap on the screen: it is read from what was written.
  const std::size_t said = session.output().find(line);
  EXPECT_NE(said, std::string::npos) << session.screenText();
  EXPECT_LT(said, session.output().rfind(kPressAKey));
  // Still there a while later, with the keyboard given back to no echo.
  EXPECT_FALSE(session.waitForExit(300ms).has_value()) << "the window would close on the line";
  session.send("q");
  ASSERT_TRUE(endsWithStatus(session, 0));
  EXPECT_TRUE(sameModes(session.modesNow(), session.modesAtStart()));
}

INSTANTIATE_TEST_SUITE_P(
    E2e, HeldEndLine,
    ::testing::Values(Held{"Printed", true, true, "quellmark: the printout is in FILE"},
                      Held{"PrintFailed", false, true,
                           "quellmark: nothing was printed: Permission denied in "},
                      Held{"NothingPrinted", true, false, ""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(HeldEndLine, AlsoWhenTheProgramCannotStartOnTheTerminal) {
  Options options;
  options.arguments = {"--hold"};
  options.term = "no-such-terminal";
  options.stderrIsTerminal = true;
  PtySession session(options);
  ASSERT_TRUE(session.waitForText(kPressAKey)) << session.screenText();
  EXPECT_NE(session.output().find("quellmark: unknown terminal type \"no-such-terminal\""),
            std::string::npos)
      << session.output();
  EXPECT_FALSE(session.waitForExit(300ms).has_value()) << "the window would close on the line";
  session.send("q");
  ASSERT_TRUE(endsWithStatus(session, kTerminalGoneStatus));
}

TEST(HeldEndLine, NeverAfterAHangUpNorWhenTheWindowClosesOnIt) {
  for (const bool whileHeld : {false, true}) {
    SCOPED_TRACE(whileHeld ? "hung up while held" : "hung up in the program");
    Folder folder;
    Options options = printingInto(folder);
    options.arguments.push_back("--hold");
    options.stderrIsTerminal = true;
    PtySession session(options);
    ASSERT_TRUE(reach(session, Waiting::kMainMenu));
    session.send(kCtrlP);
    ASSERT_TRUE(printed(session, 1));
    if (whileHeld) {
      session.send("\x1b");
      ASSERT_TRUE(session.waitForText(kPressAKey));
    }
    session.hangUp();
    const auto exit = session.waitForExit();
    ASSERT_TRUE(exit.has_value()) << "it waits for a key nobody can press";
    EXPECT_TRUE(exit->signal == SIGHUP || exit->code == kTerminalGoneStatus || whileHeld)
        << exit->code << " " << exit->signal;
    EXPECT_EQ(folder.names().size(), 1u);
  }
}

}  // namespace
}  // namespace quellmark::e2e
