// A printout as poppler-utils read it back: its text, where each character
// stands on the line printer's grid, and what pdfinfo and pdffonts say.
#pragma once

#include <string>
#include <vector>

namespace quellmark::harness {

// The output of one of poppler's tools (pdftotext, pdfinfo, pdffonts) run
// on the file with these arguments before it; throws std::runtime_error
// when the tool fails.
std::string popplerSays(const std::string& tool, std::vector<std::string> arguments,
                        const std::string& file);

// The lines that hold more than blanks, each run of blanks (no-break
// spaces too) as one, none at either end, a form feed as a line end.
std::vector<std::string> filledLines(const std::string& text);

// The sheets as the line printer filled them, from pdftotext's word boxes:
// each sheet 66 lines of 80 columns (UTF-8, blanks where nothing stands).
struct Grid {
  std::vector<std::vector<std::string>> sheets;
  // The first word that stands off the grid of 10 columns and 6 lines an
  // inch, with its box; empty when every one is on it.
  std::string offGrid;
};
Grid gridOf(const std::string& file);

// The printout's sheets that the screens' rows fill, each row on the line
// printer's line: two screens a sheet, from line 4.
std::vector<std::vector<std::string>> sheetsOfScreens(
    const std::vector<std::vector<std::string>>& screens);

}  // namespace quellmark::harness
