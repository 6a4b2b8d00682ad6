/*
 * Reads a process's files in /proc and picks single numbers out of them, afresh at each call; a
 * file that cannot be opened or a missing field throws.
 */
#include "harness/pty/process_status.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quellmark::harness {

std::string procFile(pid_t pid, const char* name) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/" + name);
  if (!file) throw std::runtime_error(std::string("cannot read /proc/<pid>/") + name);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

double statusField(pid_t pid, const std::string& name) {
  std::istringstream status(procFile(pid, "status"));
  for (std::string line; std::getline(status, line);) {
    // stod skips the blanks after the colon and stops before a unit, so "1234 kB" gives 1234.
    if (line.starts_with(name + ":")) return std::stod(line.substr(name.size() + 1));
  }
  throw std::runtime_error("no " + name + " in /proc/<pid>/status");
}

double cpuNanoseconds(pid_t pid) {
  // The first number in schedstat is the time on a processor.
  return std::stod(procFile(pid, "schedstat"));
}

double contextSwitches(pid_t pid) {
  return statusField(pid, "voluntary_ctxt_switches") +
         statusField(pid, "nonvoluntary_ctxt_switches");
}

}  // namespace quellmark::harness
