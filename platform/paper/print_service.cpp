#include "paper/print_service.h"

#include <chrono>
#include <vector>

#include "system/child_process.h"
#include "system/program_search.h"

namespace quellmark {

namespace {

using namespace std::chrono_literals;

// The print service may be slow to answer, yet the program must end.
constexpr auto kLpDeadline = 30s;
// Past this, the user is told what the program waits for.
constexpr auto kLpSlow = 500ms;
// As much of lp's outputs as a message may quote.
constexpr KeptLines kLpSays{5, 200};

// lp's lines, each after the one before it, without line ends.
std::string linesOf(const std::string& text) {
  std::string joined;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    if (end > at) joined += (joined.empty() ? "" : "; ") + text.substr(at, end - at);
    at = end + 1;
  }
  return joined;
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

bool printServiceFound() {
  return programOnPath("lp").has_value();
}

Spooled sendToPrintService(const std::string& file, const std::optional<std::string>& destination,
                           const StopWatch& stop, const std::function<void()>& onSlow) {
  const std::optional<std::string> lp = programOnPath("lp");
  if (!lp) return {false, false, "lp is not on the PATH"};
  std::vector<std::string> argv{*lp};
  if (destination) argv.insert(argv.end(), {"-d", *destination});
  argv.push_back(file);
  ChildOptions options;
  options.deadline = kLpDeadline;
  options.ownSession = true;
  options.stop = stop;
  options.keep = kLpSays;
  options.slowAfter = kLpSlow;
  options.onSlow = onSlow;
  const ChildRun run = runChild(argv, {}, options);
  if (run.status == 0) return {true, false, linesOf(run.output)};
  if (!run.status) return {false, run.stopped, run.failure};
  const std::string said = linesOf(run.errors);
  return {false, false,
          said.empty() ? "lp ended with status " + std::to_string(*run.status) : said};
}

}  // namespace quellmark
