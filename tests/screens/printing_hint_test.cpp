// The help screens that speak of printing, as every presenter tells them:
// exactly the quick calculation's and the court worksheet's, of every
// screen the program shows.
#include "terminal/interface/printing_hint.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "harness/golden/golden_screens.h"

namespace quellmark {
namespace {

TEST(PrintingHint, OnlyTheHelpScreensThatSpeakOfPrinting) {
  const std::set<std::string_view> speaking{"help-quick-calculation", "help-court-worksheet"};
  for (const harness::GoldenScreen& screen : harness::goldenScreens()) {
    harness::Session session;
    screen.script(session.keys());
    ASSERT_TRUE(session.runProgram().waiting()) << screen.name;
    EXPECT_EQ(pageSpeaksOfPrinting(session.pc().video), speaking.contains(screen.name))
        << screen.name;
  }
}

// A sentence alone, or the help screen's last line alone, is not enough:
// a form's field could hold either.
TEST(PrintingHint, TheSentenceAndTheHelpScreensEndBothCount) {
  harness::Session session;
  harness::goldenScreen("help-quick-calculation").script(session.keys());
  ASSERT_TRUE(session.runProgram().waiting());
  VideoPage page = session.pc().video;
  ASSERT_TRUE(pageSpeaksOfPrinting(page));
  VideoPage noEnd = page;
  noEnd[23 * kScreenCols + 21].ch = ' ';
  EXPECT_FALSE(pageSpeaksOfPrinting(noEnd));
  VideoPage noSentence = page;
  noSentence[12 * kScreenCols + 8].ch = ' ';
  EXPECT_FALSE(pageSpeaksOfPrinting(noSentence));
}

}  // namespace
}  // namespace quellmark
