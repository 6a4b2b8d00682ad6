#include "paper/pdf_paper.h"

#include <array>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include "paper/home_path.h"
#include "paper/notice_fit.h"
#include "paper/whole_pdf.h"
#include "system/child_process.h"
#include "system/trusted_program.h"
#include "terminal/codec/cp437.h"
#include "text/utf8.h"

namespace quellmark {

namespace {

using namespace std::chrono_literals;

// A print waits this long for its PDF at most, the screen with it: the
// helper's start, and its work on every sheet of the printout, which it
// makes anew each time, so that a slower machine still makes the longest.
constexpr auto kHelperStart = 10s;
constexpr auto kHelperPerSheet = 2ms;

constexpr const char* kHelperName = "quellmark-pdf";

// The page's rows as a line printer gets them: its glyphs, trailing blanks
// left off.
std::array<std::string, kScreenRows> rowsOf(const VideoPage& page) {
  std::array<std::string, kScreenRows> rows;
  for (int row = 0; row < kScreenRows; ++row) {
    std::string& line = rows[row];
    std::size_t printed = 0;
    for (int col = 0; col < kScreenCols; ++col) {
      const char32_t glyph = cp437::toUnicode(page[row * kScreenCols + col].ch);
      utf8::append(line, glyph);
      if (glyph != U' ') printed = line.size();
    }
    line.resize(printed);
  }
  return rows;
}

// Why the helper failed: in its own words, the line it wrote on standard
// error, or else its exit status.
std::string helperFailure(const ChildRun& run) {
  if (run.stopped) return "stopped";
  if (!run.status) return run.failure;
  const std::string ownWords = std::string(kHelperName) + ": ";
  const std::string said = run.errors.substr(0, run.errors.find('\n'));
  if (said.starts_with(ownWords) && said.size() > ownWords.size()) {
    return said.substr(ownWords.size());
  }
  return std::string(kHelperName) + " failed with status " + std::to_string(*run.status);
}

std::string baseName(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

}  // namespace

PdfPaper::PdfPaper(PrintTarget target, std::string helper, std::string home)
    : file_(std::move(target)), helper_(std::move(helper)), home_(std::move(home)) {}

PrintReport PdfPaper::print(const VideoPage& page, int copies, const StopWatch& stop) {
  asked_ += copies;
  const TrustedProgram helper = trustedProgram(helper_);
  if (!helper.path) return failed("PDF helper refused: ", helper.refusedEntry, helper.whyNot);
  LinePrinter next = printer_;
  const auto rows = rowsOf(page);
  const auto now = std::time(nullptr);
  try {
    for (int copy = 0; copy < copies; ++copy) next.print(rows, now);
  } catch (const std::length_error&) {
    return failed("the printout is full, at " + std::to_string(kMostSheets) + " sheets");
  }
  ChildOptions options;
  options.deadline = kHelperStart + next.sheets() * kHelperPerSheet;
  options.stop = stop;
  const ChildRun run = runChild({*helper.path}, next.stream(), options);
  if (run.status != 0) return failed(helperFailure(run));
  if (!isWholePdf(run.output)) return failed(std::string(kHelperName) + " made no whole PDF");
  if (auto whyNot = file_.write(run.output, now)) return failed(*whyNot);
  printer_ = std::move(next);
  const int first = printed_ + 1;
  printed_ += copies;
  lastFailure_.reset();
  const std::string printed =
      copies == 1 ? "Printed screen " + std::to_string(printed_)
                  : "Printed screens " + std::to_string(first) + "-" + std::to_string(printed_);
  // The folder too: a clerk at the desktop sees no other word of where the
  // printout goes until the program ends.
  const std::string lost =
      file_.lostName() ? ", as " + baseName(*file_.lostName()) + " is no longer it" : "";
  return {true, fittedNotice(printed + " to ", homeShortened(*file_.path(), home_), lost)};
}

PrintReport PdfPaper::failed(const std::string& reason) {
  // The reason names the printout, or else its folder, and that is what
  // gives way when the row is short.
  const std::string& path = file_.path() && reason.find(*file_.path()) != std::string::npos
                                ? *file_.path()
                                : file_.folder();
  const std::size_t at = path.empty() ? std::string::npos : reason.rfind(path);
  if (at == std::string::npos) return failed(reason, "", "");
  const std::string_view whole(reason);
  return failed(whole.substr(0, at), path, whole.substr(at + path.size()));
}

PrintReport PdfPaper::failed(std::string_view before, std::string_view path,
                             std::string_view after) {
  lastFailure_ = std::string(before) + std::string(path) + std::string(after);
  return {false, fittedNotice("Print failed: " + std::string(before),
                              homeShortened(std::string(path), home_), after)};
}

}  // namespace quellmark
