// The keys kept beside a golden, as a person writes them: text typed a key
// at a time, named keys in angle brackets, comments and empty lines for the
// reader; a fault named by its line.
#include "harness/golden/golden_keys.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "terminal/interface/bios_keys.h"

namespace quellmark::harness {
namespace {

using Keys = std::vector<KeyCode>;

// Scan code and character of the keys that type the texts below.
constexpr KeyCode kOne = 0x0231;
constexpr KeyCode kX = 0x2D78;
constexpr KeyCode kShiftJ = 0x244A;
constexpr KeyCode kHash = 0x0423;
constexpr KeyCode kSpace = keys::kSpace;

TEST(GoldenKeys, TextNamedKeysAndWhatIsForTheReader) {
  EXPECT_EQ(parseGoldenKeys("x\n1<Enter>\n"), (Keys{kX, kOne, keys::kEnter}));
  EXPECT_EQ(parseGoldenKeys("# any key\n\nx"), Keys{kX}) << "a last line without its end";
  EXPECT_EQ(parseGoldenKeys("<Up><Down>J J<Escape>\n"),
            (Keys{keys::kUp, keys::kDown, kShiftJ, kSpace, kShiftJ, keys::kEscape}));
  EXPECT_EQ(parseGoldenKeys("# only this\n"), Keys{});
  EXPECT_EQ(parseGoldenKeys("1 #"), (Keys{kOne, kSpace, kHash}))
      << "a '#' after the line's start is typed";
}

TEST(GoldenKeys, AFaultIsNamedWithItsLine) {
  const struct {
    std::string text;
    std::string said;
  } cases[] = {
      {"x\n<Return>\n", "line 2: no key is named <Return>"},
      {"# a comment\n\n12<Enter\n", "line 3: a '<' without its '>'"},
      {"\xc3\xa9\n", "line 1: no key types this character"},
  };
  for (const auto& c : cases) {
    try {
      parseGoldenKeys(c.text);
      ADD_FAILURE() << "no fault found in " << c.text;
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(error.what(), c.said) << c.text;
    }
  }
}

}  // namespace
}  // namespace quellmark::harness
