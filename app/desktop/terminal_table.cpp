#include "app/desktop/terminal_table.h"

namespace quellmark::desktop {

namespace {

constexpr std::string_view kWrapperSuffix = ".wrapper";

}  // namespace

const std::vector<KnownTerminal>& knownTerminals() {
  using enum CommandForm;
  // xterm, rxvt, konsole, alacritty and st take the rest of the command line
  // after -e as the program's arguments; xfce4-terminal and mate-terminal
  // after -x, gnome-terminal after --, kitty and foot after their options.
  // sakura's -e joins what follows and splits it again, losing the
  // arguments' own blanks; its -x takes one string it splits as GLib does.
  static const std::vector<KnownTerminal> terminals{
      {"xterm", {"-geometry", "80x25", "-e"}, kArguments, "-T"},
      {"uxterm", {"-geometry", "80x25", "-e"}, kArguments, "-T"},
      {"lxterm", {"-geometry", "80x25", "-e"}, kArguments, "-T"},
      {"koi8rxterm", {"-geometry", "80x25", "-e"}, kArguments, "-T"},
      // Without a title option of its own: the program sets the title.
      {"sakura", {"-c", "80", "-r", "25", "-x"}, kOneString, {}},
      {"xfce4-terminal", {"--geometry=80x25", "-x"}, kArguments, "-T"},
      {"gnome-terminal", {"--geometry=80x25", "--"}, kArguments, "-t"},
      {"mate-terminal", {"--geometry=80x25", "-x"}, kArguments, "-t"},
      {"konsole", {"-p", "TerminalColumns=80", "-p", "TerminalRows=25", "-e"}, kArguments, {}},
      {"urxvt", {"-geometry", "80x25", "-e"}, kArguments, "-title"},
      {"rxvt-unicode", {"-geometry", "80x25", "-e"}, kArguments, "-title"},
      {"alacritty",
       {"-o", "window.dimensions.columns=80", "-o", "window.dimensions.lines=25", "-e"},
       kArguments,
       "-T"},
      {"kitty",
       {"-o", "remember_window_size=no", "-o", "initial_window_width=80c", "-o",
        "initial_window_height=25c"},
       kArguments,
       "-T"},
      {"foot", {"--window-size-chars=80x25"}, kArguments, "-T"},
      {"st", {"-g", "80x25", "-e"}, kArguments, "-t"},
  };
  return terminals;
}

std::string_view unwrappedName(std::string_view fileName) {
  if (fileName.ends_with(kWrapperSuffix)) fileName.remove_suffix(kWrapperSuffix.size());
  return fileName;
}

const KnownTerminal* knownTerminal(std::string_view fileName) {
  for (const KnownTerminal& terminal : knownTerminals()) {
    if (terminal.name == unwrappedName(fileName)) return &terminal;
  }
  return nullptr;
}

std::vector<std::string> terminalCommand(const std::string& path, const KnownTerminal* terminal,
                                         std::string_view title,
                                         const std::vector<std::string>& program) {
  std::vector<std::string> command{path};
  if (terminal && !terminal->titleOption.empty() && !title.empty()) {
    command.emplace_back(terminal->titleOption);
    command.emplace_back(title);
  }
  if (!terminal) {
    command.push_back("-e");
    command.insert(command.end(), program.begin(), program.end());
    return command;
  }
  command.insert(command.end(), terminal->arguments.begin(), terminal->arguments.end());
  if (terminal->form == CommandForm::kOneString) {
    command.push_back(quotedForGlib(program));
  } else {
    command.insert(command.end(), program.begin(), program.end());
  }
  return command;
}

std::string quotedForGlib(const std::vector<std::string>& arguments) {
  std::string quoted;
  for (const std::string& argument : arguments) {
    if (!quoted.empty()) quoted += ' ';
    quoted += '\'';
    // A quote ends the quoted part, stands escaped, and starts it again.
    for (const char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += '\'';
  }
  return quoted;
}

}  // namespace quellmark::desktop
