// Writes the golden screens: each named script run in a session of the whole
// program, its page kept as NAME.txt once the script has run out and the
// program waits for the next key. For a deliberate change of a screen only;
// a person checks every golden it changes against the rules before it is
// kept.
// Usage: golden DIRECTORY [NAME...]   (no names: every golden)
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "harness/golden/golden_screens.h"

namespace {

using quellmark::harness::GoldenScreen;

bool write(const GoldenScreen& screen, const std::string& directory) {
  quellmark::harness::Session session;
  screen.script(session.keys());
  const quellmark::harness::Outcome outcome = session.runProgram();
  if (!outcome.waiting() || !session.keys().scriptDone()) {
    std::cerr << "golden: the session for " << screen.name << " did not end waiting for a key\n";
    return false;
  }
  const std::string path = directory + "/" + std::string(screen.name) + ".txt";
  std::ofstream file(path, std::ios::binary);
  file << quellmark::harness::goldenText(quellmark::harness::goldenPageOf(screen, session));
  if (!file.flush()) {
    std::cerr << "golden: cannot write " << path << '\n';
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: golden DIRECTORY [NAME...]\n";
    return 2;
  }
  const std::string directory = argv[1];
  try {
    if (argc == 2) {
      for (const GoldenScreen& screen : quellmark::harness::goldenScreens()) {
        if (!write(screen, directory)) return 1;
      }
    }
    for (int i = 2; i < argc; ++i) {
      if (!write(quellmark::harness::goldenScreen(argv[i]), directory)) return 1;
    }
  } catch (const std::exception& error) {
    std::cerr << "golden: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
