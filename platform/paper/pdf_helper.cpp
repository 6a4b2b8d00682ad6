// quellmark-pdf, the paper of QUELLMARK's printer, run at each print so that
// the program loads none of this until then. Reads a line printer's stream
// on standard input (lines of UTF-8 ended by line feeds, a form feed before
// each new sheet) and writes it on standard output as a PDF of US Letter
// sheets, 66 lines of 80 columns at 6 lines and 10 characters an inch, the
// columns centred, in DejaVu Sans Mono, black on white, the font embedded.
// Its title, creator, subject and keywords name the program and the
// guidelines; cairo gives it its creation date.
// Exit statuses: 0 printed, 2 the input is no such stream, 3 the font is
// not installed, 4 the PDF could not be made or written; each failure is
// also told in one line on standard error, for whoever runs it by hand.
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "identity/program_identity.h"

namespace {

constexpr double kPageWidth = 612;  // points: 8 1/2 by 11 inches
constexpr double kPageHeight = 792;
constexpr double kColumnWidth = 72.0 / 10;
constexpr double kLineHeight = 72.0 / 6;
constexpr int kColumns = 80;
constexpr int kLines = 66;
constexpr double kLeftMargin = (kPageWidth - kColumns * kColumnWidth) / 2;
constexpr const char* kFamily = "DejaVu Sans Mono";
constexpr const char* kKeywords = "child support, Indiana, guidelines, worksheet, QUELLMARK";

constexpr int kBadInput = 2;
constexpr int kNoFont = 3;
constexpr int kNoPdf = 4;

using Sheet = std::vector<std::string>;

// All of standard input; none when it cannot be read.
std::optional<std::string> readAll() {
  std::string bytes;
  char block[65536];
  for (;;) {
    const ssize_t count = read(STDIN_FILENO, block, sizeof block);
    if (count == 0) return bytes;
    if (count < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    bytes.append(block, static_cast<std::size_t>(count));
  }
}

bool isContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

int charactersIn(std::string_view text) {
  int count = 0;
  for (const char byte : text) count += isContinuation(byte) ? 0 : 1;
  return count;
}

// The sheets of the stream, or none when it is not one a line printer
// takes: more lines than a sheet, more characters than a line, control
// characters.
std::optional<std::vector<Sheet>> sheetsOf(const std::string& stream) {
  std::vector<Sheet> sheets(1);
  std::string line;
  for (const char byte : stream) {
    if (byte == '\n') {
      sheets.back().push_back(line);
      line.clear();
    } else if (byte == '\f') {
      if (!line.empty()) return std::nullopt;
      sheets.emplace_back();
    } else if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F) {
      return std::nullopt;
    } else {
      line += byte;
    }
    if (static_cast<int>(sheets.back().size()) > kLines || charactersIn(line) > kColumns) {
      return std::nullopt;
    }
  }
  if (!line.empty() || stream.empty()) return std::nullopt;
  return sheets;
}

// The installed DejaVu Sans Mono. Fontconfig answers every request with
// some font: anything else is no answer.
FcPattern* monospaceFont() {
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(kFamily));
  if (wanted == nullptr) return nullptr;
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result;
  FcPattern* found = FcFontMatch(nullptr, wanted, &result);
  FcPatternDestroy(wanted);
  FcChar8* family = nullptr;
  if (found != nullptr && FcPatternGetString(found, FC_FAMILY, 0, &family) == FcResultMatch &&
      std::strcmp(reinterpret_cast<const char*>(family), kFamily) == 0) {
    return found;
  }
  if (found != nullptr) FcPatternDestroy(found);
  return nullptr;
}

cairo_status_t writeOut(void*, const unsigned char* data, unsigned int length) {
  return std::fwrite(data, 1, length, stdout) == length ? CAIRO_STATUS_SUCCESS
                                                        : CAIRO_STATUS_WRITE_ERROR;
}

