/*
 * The field editor is driven here with key codes alone, without a window or a screen. enterField
 * builds the field's state from a buffer, a width and a fill character, editField applies one key
 * and reports what it did, and storeField writes the cells back with a terminator. A table of key
 * sequences covers fields of five cells, and separate tests cover the refusal flag, storing and
 * fitFieldBuffer. A run of random keys then checks the limits of cursor, cells and buffer.
 */
#include "window/field_editor.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "harness/machine/scripted_machine.h"
#include "terminal/interface/bios_keys.h"

namespace quellmark {
namespace {

// One row of the table: the keys are pressed in order on a fresh field, then cells and cursor are
// compared. With no keys the state is the one right after entering.
struct EditCase {
  const char* name;
  const char* buffer;  // what the field holds when it is entered
  std::vector<KeyCode> keys;
  std::string cells;
  int cursor;
  FieldAction last;  // what the last key did
};

// GoogleTest finds this by the argument's type and names a failing case by it instead of dumping
// the struct.
void PrintTo(const EditCase& c, std::ostream* out) {
  *out << c.name;
}

class FieldEditing : public ::testing::TestWithParam<EditCase> {};

TEST_P(FieldEditing, KeysGiveCellsAndCursor) {
  const EditCase& c = GetParam();
  const std::string buffer = c.buffer;
  // The span counts the terminator, so an empty buffer is still a span of one character, '\0'. The
  // local string has to stay alive while the span over it is read.
  FieldEditor field = enterField({buffer.c_str(), buffer.size() + 1}, 5, '_');
  FieldAction action = FieldAction::kNone;
  // Each key overwrites the action of the one before. For "abcdef" the first five give kNone and
  // the sixth kRefuse, so a row tests just the final key's action; it stays kNone if no key is
  // pressed.
  for (KeyCode key : c.keys) action = editField(field, key);
  EXPECT_EQ(field.text(), c.cells);
  EXPECT_EQ(field.cursor, c.cursor);
  EXPECT_EQ(action, c.last);
}

using harness::typed;
using harness::operator+;
using keys::kBackspace, keys::kDelete, keys::kEnd, keys::kHome, keys::kInsert, keys::kLeft,
    keys::kRight;
constexpr auto kNone = FieldAction::kNone;
constexpr auto kRefuse = FieldAction::kRefuse;
// Called kEnds because kEnd already names the End key through the using declaration above.
constexpr auto kEnds = FieldAction::kEnd;

// A field of five cells with the underscore as fill character.
INSTANTIATE_TEST_SUITE_P(
    FiveCells, FieldEditing,
    ::testing::Values(
        EditCase{"EmptyShowsFill", "", {}, "_____", 0, kNone},
        EditCase{"BlanksShowAsFill", "a b", {}, "a_b__", 0, kNone},
        EditCase{"EnteredOnFirstCellWhateverItHolds", "abcde", {}, "abcde", 0, kNone},
        EditCase{"TypingOverwrites", "vwxyz", typed("ab"), "abxyz", 2, kNone},
        EditCase{"CaseKept", "", typed("aB"), "aB___", 2, kNone},
        EditCase{"LastCellLeadsToEndPosition", "", typed("abcde"), "abcde", 5, kNone},
        EditCase{"EndPositionRefuses", "", typed("abcdef"), "abcde", 5, kRefuse},
        EditCase{"KeypadDigitTypes", "", {0x4737}, "7____", 1, kNone},
        EditCase{"BackspaceOnFirstCell", "abc", {kBackspace}, "abc__", 0, kNone},
        EditCase{"BackspaceOpensAGap", "",
                 typed("abcde") + std::vector<KeyCode>{kHome, kRight, kRight, kBackspace}, "a_cde",
                 1, kNone},
        EditCase{"BackspaceAtEndPosition", "", typed("abcde") + std::vector<KeyCode>{kBackspace},
                 "abcd_", 4, kNone},
        EditCase{"LeftStopsOnFirstCell", "",
                 typed("ab") + std::vector<KeyCode>{kLeft, kLeft, kLeft}, "ab___", 0, kNone},
        EditCase{"LeftFromEndPosition", "", typed("abcde") + std::vector<KeyCode>{kLeft}, "abcde",
                 4, kNone},
        EditCase{"RightStopsAtEndPosition", "", std::vector<KeyCode>(7, kRight), "_____", 5, kNone},
        EditCase{"EndGoesToLastCell", "", {kEnd}, "_____", 4, kNone},
        EditCase{"HomeGoesToFirstCell", "", typed("abc") + std::vector<KeyCode>{kHome}, "abc__", 0,
                 kNone},
        EditCase{"DelPullsTheRestLeft", "",
                 typed("abcde") + std::vector<KeyCode>{kHome, kRight, kDelete}, "acde_", 1, kNone},
        EditCase{"DelAtEndPosition", "", typed("abcde") + std::vector<KeyCode>{kDelete}, "abcd_", 4,
                 kNone},
        EditCase{"InsPushesTheRestRight", "",
                 typed("abcde") + std::vector<KeyCode>{kHome, kRight, kInsert}, "a bcd", 1, kNone},
        EditCase{"InsAtEndPosition", "", typed("abcde") + std::vector<KeyCode>{kInsert}, "abcd ", 4,
                 kNone},
        EditCase{"TypingIntoTheInsertedBlank", "",
                 typed("abcde") + std::vector<KeyCode>{kHome, kRight, kInsert} + typed("X"),
                 "aXbcd", 2, kNone},
        EditCase{"ControlCharacterRefused", "ab", {0x1E01}, "ab___", 0, kRefuse},
        EditCase{"CtrlHIsNotBackspace", "", typed("ab") + std::vector<KeyCode>{0x2308}, "ab___", 2,
                 kRefuse},
        EditCase{"CharacterAbove126Refused", "", {0x0E7F}, "_____", 0, kRefuse},
        EditCase{"ExtendedCharacterRefused", "", {0x47E0}, "_____", 0, kRefuse},
        EditCase{"FunctionKeyIgnored",
                 "",
                 {keys::functionKey(2), keys::kPageUp, 0x1E00},
                 "_____",
                 0,
                 kNone},
        EditCase{"HelpKey", "", {keys::kF1}, "_____", 0, FieldAction::kHelp},
        EditCase{"Enter", "", typed("a") + std::vector<KeyCode>{keys::kEnter}, "a____", 1, kEnds},
        EditCase{"AnyCarriageReturnIsEnter", "", {0xE00D}, "_____", 0, kEnds},
        EditCase{"AnyEscapeCharacterIsEscape", "", {0x1A1B}, "_____", 0, kEnds},
        EditCase{"Escape", "", {keys::kEscape}, "_____", 0, kEnds},
        EditCase{"Tab", "", {keys::kTab}, "_____", 0, kEnds},
        EditCase{"CtrlIIsNotTab", "", {0x1709}, "_____", 0, kRefuse},
        EditCase{"ShiftTab", "", {keys::kShiftTab}, "_____", 0, kEnds},
        EditCase{"Up", "", {keys::kUp}, "_____", 0, kEnds},
        EditCase{"Down", "", {keys::kDown}, "_____", 0, kEnds}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// With a width of one, 'a' fills the sole cell and leaves the cursor at position 1, behind it.
// There 'b' is refused. shownCell() then gives 0 although the cursor is 1, because no cell 1
// exists to show it on.
TEST(FieldEditor, RefusalShowsUntilTheNextKey) {
  FieldEditor field = enterField({}, 1, '_');
  editField(field, typed("a")[0]);
  EXPECT_FALSE(field.refused);
  editField(field, typed("b")[0]);
  EXPECT_TRUE(field.refused);
  editField(field, keys::functionKey(5));
  EXPECT_FALSE(field.refused) << "even an ignored key is a later key";
  EXPECT_EQ(field.shownCell(), 0) << "the end position shows on the last cell";
}

// Fill characters are a matter of display: what is stored has blanks in their place, exactly as
// many characters as the field is wide, then the terminator.
TEST(FieldEditor, StoresWidthCharactersWithFillAsBlanks) {
  const char held[] = "a b";
  FieldEditor field = enterField(held, 5, '_');
  // Three blanks, a typed underscore and an x take the five cells, so "a b" is gone. Storing turns
  // the underscore into a fourth blank, which gives "    x".
  for (KeyCode key : typed("   _x")) editField(field, key);  // overwrites all five cells
  char day[3] = "zz";
  FieldEditor two = enterField({}, 2, '_');
  // The bare character serves as a key code with a zero high byte and still types. The second cell
  // is never typed, so it is stored as a blank: '5', ' ', '\0' use the three bytes of day.
  editField(two, '5');
  storeField(two, day);
  EXPECT_EQ(std::string(day, 3), std::string("5 \0", 3)) << "a day fills its buffer exactly";

  std::array<char, 8> buffer;
  // The marks show how far storing writes: five characters and the terminator take bytes 0 to 5,
  // and bytes 6 and 7 must still be '#'.
  buffer.fill('#');
  storeField(field, buffer);
  EXPECT_EQ(std::string(buffer.data(), 8), std::string("    x\0##", 8))
      << "a typed fill character is stored as a blank; the rest is untouched";

  // Without a key pressed, the held text still comes back padded to the width: "a b" becomes "a b"
  // and two blanks.
  FieldEditor untouched = enterField(held, 5, '_');
  storeField(untouched, buffer);
  EXPECT_EQ(std::string(buffer.data(), 6), std::string("a b  \0", 6));

  std::array<char, 3> small;
  // Three bytes leave room for two of the five cells, since the terminator takes the last byte:
  // 'a', ' ', '\0'.
  storeField(untouched, small);
  EXPECT_EQ(std::string(small.data(), 3), std::string("a \0", 3)) << "cut to the buffer";
}

// The fit happens in place. A text longer than the width gets a terminator at the width, a shorter
// one is filled up to it, and an empty one is left empty.
TEST(FieldEditor, FitCutsOrPadsANonEmptyBuffer) {
  struct Case {
    std::string before;
    int width;
    std::string after;
  };
  // The explicit lengths are needed because a string built from the bare literal would stop at its
  // first zero. With width 4 just byte 4 of "abcdefg" changes, so "fg" survives behind it. The
  // last two rows hold eight characters and no terminator: widths 7 and 12 both end at seven
  // characters, with the eighth byte made the terminator.
  for (const Case& c : {Case{std::string("abcdefg\0", 8), 4, std::string("abcd\0fg\0", 8)},
                        Case{std::string("ab\0#####", 8), 5, std::string("ab___\0##", 8)},
                        Case{std::string("\0#######", 8), 5, std::string("\0#######", 8)},
                        Case{std::string("abcdefgh", 8), 7, std::string("abcdefg\0", 8)},
                        Case{std::string("abcdefgh", 8), 12, std::string("abcdefg\0", 8)}}) {
    std::string buffer = c.before;
    fitFieldBuffer(buffer, c.width, '_');
    EXPECT_EQ(buffer, c.after) << c.before << " to " << c.width;
  }
}

// Whatever keys come, the cursor stays in 0..width, the cells past the width
// are never written and the result never passes its buffer.
TEST(FieldEditor, RandomKeysStayInsideTheField) {
  // The fixed seed makes a failure come back on the next run with the same library.
  std::mt19937 random(20260101);
  const std::vector<KeyCode> editing = {
      keys::kBackspace, keys::kLeft,     keys::kRight, keys::kHome,  keys::kEnd,
      keys::kDelete,    keys::kInsert,   keys::kF1,    keys::kEnter, keys::kEscape,
      keys::kTab,       keys::kShiftTab, keys::kUp,    keys::kDown};
  for (int round = 0; round < 2000; ++round) {
    const int width = std::uniform_int_distribution<int>(1, kMaxFieldWidth)(random);
    FieldEditor field = enterField({}, width, '_');
    // Keys that end a field, such as Enter, do not stop the loop: the limits must hold even if a
    // caller goes on sending keys.
    for (int press = 0; press < 200; ++press) {
      const int pick = std::uniform_int_distribution<int>(0, 3)(random);
      // About half the presses keep this arbitrary code. A quarter become a key from the list, and
      // a quarter a printable character: 32 + 0 to 94 gives 32 to 126, the range in which the
      // table above expects no refusal.
      KeyCode key = static_cast<KeyCode>(random());
      if (pick == 0) key = editing[random() % editing.size()];
      if (pick == 1) key = static_cast<KeyCode>(0x1E00 | (32 + random() % 95));
      editField(field, key);
      ASSERT_GE(field.cursor, 0);
      ASSERT_LE(field.cursor, width);
    }
    for (std::size_t i = static_cast<std::size_t>(width); i < field.cells.size(); ++i) {
      ASSERT_EQ(field.cells[i], '\0') << "cell " << i << " of " << width;
    }
    // The span handed over is one longer than the width, for the terminator, and two marked bytes
    // lie behind it. For width 7 the buffer has ten bytes, storing may use 0 to 7, byte 7 must be
    // zero and byte 8 still '#'.
    std::vector<char> buffer(static_cast<std::size_t>(width) + 3, '#');
    storeField(field, std::span(buffer).first(static_cast<std::size_t>(width) + 1));
    ASSERT_EQ(buffer[static_cast<std::size_t>(width)], '\0');
    ASSERT_EQ(buffer[static_cast<std::size_t>(width) + 1], '#');
  }
}

}  // namespace
}  // namespace quellmark
