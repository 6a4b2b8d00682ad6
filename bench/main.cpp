// The benchmark: QUELLMARK, dialog and whiptail, each showing a menu of
// three items in an 80x25 pseudo-terminal, run in turn ten times over, and
// their figures side by side. Only ratios within one run mean anything.
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "figures.h"
#include "harness/pty/pty_session.h"
#include "report.h"

namespace {

using namespace quellmark::bench;

// The program's path through PATH, as a shell would find it.
std::string onPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string directories = path != nullptr ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= directories.size();) {
    std::size_t end = directories.find(':', start);
    if (end == std::string::npos) end = directories.size();
    const std::string candidate = directories.substr(start, end - start) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  throw std::runtime_error(name + " is not installed (scripts/bench installs it)");
}

// The same three items as QUELLMARK's main menu.
Contender menuProgram(const std::string& name) {
  return {name,
          onPath(name),
          {"--menu", "M E N U", "14", "50", "3", "1", "Quick Calculation Screen", "2",
           "Create a Worksheet for Court", "3", "For Program Information"},
          "For Program Information",
          std::nullopt,
          ""};
}

// The first line a command writes, for the table's heading.
std::string firstLineOf(const std::string& command) {
  std::string line;
  if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
    char text[256];
    if (std::fgets(text, sizeof text, pipe) != nullptr) line = text;
    pclose(pipe);
  }
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

void usage() {
  std::cerr << "usage: quellmark_bench [--runs N] [--quellmark PATH]\n";
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 10;
  std::string quellmarkPath = quellmark::harness::kQuellmark;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      runs = std::atoi(argv[++i]);
      if (runs < 1) usage();
    } else if (std::strcmp(argv[i], "--quellmark") == 0 && i + 1 < argc) {
      quellmarkPath = argv[++i];
    } else {
      usage();
    }
  }
  try {
    const std::vector<Contender> contenders{
        {"quellmark", quellmarkPath, {}, " HIT ANY KEY", "x", "1 Quick Calculation Screen"},
        menuProgram("dialog"),
        menuProgram("whiptail"),
    };
    std::vector<Column> columns;
    for (const Contender& contender : contenders) {
      // A warm-up, not counted: the first start reads the program from disk.
      measure(contender);
      columns.push_back({contender.name, {}});
    }
    // Interleaved, each run in another order, so that a slow spell of the
    // machine falls on all of them alike.
    for (int run = 0; run < runs; ++run) {
      for (std::size_t k = 0; k < contenders.size(); ++k) {
        const std::size_t which = (k + static_cast<std::size_t>(run)) % contenders.size();
        columns[which].runs.push_back(measure(contenders[which]));
      }
      std::cerr << "run " << run + 1 << " of " << runs << " done\n";
    }

    utsname machine{};
    uname(&machine);
    std::cout << runs << " runs each, interleaved; " << machine.sysname << ' ' << machine.release
              << ' ' << machine.machine << ", " << std::thread::hardware_concurrency()
              << " processors; " << firstLineOf("dialog --version") << " (dialog), "
              << firstLineOf("whiptail --version") << "; TERM=xterm-256color, LC_ALL=C.UTF-8, "
              << "a frame complete after " << kQuietMs << " ms without output.\n\n";
    const bool met = writeTable(std::cout, columns);
    std::cout << "\nExit statuses after Escape:";
    for (const Column& column : columns) {
      std::cout << ' ' << column.name << ' ' << column.runs.front().exitStatus;
    }
    std::cout << ".\n" << (met ? "Every goal met.\n" : "Some goals missed.\n");
  } catch (const std::exception& error) {
    std::cerr << "quellmark_bench: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
