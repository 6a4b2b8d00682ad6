// The printer under pressure, through the real terminal: a burst of print
// keys, a stop in the middle of one, a file-size limit, hang-ups while the
// printout goes to lp, a slow or chattering lp, a crash, and names that
// would play with the user's terminal.
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "harness/printout/printout.h"
#include "harness/pty/process_status.h"
#include "harness/pty/pty_session.h"
#include "print_support.h"
#include "waiting_places.h"

namespace quellmark::e2e {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

#if UNDER_SANITIZERS
// Instrumented code runs slower, so a sanitizer build gets ten times as long to stop (1 s, not 100
// ms) and five times as long to answer a burst.
constexpr auto kStopTime = 1s;
constexpr auto kBurstAnswer = 5s;
#else
constexpr auto kStopTime = 100ms;
constexpr auto kBurstAnswer = 1s;
#endif

constexpr int kTerminalGoneStatus = 3;

constexpr std::string_view kMenuItem = "1 Quick Calculation Screen";

// How many times the main menu's first item stands in the printout: once
// for each print of the menu.
int menusIn(const std::string& file) {
  const std::string text = popplerSays("pdftotext", {"-layout"}, file);
  int count = 0;
  // Resuming one character past a match is enough: the item has its only "1" at the start, so two
  // matches can never overlap.
  for (std::size_t at = text.find(kMenuItem); at != std::string::npos;
       at = text.find(kMenuItem, at + 1)) {
    ++count;
  }
  return count;
}

// Keeps pdfinfo's own spacing, so the result compares directly with pagesLine. When there is no
// such line it returns pdfinfo's whole answer, which equals no pagesLine and so shows up in the
// failed check.
std::string pagesOf(const std::string& file) {
  const std::string info = popplerSays("pdfinfo", {}, file);
  const std::size_t at = info.find("Pages:");
  if (at == std::string::npos) return "not a PDF: " + info;
  return info.substr(at, info.find('\n', at) - at);
}

// pdfinfo starts its values in column 17: the six characters of "Pages:" and eleven spaces. For
// 250 this gives "Pages:           250".
std::string pagesLine(int pages) {
  const std::string count = std::to_string(pages);
  return "Pages:" + std::string(11, ' ') + count;
}

// The closing line when the file holds fewer prints than were asked for.
std::string holdsLine(const std::string& file, int printed, int asked, const std::string& why) {
  // The failed print counts among those asked for: when the fourth print fails, printed is 3 and
  // asked is 4.
  return "quellmark: the printout is in " + file + "; it holds " + std::to_string(printed) +
         " of the " + std::to_string(asked) + " prints asked for, the last failed: " + why + "\n";
}

TEST(PrintBurst, FiveHundredPrintKeysInOneWriteAllPrintAndTheNextKeyIsAnsweredInASecond) {
  Folder folder;
  PtySession session(printingInto(folder));
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  const auto sent = Clock::now();
  // Enter travels in the same write, behind the 500 print keys. It opens the first menu item,
  // whose "$ " can only show once the program has read past all of them.
  session.send(repeated(kCtrlP, 500) + "\r");
  // The wait allows 10 s, longer than kBurstAnswer, so that a slow answer is still measured and
  // printed before the check below fails it.
  ASSERT_TRUE(session.waitForTextAt(2, 45, "$ ", 10s)) << session.screenText();
  const auto took = Clock::now() - sent;
  std::printf("measured: 500 prints in one write, the next key answered after %.1f ms\n",
              std::chrono::duration<double, std::milli>(took).count());
  EXPECT_LT(took, kBurstAnswer);
  session.sendSignal(SIGTERM);
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->signal, SIGTERM);
  const std::string file = printoutIn(folder);
  ASSERT_FALSE(file.empty()) << "one file, no temporary one left";
  EXPECT_EQ(session.errorOutput(), "quellmark: the printout is in " + file + "\n");
  EXPECT_EQ(pagesOf(file), pagesLine(250)) << "two screens a sheet";
  // The sheets alone would not prove it: 499 prints also fill 250 sheets, the last one half empty.
  EXPECT_EQ(menusIn(file), 500);
}

