// Every golden screen against the program: its keys typed from power-on,
// the page then compared with the golden kept beside them in
// tests/screens/golden.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "harness/golden/golden_screens.h"

namespace quellmark {

namespace harness {
// Found by GoogleTest beside the type: each screen by its name.
void PrintTo(const GoldenScreen& screen, std::ostream* out) {
  *out << screen.name;
}
}  // namespace harness

namespace {

using harness::GoldenScreen;

class GoldenScreens : public ::testing::TestWithParam<GoldenScreen> {};

TEST_P(GoldenScreens, TheProgramShowsTheGolden) {
  harness::Session session;
  GetParam().script(session.keys());
  ASSERT_TRUE(session.runProgram().waiting()) << "the script ends where the program waits";
  // Keys left over would mean the page compared below is not the one the whole script leads to.
  ASSERT_TRUE(session.keys().scriptDone());
  const harness::GoldenComparison comparison = harness::compareWithKeptGolden(GetParam(), session);
  EXPECT_TRUE(comparison.same) << comparison.differences;
}

// GoogleTest takes only letters, digits and underscores in a test name, so "help-court-worksheet"
// runs as help_court_worksheet. Two screens whose names differ only in '-' against '_' would
// clash.
INSTANTIATE_TEST_SUITE_P(Screens, GoldenScreens, ::testing::ValuesIn(harness::goldenScreens()),
                         [](const auto& screen) {
                           std::string name(screen.param.name);
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// Works by striking out: every file name in the directory goes into the set, and each screen then
// removes its .txt and its .keys. An erase that returns 0 is a missing file, and what remains at
// the end belongs to no screen.
TEST(GoldenFiles, EachBelongsToAScreenAndIsInItsOwnForm) {
  std::set<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(harness::goldenDirectory())) {
    kept.insert(entry.path().filename().string());
  }
  for (const GoldenScreen& screen : harness::goldenScreens()) {
    const std::string file = std::string(screen.name) + ".txt";
    EXPECT_EQ(kept.erase(file), 1u) << "no golden for " << screen.name;
    EXPECT_EQ(kept.erase(std::string(screen.name) + ".keys"), 1u) << "no keys for " << screen.name;
    EXPECT_NO_THROW(harness::keptGolden(screen.name)) << file;
    EXPECT_EQ(harness::keptGolden(screen.name).title, screen.title()) << file;
  }
  // The message is built only when the check fails, so begin() is not dereferenced on an empty
  // set.
  EXPECT_TRUE(kept.empty()) << "a file that no screen writes: " << *kept.begin();
}

}  // namespace
}  // namespace quellmark
