// Every key the program knows, as each kind of terminal sends it, from its
// terminfo entry and the common alternates, whole and a byte at a time:
// each arrives as exactly one BIOS key code; Escape alone answers quickly.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "harness/pty/pty_session.h"
#include "harness/pty/terminfo.h"

namespace quellmark {

// The pseudo-terminal harness these tests drive the program with.
using namespace harness;
namespace {

using Clock = std::chrono::steady_clock;

struct Key {
  std::string bytes;
  std::string code;  // as the probe shows it
  std::string name;
};

// The function and cursor keys by their terminfo names.
const std::vector<std::pair<const char*, const char*>> kCapabilities{
    {"kcuu1", "4800"}, {"kcud1", "5000"}, {"kcub1", "4B00"}, {"kcuf1", "4D00"}, {"khome", "4700"},
    {"kend", "4F00"},  {"kpp", "4900"},   {"knp", "5100"},   {"kich1", "5200"}, {"kdch1", "5300"},
    {"kcbt", "0F00"},  {"kf1", "3B00"},   {"kf2", "3C00"},   {"kf3", "3D00"},   {"kf4", "3E00"},
    {"kf5", "3F00"},   {"kf6", "4000"},   {"kf7", "4100"},   {"kf8", "4200"},   {"kf9", "4300"},
    {"kf10", "4400"},  {"kf11", "8500"},  {"kf12", "8600"},  {"kb2", "4C00"},
};

// What terminals send for these keys whatever their terminfo entry says:
// xterm's two cursor modes, the VT220 family, rxvt and the Linux console.
const std::vector<Key> kAlternates{
    {"\x1b[A", "4800", "Up CSI"},
    {"\x1bOA", "4800", "Up SS3"},
    {"\x1b[B", "5000", "Down CSI"},
    {"\x1bOB", "5000", "Down SS3"},
    {"\x1b[C", "4D00", "Right CSI"},
    {"\x1b[D", "4B00", "Left CSI"},
    {"\x1b[H", "4700", "Home CSI H"},
    {"\x1bOH", "4700", "Home SS3 H"},
    {"\x1b[1~", "4700", "Home 1~"},
    {"\x1b[7~", "4700", "Home 7~"},
    {"\x1b[F", "4F00", "End CSI F"},
    {"\x1bOF", "4F00", "End SS3 F"},
    {"\x1b[4~", "4F00", "End 4~"},
    {"\x1b[8~", "4F00", "End 8~"},
    {"\x1b[Z", "0F00", "Shift-Tab"},
    {"\x1bOP", "3B00", "F1 SS3 P"},
    {"\x1b[11~", "3B00", "F1 11~"},
    {"\x1b[[A", "3B00", "F1 Linux console"},
    {"\x1b[2~", "5200", "Ins"},
    {"\x1b[3~", "5300", "Del"},
    {"\x1b[1;5B", "5000", "Ctrl-Down"},
    {"\x1bOM", "1C0D", "keypad Enter"},
    {"\x1b[23~", "8500", "F11"},
    {"\x1b[24~", "8600", "F12"},
    {"\x1b[E", "4C00", "keypad 5 CSI"},
    {"\x1bOE", "4C00", "keypad 5 SS3"},
    {"\x1b[G", "4C00", "keypad 5 Linux console"},
    {"\x1bx", "2D00", "Alt-X"},
    {"\x1bM", "3200", "Alt-Shift-M"},
    {"\x1b"
     "1",
     "7800", "Alt-1"},
};

// Keys of a single byte, the same on every terminal.
const std::vector<Key> kPlainKeys{
    {"\r", "1C0D", "Enter"},  {"\t", "0F09", "Tab"},  {"\x7f", "0E08", "Backspace DEL"},
    {"\b", "0E08", "Ctrl-H"}, {" ", "3920", "Space"}, {"1", "0231", "1"},
    {"4", "0534", "4"},       {"n", "316E", "n"},     {"N", "314E", "N"},
    {"y", "1579", "y"},
};

std::vector<Key> keysOf(const std::string& term) {
  std::vector<Key> keys;
  for (const auto& [capability, code] : kCapabilities) {
    if (auto bytes = terminfoString(term, capability)) {
      keys.push_back({*bytes, code, std::string(capability) + " from terminfo"});
    }
  }
  keys.insert(keys.end(), kAlternates.begin(), kAlternates.end());
  keys.insert(keys.end(), kPlainKeys.begin(), kPlainKeys.end());
  return keys;
}

class Probe {
 public:
  explicit Probe(const std::string& term) : session_(options(term)) {}

  ::testing::AssertionResult started() {
    if (session_.waitForTextAt(2, 0, "count: 0")) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << session_.screenText();
  }

  int count() const {
    const std::string row = session_.rowText(2);
    return row.starts_with("count: ") ? std::stoi(row.substr(7)) : -1;
  }

  // The codes of the last keys read, oldest first.
  std::string lastCodes(int keys) const {
    std::string row = session_.rowText(0);
    row.erase(row.find_last_not_of(' ') + 1);
    const std::size_t length = static_cast<std::size_t>(keys) * 5 - 1;
    return row.size() >= length ? row.substr(row.size() - length) : row;
  }

  // Sends the bytes and a marker key after them; returns the codes read
  // since, the marker's last.
  std::string codesOf(const Key& key, bool split) {
    const int before = count();
    if (split) {
      session_.sendEachByteAlone(key.bytes);
    } else {
      session_.send(key.bytes);
    }
    session_.send("z");
    session_.waitFor([&] { return count() > before && lastCodes(1) == "2C7A"; });
    return lastCodes(count() - before);
  }

  PtySession& session() { return session_; }

 private:
  static Options options(const std::string& term) {
    Options options;
    options.program = TERMINAL_PROBE;
    options.term = term;
    return options;
  }

  PtySession session_;
};

class TerminalKeys : public ::testing::TestWithParam<std::string> {};

TEST_P(TerminalKeys, EachKeyIsOneCodeWholeOrInPieces) {
  Probe probe(GetParam());
  ASSERT_TRUE(probe.started());
  for (const Key& key : keysOf(GetParam())) {
    for (bool split : {false, true}) {
      EXPECT_EQ(probe.codesOf(key, split), key.code + " 2C7A")
          << key.name << (split ? ", a byte at a time: " : ": ")
          << ::testing::PrintToString(key.bytes);
    }
  }
}

TEST_P(TerminalKeys, EscapeAloneAnswersWithinATenthOfASecond) {
  Probe probe(GetParam());
  ASSERT_TRUE(probe.started());
  std::chrono::microseconds slowest{0};
  for (int press = 0; press < 5; ++press) {
    const int before = probe.count();
    const auto sent = Clock::now();
    probe.session().send("\x1b");
    ASSERT_TRUE(probe.session().waitFor([&] { return probe.count() == before + 1; }));
    slowest = std::max(slowest,
                       std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - sent));
    EXPECT_EQ(probe.lastCodes(1), "011B");
  }
  std::printf("measured: %s: Escape alone answered within %.1f ms\n", GetParam().c_str(),
              slowest.count() / 1000.0);
  EXPECT_LT(slowest, 100ms);
}

INSTANTIATE_TEST_SUITE_P(E2e, TerminalKeys, ::testing::ValuesIn(kKeyboardTerminals),
                         [](const auto& testCase) { return testNameOf(testCase.param); });

}  // namespace
}  // namespace quellmark