TEST(PrintBurst, ASignalInTheMiddleEndsItAtOnceAndThePrintoutHoldsThePrintsMade) {
  Folder folder;
  PtySession session(printingInto(folder));
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  // One print is finished before the burst, so a printout exists to look at even if the signal
  // comes before the burst has added anything.
  session.send(kCtrlP);
  ASSERT_TRUE(printed(session, 1));
  session.send(repeated(kCtrlP, 500));
  // Meant to land the signal inside the burst. How many prints are made by then depends on the
  // machine, so the checks below take their number from the file.
  std::this_thread::sleep_for(50ms);
  const auto signalled = Clock::now();
  session.sendSignal(SIGTERM);
  const auto exit = session.waitForExit();
  const auto took = Clock::now() - signalled;
  ASSERT_TRUE(exit.has_value());
  std::printf("measured: SIGTERM 50 ms into a burst of 500 prints: ended after %.1f ms\n",
              std::chrono::duration<double, std::milli>(took).count());
  EXPECT_LT(took, kStopTime);
  EXPECT_EQ(exit->signal, SIGTERM);
  const std::string file = printoutIn(folder);
  ASSERT_FALSE(file.empty()) << "one file, no temporary one left";
  const int made = menusIn(file);
  // Rounds up, as an odd print has a sheet to itself: 1 or 2 prints give 1 sheet, 3 give 2, 501
  // give 251.
  EXPECT_EQ(pagesOf(file), pagesLine((made + 1) / 2)) << "a complete PDF";
  // A fast machine may finish all 1 + 500 prints before the signal, and then nothing is reported
  // missing. Otherwise the line counts the whole burst as asked for, however few of its keys were
  // served.
  if (made == 501) {
    EXPECT_EQ(session.errorOutput(), "quellmark: the printout is in " + file + "\n");
  } else {
    EXPECT_EQ(session.errorOutput(), holdsLine(file, made, 501, "stopped"));
  }
}

// A stop while the helper makes the very first printout: no file is made,
// and the last line says so, and why.
TEST(PrintBurst, AStopDuringTheFirstPrintSaysThatNothingWasPrinted) {
  Folder folder;
  PtySession session(printingInto(folder));
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  session.send(repeated(kCtrlP, 500));
  // The program says nothing while it prints: its children are looked at.
  const std::string children = "task/" + std::to_string(session.pid()) + "/children";
  const auto end = Clock::now() + 5s;
  while (procFile(session.pid(), children.c_str()).empty() && Clock::now() < end) {
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_FALSE(procFile(session.pid(), children.c_str()).empty()) << "the helper never ran";
  session.sendSignal(SIGTERM);
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->signal, SIGTERM);
  EXPECT_TRUE(folder.names().empty());
  EXPECT_EQ(session.errorOutput(), "quellmark: nothing was printed: stopped\n");
}

TEST(PrintBurst, AFileSizeLimitFromARealShellFailsAPrintAndTheSessionGoesOn) {
  Folder folder;
  Options options;
  // bash leaves SIGXFSZ at its default, which ends the process.
  options.program = "/bin/bash";
  // bash hands the words after the script to it as $0 and $1, so neither path has to be quoted
  // into the script. exec puts the program in bash's place, with the limit still on it, so the
  // session's signal and exit status are the program's own.
  options.arguments = {"-c", "ulimit -f 24 && exec \"$0\" --print-to \"$1\"", kQuellmark,
                       folder.path()};
  PtySession session(options);
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  int made = 0;
  for (; made < 200; ++made) {
    // Read before the key is sent, so that the bell of a failed print is told apart from earlier
    // ones.
    const int bells = session.bells();
    session.send(kCtrlP);
    // The number matters: the notice of the print before may still be on the bottom row, and a
    // bare "Printed screen" would match it at once.
    const std::string next = "Printed screen " + std::to_string(made + 1) + " to ";
    ASSERT_TRUE(session.waitFor([&] {
      const std::string row = session.rowText(kBottomRow);
      return row.starts_with(next) || row.starts_with("Print failed");
    })) << session.screenText();
    if (session.rowText(kBottomRow).starts_with("Print failed")) {
      EXPECT_EQ(session.bells(), bells + 1);
      // Leaves made at the number of prints that worked; the one that failed is number made + 1.
      break;
    }
  }
  ASSERT_LT(made, 200) << "24 KiB holds far fewer prints";
  std::printf("measured: ulimit -f 24: %d prints made before the limit\n", made);
  EXPECT_TRUE(session.rowText(kBottomRow)
                  .starts_with("Print failed: the file-size limit (ulimit -f) was reached"))
      << session.rowText(kBottomRow);
  // The session goes on.
  session.send("\r");
  ASSERT_TRUE(session.waitForTextAt(2, 45, "$ ")) << session.screenText();
  session.sendSignal(SIGTERM);
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->signal, SIGTERM);
  const std::string file = printoutIn(folder);
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(session.errorOutput(),
            holdsLine(file, made, made + 1, "the file-size limit (ulimit -f) was reached"));
  // The failed print must not cost the earlier ones: the file still holds each print that was
  // announced.
  EXPECT_EQ(menusIn(file), made);
}

