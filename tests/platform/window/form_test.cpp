/*
 * These tests run text fields and whole forms against a scripted machine that supplies the keys
 * and keeps a picture of the screen at each wait for a key. wn_gtext either runs one field at once
 * or defines it in a slot of a form, and wn_frmget later runs the defined slots in order and ends
 * with a prompt to accept. A session has to exist before windows and forms are opened, because
 * they belong to that power-on. When the script is used up, run() comes back and leaves the screen
 * as it stood at the wait.
 */
#include "window/form.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "harness/machine/scripted_machine.h"
#include "terminal/interface/bios_keys.h"

namespace quellmark {
namespace {

using harness::ScriptedMachine;

// The two attributes differ so that a cell's colour tells whether it belongs to the prompt or to
// the field.
constexpr unsigned char kWindowAttr = 0x70;
constexpr unsigned char kFieldAttr = 0x1E;

// A window whose interior starts at screen row 3, column 11.
WINDOWPTR openWindow() {
  return wn_open(kPlainWindow, 2, 10, 40, 10, kWindowAttr, 7);
}

// The prompt goes to row 1, column 2 of the interior, which is row 4, column 13 of the screen.
// "Name: " takes six columns, so the first cell of the field is at column 19. Running at once
// needs no form, hence the null form.
int runField(WINDOWPTR w, std::span<char> buffer, int width, const char* help = "") {
  return wn_gtext(kRunField, nullptr, 0, w, 1, 2, "Name: ", kFieldAttr, '_', width, buffer, help,
                  "");
}

TEST(TextField, RunsAtOnceAndPutsTheCursorBack) {
  ScriptedMachine session;
  WINDOWPTR w = openWindow();
  // A position and shape unlike those of the field, so that the end of the test can tell what is
  // put back.
  session.pc().cursor = {20, 5, {1, 2}};
  char buffer[10] = "ab d";
  session.keys().press(*keys::keyForCharacter('X'));
  session.keys().press(keys::kEnter);
  int result = 0;
  session.run([&] { result = runField(w, buffer, 6); });
  EXPECT_EQ(result, keys::kEnter);
  // Six characters and the terminator are stored: the held blank and the two empty cells come back
  // as blanks, although the screen goes on showing the fill.
  EXPECT_EQ(std::string(buffer, 7), std::string("Xb d  \0", 7));

  // While editing: the prompt in the window's colours, the cells in the
  // field's, a held blank shown as the fill, the cursor a lower half-block.
  const Frame& first = session.keys().waits().at(0);
  EXPECT_EQ(harness::rowText(first.video, 4, 13, 12), "Name: ab_d__");
  // Column 18 is the last of the prompt, 19 to 24 are the six cells, and 25 is window again, so
  // these four checks pin both edges of the field.
  EXPECT_EQ(first.video[4 * 80 + 18].attr, kWindowAttr);
  EXPECT_EQ(first.video[4 * 80 + 19].attr, kFieldAttr);
  EXPECT_EQ(first.video[4 * 80 + 24].attr, kFieldAttr);
  EXPECT_EQ(first.video[4 * 80 + 25].attr, kWindowAttr);
  EXPECT_EQ(first.cursor, (HardwareCursor{4, 19, {4, 7}}));
  EXPECT_EQ(session.keys().waits().at(1).cursor, (HardwareCursor{4, 20, {4, 7}}));
  EXPECT_EQ(session.text(4, 19, 6), "Xb_d__");
  // The position is the one from before the field, but the shape is {6, 7} and not the {1, 2} set
  // above.
  EXPECT_EQ(session.pc().cursor, (HardwareCursor{20, 5, {6, 7}}));
}

// Three keys give three waits: the field, the help message, and the field again. F1 opens the
// message, q closes it, and Enter ends the field.
TEST(TextField, HelpKeyShowsTheMessageOnTheBottomRowUntilAKey) {
  ScriptedMachine session;
  WINDOWPTR w = openWindow();
  char buffer[6] = "";
  session.keys().press({keys::kF1, *keys::keyForCharacter('q'), keys::kEnter});
  session.run([&] { runField(w, buffer, 5, "Type the full name"); });
  const auto& waits = session.keys().waits();
  ASSERT_EQ(waits.size(), 3u);
  EXPECT_EQ(harness::rowText(waits[1].video, 24, 0, 19), "Type the full name ");
  for (int col = 0; col < 18; ++col) EXPECT_EQ(waits[1].video[24 * 80 + col].attr, kWindowAttr);
  // The text has 18 characters, so columns 0 to 17 carry the window's attribute and column 18
  // keeps the screen's own.
  EXPECT_EQ(waits[1].video[24 * 80 + 18], (Cell{' ', 7})) << "as wide as the text";
  EXPECT_EQ(harness::rowText(waits[2].video, 24), std::string(80, ' ')) << "gone after the key";
  EXPECT_EQ(waits[2].cursor, (HardwareCursor{4, 19, {4, 7}}));
  EXPECT_EQ(std::string(buffer), "     ") << "the key that ends the help is not typed";
}

// With an empty help text F1 uses up no second key: Enter, the next in the script, already ends
// the field, and the screen is the same at both waits.
TEST(TextField, EmptyHelpShowsNothing) {
  ScriptedMachine session;
  WINDOWPTR w = openWindow();
  char buffer[6] = "";
  session.keys().press({keys::kF1, keys::kEnter});
  session.run([&] { runField(w, buffer, 5); });
  ASSERT_EQ(session.keys().waits().size(), 2u) << "no wait for a key behind F1";
  EXPECT_EQ(session.keys().waits()[1].video, session.keys().waits()[0].video);
}

// A width of 80 or more, zero or less gives 0 and an empty string. The call can be made outside
// run() because such a field never waits for a key.
TEST(TextField, WidthOf80OrMoreIsSkippedWithItsBufferEmptied) {
  ScriptedMachine session;
  WINDOWPTR w = openWindow();
  for (int width : {80, 200, 0, -3}) {
    std::array<char, 300> buffer;
    buffer.fill('x');
    EXPECT_EQ(runField(w, buffer, width), 0) << width;
    EXPECT_EQ(buffer[0], '\0') << width;
  }
  EXPECT_TRUE(session.keys().waits().empty()) << "no key is read";
}

// Four bytes hold three characters and a terminator, so a width of 10 becomes 3. The 'd' finds the
// cursor behind the last cell and beeps, and screen column 22 stays a plain blank instead of fill.
TEST(TextField, WidthIsCutToWhatTheBufferHolds) {
  ScriptedMachine session;
  WINDOWPTR w = openWindow();
  std::array<char, 8> storage;
  storage.fill('#');
  storage[0] = '\0';
  session.keys().type("abcd");
  session.keys().press(keys::kEnter);
  session.run([&] { runField(w, std::span(storage).first(4), 10); });
  EXPECT_EQ(std::string(storage.data(), 8), std::string("abc\0####", 8));
  EXPECT_EQ(session.keys().beeps(), 1) << "the fourth character has no cell";
  EXPECT_EQ(session.text(4, 19, 4), "abc ");
}

TEST(TextField, RunInAWindowNotOpenEndsWithTheBadHandleMessage) {
  ScriptedMachine session;
  WINDOWPTR w = openWindow();
  wn_close(w);
  char buffer[4] = "";
  const auto outcome = session.run([&] { runField(w, buffer, 3); });
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(session.text(0, 0, 37), "wn_gtext called with a bad handle!!  ");
}

// For other modes the remaining arguments are not judged: a null form, slot 99 and a null window
// bring no bad handle message, and the buffer is left as it was.
TEST(TextField, OtherModesDoNothing) {
  ScriptedMachine session;
  char buffer[4] = "abc";
  for (int mode : {0, 3, -1}) {
    EXPECT_EQ(wn_gtext(mode, nullptr, 99, nullptr, 0, 0, "", 7, '_', 3, buffer, "", ""), 0);
  }
  EXPECT_EQ(std::string(buffer), "abc");
}

// The members are initialised in the order they are declared, so the session must come first: the
// window and the form are opened on it. The form writes to the two arrays when it runs, so they
// have to live as long as it is used.
struct FormFixture {
  ScriptedMachine session;
  WINDOWPTR w = openWindow();
  WIFORM form = wn_frmopn(4);
  char first[6] = "a b";
  char second[8] = "toolong";
  int result = 0;

