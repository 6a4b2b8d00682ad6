// The help screens that speak of printing, as the page tells every
// presenter: exactly the quick calculation's and the court worksheet's, of
// every screen the program shows, and only until the key that leaves them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "harness/golden/golden_screens.h"
#include "harness/session/session.h"

namespace quellmark {
namespace {

TEST(PrintingHint, OnlyTheHelpScreensThatSpeakOfPrinting) {
  const std::set<std::string_view> speaking{"help-quick-calculation", "help-court-worksheet"};
  for (const harness::GoldenScreen& screen : harness::goldenScreens()) {
    harness::Session session;
    screen.script(session.keys());
    ASSERT_TRUE(session.runProgram().waiting()) << screen.name;
    EXPECT_EQ(session.keys().waits().back().notes.speaksOfPrinting, speaking.contains(screen.name))
        << screen.name;
  }
}

// The menu that a key brings back, and the other help screen after it, are
// told nothing of the screen before.
TEST(PrintingHint, GoesWithTheKeyThatLeavesTheScreen) {
  harness::Session session;
  ScriptedTerminal& keys = session.keys();
  harness::goldenScreen("help-quick-calculation").script(keys);
  const std::size_t onTheHelpScreen = keys.scripted();
  keys.type(" ");
  const std::size_t onTheMenu = keys.scripted();
  keys.type("1\r");
  ASSERT_TRUE(session.runProgram().waiting());
  const std::vector<Frame>& waits = keys.waits();
  ASSERT_EQ(waits.size(), keys.scripted() + 1);
  EXPECT_TRUE(waits[onTheHelpScreen].notes.speaksOfPrinting);
  EXPECT_FALSE(waits[onTheMenu].notes.speaksOfPrinting) << "the information menu";
  EXPECT_FALSE(waits.back().notes.speaksOfPrinting) << "help screen 1";
}

}  // namespace
}  // namespace quellmark
