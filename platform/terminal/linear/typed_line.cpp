/*
 * Turns one typed line into keys, or into a request that the caller carries out. A single slash in
 * front makes the line a word to look up; other lines are decoded as text. What the text gives
 * depends on the wait: a field or a line gets all its keys and then Enter, a menu or a single key
 * gets just the first. No state is kept between lines.
 */
#include "terminal/linear/typed_line.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>
#include <string>

#include "terminal/codec/key_decoder.h"
#include "terminal/interface/bios_keys.h"

namespace quellmark::linear {

namespace {

struct NamedKey {
  std::string_view word;
  KeyCode key;
};

// The words are in lower case because the typed one is lowered before it is compared. The size is
// written out: it must grow with the table, and one too large would leave entries with an empty
// word.
constexpr std::array<NamedKey, 26> kNamedKeys{{
    {"/up", keys::kUp},
    {"/down", keys::kDown},
    {"/left", keys::kLeft},
    {"/right", keys::kRight},
    {"/home", keys::kHome},
    {"/end", keys::kEnd},
    {"/tab", keys::kTab},
    {"/backtab", keys::kShiftTab},
    {"/del", keys::kDelete},
    {"/ins", keys::kInsert},
    {"/pgup", keys::kPageUp},
    {"/pgdn", keys::kPageDown},
    {"/print", keys::kCtrlP},
    {"/f1", keys::functionKey(1)},
    {"/f2", keys::functionKey(2)},
    {"/f3", keys::functionKey(3)},
    {"/f4", keys::functionKey(4)},
    {"/f5", keys::functionKey(5)},
    {"/f6", keys::functionKey(6)},
    {"/f7", keys::functionKey(7)},
    {"/f8", keys::functionKey(8)},
    {"/f9", keys::functionKey(9)},
    {"/f10", keys::functionKey(10)},
    {"/f11", keys::kF11},
    {"/f12", keys::kF12},
    {"/esc", keys::kEscape},
}};

std::string lowered(std::string_view text) {
  std::string out(text);
  // The character is taken as unsigned, since tolower is undefined for negative values other than
  // EOF.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return out;
}

std::string_view trimmed(std::string_view text) {
  const auto blank = [](char ch) { return ch == ' ' || ch == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

TypedLine ofWord(std::string_view line, Wait::Kind wait) {
  const std::string word = lowered(trimmed(line));
  if (word == "/again") return {TypedLine::Kind::kAgain, {}};
  if (word == "/help") return {TypedLine::Kind::kHelp, {}};
  // Escape at a menu or in a form's field can end the program or drop the
  // form: one mistyped line must not.
  if (word == "/esc" && (wait == Wait::Kind::kMenu || wait == Wait::Kind::kField)) {
    return {TypedLine::Kind::kLeave, {}};
  }
  // The table holds /esc too, but it gets this far only where a single key or a line is waited
  // for, and is then sent without asking.
  for (const NamedKey& named : kNamedKeys) {
    if (named.word == word) return {TypedLine::Kind::kKeys, {named.key}};
  }
  return {TypedLine::Kind::kNotUnderstood, {}};
}

// The keys that the text types: printable characters, Tab and Ctrl-P.
std::vector<KeyCode> keysOfText(std::string_view text, bool utf8) {
  KeyDecoder decoder({}, utf8);
  std::deque<KeyCode> decoded;
  decoder.feed(text, decoded);
  // The line is complete, so what the decoder still holds back is given out now.
  decoder.flush(decoded);
  std::vector<KeyCode> typed;
  for (const KeyCode key : decoded) {
    const unsigned char ch = keys::characterOf(key);
    const bool printable = (ch >= 0x20 && ch != 0x7F);
    if (printable || key == keys::kTab || key == keys::kCtrlP) typed.push_back(key);
  }
  return typed;
}

}  // namespace

TypedLine readTypedLine(std::string_view line, Wait::Kind wait, bool utf8) {
  // The slash must be the very first character: " /up" is typed as text, while "/up " is still the
  // word.
  if (line.starts_with('/') && !line.starts_with("//")) return ofWord(line, wait);
  // One slash goes, the other is typed: "//usr" types "/usr".
  if (line.starts_with("//")) line.remove_prefix(1);
  if (line.empty()) return {TypedLine::Kind::kKeys, {keys::kEnter}};
  std::vector<KeyCode> typed = keysOfText(line, utf8);
  const auto prints = [](KeyCode key) { return key == keys::kCtrlP; };
  if (typed.empty()) return {TypedLine::Kind::kNotUnderstood, {}};
  // A line of nothing but Ctrl-P gets no Enter, so printing does not also submit the field.
  if (std::all_of(typed.begin(), typed.end(), prints)) return {TypedLine::Kind::kKeys, typed};
  const bool oneKey = wait == Wait::Kind::kKey || wait == Wait::Kind::kMenu;
  if (!oneKey) {
    typed.push_back(keys::kEnter);
    return {TypedLine::Kind::kKeys, typed};
  }
  // The prints, and the first key that is not one.
  const auto first = std::find_if_not(typed.begin(), typed.end(), prints);
  // At a menu, Ctrl-P, "a", "b" gives Ctrl-P and "a", and restDropped is set for "b". No Enter is
  // added.
  TypedLine answer{TypedLine::Kind::kKeys, {}};
  for (auto key = typed.begin(); key != typed.end(); ++key) {
    if (key == first || prints(*key)) {
      answer.keys.push_back(*key);
    } else {
      answer.restDropped = true;
    }
  }
  return answer;
}

}  // namespace quellmark::linear
