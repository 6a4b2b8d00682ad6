/*
 * Keeps a table of named screens, each with the keys that lead to it, and compares pages with the
 * texts kept for them. A script only queues keys on the scripted terminal; the caller runs the
 * session, and goldenPageOf then takes the page it stopped on. The comparisons work on the texts
 * of goldenText, so the title, the cursor and the attributes count as much as the glyphs.
 */
#include "harness/golden/golden_screens.h"

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <stdexcept>

#include "terminal/interface/bios_keys.h"

namespace quellmark::harness {

namespace {

// Comes first in each script but that of "opening", which presses nothing, and goes in once,
// before any other key.
void toMainMenu(ScriptedTerminal& keys) {
  keys.type("x");
}

// Each entry typed and ended by Enter.
void lines(ScriptedTerminal& keys, std::initializer_list<const char*> entries) {
  for (const char* entry : entries) keys.type(std::string(entry) + "\r");
}

// Enter takes the main menu's first choice. The entries are three figures for one side, three for
// the other, the number of children and how many of them are with the payer.
void quickCalculation(ScriptedTerminal& keys, std::initializer_list<const char*> entries) {
  toMainMenu(keys);
  keys.press(keys::kEnter);
  lines(keys, entries);
}

// A case below $2,000 a week, with a child with the payer.
void scheduleCase(ScriptedTerminal& keys) {
  // 600 and 400 make 1000, so the script ends on the schedule results, without the note that
  // highIncomeCase meets.
  quickCalculation(keys, {"600", "20", "10", "400", "10", "0", "2", "1"});
}

// A case of $2,000 a week, with a child with the payer.
void highIncomeCase(ScriptedTerminal& keys) {
  quickCalculation(keys, {"1500", "0", "0", "500", "0", "0", "3", "1"});
}

void worksheet(ScriptedTerminal& keys) {
  toMainMenu(keys);
  keys.type("2\r");
}

// Fills the seven fields before the month and leaves the form waiting there.
void worksheetUpToTheDate(ScriptedTerminal& keys) {
  worksheet(keys);
  lines(keys, {"LAPORTE SUPERIOR COURT NO. 2", "46D02-2601-DR-000123", "LAPORTE", "MARRIAGE OF",
               "JANE Q. DOE", "JOHN Q. DOE", "JOHN Q. DOE, JR."});
}

void informationMenu(ScriptedTerminal& keys) {
  toMainMenu(keys);
  keys.type("3\r");
}

// The name is also the file's name, and name and description make up its first line, so a change
// to either needs the kept file changed too. The lambdas capture nothing, as they have to become
// plain function pointers.
constexpr GoldenScreen kScreens[] = {
    {"opening", "the opening screen, waiting for a key", [](ScriptedTerminal&) {}},
    {"main-menu", "the main menu over the opening screen, on its first choice", toMainMenu},
    {"quick-calculation",
     "the quick calculation of 600, 20, 10; 400, 10, 0; 2 children, 1 with the payer: the "
     "schedule results",
     scheduleCase},
    {"quick-calculation-no-partial-custody",
     "the quick calculation of 600, 20, 10; 400, 10, 0; 2 children, none with the payer: the "
     "schedule results",
     [](ScriptedTerminal& keys) {
       quickCalculation(keys, {"600", "20", "10", "400", "10", "0", "2", "0"});
     }},
    {"exit-dialog", "the exit dialog over the schedule results of quick-calculation",
     [](ScriptedTerminal& keys) {
       scheduleCase(keys);
       keys.type("x");
     }},
    {"high-income-note",
     "the quick calculation of 1500, 0, 0; 500, 0, 0; 3 children, 1 with the payer: the note "
     "before the full analysis",
     highIncomeCase},
    {"full-analysis", "the full analysis of high-income-note's case, with split custody",
     [](ScriptedTerminal& keys) {
       highIncomeCase(keys);
       // Passes the note; after the schedule results the same key brings up the exit dialog.
       keys.type("x");
     }},
    {"full-analysis-single-column",
     "the full analysis of 2000, 0, 0; 0, 0, 0; 1 child, none with the payer: the single column",
     [](ScriptedTerminal& keys) {
       // 2000 and 0 reach the same $2,000 a week as highIncomeCase, so the note comes first here
       // too.
       quickCalculation(keys, {"2000", "0", "0", "0", "0", "0", "1", "0"});
       keys.type("x");
     }},
    {"worksheet-empty-form", "the court worksheet's form as it first waits, in the court field",
     worksheet},
    {"worksheet-form", "the court worksheet's form filled in as far as the month",
     [](ScriptedTerminal& keys) {
       worksheetUpToTheDate(keys);
       // No Enter, so the form still waits in the month's field.
       keys.type("JANUARY");
     }},
    {"accept-prompt", "the worksheet's accept prompt after Enter in every empty field",
     [](ScriptedTerminal& keys) {
       worksheet(keys);
       // Ten fields are the seven of worksheetUpToTheDate, then month, day and year. One more
       // Enter would answer the prompt itself.
       for (int field = 0; field < 10; ++field) keys.press(keys::kEnter);
     }},
    {"worksheet-caption", "the court caption of worksheet-form's case, filed JANUARY 15, 2026",
     [](ScriptedTerminal& keys) {
       worksheetUpToTheDate(keys);
       lines(keys, {"JANUARY", "15", "2026"});
       keys.press(keys::kEnter);  // at the accept prompt
     }},
    {"information-menu", "the program information menu on its first choice", informationMenu},
    {"help-general-information", "help screen 1, general information",
     [](ScriptedTerminal& keys) {
       informationMenu(keys);
       keys.type("1\r");
     }},
    {"help-quick-calculation", "help screen 2, the quick calculation screen",
     [](ScriptedTerminal& keys) {
       informationMenu(keys);
       keys.type("2\r");
     }},
    {"help-court-worksheet", "help screen 3, the court worksheet",
     [](ScriptedTerminal& keys) {
       informationMenu(keys);
       keys.type("3\r");
     }},
};

}  // namespace

std::string GoldenScreen::title() const {
  return std::string(name) + ": " + std::string(description);
}

std::span<const GoldenScreen> goldenScreens() {
  return kScreens;
}

// The reference is into the static table and stays valid for the whole run.
const GoldenScreen& goldenScreen(std::string_view name) {
  for (const GoldenScreen& screen : kScreens) {
    if (screen.name == name) return screen;
  }
  throw std::out_of_range("no golden screen is named " + std::string(name));
}

// The page is copied, so it can be kept after the session is gone.
GoldenPage goldenPageOf(const GoldenScreen& screen, const Session& session) {
  return {screen.title(), session.pc().video, session.pc().cursor};
}

std::string goldenDirectory() {
  return QUELLMARK_GOLDEN_DIR;
}

std::string keptGoldenText(std::string_view name) {
  const std::string path = goldenDirectory() + "/" + std::string(name) + ".txt";
  // Binary, so that line ends reach the comparison as they are in the file.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  // A file that did not open has already failed here and added nothing to the text. An empty file
  // passes and gives an empty text, which parseGolden refuses.
  if (!file) throw std::runtime_error("cannot read " + path);
  return text.str();
}

GoldenPage keptGolden(std::string_view name) {
  return parseGolden(keptGoldenText(name));
}

namespace {

GoldenComparison compared(std::string_view name, const std::string& want, const std::string& have) {
  if (want == have) return {true, {}};
  return {false,
          "the page is not golden " + std::string(name) + ":\n" + goldenDifferences(want, have)};
}

}  // namespace

GoldenComparison compareWithGolden(const GoldenPage& expected, const GoldenPage& actual) {
  return compared(expected.title, goldenText(expected), goldenText(actual));
}

GoldenComparison compareWithKeptGolden(std::string_view name, const VideoPage& video,
                                       const HardwareCursor& cursor) {
  // The name needs both a file and an entry in the table, whose title heads the actual page. The
  // kept text is not parsed, so a slip in its form shows up as a difference rather than an
  // exception.
  return compared(name, keptGoldenText(name),
                  goldenText({goldenScreen(name).title(), video, cursor}));
}

GoldenComparison compareWithKeptGolden(const GoldenScreen& screen, const Session& session) {
  return compareWithKeptGolden(screen.name, session.pc().video, session.pc().cursor);
}

}  // namespace quellmark::harness
