// quellmark-desktop, the desktop menu's start of QUELLMARK. Started without
// arguments it opens a terminal window of 80 columns and 25 rows with
// itself in it again; there it starts the program beside it, printing into
// the user's documents folder and holding the line that says where the
// printout went. Only argument vectors: no shell ever reads a path.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "documents_folder.h"
#include "end_hold.h"
#include "system_lookups.h"
#include "terminal_table.h"

namespace quellmark::desktop {

namespace {

// The launcher in its own window: one word, so that even a terminal that
// splits its command cannot split it.
constexpr std::string_view kInTerminal = "--in-terminal";
constexpr std::string_view kWrapperSuffix = ".wrapper";

std::string folderOf(const std::string& path) {
  return path.substr(0, path.rfind('/'));
}

std::string fileNameOf(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

std::optional<std::string> ownPath() {
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return std::nullopt;
  return std::string(self, static_cast<std::size_t>(length));
}

std::optional<std::string> realPath(const std::string& path) {
  char* real = realpath(path.c_str(), nullptr);
  if (!real) return std::nullopt;
  std::string resolved(real);
  std::free(real);
  return resolved;
}

int execute(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  std::fprintf(stderr, "quellmark-desktop: cannot start %s: %s\n", command[0].c_str(),
               std::strerror(errno));
  return 1;
}

struct Terminal {
  std::string path;
  const KnownTerminal* known = nullptr;  // none: Debian's -e, without a size
};

// Debian's alternative x-terminal-emulator resolved to the terminal it is,
// known by its arguments where the table has it; where the system has no
// alternative, the first known terminal on PATH.
std::optional<Terminal> chosenTerminal() {
  if (const auto alternative = onPath("x-terminal-emulator")) {
    const std::string real = realPath(*alternative).value_or(*alternative);
    std::string name = fileNameOf(real);
    const KnownTerminal* known = knownTerminal(name);
    if (!known) return Terminal{*alternative};
    // Debian's wrappers translate xterm's options: the terminal itself,
    // beside its wrapper, takes its own.
    if (!name.ends_with(kWrapperSuffix)) return Terminal{real, known};
    name.resize(name.size() - kWrapperSuffix.size());
    const std::string wrapped = folderOf(real) + "/" + name;
    if (access(wrapped.c_str(), X_OK) == 0) return Terminal{wrapped, known};
    return Terminal{*alternative};
  }
  for (const KnownTerminal& terminal : knownTerminals()) {
    if (const auto found = onPath(std::string(terminal.name))) return Terminal{*found, &terminal};
  }
  return std::nullopt;
}

int openTerminal(const std::string& self) {
  const auto terminal = chosenTerminal();
  if (!terminal) {
    std::fputs(
        "quellmark-desktop: no terminal to open: install xterm, or another terminal that "
        "provides x-terminal-emulator\n",
        stderr);
    return 1;
  }
  return execute(
      terminalCommand(terminal->path, terminal->known, {self, std::string(kInTerminal)}));
}

int startProgram(const std::string& self) {
  const std::string home = homeFolder();
  const std::string documents = documentsFolder(home, systemLookups(home));
  const int status = execute({folderOf(self) + "/quellmark", "--print-to", documents, "--hold"});
  // The window would close on the message.
  holdUntilKey();
  return status;
}

}  // namespace

}  // namespace quellmark::desktop

int main(int argc, char** argv) {
  using namespace quellmark::desktop;
  const auto self = ownPath();
  if (!self) {
    std::fputs("quellmark-desktop: cannot tell where it is installed\n", stderr);
    return 1;
  }
  if (argc == 2 && argv[1] == kInTerminal) return startProgram(*self);
  if (argc != 1) {
    std::fputs(
        "quellmark-desktop: takes no arguments; it opens QUELLMARK in a terminal window of "
        "80x25, as the desktop menu does (see quellmark(1))\n",
        stderr);
    return 2;
  }
  return openTerminal(*self);
}
