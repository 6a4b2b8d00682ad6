// A notice gives up the middle of its path, never its words, to fit the
// bottom row, and never splits a character.
#include "paper/notice_fit.h"

#include <gtest/gtest.h>

#include <string>

#include "text/utf8.h"

namespace quellmark {
namespace {

struct Fit {
  const char* name;
  std::string before, path, after;
  std::size_t columns;
  std::string expected;
};

class NoticeFit : public testing::TestWithParam<Fit> {};

TEST_P(NoticeFit, KeepsTheWordsAndBothEndsOfThePath) {
  const Fit& fit = GetParam();
  EXPECT_EQ(fittedNotice(fit.before, fit.path, fit.after, fit.columns), fit.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Notices, NoticeFit,
    testing::Values(
        Fit{"FitsAsItIs", "Printed screen 1 to ", "~/a.pdf", "", 27, "Printed screen 1 to ~/a.pdf"},
        // 10 words, room 20 - 10 - 3 = 7: 2 before the gap, 5 after.
        Fit{"PathAtTheEnd", "Saved to: ", "/home/clerk/case.pdf", "", 20, "Saved to: /h...e.pdf"},
        // The reason after the path stays whole: room 26 - 19 - 3 = 4.
        Fit{"PathInTheMiddle", "refused: ", "/opt/qm/bin/pdf", " by others", 26,
            "refused: /...pdf by others"},
        // Room 80 - 59 - 3 = 18: the file's name, from its slash, is kept
        // whole (14), which leaves 4 before the gap.
        Fit{"TheFileNameWhole", "Print failed: PDF helper refused: ",
            "/work/wt/rv-system/build/tests/e2e/group-writable-tree/quellmark-pdf",
            " can be written by others", 80,
            "Print failed: PDF helper refused: /wor.../quellmark-pdf can be written by others"},
        // Two-byte characters count once and are never cut: room 3.
        Fit{"WholeCharacters", "x ", "/\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", "", 8,
            "x /...\xc3\xa9\xc3\xa9"},
        // The words alone leave no room: given as it is, for the row to cut.
        Fit{"NoRoomForThePath", "a reason that is long", "/some/path", "", 24,
            "a reason that is long/some/path"}),
    [](const testing::TestParamInfo<Fit>& fit) { return fit.param.name; });

TEST(NoticeFitWidth, AShortenedNoticeFillsTheRowExactly) {
  const std::string path = "/tmp/" + std::string(100, 'd') + "/quellmark-2027-01-03.pdf";
  const std::string notice = fittedNotice("Printed screen 1 to ", path, "");
  EXPECT_EQ(utf8::characters(notice).size(), std::size_t{kScreenCols}) << notice;
  EXPECT_TRUE(notice.ends_with("quellmark-2027-01-03.pdf")) << notice;
  EXPECT_TRUE(notice.starts_with("Printed screen 1 to /tmp/")) << notice;
}

}  // namespace
}  // namespace quellmark
