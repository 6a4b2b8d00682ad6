/*
 * Lists which golden screen each documentation image shows, and draws one by parsing the golden's
 * text into a page and cursor and passing both to the SVG writer.
 */
#include "tools/screenshot/doc_screens.h"

#include "harness/golden/golden_page.h"
#include "tools/screenshot/svg_page.h"

namespace quellmark::screenshot {

namespace {

// Image and golden names are separate because they can differ, as in the last entry.
constexpr DocScreen kDocScreens[] = {
    {"opening", "opening"},
    {"main-menu", "main-menu"},
    {"quick-calculation", "quick-calculation"},
    {"full-analysis", "full-analysis"},
    {"exit-dialog", "exit-dialog"},
    {"worksheet-form", "worksheet-form"},
    {"worksheet-caption", "worksheet-caption"},
    {"information-menu", "information-menu"},
    {"help-screen", "help-quick-calculation"},
};

}  // namespace

std::span<const DocScreen> docScreens() {
  return kDocScreens;
}

std::string svgOfGolden(std::string_view goldenText) {
  const harness::GoldenPage page = harness::parseGolden(goldenText);
  return svgOf(page.video, page.cursor);
}

}  // namespace quellmark::screenshot
