// Screenshots of every screen for the README: each a scripted session of
// the whole program, its page drawn as an SVG file once the script has run
// out and the program waits for the next key.
// Usage: screenshot DIRECTORY
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "bios_keys.h"
#include "session.h"
#include "svg_page.h"

namespace {

using quellmark::ScriptedTerminal;
namespace keys = quellmark::keys;

struct Shot {
  const char* name;
  std::function<void(ScriptedTerminal&)> script;
};

void toMainMenu(ScriptedTerminal& keys) {
  keys.type("x");
}

void lines(ScriptedTerminal& keys, std::initializer_list<const char*> entries) {
  for (const char* entry : entries) keys.type(std::string(entry) + "\r");
}

// A case below $2,000 a week: the schedule results.
void scheduleCase(ScriptedTerminal& keys) {
  toMainMenu(keys);
  keys.press(keys::kEnter);
  lines(keys, {"600", "20", "10", "400", "10", "0", "2", "1"});
}

void worksheetUpToTheDate(ScriptedTerminal& keys) {
  toMainMenu(keys);
  keys.type("2\r");
  lines(keys, {"LAPORTE SUPERIOR COURT NO. 2", "46D02-2601-DR-000123", "LAPORTE", "MARRIAGE OF",
               "JANE Q. DOE", "JOHN Q. DOE", "JOHN Q. DOE, JR."});
}

void toInformationMenu(ScriptedTerminal& keys) {
  toMainMenu(keys);
  keys.type("3\r");
}

const std::vector<Shot>& shots() {
  static const std::vector<Shot> kShots{
      {"opening", [](ScriptedTerminal&) {}},
      {"main-menu", toMainMenu},
      {"quick-calculation", scheduleCase},
      {"full-analysis",
       [](ScriptedTerminal& keys) {
         toMainMenu(keys);
         keys.press(keys::kEnter);
         lines(keys, {"1800", "50", "0", "900", "25", "0", "3", "1"});
         keys.type("x");  // the note's key: on to the full analysis
       }},
      {"exit-dialog",
       [](ScriptedTerminal& keys) {
         scheduleCase(keys);
         keys.type("x");
       }},
      {"worksheet-form",
       [](ScriptedTerminal& keys) {
         worksheetUpToTheDate(keys);
         keys.type("JANUARY");
       }},
      {"worksheet-caption",
       [](ScriptedTerminal& keys) {
         worksheetUpToTheDate(keys);
         lines(keys, {"JANUARY", "15", "2026"});
         keys.press(keys::kEnter);  // at the accept prompt
       }},
      {"information-menu", toInformationMenu},
      {"help-screen",
       [](ScriptedTerminal& keys) {
         toInformationMenu(keys);
         keys.type("2\r");
       }},
  };
  return kShots;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: screenshot DIRECTORY\n";
    return 2;
  }
  for (const Shot& shot : shots()) {
    quellmark::harness::Session session;
    shot.script(session.keys());
    const quellmark::harness::Outcome outcome = session.runProgram();
    if (!outcome.waiting() || !session.keys().scriptDone()) {
      std::cerr << "screenshot: the session for " << shot.name
                << " did not end waiting for a key\n";
      return 1;
    }
    const std::string path = std::string(argv[1]) + "/" + shot.name + ".svg";
    std::ofstream file(path);
    file << quellmark::screenshot::svgOf(session.pc().video, session.pc().cursor);
    if (!file.flush()) {
      std::cerr << "screenshot: cannot write " << path << '\n';
      return 1;
    }
  }
  return 0;
}
