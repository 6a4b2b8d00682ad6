// The screens kept as golden pages (see golden_page.h), each reached by the
// keys kept beside it, from power-on: tools/golden writes each golden from
// its keys, and the screen tests type the same keys and compare.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "harness/golden/golden_page.h"
#include "harness/session/session.h"
#include "terminal/scripted/scripted_terminal.h"

namespace quellmark::harness {

struct GoldenScreen {
  std::string_view name;  // its page is NAME.txt, its keys NAME.keys
  std::string_view description;
  // Scripts the keys of NAME.keys (see golden_keys.h); throws
  // std::runtime_error where they cannot be read, std::invalid_argument
  // where they are not in that form.
  void script(ScriptedTerminal& keys) const;
  // The golden's first line.
  std::string title() const;
};

std::span<const GoldenScreen> goldenScreens();
// Throws std::out_of_range for a name that has no screen.
const GoldenScreen& goldenScreen(std::string_view name);

// The golden page of a session: the page and the cursor as the program
// shows them while it waits for a key once its script has run out.
GoldenPage goldenPageOf(const GoldenScreen& screen, const Session& session);

// Where the goldens are kept: tests/screens/golden.
std::string goldenDirectory();
// The golden as kept there; throws std::runtime_error when it cannot be
// read.
GoldenPage keptGolden(std::string_view name);
std::string keptGoldenText(std::string_view name);

struct GoldenComparison {
  bool same;
  std::string differences;  // a readable account where not the same
};

GoldenComparison compareWithGolden(const GoldenPage& expected, const GoldenPage& actual);
// A page against the kept golden of the named screen.
GoldenComparison compareWithKeptGolden(std::string_view name, const VideoPage& video,
                                       const HardwareCursor& cursor);
// The session's page against the kept golden of the screen.
GoldenComparison compareWithKeptGolden(const GoldenScreen& screen, const Session& session);

}  // namespace quellmark::harness
