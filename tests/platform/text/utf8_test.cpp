// UTF-8 decoded: well-formed characters as themselves, every byte of a
// broken one as U+FFFD, so that nothing of it slips through as a character.
#include "text/utf8.h"

#include <gtest/gtest.h>

namespace quellmark {
namespace {

TEST(Utf8Decoded, CharactersAndBrokenBytes) {
  struct Case {
    const char* bytes;
    std::u32string characters;
  };
  const Case cases[] = {
      {"Printed", U"Printed"},
      {"caf\xC3\xA9 \xE2\x95\x94 \xF0\x9F\x96\xA8", U"caf\u00E9 \u2554 \U0001F5A8"},
      {"\xC3", U"\uFFFD"},              // cut short at the end
      {"\xC3(", U"\uFFFD("},            // no continuation
      {"\x80", U"\uFFFD"},              // a continuation alone
      {"\xC0\xAF", U"\uFFFD\uFFFD"},    // an overlong '/'
      {"\xE0\x80\xAF", U"\uFFFD"},      // overlong in three bytes
      {"\xED\xA0\x80", U"\uFFFD"},      // a surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD"},  // past U+10FFFF
      {"\xE2\x95", U"\uFFFD"},          // two of three bytes
      {"a\xE2\x95"
       "b",
       U"a\uFFFD"
       "b"},  // two of three, then more
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8::decoded(c.bytes), c.characters) << ::testing::PrintToString(c.bytes);
  }
}

TEST(Utf8Characters, TheBytesOfEachCharacter) {
  struct Case {
    const char* bytes;
    std::vector<std::string_view> pieces;
  };
  const Case cases[] = {
      {"", {}},
      {"a\xE2\x96\x91"
       "b",
       {"a", "\xE2\x96\x91", "b"}},
      {"\xF0\x9F\x96\xA8\xC3\xA9", {"\xF0\x9F\x96\xA8", "\xC3\xA9"}},
      {"\xC3(", {"\xC3", "("}},  // no continuation
      {"\x80\x80"
       "a",
       {"\x80", "\x80", "a"}},           // continuations alone
      {"a\xE2\x96", {"a", "\xE2\x96"}},  // cut off at the end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8::characters(c.bytes), c.pieces) << ::testing::PrintToString(c.bytes);
  }
}

}  // namespace
}  // namespace quellmark
