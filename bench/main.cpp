// The benchmark: QUELLMARK, dialog and whiptail, each showing a menu of
// three items in an 80x25 pseudo-terminal, run in turn ten times over, and
// their figures side by side. Only ratios within one run mean anything.
#include <sys/utsname.h>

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
#include "system/child_process.h"
#include "system/program_search.h"

namespace {

using namespace quellmark::bench;
using namespace std::chrono_literals;

// The program's path through the PATH's absolute folders.
std::string onPath(const std::string& name) {
  if (auto found = quellmark::programOnPath(name)) return *found;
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

// The first line a program's --version writes, for the table's heading.
std::string versionOf(const std::string& name) {
  const quellmark::ChildRun run = quellmark::runChild({onPath(name), "--version"}, {}, 10s);
  const std::string said = run.output.empty() ? run.errors : run.output;
  std::string line = said.substr(0, said.find('\n'));
  if (line.ends_with('\r')) line.pop_back();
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
              << " processors; " << versionOf("dialog") << " (dialog), " << versionOf("whiptail")
              << "; TERM=xterm-256color, LC_ALL=C.UTF-8, "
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
