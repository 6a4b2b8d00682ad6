#include "harness/pty/terminfo.h"

// term.h defines macros named like the capabilities: kept to this file.
#include <curses.h>
#include <term.h>

#include <stdexcept>

namespace quellmark::harness {

std::optional<std::string> terminfoString(const std::string& term, const char* capability) {
  TERMINAL* before = cur_term;
  int error = 0;
  if (setupterm(term.c_str(), -1, &error) != OK) {
    throw std::runtime_error("no terminfo entry for " + term);
  }
  const char* value = tigetstr(capability);
  std::optional<std::string> result;
  if (value != nullptr && value != reinterpret_cast<char*>(-1)) result = value;
  del_curterm(set_curterm(before));
  return result;
}

}  // namespace quellmark::harness
