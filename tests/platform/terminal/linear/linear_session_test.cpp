// The program's own pages as the linear mode tells them: the console and the
// window layer say what each wait takes, and every figure the screens show
// is told as they show it.
#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "harness/session/session.h"
#include "terminal/interface/bios_keys.h"
#include "terminal/linear/page_teller.h"

namespace quellmark {
namespace {

using harness::Session;

// Where a wait stands on the page, without its page's number or refusal.
Wait placeOf(Wait wait) {
  wait.page = 0;
  wait.refusal.clear();
  return wait;
}

TEST(WaitKinds, EachWaitSaysWhatItTakes) {
  Session menu;
  menu.keys().press({'x', keys::kDown});
  ASSERT_TRUE(menu.runProgram().waiting());
  const auto& menuWaits = menu.keys().waits();
  ASSERT_EQ(menuWaits.size(), 3u);
  EXPECT_EQ(placeOf(menuWaits[0].wait), Wait{});  // the opening screen's getch
  // The main menu's first item, "1 Quick Calculation Screen     ", at
  // interior (6, 12) of the window at row 3, column 14; then the second,
  // on the same page. Its items start with 1, 2 and 3.
  Wait first{Wait::Kind::kMenu, 10, 27, 0, 31};
  first.choices = "123";
  Wait second = first;
  second.row = 12;
  EXPECT_EQ(placeOf(menuWaits[1].wait), first);
  EXPECT_EQ(placeOf(menuWaits[2].wait), second);
  EXPECT_NE(menuWaits[0].wait.page, menuWaits[1].wait.page) << "the menu's window opened";
  EXPECT_EQ(menuWaits[1].wait.page, menuWaits[2].wait.page);

  Session quick;
  quick.keys().press({'x', keys::kEnter});
  ASSERT_TRUE(quick.runProgram().waiting());
  EXPECT_EQ(quick.keys().waits().back().wait.kind, Wait::Kind::kLine);

  // The court field: prompt "filed: " at window (4, 7), cells at window
  // columns 14 to 57, window cells at screen row + 2 and column + 10; its
  // label the window's rows from its top, 60 columns wide.
  Session form;
  form.keys().press({'x', '2', keys::kEnter});
  ASSERT_TRUE(form.runProgram().waiting());
  EXPECT_EQ(placeOf(form.keys().waits().back().wait),
            (Wait{Wait::Kind::kField, 6, 17, 24, 44, 2, 10, 70}));
  // The caption waits for one key.
  Session caption;
  caption.keys().press({'x', '2', keys::kEnter, keys::kEscape});
  ASSERT_TRUE(caption.runProgram().waiting());
  EXPECT_EQ(placeOf(caption.keys().waits().back().wait), Wait{});
}

TEST(WaitKinds, ARefusalComesWithTheNextWaitAndItsReasonFromTheLayerThatRefused) {
  // The number reader: money with a thousands comma.
  Session quick;
  quick.keys().press({'x', keys::kEnter});
  quick.keys().type("1,250\r");
  ASSERT_TRUE(quick.runProgram().waiting());
  const auto& waits = quick.keys().waits();
  EXPECT_EQ(waits.back().wait.refusal, "money is written without thousands commas, 1250 for 1,250");
  EXPECT_EQ(waits[waits.size() - 2].wait.refusal, "") << "only the wait after it";

  // The form: a fifth character in the four cells of the year.
  Session form;
  form.keys().press({'x', '2', keys::kEnter});
  for (int field = 0; field < 9; ++field) form.keys().press(keys::kEnter);
  form.keys().type("19890");
  ASSERT_TRUE(form.runProgram().waiting());
  EXPECT_EQ(form.keys().waits().back().wait.refusal, "the field takes at most 4 characters");
  EXPECT_EQ(form.keys().beeps(), 1) << "the beep stays";
}

// The figures of a text, in order: a number with its sign, dollar and
// percent signs.
std::vector<std::string> figuresOf(const std::string& text) {
  const auto digit = [&](std::size_t at) { return at < text.size() && std::isdigit(text[at]); };
  std::vector<std::string> found;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool sign = text[at] == '-' || text[at] == '+' || text[at] == '$';
    if (!digit(at) && !(sign && digit(at + 1))) continue;
    std::size_t end = at + 1;
    while (digit(end) || (end < text.size() && text[end] == '.')) ++end;
    if (end < text.size() && text[end] == '%') ++end;
    found.push_back(text.substr(at, end - at));
    at = end - 1;
  }
  return found;
}

// The figures of the page's rows and those told for it, as the linear mode
// tells the whole page again (/again).
void expectFiguresTold(const Frame& shown, const std::string& name) {
  std::string onPage;
  for (int row = 0; row < kScreenRows; ++row) onPage += harness::rowText(shown.video, row) + "\n";
  linear::PageTeller teller;
  std::string told;
  for (const std::string& line : teller.atWait(shown.video, shown.cursor, shown.wait, true)) {
    told += line + "\n";
  }
  EXPECT_GE(figuresOf(onPage).size(), 10u) << name << "\n" << onPage;
  EXPECT_EQ(figuresOf(told), figuresOf(onPage)) << name << "\n" << onPage << "---\n" << told;
}

std::string money(std::mt19937& random, int most) {
  const int cents = std::uniform_int_distribution<int>(0, most * 100)(random);
  return std::to_string(cents / 100) + "." + std::to_string(cents % 100 / 10) +
         std::to_string(cents % 10);
}

TEST(LinearFigures, TheScreensFiguresCharacterForCharacter) {
  std::mt19937 random(22);
  int fullAnalyses = 0;
  constexpr int kCases = 60;
  for (int n = 0; n < kCases; ++n) {
    const int children = std::uniform_int_distribution<int>(0, 6)(random);
    const int withPayer = std::uniform_int_distribution<int>(-1, children)(random);
    const std::vector<std::string> entries{money(random, 2400),      money(random, 150),
                                           money(random, 150),       money(random, 1600),
                                           money(random, 150),       money(random, 150),
                                           std::to_string(children), std::to_string(withPayer)};
    std::string name = "case";
    for (const std::string& entry : entries) name += " " + entry;
    const auto run = [&](bool toFullAnalysis) {
      auto session = std::make_unique<Session>();
      session->keys().press({'x', keys::kEnter});
      for (const std::string& entry : entries) session->keys().type(entry + "\r");
      if (toFullAnalysis) session->keys().press('x');
      EXPECT_TRUE(session->runProgram().waiting()) << name;
      return session;
    };
    auto session = run(false);
    const bool note = harness::rowText(session->keys().waits().back().video, 20)
                          .find("TYPE ANY KEY FOR FULL ANALYSIS.") != std::string::npos;
    expectFiguresTold(session->keys().waits().back(), name);
    if (note) {
      ++fullAnalyses;
      session = run(true);
      expectFiguresTold(session->keys().waits().back(), name);
    }
  }
  // Both layouts were told.
  EXPECT_GT(fullAnalyses, 5);
  EXPECT_LT(fullAnalyses, kCases - 5);
}

}  // namespace
}  // namespace quellmark
