/*
 * Turns one line typed by the user into keys for the program's current wait. A first pass over the
 * raw bytes takes out and counts the print characters, and what remains decides the path: a single
 * leading slash names a key or a command, anything else is text to type. Both paths return a
 * TypedLine whose kind tells whether there are keys to send, and the wait shapes it: the same text
 * is cut to one key, replaces a field's content or is checked against a menu's choices. No state
 * is kept between lines.
 */
#include "terminal/linear/typed_line.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>
#include <string>

#include "terminal/codec/key_decoder.h"
#include "terminal/interface/bios_keys.h"
#include "text/blanks.h"

namespace quellmark::linear {

namespace {

constexpr char kCtrlPCharacter = 0x10;

struct NamedKey {
  std::string_view word;
  KeyCode key;
};

// Words are matched after lowering, so entries must be lower case. The array size goes with the
// rows: a row too many does not compile, while a row too few leaves an entry with an empty word,
// which matches nothing because a word keeps its slash.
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
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char from UTF-8 text can have.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return out;
}

TypedLine ofWord(std::string_view line, const Wait& wait) {
  const std::string word = lowered(trimBlanks(line));
  if (word == "/again") return {TypedLine::Kind::kAgain, {}};
  if (word == "/help") return {TypedLine::Kind::kHelp, {}};
  // Escape at a menu or in a form's field can end the program or drop the
  // form: one mistyped line must not.
  const bool menuOrField = wait.kind == Wait::Kind::kMenu || wait.kind == Wait::Kind::kField;
  if (word == "/esc" && menuOrField) return {TypedLine::Kind::kLeave, {}};
  // No Enter follows, so the emptied field is not also submitted. At other waits the word falls
  // through to the table, which lacks it, and is not understood.
  if (word == "/clear" && wait.kind == Wait::Kind::kField) {
    return {TypedLine::Kind::kKeys, keysEmptyingField(wait.width)};
  }
  for (const NamedKey& named : kNamedKeys) {
    if (named.word == word) return {TypedLine::Kind::kKeys, {named.key}};
  }
  return {TypedLine::Kind::kNotUnderstood, {}};
}

// The keys that the text types: printable characters, and Tab where the
// wait takes more than a field's text (Tab would end a field mid-line).
std::vector<KeyCode> keysOfText(std::string_view text, bool tabs, bool utf8) {
  KeyDecoder decoder({}, utf8);
  std::deque<KeyCode> decoded;
  // The line is already whole, so the decoder is flushed right after it is fed.
  decoder.feed(text, decoded);
  decoder.flush(decoded);
  std::vector<KeyCode> typed;
  for (const KeyCode key : decoded) {
    const unsigned char ch = keys::characterOf(key);
    const bool printable = (ch >= 0x20 && ch != 0x7F);
    if (printable || (tabs && key == keys::kTab)) typed.push_back(key);
  }
  return typed;
}

// The keys of a line of text, as the wait takes it.
TypedLine ofText(std::string_view text, const Wait& wait, bool utf8) {
  // At a field this is a lone Enter without the emptying keys, which is how an empty line keeps
  // the content.
  if (text.empty()) return {TypedLine::Kind::kKeys, {keys::kEnter}};
  const std::vector<KeyCode> typed = keysOfText(text, wait.kind != Wait::Kind::kField, utf8);
  if (typed.empty()) return {TypedLine::Kind::kNotUnderstood, {}};
  // One matching key anywhere in the line is enough to let all of it through. A menu without known
  // choices skips the check.
  if (wait.kind == Wait::Kind::kMenu && !wait.choices.empty() &&
      std::none_of(typed.begin(), typed.end(), [&](KeyCode key) {
        return menuChoice(wait.choices, keys::characterOf(key)) != std::string_view::npos;
      })) {
    return {TypedLine::Kind::kNoSuchItem, {}};
  }
  TypedLine answer{TypedLine::Kind::kKeys, {}};
  switch (wait.kind) {
    case Wait::Kind::kKey:
      // Only one key is sent, without Enter, since the surplus would answer whatever the program
      // asks next: "yes" sends y and sets restDropped.
      answer.keys = {typed.front()};
      answer.restDropped = typed.size() > 1;
      return answer;
    case Wait::Kind::kField:
      // Emptying comes first so that the text replaces the old content. With width 3, "ab" becomes
      // Home, three Deletes, a, b, Enter.
      answer.keys = keysEmptyingField(wait.width);
      answer.replacesField = true;
      break;
    case Wait::Kind::kLine:
    case Wait::Kind::kMenu:
      break;
  }
  answer.keys.insert(answer.keys.end(), typed.begin(), typed.end());
  answer.keys.push_back(keys::kEnter);
  return answer;
}

}  // namespace

// One Delete for each cell, from the start of the field, clears it whatever its content. A
// negative width counts as zero, as the cast would otherwise make it a huge count.
std::vector<KeyCode> keysEmptyingField(int width) {
  std::vector<KeyCode> emptying{keys::kHome};
  emptying.insert(emptying.end(), static_cast<std::size_t>(std::max(width, 0)), keys::kDelete);
  return emptying;
}

TypedLine readTypedLine(std::string_view line, const Wait& wait, bool utf8) {
  // A Ctrl-P prints wherever it stands; the rest of the line is read
  // without it.
  std::string rest;
  int prints = 0;
  for (const char ch : line) {
    if (ch == kCtrlPCharacter) {
      ++prints;
    } else {
      rest += ch;
    }
  }
  std::string_view text(rest);
  TypedLine typed;
  if (text.starts_with('/') && !text.starts_with("//")) {
    typed = ofWord(text, wait);
  } else if (text.empty() && prints > 0) {
    typed = {TypedLine::Kind::kKeys, {}};
  } else {
    // A doubled slash lets text begin with one: "//up" types "/up".
    if (text.starts_with("//")) text.remove_prefix(1);
    typed = ofText(text, wait, utf8);
  }
  // The word /print arrives as a key and is moved into the count here, so callers find prints in
  // one place and no Ctrl-P among the keys.
  const auto printKeys = std::erase(typed.keys, keys::kCtrlP);
  typed.prints = prints + static_cast<int>(printKeys);
  return typed;
}

}  // namespace quellmark::linear
