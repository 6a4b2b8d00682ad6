// The PDF helper: every glyph of code page 437 comes back out of the PDF as
// the character it is; a stream that is not a line printer's, and a
// machine without DejaVu Sans Mono, are failed prints.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "harness/printout/printout.h"
#include "system/child_process.h"
#include "terminal/codec/cp437.h"
#include "text/utf8.h"

namespace quellmark {
namespace {

using namespace std::chrono_literals;

constexpr auto kDeadline = 30s;

ChildRun pdfOf(const std::string& stream) {
  return runChild({PDF_HELPER}, stream, kDeadline);
}

// pdftotext's text of a PDF, laid out as on the page.
std::string textOf(const std::string& pdf) {
  char name[] = "/tmp/quellmark-helper-test-XXXXXX";
  const int fd = mkstemp(name);
  EXPECT_EQ(write(fd, pdf.data(), pdf.size()), static_cast<ssize_t>(pdf.size()));
  close(fd);
  std::string text = harness::popplerSays("pdftotext", {"-layout"}, name);
  unlink(name);
  return text;
}

TEST(PdfHelper, EveryGlyphOfCodePage437ComesBackAsItself) {
  // Eight lines of 32 bytes each, a blank between the glyphs, from line 4.
  std::string lines;
  for (int line = 0; line < 8; ++line) {
    for (int byte = line * 32; byte < line * 32 + 32; ++byte) {
      utf8::append(lines, cp437::toUnicode(static_cast<std::uint8_t>(byte)));
      lines += ' ';
    }
    lines += '\n';
  }
  const ChildRun pdf = pdfOf("\n\n\n" + lines);
  ASSERT_EQ(pdf.status, 0) << pdf.failure;
  EXPECT_EQ(harness::filledLines(textOf(pdf.output)), harness::filledLines(lines));
}

TEST(PdfHelper, RefusesWhatALinePrinterCannotPrint) {
  const std::string line80(80, 'x');
  struct Case {
    const char* name;
    std::string stream;
  };
  const std::vector<Case> cases{
      {"nothing", ""},
      {"81 characters", line80 + "x\n"},
      {"67 lines on a sheet",
       [] {
         std::string lines;
         for (int line = 0; line < 67; ++line) lines += "x\n";
         return lines;
       }()},
      {"a control character", "a\tb\n"},
      {"a line without its end", "abc"},
      {"broken UTF-8", "\xC3(\n"},
  };
  for (const Case& c : cases) {
    const ChildRun pdf = pdfOf(c.stream);
    EXPECT_EQ(pdf.status, 2) << c.name << ": " << pdf.failure;
  }
  // Eighty characters of two bytes each fit.
  std::string wide;
  for (int col = 0; col < 80; ++col) wide += "\u2550";
  EXPECT_EQ(pdfOf(wide + "\n").status, 0);
}

TEST(PdfHelper, AnyFontButDejaVuSansMonoIsAFailedPrint) {
  // A fontconfig that knows no font at all answers with none or another.
  char name[] = "/tmp/quellmark-fonts-XXXXXX";
  const int fd = mkstemp(name);
  const std::string config = "<?xml version=\"1.0\"?><fontconfig></fontconfig>\n";
  ASSERT_EQ(write(fd, config.data(), config.size()), static_cast<ssize_t>(config.size()));
  close(fd);
  setenv("FONTCONFIG_FILE", name, 1);
  const ChildRun pdf = pdfOf("\n\n\nQUELLMARK\n");
  unsetenv("FONTCONFIG_FILE");
  unlink(name);
  EXPECT_EQ(pdf.status, 3) << pdf.failure;
}

}  // namespace
}  // namespace quellmark