// After a fault, or an error of the program's own, the line that names the
// printout is still written, once the terminal is given back.
class PrintoutNamed : public ::testing::TestWithParam<int> {};

// The parameter is the signal the probe is to die by, or 0 for an internal error, which ends with
// a status instead.
TEST_P(PrintoutNamed, AfterTheProgramFails) {
  Folder folder;
  Options options;
  options.program = CRASH_PROBE;
  // No --print-to is given, so the printout goes to its default name in the current directory,
  // which is this folder.
  options.directory = folder.path();
  options.environment.emplace_back("CRASH_SIGNAL", std::to_string(GetParam()));
  PtySession session(options);
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  session.send(kCtrlP);
  // The crash key waits for the notice; sent sooner, it might leave no printout to name.
  ASSERT_TRUE(printed(session, 1));
  session.send("\x1b[21~");  // F10
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  const std::string file = printoutIn(folder);
  ASSERT_FALSE(file.empty());
  const std::string line = "quellmark: the printout is in " + file + "\n";
  // An internal error adds its own line after the printout's and exits with 70. A signal's death
  // adds nothing, and must still be seen as that signal.
  if (GetParam() == 0) {
    EXPECT_EQ(exit->code, 70);
    EXPECT_EQ(session.errorOutput(), line + "quellmark: internal error: the crash key\n");
  } else {
    EXPECT_EQ(exit->signal, GetParam());
    EXPECT_EQ(session.errorOutput(), line);
  }
}

INSTANTIATE_TEST_SUITE_P(E2e, PrintoutNamed, ::testing::Values(SIGSEGV, SIGABRT, 0),
                         [](const auto& testCase) {
                           // sigabbrev_np gives "SEGV" and "ABRT", but a null pointer for 0, from
                           // which no std::string may be built; hence the name of its own.
                           return testCase.param == 0 ? std::string("InternalError")
                                                      : std::string(sigabbrev_np(testCase.param));
                         });

// --printer against a stand-in lp first on the PATH.
class StandInLp : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directory(bin()); }

  // The body runs under /bin/sh. The stream is closed before the file is made executable, so the
  // whole script is written out by the time the program can start it.
  void writeLp(const std::string& body) {
    std::ofstream lp(bin() + "/lp");
    lp << "#!/bin/sh\n" << body;
    lp.close();
    fs::permissions(bin() + "/lp", fs::perms::owner_all);
  }

  Options printingWithLp() const {
    Options options = printingInto(folder);
    options.arguments.push_back("--printer");
    options.environment.emplace_back("PATH", bin() + ":/usr/bin:/bin");
    return options;
  }

  std::string bin() const { return spool.path() + "/bin"; }
  std::string spooled(const std::string& name) const { return spool.path() + "/" + name; }

  Folder folder;
  Folder spool;
};

TEST_F(StandInLp, TwoHangUpsFiveMillisecondsApartNeverStopTheHandOver) {
  // A moment's work, so that the second hang-up may come during it; and
  // whether it runs as a session of its own, which the program's hang-ups
  // cannot reach.
  writeLp("read -r _ _ _ _ _ session _ < /proc/$$/stat\n[ \"$session\" = $$ ] && : > '" +
          spooled("own-session") + "'\nsleep 0.05\nfor file; do :; done\ncp \"$file\" '" +
          spooled("received.pdf") + "'\necho 'request id is court-laser-7 (1 file(s))'\n");
  int handedOver = 0;
  for (int run = 0; run < 10; ++run) {
    fs::remove(spooled("received.pdf"));
    fs::remove(spooled("own-session"));
    PtySession session(printingWithLp());
    ASSERT_TRUE(reach(session, Waiting::kMainMenu));
    session.send(kCtrlP);
    ASSERT_TRUE(printed(session, 1));
    const std::string file = printoutIn(folder);
    // The window closes: the kernel hangs the terminal up, and a second
    // hang-up comes to the session's whole group, as lp would be had it
    // stayed in it.
    session.hangUp();
    std::this_thread::sleep_for(5ms);
    session.signalGroup(SIGHUP);
    const auto exit = session.waitForExit();
    ASSERT_TRUE(exit.has_value());
    // Ended by the hang-up's signal, or by the terminal's end, whichever it
    // met first.
    EXPECT_TRUE(exit->signal == SIGHUP || exit->code == kTerminalGoneStatus)
        << exit->code << " " << exit->signal;
    const std::string gone =
        exit->code == kTerminalGoneStatus ? "quellmark: the terminal has gone away\n" : "";
    const bool said = session.errorOutput() ==
                      "quellmark: the printout went to the default printer through lp (request id "
                      "is court-laser-7 (1 file(s)))\n" +
                          gone;
    const bool whole =
        fs::exists(spooled("received.pdf")) && pagesOf(spooled("received.pdf")) == pagesLine(1);
    EXPECT_TRUE(said) << "run " << run << ": " << session.errorOutput();
    EXPECT_TRUE(whole) << "run " << run;
    EXPECT_FALSE(fs::exists(file)) << "removed once lp took it";
    EXPECT_TRUE(fs::exists(spooled("own-session")))
        << "run " << run << ": lp in the program's session";
    if (said && whole) ++handedOver;
  }
  EXPECT_EQ(handedOver, 10);
}

