// quellmark-desktop, the desktop menu's start of QUELLMARK. Started without
// arguments it opens a terminal window of 80 columns and 25 rows with
// itself in it again; there it starts the program beside it, printing into
// the user's documents folder and holding the line that says where the
// printout went. Only argument vectors: no shell ever reads a path.
#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/desktop/documents_folder.h"
#include "app/desktop/terminal_choice.h"
#include "app/end_hold.h"
#include "ascii_path.h"
#include "identity/program_identity.h"
#include "system/child_process.h"
#include "system/trusted_program.h"
#include "system_lookups.h"

namespace quellmark::desktop {

namespace {

// The launcher in its own window: one word, so that even a terminal that
// splits its command cannot split it.
constexpr std::string_view kInTerminal = "--in-terminal";
constexpr const char* kLauncherName = "quellmark-desktop";

// Where the launcher's words go. In its window, onto the window; started
// by the desktop, which shows no one its output, into the system log too,
// where the desktop's own failures go.
enum class Heard { kInWindow, kByTheDesktop };

void say(Heard heard, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", kLauncherName, text.c_str());
  if (heard == Heard::kByTheDesktop) {
    openlog(kLauncherName, LOG_PID, LOG_USER);
    syslog(LOG_ERR, "%s", text.c_str());
    closelog();
  }
}

int execute(Heard heard, const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  say(heard, "cannot start " + command[0] + ": " + std::strerror(errno));
  return 1;
}

// A program beside the launcher, run only when no one but the user and root
// can have put it there: a copy of the launcher in a shared folder must not
// start whatever someone else left beside it.
std::optional<std::string> trustedBeside(Heard heard, const std::string& folder, const char* name) {
  const TrustedProgram program = trustedProgram(folder + name);
  if (!program.path) say(heard, "will not start " + folder + name + ": " + program.reason());
  return program.path;
}

int openTerminal(const std::string& folder) {
  constexpr Heard heard = Heard::kByTheDesktop;
  const auto terminal = chosenTerminal();
  if (!terminal) {
    say(heard,
        "no terminal to open: install xterm, or another terminal that provides "
        "x-terminal-emulator");
    return 1;
  }
  auto launcher = trustedBeside(heard, folder, kLauncherName);
  if (!launcher) return 1;
  if (terminal->known && terminal->known->form == CommandForm::kOneString) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const AsciiPath ascii = asciiPathTo(*launcher, runtime != nullptr ? runtime : "");
    if (!ascii.path) {
      say(heard, "no terminal can take the path " + *launcher + ": " +
                     std::string(terminal->known->name) +
                     " takes only a path in ASCII, and no link to it with an ASCII name can be "
                     "made (" +
                     ascii.whyNot + ")");
      return 1;
    }
    launcher = ascii.path;
  }
  return execute(heard, terminalCommand(terminal->path, terminal->known, kWindowTitle,
                                        {*launcher, std::string(kInTerminal)}));
}

int startProgram(const std::string& folder) {
  const std::string home = homeFolder();
  const std::string documents = documentsFolder(home, systemLookups(home));
  const auto program = trustedBeside(Heard::kInWindow, folder, "quellmark");
  const int status =
      program ? execute(Heard::kInWindow, {*program, "--print-to", documents, "--hold"}) : 1;
  // The window would close on the message.
  holdUntilKey();
  return status;
}

}  // namespace

}  // namespace quellmark::desktop

int main(int argc, char** argv) {
  using namespace quellmark::desktop;
  const auto folder = quellmark::ownFolder();
  if (!folder) {
    std::fputs("quellmark-desktop: cannot tell where it is installed\n", stderr);
    return 1;
  }
  if (argc == 2 && argv[1] == kInTerminal) return startProgram(*folder);
  if (argc != 1) {
    std::fputs(
        "quellmark-desktop: takes no arguments; it opens QUELLMARK in a terminal window of "
        "80x25, as the desktop menu does (see quellmark(1))\n",
        stderr);
    return 2;
  }
  return openTerminal(*folder);
}
