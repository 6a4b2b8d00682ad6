/*
 * Prints a screen as text rows added to a copy of the line printer, whose stream a helper process
 * turns into a PDF for the print file. The copy replaces the kept printer only after the file is
 * written, so a failed print leaves no page behind and can be tried again.
 */
#include "terminal/paper/pdf_paper.h"

#include <unistd.h>

#include <array>
#include <chrono>
#include <ctime>

#include "terminal/codec/cp437.h"
#include "terminal/codec/utf8.h"
#include "terminal/paper/child_process.h"

namespace quellmark {

namespace {

using namespace std::chrono_literals;

// A print waits this long for its PDF at most: the screen waits with it.
constexpr auto kHelperDeadline = 10s;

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
      // Counts bytes, not columns, because a glyph may take several in UTF-8: a row of A, blank, B
      // and then blanks gives 1, then 3, and is cut to 3 bytes.
      if (glyph != U' ') printed = line.size();
    }
    line.resize(printed);
  }
  return rows;
}

// What the helper's exit status says went wrong.
std::string helperFailure(const ChildRun& run) {
  if (!run.status) return run.failure;
  switch (*run.status) {
    case 3:
      return "the font DejaVu Sans Mono is not installed";
    case 4:
      return "the PDF could not be made";
    default:
      return std::string(kHelperName) + " failed with status " + std::to_string(*run.status);
  }
}

std::string baseName(const std::string& path) {
  // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is returned.
  return path.substr(path.rfind('/') + 1);
}

}  // namespace

std::string pdfHelperBesideProgram() {
  const auto folder = ownFolder();
  if (!folder) return kHelperName;
  const std::string installed = *folder + QUELLMARK_PDF_HELPER_FROM_PROGRAM;
  if (access(installed.c_str(), X_OK) == 0) return installed;
  // Joined without a separator, so the folder must end in a slash. This path is returned untested.
  return *folder + kHelperName;
}

PdfPaper::PdfPaper(PrintTarget target, std::string helper)
    : file_(std::move(target)), helper_(std::move(helper)) {}

PrintReport PdfPaper::print(const VideoPage& page) {
  LinePrinter next = printer_;
  const auto rows = rowsOf(page);
  next.print(rows);
  const ChildRun run = runChild({helper_}, next.stream(), kHelperDeadline);
  // An absent status also differs from 0. Empty output is refused too, so that it cannot replace
  // an earlier PDF.
  if (run.status != 0 || run.output.empty()) return failed(helperFailure(run));
  if (auto whyNot = file_.write(run.output, std::time(nullptr))) return failed(*whyNot);
  printer_ = std::move(next);
  ++printed_;
  lastFailure_.reset();
  return {true, "Printed screen " + std::to_string(printed_) + " to " + baseName(*file_.path())};
}

PrintReport PdfPaper::failed(std::string why) {
  lastFailure_ = std::move(why);
  return {false, "Print failed: " + *lastFailure_};
}

}  // namespace quellmark
