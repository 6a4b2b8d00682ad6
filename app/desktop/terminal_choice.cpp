/*
 * Picks the terminal from PATH, x-terminal-emulator before the table's own order, and pairs it
 * with its table entry where it has one.
 */
#include "app/desktop/terminal_choice.h"

#include <unistd.h>

#include "system/file_system.h"
#include "system/program_search.h"

namespace quellmark::desktop {

std::optional<Terminal> chosenTerminal() {
  if (const auto alternative = programOnPath("x-terminal-emulator")) {
    const std::string real = realPath(*alternative).value_or(*alternative);
    const std::size_t slash = real.rfind('/');
    const std::string name = real.substr(slash + 1);
    const KnownTerminal* known = knownTerminal(name);
    if (!known) return Terminal{*alternative};
    // /usr/bin/gnome-terminal.wrapper becomes /usr/bin/gnome-terminal, which takes the table's
    // arguments; if that cannot be executed, the alternative is used without them.
    const std::string terminal = real.substr(0, slash + 1) + std::string(unwrappedName(name));
    if (access(terminal.c_str(), X_OK) == 0) return Terminal{terminal, known};
    return Terminal{*alternative};
  }
  for (const KnownTerminal& terminal : knownTerminals()) {
    if (const auto found = programOnPath(terminal.name)) return Terminal{*found, &terminal};
  }
  return std::nullopt;
}

}  // namespace quellmark::desktop
