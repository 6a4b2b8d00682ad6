// The desktop launcher's choices: the documents folder from what the system
// says, and the terminal's command from its table.
#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/desktop/documents_folder.h"
#include "app/desktop/terminal_choice.h"
#include "app/desktop/terminal_table.h"
#include "harness/folder/folder.h"

namespace quellmark::desktop {
namespace {

// Only a string to the tests that use it: the file's text and the folders that exist come from
// their tables, so the machine needs no such home.
const std::string kHome = "/home/clerk";

// documents is the path expected once $HOME is put in and the escapes are undone; nullopt means
// the text yields no folder, whether it is malformed, relative, commented out or empty.
struct UserDirsCase {
  const char* text;
  std::optional<std::string> documents;
};

TEST(UserDirsFile, ReadAsXdgUserDirsWritesItAndNeverAsAShellWould) {
  // The value has to stand in closed double quotes and begin with a slash or with $HOME as a whole
  // word, so $HOMEWORK/x and Documents give nothing. A # comment may follow the closing quote, but
  // "; touch /tmp/x" there voids the line. A backslash goes only where it escapes: \" and \$1
  // become " and $1, while a\b keeps it.
  const UserDirsCase cases[] = {
      {"XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", kHome + "/Documents"},
      {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_DOCUMENTS_DIR=\"/srv/court papers\"  # shared\n",
       "/srv/court papers"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Court \\\"Papers\\\" \\$1\"", kHome + "/Court \"Papers\" $1"},
      // Every blank stays, and a backslash before anything else is itself.
      {"XDG_DOCUMENTS_DIR=\"$HOME/Court  Files \"\n", kHome + "/Court  Files "},
      {"XDG_DOCUMENTS_DIR=\"/srv/a\\b\"\n", "/srv/a\\b"},
      // The last line holds, as in the shell.
      {"XDG_DOCUMENTS_DIR=\"$HOME/Old\"\nXDG_DOCUMENTS_DIR=\"$HOME/New\"\n", kHome + "/New"},
      {"XDG_DOCUMENTS_DIR=\"$HOME\"\n", kHome},
      // Nothing is expanded or run.
      {"XDG_DOCUMENTS_DIR=\"$HOME/$(touch /tmp/x)\"\n", kHome + "/$(touch /tmp/x)"},
      {"XDG_DOCUMENTS_DIR=\"$(touch /tmp/x)\"\n", std::nullopt},
      {"XDG_DOCUMENTS_DIR=\"$HOMEWORK/x\"\n", std::nullopt},
      {"XDG_DOCUMENTS_DIR=\"Documents\"\n", std::nullopt},
      {"XDG_DOCUMENTS_DIR=$HOME/Documents\n", std::nullopt},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Documents\n", std::nullopt},
      {"XDG_DOCUMENTS_DIR=\"$HOME/a\"; touch /tmp/x\n", std::nullopt},
      {"# XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n",
       std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(documentsInUserDirs(c.text, kHome), c.documents) << c.text;
  }
}

// One imagined system: userDirsFile is the file's text, or nullopt where there is no file, and
// folders is the whole of what the folder lookup can find.
struct FolderCase {
  const char* name;
  std::string home;
  std::optional<std::string> userDirsFile;
  std::set<std::string> folders;  // those that exist
  std::string documents;
};

TEST(DocumentsFolder, UserDirsFileThenDocumentsThenHome) {
  const std::string papers = kHome + "/Papers";
  const std::string documents = kHome + "/Documents";
  const std::string file = "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n";
  // $HOME/ names the home itself, which the cases expect to count as no choice: with both the home
  // and its Documents there, Documents is the answer, also when the home is passed with a trailing
  // slash.
  const std::string turnedOff = "XDG_DOCUMENTS_DIR=\"$HOME/\"\n";
  const FolderCase cases[] = {
      {"its folder", kHome, file, {papers, documents}, papers},
      {"its folder with a slash", kHome, "XDG_DOCUMENTS_DIR=\"$HOME/Papers/\"\n", {papers}, papers},
      {"its folder missing", kHome, file, {documents}, documents},
      {"no file", kHome, std::nullopt, {documents}, documents},
      {"home with a slash, its folder", kHome + "/", file, {papers}, papers},
      {"home with a slash, turned off", kHome + "/", turnedOff, {kHome, documents}, documents},
      {"turned off", kHome, turnedOff, {kHome, documents}, documents},
      {"nothing but home", kHome, std::nullopt, {kHome}, kHome},
      {"nothing but home, with a slash", kHome + "//", std::nullopt, {kHome}, kHome},
      {"home the root", "/", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n", {"/Papers"}, "/Papers"},
      {"home the root, no file", "/", std::nullopt, {"/Documents"}, "/Documents"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The set compares whole strings, so a path must be asked about without a stray slash:
    // $HOME/Papers/ has to be looked up as /home/clerk/Papers, and a home of / has to give
    // /Documents, not //Documents.
    const FolderLookups lookups{[&] { return c.userDirsFile; },
                                [&](const std::string& path) { return c.folders.contains(path); }};
    EXPECT_EQ(documentsFolder(c.home, lookups), c.documents);
  }
}

// command leaves out the terminal's own path, which the loop puts in front.
struct CommandCase {
  const char* terminal;  // the executable's file name
  std::vector<std::string> command;
};

TEST(TerminalTable, EachTerminalAt80x25WithTheTitleAndTheProgramAsItsArguments) {
  // The space in the path tells the two ways of passing a program apart: as separate arguments it
  // stays one element without quotes, while sakura's single string must quote it.
  const std::vector<std::string> program{"/opt/court tools/bin/quellmark-desktop", "--in-terminal"};
  const std::string title = "QUELLMARK 3.20 (Ctrl-P prints the screen)";
  const CommandCase cases[] = {
      {"xterm", {"-T", title, "-geometry", "80x25", "-e", program[0], program[1]}},
      {"uxterm", {"-T", title, "-geometry", "80x25", "-e", program[0], program[1]}},
      // sakura takes no title: the program in it sets one.
      {"sakura",
       {"-c", "80", "-r", "25", "-x",
        "'/opt/court tools/bin/quellmark-desktop' "
        "'--in-terminal'"}},
      {"xfce4-terminal", {"-T", title, "--geometry=80x25", "-x", program[0], program[1]}},
      {"xfce4-terminal.wrapper", {"-T", title, "--geometry=80x25", "-x", program[0], program[1]}},
      {"gnome-terminal.wrapper", {"-t", title, "--geometry=80x25", "--", program[0], program[1]}},
      {"konsole",
       {"-p", "TerminalColumns=80", "-p", "TerminalRows=25", "-e", program[0], program[1]}},
      {"urxvt", {"-title", title, "-geometry", "80x25", "-e", program[0], program[1]}},
      {"foot", {"-T", title, "--window-size-chars=80x25", program[0], program[1]}},
      {"st", {"-t", title, "-g", "80x25", "-e", program[0], program[1]}},
      // Unknown: Debian's -e for every x-terminal-emulator, without a size.
      {"lxterminal", {"-e", program[0], program[1]}},
      {"xterm-like", {"-e", program[0], program[1]}},
  };
  for (const auto& c : cases) {
    // The path to run and the table entry are separate inputs: the command starts with
    // /usr/bin/term whatever name the entry was looked up by.
    std::vector<std::string> expected{"/usr/bin/term"};
    expected.insert(expected.end(), c.command.begin(), c.command.end());
    EXPECT_EQ(terminalCommand("/usr/bin/term", knownTerminal(c.terminal), title, program), expected)
        << c.terminal;
  }
}

TEST(TerminalTable, OneStringQuotedSoThatGlibGivesEachArgumentBack) {
  // GLib: within single quotes nothing is special; outside, a backslash
  // takes the next character as it is.
  EXPECT_EQ(quotedForGlib({"/usr/bin/quellmark-desktop", "--in-terminal"}),
            "'/usr/bin/quellmark-desktop' '--in-terminal'");
  // A single quote cannot stand within single quotes, so it ends the run, is written as \'
  // outside, and a new run opens: it's becomes 'it'\''s'. The dollar, double quotes and backslash
  // of the second argument need no change inside theirs.
  EXPECT_EQ(quotedForGlib({"/a b/it's", "$(x) \"y\" \\z"}), "'/a b/it'\\''s' '$(x) \"y\" \\z'");
  // An empty argument still needs its pair of quotes, or it would vanish when the string is split
  // again.
  EXPECT_EQ(quotedForGlib({""}), "''");
}

namespace fs = std::filesystem;

// A PATH of stand-in executables, as a system might have its terminals.
class Terminals : public ::testing::Test {
 protected:
  // PATH and the current folder belong to the whole process, so both are kept here and put back
  // after each test. getenv gives null for an unset PATH, which must not be assigned to a string.
  void SetUp() override {
    if (const char* path = getenv("PATH")) savedPath_ = path;
    savedFolder_ = fs::current_path();
  }
  void TearDown() override {
    setenv("PATH", savedPath_.c_str(), 1);
    // TearDown runs before the members are destroyed, so a test that moved into root_ has left it
    // before folder_ goes.
    fs::current_path(savedFolder_);
  }

  // An executable stand-in FOLDER/NAME.
  fs::path program(const std::string& folder, const std::string& name) {
    fs::create_directories(root_ / folder);
    const fs::path path = root_ / folder / name;
    // The temporary stream closes at the end of this statement, so the script is complete before
    // its mode changes. A file made this way has no execute permission until the next line gives
    // it.
    std::ofstream(path) << "#!/bin/sh\n";
    fs::permissions(path, fs::perms::owner_all);
    return path;
  }
  // x-terminal-emulator in FOLDER, through /etc/alternatives as Debian has it.
  void alternative(const std::string& folder, const fs::path& target) {
    fs::create_directories(root_ / "alternatives");
    // Two links in a row lead to the target: FOLDER/x-terminal-emulator, then
    // alternatives/x-terminal-emulator. create_symlink throws when the link exists, so a second
    // call under the same root_ needs the tree emptied first.
    fs::create_symlink(target, root_ / "alternatives/x-terminal-emulator");
    fs::create_directories(root_ / folder);
    fs::create_symlink(root_ / "alternatives/x-terminal-emulator",
                       root_ / folder / "x-terminal-emulator");
  }
  // Replaces the whole PATH, so no terminal installed on the machine can be found through it.
  void path(const std::string& folders) { setenv("PATH", folders.c_str(), 1); }
  std::string at(const std::string& relative) const { return (root_ / relative).string(); }

  harness::Folder folder_;
  // Initialized from folder_, which therefore has to be declared before it.
  const fs::path root_ = folder_.path();
  std::string savedPath_;
  fs::path savedFolder_;
};

TEST_F(Terminals, TheAlternativeResolvedToTheTerminalItIs) {
  alternative("bin", program("real", "sakura"));
  // A known terminal on the PATH itself, which must lose to the alternative even though sakura's
  // folder, real, is not on the PATH.
  program("bin", "xterm");
  path(at("bin"));
  const auto chosen = chosenTerminal();
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->path, at("real/sakura"));
  EXPECT_EQ(chosen->known, knownTerminal("sakura"));
}

TEST_F(Terminals, AWrapperByTheTerminalBesideIt) {
  alternative("bin", program("real", "gnome-terminal.wrapper"));
  // The terminal lies in the wrapper's real folder, not in bin, so it is found only by resolving
  // the links first and looking beside the result.
  program("real", "gnome-terminal");
  path(at("bin"));
  const auto chosen = chosenTerminal();
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->path, at("real/gnome-terminal"));
  EXPECT_EQ(chosen->known, knownTerminal("gnome-terminal"));
}

TEST_F(Terminals, AnUnknownOneOrAWrapperAloneAsTheAlternativeWithoutASize) {
  for (const char* name : {"lxterminal", "xfce4-terminal.wrapper"}) {
    SCOPED_TRACE(name);
    // Clears the links of the round before, which alternative() could not create again, and any
    // terminal that would stand beside the next one.
    fs::remove_all(root_);
    fs::create_directories(root_);
    alternative("bin", program("real", name));
    path(at("bin"));
    const auto chosen = chosenTerminal();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->path, at("bin/x-terminal-emulator"));
    // xfce4-terminal.wrapper has a row of its own in the table, yet without its terminal beside it
    // the choice keeps the link's path and no entry.
    EXPECT_EQ(chosen->known, nullptr);
  }
}

TEST_F(Terminals, WithoutTheAlternativeTheFirstKnownOnTheAbsolutePath) {
  program("here", "xterm");
  program("bin", "konsole");
  program("bin", "sakura");
  // A relative folder, the current one among them, is never searched.
  fs::current_path(root_);
  // From root_, "here" does lead to an xterm, so finding it would show that a relative folder was
  // searched.
  path("here:.:" + at("bin"));
  auto chosen = chosenTerminal();
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->path, at("bin/sakura")) << "sakura comes before konsole in the table";
  path("here:.");
  EXPECT_FALSE(chosenTerminal().has_value());
}

}  // namespace
}  // namespace quellmark::desktop
