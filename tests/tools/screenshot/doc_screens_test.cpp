/*
 * Holds the documentation's images to the table that docScreens() returns, which pairs each image
 * with a golden screen. An image must match, byte for byte, what its golden draws now, the image
 * directory may hold nothing else, and the README must link to each one.
 */
#include "tools/screenshot/doc_screens.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace quellmark::screenshot {
namespace {

// A file that cannot be opened gives an empty string, the same as an empty file, so callers check
// for that where it matters.
std::string contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

const std::string kImages = std::string(QUELLMARK_SOURCE_DIR) + "/doc/screens";
const std::string kGoldens = std::string(QUELLMARK_SOURCE_DIR) + "/tests/screens/golden";

TEST(DocScreens, EachImageIsDrawnFromItsGolden) {
  for (const DocScreen& screen : docScreens()) {
    const std::string image = kImages + "/" + std::string(screen.image) + ".svg";
    const std::string golden = contents(kGoldens + "/" + std::string(screen.golden) + ".txt");
    ASSERT_FALSE(golden.empty()) << screen.golden;
    // Compared inside EXPECT_TRUE so that a failure does not print two whole SVG texts. A missing
    // image fails here too.
    EXPECT_TRUE(contents(image) == svgOfGolden(golden))
        << image << " is not drawn from golden " << screen.golden << ": run scripts/screenshots";
  }
}

TEST(DocScreens, NoOtherImages) {
  std::set<std::string> images;
  for (const DocScreen& screen : docScreens()) images.insert(std::string(screen.image) + ".svg");
  for (const auto& entry : std::filesystem::directory_iterator(kImages)) {
    EXPECT_TRUE(images.contains(entry.path().filename().string())) << entry.path();
  }
}

TEST(DocScreens, TheReadmeShowsEachImage) {
  const std::string readme = contents(std::string(QUELLMARK_SOURCE_DIR) + "/README.md");
  ASSERT_FALSE(readme.empty());
  for (const DocScreen& screen : docScreens()) {
    // Matches only the tail of the Markdown link, which leaves the alternative text free to
    // change.
    const std::string link = "](doc/screens/" + std::string(screen.image) + ".svg)";
    EXPECT_NE(readme.find(link), std::string::npos) << "the README does not show " << link;
  }
}

}  // namespace
}  // namespace quellmark::screenshot