// Each character of the line in its column, whatever the font's own
// advance; the text kept with the glyphs, so that it can be copied out.
bool showLine(cairo_t* cr, const std::string& line, double baseline) {
  cairo_glyph_t* glyphs = nullptr;
  int glyphCount = 0;
  cairo_text_cluster_t* clusters = nullptr;
  int clusterCount = 0;
  cairo_text_cluster_flags_t flags{};
  if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), kLeftMargin, baseline,
                                       line.data(), static_cast<int>(line.size()), &glyphs,
                                       &glyphCount, &clusters, &clusterCount,
                                       &flags) != CAIRO_STATUS_SUCCESS) {
    return false;
  }
  int glyph = 0;
  int column = 0;
  std::size_t byte = 0;
  for (int c = 0; c < clusterCount; ++c) {
    for (int g = 0; g < clusters[c].num_glyphs; ++g) {
      glyphs[glyph++].x = kLeftMargin + column * kColumnWidth;
    }
    const auto bytes = static_cast<std::size_t>(clusters[c].num_bytes);
    column += charactersIn(std::string_view(line).substr(byte, bytes));
    byte += bytes;
  }
  cairo_show_text_glyphs(cr, line.data(), static_cast<int>(line.size()), glyphs, glyphCount,
                         clusters, clusterCount, flags);
  cairo_glyph_free(glyphs);
  cairo_text_cluster_free(clusters);
  return true;
}

int failed(int status, const char* why) {
  std::fprintf(stderr, "quellmark-pdf: %s\n", why);
  return status;
}

constexpr const char* kNoStream =
    "the input is no line printer's stream (lines of at most 80 UTF-8 characters, "
    "at most 66 a sheet, form feeds between sheets)";

}  // namespace

int main() {
  const auto stream = readAll();
  if (!stream) return failed(kBadInput, std::strerror(errno));
  const auto sheets = sheetsOf(*stream);
  if (!sheets) return failed(kBadInput, kNoStream);
  FcPattern* font = monospaceFont();
  if (font == nullptr) return failed(kNoFont, "the font DejaVu Sans Mono is not installed");

  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(writeOut, nullptr, kPageWidth, kPageHeight);
  // The sheets' identity: the program, and the guidelines its figures follow.
  const std::string program(quellmark::kProgramAndVersion);
  std::string subject(quellmark::kGuidelinesWarning);
  std::replace(subject.begin(), subject.end(), '\n', ' ');
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, program.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, program.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_SUBJECT, subject.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_KEYWORDS, kKeywords);
  cairo_t* cr = cairo_create(surface);
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(font);
  cairo_set_font_face(cr, face);
  // The font's own metrics, not rounded for a screen.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  // The size at which one advance of the font is one column.
  cairo_set_font_size(cr, 1);
  cairo_text_extents_t em{};
  cairo_text_extents(cr, "M", &em);
  cairo_set_font_size(cr, kColumnWidth / em.x_advance);
  // Each line's glyphs centred on its height.
  cairo_font_extents_t extents{};
  cairo_font_extents(cr, &extents);
  const double baseline = (kLineHeight - extents.ascent - extents.descent) / 2 + extents.ascent;
  cairo_set_source_rgb(cr, 0, 0, 0);
  bool shown = true;
  for (const Sheet& sheet : *sheets) {
    for (std::size_t line = 0; line < sheet.size(); ++line) {
      if (sheet[line].empty()) continue;
      shown =
          showLine(cr, sheet[line], static_cast<double>(line) * kLineHeight + baseline) && shown;
    }
    cairo_show_page(cr);
  }
  const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool finished = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  cairo_font_face_destroy(face);
  FcPatternDestroy(font);
  if (!shown) return failed(kBadInput, kNoStream);
  if (!drawn || !finished || std::fflush(stdout) != 0) {
    return failed(kNoPdf, "the PDF could not be made or written");
  }
  return 0;
}
