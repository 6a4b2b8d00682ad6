// The terminals the desktop launcher knows, each with the arguments that
// open its window at 80 columns and 25 rows, with a title where it takes
// one, and run a program in it.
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
  std::string_view titleOption;  // the option before the window's title; empty: none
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
// in it: the known terminal's own arguments, the window's title where it
// takes one, or, for none, Debian's `-e` without a size or title.
std::vector<std::string> terminalCommand(const std::string& path, const KnownTerminal* terminal,
                                         std::string_view title,
                                         const std::vector<std::string>& program);

// The argument vector as one string that GLib's g_shell_parse_argv gives
// back exactly: each argument in single quotes.
std::string quotedForGlib(const std::vector<std::string>& arguments);

}  // namespace quellmark::desktop
