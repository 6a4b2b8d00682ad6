// Outside text in a message: what the user's locale cannot show is written
// in octal, byte by byte; what would hide itself, by name; the rest as it is.
#include "text/printable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace quellmark {
namespace {

struct Shown {
  const char* locale;
  std::string text;
  std::string shown;
};

class Printable : public ::testing::TestWithParam<Shown> {};

TEST_P(Printable, ShowsTheTextSafely) {
  const char* before = std::getenv("LC_ALL");
  const std::string kept = before != nullptr ? before : "";
  setenv("LC_ALL", GetParam().locale, 1);
  const std::string shown = printable(GetParam().text);
  if (before != nullptr) {
    setenv("LC_ALL", kept.c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
  EXPECT_EQ(shown, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Printable,
    ::testing::Values(Shown{"C.UTF-8", "court\nlaser", "court\\012laser"},
                      Shown{"C.UTF-8", "\x1b[2Jgone", "\\033[2Jgone"},
                      Shown{"C.UTF-8", std::string("a\0b", 3), "a\\000b"},
                      Shown{"C.UTF-8", "x\x7fy", "x\\177y"},
                      // C1 controls, encoded and raw: CSI clears a screen as ESC [ does.
                      Shown{"C.UTF-8",
                            "\xc2\x9b"
                            "2J",
                            "\\302\\2332J"},
                      Shown{"C.UTF-8",
                            "\x9b"
                            "2J",
                            "\\2332J"},
                      Shown{"C.UTF-8", "caf\xc3\xa9 \xe2\x82\xac", "caf\xc3\xa9 \xe2\x82\xac"},
                      Shown{"C.UTF-8",
                            "\xef\xbb\xbf"
                            "court.pdf",
                            "<U+FEFF>court.pdf"},
                      Shown{"C.UTF-8",
                            "court\xc2\xa0"
                            "laser",
                            "court<U+00A0>laser"},
                      Shown{"C.UTF-8",
                            "\xe2\x80\xae"
                            "fdp.exe",
                            "<U+202E>fdp.exe"},
                      // Cut off by the end of the text.
                      Shown{"C.UTF-8", "court\xe2\x82", "court\\342\\202"},
                      // The C locale shows ASCII alone.
                      Shown{"C", "caf\xc3\xa9", "caf\\303\\251"}));

}  // namespace
}  // namespace quellmark