// The script takes the sixth field by counting spaces, which works because the command name in its
// stat holds none.
TEST_F(StandInLp, ASlowLpIsSaidWithinASecondAndCtrlCEndsItsGroupAndKeepsTheFile) {
  // lp notes its number and its session's (the sixth field of its stat),
  // then waits on a child of its own.
  writeLp("echo $$ > '" + spooled("lp.pid") + "'\ncut -d' ' -f6 /proc/$$/stat > '" +
          spooled("lp.sid") + "'\nsleep 30 &\necho $! > '" + spooled("sleep.pid") + "'\nwait\n");
  PtySession session(printingWithLp());
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  session.send(kCtrlP);
  ASSERT_TRUE(printed(session, 1));
  const std::string file = printoutIn(folder);
  const auto left = Clock::now();
  session.send("\x1b");
  const std::string waiting =
      "quellmark: waiting for lp to take the printout (Ctrl-C stops it and keeps the file)\n";
  // As in the burst, the wait is longer than the bound checked next, so a late line fails on its
  // time and not as missing.
  ASSERT_TRUE(session.waitFor([&] { return session.errorOutput() == waiting; }, 2s))
      << session.errorOutput();
  EXPECT_LT(Clock::now() - left, 1s);
  // The script writes sleep.pid last, so its presence means lp.pid and lp.sid are there too. A
  // Ctrl-C sent sooner could stop lp before it had noted them.
  ASSERT_TRUE(session.waitFor([&] { return fs::exists(spooled("sleep.pid")); }));
  session.settle(50ms);
  // The terminal is the shell's again: Ctrl-C is the terminal's SIGINT.
  session.send("\x03");
  const auto exit = session.waitForExit(2s);
  ASSERT_TRUE(exit.has_value()) << "still waiting for lp";
  // Ctrl-C ends only the wait for lp: the program still leaves with status 0.
  EXPECT_EQ(exit->code, 0);
  EXPECT_EQ(session.errorOutput(),
            waiting +
                "quellmark: lp was stopped before it took the printout for the default "
                "printer; it is kept in " +
                file + "\n");
  EXPECT_EQ(pagesOf(file), pagesLine(1));
  EXPECT_EQ(contentsOf(spooled("lp.sid")), contentsOf(spooled("lp.pid")))
      << "lp leads a session of its own, which the terminal's hang-up leaves alone";
  for (const char* name : {"lp.pid", "sleep.pid"}) {
    const pid_t pid = std::stoi(contentsOf(spooled(name)));
    bool gone = false;
    for (int look = 0; look < 100 && !gone; ++look) {
      const std::string state = contentsOf("/proc/" + std::to_string(pid) + "/stat");
      // An empty stat means the process no longer exists. State Z is one that has died but has not
      // been reaped by its parent, which counts as gone too; the parenthesis ties the letter to
      // the field after the command name.
      gone = state.empty() || state.find(") Z ") != std::string::npos;
      if (!gone) std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(gone) << name << " " << pid << " still runs";
  }
}

// Each stream carries 20 MB, far more than a pipe holds, so lp can finish only if both are read.
// The script's status is that of its last head, 0, so the program reports success and quotes
// standard output, not the warnings.
TEST_F(StandInLp, AFloodFromLpIsCutToFiveShortLines) {
  writeLp(
      "yes 'request id is court-laser-7' | head -c 20000000\n"
      "yes 'lp: a warning' | head -c 20000000 >&2\n");
  PtySession session(printingWithLp());
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  ASSERT_TRUE(printsOnceAndLeaves(session));
  const std::string id = "request id is court-laser-7";
  EXPECT_EQ(session.errorOutput(),
            "quellmark: the printout went to the default printer through lp (" + id + "; " + id +
                "; " + id + "; " + id + "; " + id + ")\n");
}

TEST_F(StandInLp, MissingFromThePathIsSaidAtTheStart) {
  // printingWithLp is not used here: it adds /usr/bin and /bin, where a real lp may be. SetUp has
  // made bin() and nothing has been written into it.
  Options options = printingInto(folder);
  options.arguments.push_back("--printer");
  options.environment.emplace_back("PATH", bin());  // empty
  PtySession session(options);
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  // Checked before any print or exit, so the warning has to come at the start.
  EXPECT_EQ(session.errorOutput(),
            "quellmark: lp is not on the PATH: the printout will stay in its file\n");
  session.send("\x1b");
  ASSERT_TRUE(endsWithStatus(session, 0));
}

// A name or a terminal type that holds what a terminal would act on.
TEST(PrintNames, ControlsInTheNameOfThePrintoutAreShownInOctal) {
  Folder folder;
  Options options;
  // A raw CSI, which clears the screen as ESC [ does, and an encoded one.
  const std::string name =
      "court\x9b"
      "2J\xc2\x9b"
      "2J.pdf";
  // The name is spelled in pieces because a hex escape takes in every hex digit after it: "\x9b2J"
  // in one piece would swallow the 2.
  options.arguments = {"--print-to", folder.path() + "/" + name};
  PtySession session(options);
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  ASSERT_TRUE(printsOnceAndLeaves(session));
  // Byte 0x9b is 233 in octal and 0xc2 is 302; the "2J" after each is printable and stays as it
  // is.
  EXPECT_EQ(session.errorOutput(),
            "quellmark: the printout is in " + folder.path() + "/court\\2332J\\302\\2332J.pdf\n");
}

TEST(PrintNames, ATerminalTypeThatHoldsAnEscapeIsShownInOctal) {
  Options options;
  options.term = "\x1b]0;owned\x07";
  PtySession session(options);
  // The program is expected to refuse the terminal type before it draws, so the test waits for its
  // end and not for the menu.
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->code, 3);
  EXPECT_EQ(session.errorOutput(), "quellmark: unknown terminal type \"\\033]0;owned\\007\"\n");
}

