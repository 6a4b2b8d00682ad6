/*
 * Ties a fixed table of screens to the files kept under their names, and compares pages as text. A
 * screen scripts its keys into a terminal; after the session has run, its video page and cursor
 * are turned into golden text and set against the kept text. The comparisons end in one shared
 * helper, which writes an account only when the texts differ.
 */
#include "harness/golden/golden_screens.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "harness/golden/golden_keys.h"

namespace quellmark::harness {

namespace {

// Each screen's keys are in NAME.keys beside its page.
constexpr GoldenScreen kScreens[] = {
    {"opening", "the opening screen, waiting for a key"},
    {"main-menu", "the main menu over the opening screen, on its first choice"},
    {"quick-calculation",
     "the quick calculation of 600, 20, 10; 400, 10, 0; 2 children, 1 with the payer: the "
     "schedule results"},
    {"quick-calculation-no-partial-custody",
     "the quick calculation of 600, 20, 10; 400, 10, 0; 2 children, none with the payer: the "
     "schedule results"},
    {"exit-dialog", "the exit dialog over the schedule results of quick-calculation"},
    {"high-income-note",
     "the quick calculation of 1500, 0, 0; 500, 0, 0; 3 children, 1 with the payer: the note "
     "before the full analysis"},
    {"full-analysis", "the full analysis of high-income-note's case, with split custody"},
    {"full-analysis-single-column",
     "the full analysis of 2000, 0, 0; 0, 0, 0; 1 child, none with the payer: the single column"},
    {"worksheet-empty-form", "the court worksheet's form as it first waits, in the court field"},
    {"worksheet-form", "the court worksheet's form filled in as far as the month"},
    {"accept-prompt", "the worksheet's accept prompt after Enter in every empty field"},
    {"worksheet-caption", "the court caption of worksheet-form's case, filed JANUARY 15, 2026"},
    {"information-menu", "the program information menu on its first choice"},
    {"help-general-information", "help screen 1, general information"},
    {"help-quick-calculation", "help screen 2, the quick calculation screen"},
    {"help-court-worksheet", "help screen 3, the court worksheet"},
};

// A file kept beside the goldens: NAME and its extension.
std::string keptFile(std::string_view name, std::string_view extension) {
  const std::string path = goldenDirectory() + "/" + std::string(name) + std::string(extension);
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  // A failed open leaves its mark on file, so this test after the copy covers it. Copying an empty
  // file marks only text, so an empty file reads as an empty string.
  if (!file) throw std::runtime_error("cannot read " + path);
  return text.str();
}

}  // namespace

void GoldenScreen::script(ScriptedTerminal& keys) const {
  std::vector<KeyCode> typed;
  try {
    typed = parseGoldenKeys(keptFile(name, ".keys"));
  } catch (const std::invalid_argument& error) {
    // Puts the file's name before the line number. A file that cannot be read throws another type,
    // already with its path, and passes through.
    throw std::invalid_argument(std::string(name) + ".keys, " + error.what());
  }
  // Keys are pressed only once the whole script has parsed, so a bad line leaves the terminal as
  // it was.
  for (const KeyCode key : typed) keys.press(key);
}

std::string GoldenScreen::title() const {
  return std::string(name) + ": " + std::string(description);
}

std::span<const GoldenScreen> goldenScreens() {
  return kScreens;
}

const GoldenScreen& goldenScreen(std::string_view name) {
  for (const GoldenScreen& screen : kScreens) {
    if (screen.name == name) return screen;
  }
  throw std::out_of_range("no golden screen is named " + std::string(name));
}

GoldenPage goldenPageOf(const GoldenScreen& screen, const Session& session) {
  // Takes the page as the session's machine holds it now, so the program must have run first.
  return {screen.title(), session.pc().video, session.pc().cursor};
}

std::string goldenDirectory() {
  return QUELLMARK_GOLDEN_DIR;
}

std::string keptGoldenText(std::string_view name) {
  return keptFile(name, ".txt");
}

GoldenPage keptGolden(std::string_view name) {
  // Parsing checks the whole text, so a golden edited out of form throws here.
  return parseGolden(keptGoldenText(name));
}

namespace {

// The name serves only the heading of the account.
GoldenComparison compared(std::string_view name, const std::string& want, const std::string& have) {
  if (want == have) return {true, {}};
  return {false,
          "the page is not golden " + std::string(name) + ":\n" + goldenDifferences(want, have)};
}

}  // namespace

GoldenComparison compareWithGolden(const GoldenPage& expected, const GoldenPage& actual) {
  // Titles are part of the texts, so the same screen under two titles does not compare as the
  // same.
  return compared(expected.title, goldenText(expected), goldenText(actual));
}

GoldenComparison compareWithKeptGolden(std::string_view name, const VideoPage& video,
                                       const HardwareCursor& cursor) {
  // The kept text is compared as it stands, without parsing, so a golden out of form shows up as a
  // difference. The title comes from the table: after a description changes there, the kept page
  // differs in its first line until it is written again.
  return compared(name, keptGoldenText(name),
                  goldenText({goldenScreen(name).title(), video, cursor}));
}

GoldenComparison compareWithKeptGolden(const GoldenScreen& screen, const Session& session) {
  return compareWithKeptGolden(screen.name, session.pc().video, session.pc().cursor);
}

}  // namespace quellmark::harness
