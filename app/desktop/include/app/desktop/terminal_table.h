// The terminals the desktop launcher knows, each with the arguments that
// open its window at 80 columns and 25 rows and run a program in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quellmark::desktop {

// How a terminal takes the program to run after its own arguments.
enum class CommandForm {
  kArguments,  // the program's argument vector, as it is
  kOneString,  // one string the terminal splits as GLib does, quotes and all
};

struct KnownTerminal {
  std::string_view name;                    // the executable's file name
  std::vector<std::string_view> arguments;  // the size, then the option before the program
  CommandForm form;
};

// Every known terminal, in the order they are tried where the system names
// no x-terminal-emulator.
const std::vector<KnownTerminal>& knownTerminals();

// The file name of the terminal a Debian wrapper translating xterm's
// options wraps (gnome-terminal for gnome-terminal.wrapper); the name itself
// for any other.
std::string_view unwrappedName(std::string_view fileName);

// The terminal an executable's file name is, a wrapper's included, or none.
const KnownTerminal* knownTerminal(std::string_view fileName);

// The argument vector that starts the terminal at `path` with the program
// in it: the known terminal's own arguments, or, for none, Debian's `-e`
// without a size.
std::vector<std::string> terminalCommand(const std::string& path, const KnownTerminal* terminal,
                                         const std::vector<std::string>& program);

// The argument vector as one string that GLib's g_shell_parse_argv gives
// back exactly: each argument in single quotes.
std::string quotedForGlib(const std::vector<std::string>& arguments);

}  // namespace quellmark::desktop