// After the rename that brings the printout up to date, its folder is
// synced, so that a crash of the machine right after a print keeps it.
TEST(PrintFolder, IsSyncedAfterEachRename) {
  Folder folder;
  const std::string trace = folder.path() + "/strace.log";
  Options options;
  options.program = "/usr/bin/strace";
  // -f follows child processes as well, and -qq leaves out strace's own messages on attaching and
  // exits.
  options.arguments = {"-f",         "-qq", "-e",       "trace=rename,openat,fsync",
                       "-o",         trace, kQuellmark, "--print-to",
                       folder.path()};
  // The sanitizers' leak check cannot run under a tracer.
  options.environment.emplace_back("ASAN_OPTIONS", "detect_leaks=0");
  if (!fs::exists(options.program)) GTEST_SKIP() << "strace is not installed";
  PtySession session(options);
  // Tracing may be forbidden, as in some containers, so a program that never reaches its menu here
  // skips the test and does not fail it.
  if (!reach(session, Waiting::kMainMenu)) {
    GTEST_SKIP() << "strace cannot trace here: " << session.errorOutput();
  }
  ASSERT_TRUE(printsOnceAndLeaves(session));
  std::ifstream lines(trace);
  // rename(".../.quellmark-print-XXXXXX", ".../quellmark-....pdf") = 0, then
  // openat(..., "FOLDER", O_RDONLY|O_DIRECTORY...) = FD, then fsync(FD) = 0.
  bool renamed = false;
  std::string folderFd;
  bool synced = false;
  // Looks for three calls in this order: a successful rename of the temporary file, an open of the
  // folder, and a successful fsync of the descriptor that open returned. An open or a sync before
  // the first rename does not count.
  for (std::string line; std::getline(lines, line);) {
    if (line.find("rename(\"" + folder.path() + "/.quellmark-print-") != std::string::npos &&
        line.ends_with("= 0")) {
      renamed = true;
    } else if (renamed &&
               line.find("openat(AT_FDCWD, \"" + folder.path() + "\", ") != std::string::npos &&
               line.find("O_DIRECTORY") != std::string::npos) {
      // The descriptor is what follows the last "= ": a line ending in "= 7" gives "7". The
      // closing parenthesis in the search below keeps 7 from matching 71.
      folderFd = line.substr(line.rfind("= ") + 2);
    } else if (!folderFd.empty() && line.find("fsync(" + folderFd + ")") != std::string::npos &&
               line.ends_with("= 0")) {
      synced = true;
    }
  }
  EXPECT_TRUE(renamed);
  EXPECT_TRUE(synced) << "the folder, opened as " << folderFd;
}

}  // namespace
}  // namespace quellmark::e2e
