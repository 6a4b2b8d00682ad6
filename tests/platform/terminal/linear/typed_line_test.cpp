// What a typed line gives the program: text as keys then Enter, a field's
// new text, one key where one is waited for, the words for keys without a
// character, and a print for every Ctrl-P wherever it stands.
#include "terminal/linear/typed_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal/interface/bios_keys.h"

namespace quellmark::linear {
namespace {

using Kind = TypedLine::Kind;
using WaitKind = Wait::Kind;

// Spells an expected key by its character, through the same lookup the BIOS key tests check:
// key('a') is 0x1E61, scan code 0x1E over character 0x61.
KeyCode key(char ch) {
  // The optional is dereferenced unchecked, so pass only characters that have a key. The cast
  // keeps a byte above 0x7F from going negative where char is signed.
  return *keys::keyForCharacter(static_cast<unsigned char>(ch));
}

// The fields of these cases are three cells wide; the menus' items start
// with 1, 2, 3 and E.
constexpr int kFieldWidth = 3;

Wait waitOf(WaitKind kind) {
  Wait wait{kind};
  if (kind == WaitKind::kField) wait.width = kFieldWidth;
  if (kind == WaitKind::kMenu) wait.choices = "123E";
  return wait;
}

// The keys of a line typed into a field: the field emptied, then the text.
std::vector<KeyCode> intoField(std::vector<KeyCode> text) {
  std::vector<KeyCode> typed{keys::kHome, keys::kDelete, keys::kDelete, keys::kDelete};
  typed.insert(typed.end(), text.begin(), text.end());
  typed.push_back(keys::kEnter);
  return typed;
}

struct LineCase {
  const char* name;
  std::string line;
  WaitKind wait;
  Kind kind;
  std::vector<KeyCode> keys;
  bool restDropped = false;
  int prints = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LineCase; without it a failure would show the struct's raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.name;
}

class Typed : public ::testing::TestWithParam<LineCase> {};

TEST_P(Typed, GivesWhatTheWaitTakes) {
  const LineCase& c = GetParam();
  const TypedLine typed = readTypedLine(c.line, waitOf(c.wait), true);
  EXPECT_EQ(typed.kind, c.kind);
  EXPECT_EQ(typed.keys, c.keys);
  EXPECT_EQ(typed.restDropped, c.restDropped);
  EXPECT_EQ(typed.prints, c.prints);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Typed,
    ::testing::Values(
        LineCase{"TextThenEnter",
                 "60.5",
                 WaitKind::kLine,
                 Kind::kKeys,
                 {key('6'), key('0'), key('.'), key('5'), keys::kEnter}},
        LineCase{"EmptyLineIsEnter", "", WaitKind::kField, Kind::kKeys, {keys::kEnter}},
        LineCase{"EmptyLineIsEnterAtAMenu", "", WaitKind::kMenu, Kind::kKeys, {keys::kEnter}},
        LineCase{"AFieldsLineIsItsNewText", "Del", WaitKind::kField, Kind::kKeys,
                 intoField({key('D'), key('e'), key('l')})},
        LineCase{"ClearEmptiesAFieldAndStaysInIt",
                 "/clear",
                 WaitKind::kField,
                 Kind::kKeys,
                 {keys::kHome, keys::kDelete, keys::kDelete, keys::kDelete}},
        LineCase{"ClearOnlyInAField", "/clear", WaitKind::kLine, Kind::kNotUnderstood, {}},
        LineCase{"FirstCharacterAtOneKey", "no", WaitKind::kKey, Kind::kKeys, {key('n')}, true},
        LineCase{"AMenusLineIsItsKeysThenEnter",
                 "2",
                 WaitKind::kMenu,
                 Kind::kKeys,
                 {key('2'), keys::kEnter}},
        // Its Enter would choose the highlighted item, which the line did
        // not ask for.
        LineCase{"ALineThatChoosesNoItemIsRefused", "9", WaitKind::kMenu, Kind::kNoSuchItem, {}},
        LineCase{"BlanksChooseNoItem", "  ", WaitKind::kMenu, Kind::kNoSuchItem, {}},
        LineCase{"OneCharacterThatChoosesIsEnough",
                 "92",
                 WaitKind::kMenu,
                 Kind::kKeys,
                 {key('9'), key('2'), keys::kEnter}},
        LineCase{"ALowerCaseLetterChoosesAsTheMenuReadsIt",
                 "e",
                 WaitKind::kMenu,
                 Kind::kKeys,
                 {key('e'), keys::kEnter}},
        LineCase{
            "AWordAloneAtAMenuIsItsKeyAlone", "/down", WaitKind::kMenu, Kind::kKeys, {keys::kDown}},
        LineCase{"WordCaseBlind", "/PgDn", WaitKind::kKey, Kind::kKeys, {keys::kPageDown}},
        LineCase{"WordInALineWait", "/up", WaitKind::kLine, Kind::kKeys, {keys::kUp}},
        LineCase{"FunctionKeys", "/f12", WaitKind::kField, Kind::kKeys, {keys::kF12}},
        LineCase{"FunctionKeyTen", "/f10", WaitKind::kKey, Kind::kKeys, {keys::functionKey(10)}},
        LineCase{"Backtab", "/backtab", WaitKind::kField, Kind::kKeys, {keys::kShiftTab}},
        LineCase{"WordOnlyAsTheWholeLine", "/up 3", WaitKind::kLine, Kind::kNotUnderstood, {}},
        LineCase{"UnknownWord", "/quit", WaitKind::kKey, Kind::kNotUnderstood, {}},
        LineCase{
            "DoubleSlashTypesASlash", "//", WaitKind::kLine, Kind::kKeys, {key('/'), keys::kEnter}},
        LineCase{"DoubleSlashBeforeText", "//up", WaitKind::kKey, Kind::kKeys, {key('/')}, true},
        LineCase{"EscapeAsksAtAMenu", "/esc", WaitKind::kMenu, Kind::kLeave, {}},
        LineCase{"EscapeAsksInAField", "/ESC", WaitKind::kField, Kind::kLeave, {}},
        LineCase{"EscapeElsewhereIsEscape", "/esc", WaitKind::kKey, Kind::kKeys, {keys::kEscape}},
        LineCase{"Print", "/print", WaitKind::kField, Kind::kKeys, {}, false, 1},
        LineCase{"CtrlPAloneOnlyPrints", "\x10", WaitKind::kField, Kind::kKeys, {}, false, 1},
        LineCase{"CtrlPInTextPrintsToo",
                 "1\x10"
                 "2",
                 WaitKind::kLine,
                 Kind::kKeys,
                 {key('1'), key('2'), keys::kEnter},
                 false,
                 1},
        LineCase{"CtrlPAtOneKey", "\x10yes", WaitKind::kKey, Kind::kKeys, {key('y')}, true, 1},
        // A line that is a word but for its Ctrl-P prints all the same.
        LineCase{"CtrlPInAWord", "/print\x10", WaitKind::kMenu, Kind::kKeys, {}, false, 2},
        LineCase{"CtrlPInAWordThatIsNone",
                 "/x\x10",
                 WaitKind::kMenu,
                 Kind::kNotUnderstood,
                 {},
                 false,
                 1},
        LineCase{"Again", "/again", WaitKind::kLine, Kind::kAgain, {}},
        LineCase{
            "ALeadingBlankMakesText", " /help", WaitKind::kKey, Kind::kKeys, {keys::kSpace}, true},
        LineCase{"HelpWithBlanksAfter", "/help  ", WaitKind::kMenu, Kind::kHelp, {}},
        // An arrow key pressed in the line, or a lone Escape, is no key: one
        // stray byte must not leave a menu or drop the form.
        LineCase{"EscapeSequencesDropped",
                 "4\x1b[A\x1b",
                 WaitKind::kLine,
                 Kind::kKeys,
                 {key('4'), keys::kEnter}},
        LineCase{"ControlCharactersOnlyIsNothing",
                 "\x1b\x07",
                 WaitKind::kMenu,
                 Kind::kNotUnderstood,
                 {}},
        LineCase{"TabIsTyped",
                 "a\tb",
                 WaitKind::kLine,
                 Kind::kKeys,
                 {key('a'), keys::kTab, key('b'), keys::kEnter}},
        // In a field a Tab would end it mid-line and type the rest into the
        // next one.
        LineCase{"NoTabInAField", "a\tb", WaitKind::kField, Kind::kKeys,
                 intoField({key('a'), key('b')})}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TypedLine, CharactersBeyondAsciiAsTheirCodePage437Keys) {
  // é is byte 0x82 of code page 437.
  EXPECT_EQ(readTypedLine("\xC3\xA9", Wait{}, true).keys, (std::vector<KeyCode>{KeyCode{0x82}}));
  // Bytes that are not UTF-8 type nothing.
  EXPECT_EQ(readTypedLine("\xFF", Wait{}, true).kind, Kind::kNotUnderstood);
}

// Only a line of text in a field replaces the field's text, so only such a
// line gives the field its text back when the form refuses it.
TEST(TypedLine, OnlyTextInAFieldReplacesIt) {
  const Wait field = waitOf(WaitKind::kField);
  EXPECT_TRUE(readTypedLine("Del", field, true).replacesField);
  EXPECT_TRUE(readTypedLine("D\x10", field, true).replacesField);
  EXPECT_FALSE(readTypedLine("", field, true).replacesField);
  EXPECT_FALSE(readTypedLine("/clear", field, true).replacesField);
  EXPECT_FALSE(readTypedLine("/home", field, true).replacesField);
  EXPECT_FALSE(readTypedLine("Del", waitOf(WaitKind::kLine), true).replacesField);
}

}  // namespace
}  // namespace quellmark::linear
