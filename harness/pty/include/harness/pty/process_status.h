// What the kernel tells of a running process in /proc, for the benchmark's
// figures and the tests that hold the program to them.
#pragma once

#include <sys/types.h>

#include <string>

namespace quellmark::harness {

// The text of /proc/<pid>/<name>.
std::string procFile(pid_t pid, const char* name);
// A "Name:   value" line of /proc/<pid>/status.
double statusField(pid_t pid, const std::string& name);
// Time the process has spent on a processor, in nanoseconds.
double cpuNanoseconds(pid_t pid);
// Every time the process has left a processor, waiting or made to.
double contextSwitches(pid_t pid);

}  // namespace quellmark::harness