  FormFixture() {
    wn_gtext(kDefineField, form, 0, w, 1, 2, "One: ", kFieldAttr, '_', 5, first, "", "");
    wn_gtext(kDefineField, form, 1, w, 3, 2, "Two: ", kFieldAttr, '_', 4, second, "", "");
  }
  harness::Outcome run() {
    return session.run([this] { result = wn_frmget(form); });
  }
};

// No key is scripted, so the run stops at the first wait. Both buffers are already fitted by then:
// "a b" is padded to five and "toolong" cut to four. The held blank shows as fill on screen but
// remains a blank in the buffer.
TEST(Form, DrawsEveryFieldBeforeTheFirstKey) {
  FormFixture f;
  f.run();
  EXPECT_EQ(f.session.text(4, 13, 10), "One: a_b__");
  EXPECT_EQ(f.session.text(6, 13, 10), "Two: tool ");
  EXPECT_EQ(std::string(f.first), "a b__") << "padded with the fill in the caller's buffer";
  EXPECT_EQ(std::string(f.second), "tool") << "cut to the width";
  EXPECT_EQ(f.session.pc().cursor, (HardwareCursor{4, 18, {4, 7}}));
}

// Slots 0, 1 and 3 are defined and slot 2 is empty, so the form ends after slot 1. Tab and Down
// each lead to the next field, and after the last one to the prompt.
TEST(Form, StopsAtTheFirstEmptySlotAndAccepts) {
  FormFixture f;
  char third[3] = "";
  wn_gtext(kDefineField, f.form, 3, f.w, 5, 2, "Four: ", kFieldAttr, '_', 2, third, "", "");
  f.session.keys().press({keys::kTab, keys::kDown});
  f.run();
  EXPECT_EQ(f.session.text(24, 0, 46), "[Press ENTER to Accept, any other key to Edit]");
  EXPECT_TRUE(f.session.attrRun(24, 0, 46, 0x70));
  EXPECT_EQ(f.session.text(8, 13, 8), std::string(8, ' ')) << "slot 3 lies past the gap";
  EXPECT_FALSE(f.session.pc().cursor.onScreen());

  FormFixture accepted;
  // One Enter for each of the two fields and one for the prompt. An empty status means that the
  // call returned and did not end the program.
  accepted.session.keys().press({keys::kEnter, keys::kEnter, keys::kEnter});
  EXPECT_EQ(accepted.run().status, std::nullopt);
  EXPECT_EQ(accepted.result, kFormAccepted);
  EXPECT_EQ(std::string(accepted.first), "a b  ");
  EXPECT_EQ(std::string(accepted.second), "tool");
  EXPECT_EQ(accepted.session.text(24, 0, 46), std::string(46, ' ')) << "the prompt is closed";
}

// Escape still stores the field it is pressed in: the padding in the first buffer has turned into
// blanks. The second field was fitted but never entered, so it holds "tool".
TEST(Form, EscapeEndsInAFieldOrAtThePrompt) {
  FormFixture inField;
  inField.session.keys().press({keys::kEscape});
  inField.run();
  EXPECT_EQ(inField.result, kFormEscaped);
  EXPECT_EQ(std::string(inField.first), "a b  ");
  EXPECT_EQ(std::string(inField.second), "tool") << "a later field keeps what it held";

  FormFixture atPrompt;
  atPrompt.session.keys().press({keys::kEnter, keys::kEnter, 0x011B});
  atPrompt.run();
  EXPECT_EQ(atPrompt.result, kFormEscaped);
}

TEST(Form, SkipsAFieldTooWideToRun) {
  FormFixture f;
  char wide[100] = "held";
  // Defining slot 0 a second time replaces its field with one too wide to run.
  wn_gtext(kDefineField, f.form, 0, f.w, 1, 2, "One: ", kFieldAttr, '_', 80, wide, "", "");
  // The form starts in the second field, as the first is skipped. Up leads to slot 0, which is
  // skipped again, and so the cursor returns to row 6, column 18.
  f.session.keys().press(keys::kUp);
  f.run();
  EXPECT_EQ(wide[0], '\0');
  EXPECT_EQ(f.session.pc().cursor, (HardwareCursor{6, 18, {4, 7}})) << "back to the second field";
}

// The call is a plain function pointer, so the lambdas in the table can capture nothing and must
// open their own forms and windows.
struct BadHandleCase {
  const char* name;
  void (*call)();
  std::string operation;
};

void PrintTo(const BadHandleCase& c, std::ostream* out) {
  *out << c.name;
}

class BadFormHandle : public ::testing::TestWithParam<BadHandleCase> {};

TEST_P(BadFormHandle, EndsWithStatusOneAndAMessage) {
  ScriptedMachine session;
  // The page is coloured first, so that attribute 7 on the top row proves the message brought its
  // own.
  v_cls(0x1F);
  const auto outcome = session.run(GetParam().call);
  EXPECT_EQ(outcome.status, 1);
  const std::string message = GetParam().operation + " called with a bad data entry form handle!!";
  EXPECT_EQ(session.text(0), message + std::string(80 - message.size(), ' '));
  EXPECT_TRUE(session.attrRun(0, 0, kScreenCols, 7));
  EXPECT_EQ(session.text(1), std::string(80, ' '));
  EXPECT_EQ(session.pc().cursor.row, 1);
  EXPECT_EQ(session.pc().cursor.col, 0);
}

// The handle comes from a machine that is gone when the second one starts. It is not null, yet it
// must be refused like a bad one.
TEST(Form, NoFormOutlivesAPowerOn) {
  WIFORM earlier = nullptr;
  {
    ScriptedMachine session;
    earlier = wn_frmopn(2);
    ASSERT_NE(earlier, nullptr);
  }
  ScriptedMachine session;
  EXPECT_EQ(session.run([&] { wn_frmget(earlier); }).status, 1);
  EXPECT_EQ(session.text(0, 0, 9), "wn_frmget");
}

// A form of 15 has slots 0 to 14, so 15 and -1 lie just outside at either end. The buffer is
// static so that it outlives this function, whatever the form keeps of it.
void defineInSlot(int slot) {
  static char buffer[4];
  WIFORM form = wn_frmopn(15);
  wn_gtext(kDefineField, form, slot, openWindow(), 0, 0, "", 7, '_', 3, buffer, "", "");
}

INSTANTIATE_TEST_SUITE_P(
    Calls, BadFormHandle,
    ::testing::Values(BadHandleCase{"SlotPastTheForm", [] { defineInSlot(15); }, "wn_gtext"},
                      BadHandleCase{"NegativeSlot", [] { defineInSlot(-1); }, "wn_gtext"},
                      BadHandleCase{"DefineInNoForm",
                                    [] {
                                      char buffer[4];
                                      wn_gtext(kDefineField, nullptr, 0, openWindow(), 0, 0, "", 7,
                                               '_', 3, buffer, "", "");
                                    },
                                    "wn_gtext"},
                      BadHandleCase{"RunNoForm", [] { wn_frmget(nullptr); }, "wn_frmget"},
                      BadHandleCase{"RunAFreedForm",
                                    [] {
                                      // The handle keeps its old value after the form is freed,
                                      // and running it must be refused, not just running a null
                                      // one.
                                      WIFORM form = wn_frmopn(2);
                                      wn_frmcls(form);
                                      wn_frmget(form);
                                    },
                                    "wn_frmget"},
                      BadHandleCase{"FreeTwice",
                                    [] {
                                      WIFORM form = wn_frmopn(2);
                                      wn_frmcls(form);
                                      wn_frmcls(form);
                                    },
                                    "wn_frmcls"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace quellmark
