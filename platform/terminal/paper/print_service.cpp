#include "terminal/paper/print_service.h"

#include <chrono>
#include <vector>

#include "terminal/paper/child_process.h"

namespace quellmark {

namespace {

using namespace std::chrono_literals;

// The print service may be slow to answer, yet the program must end.
constexpr auto kLpDeadline = 30s;

// The first line of a program's message, without its line end.
std::string firstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

}  // namespace

std::optional<std::string> refusedDestination(const std::string& destination) {
  if (destination.empty()) return "names no destination";
  if (destination.front() == '-') return "begins with '-'";
  for (const char c : destination) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "holds a control character";
  }
  return std::nullopt;
}

Spooled sendToPrintService(const std::string& file, const std::optional<std::string>& destination) {
  std::vector<std::string> argv{"lp"};
  if (destination) argv.insert(argv.end(), {"-d", *destination});
  argv.push_back(file);
  const ChildRun run = runChild(argv, {}, kLpDeadline, true);
  if (run.status == 0) return {true, firstLine(run.output)};
  if (!run.status) return {false, run.failure};
  const std::string said = firstLine(run.errors);
  return {false, said.empty() ? "lp ended with status " + std::to_string(*run.status) : said};
}

}  // namespace quellmark
