/*
 * Turns a key script into the flat list of key codes it stands for. The text is cut into lines,
 * and each line that is not skipped is split at its angle brackets: plain stretches go through
 * keysTyping, bracketed names through a fixed table. Errors inside a line are thrown without a
 * place and gain their line number one level up.
 */
#include "harness/golden/golden_keys.h"

#include <stdexcept>
#include <string>

#include "terminal/interface/bios_keys.h"
#include "terminal/scripted/scripted_terminal.h"

namespace quellmark::harness {

namespace {

struct NamedKey {
  std::string_view name;
  KeyCode key;
};

// The keys the program's screens take that type no character.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", keys::kEnter},
    {"Escape", keys::kEscape},
    {"Tab", keys::kTab},
    {"Shift-Tab", keys::kShiftTab},
    {"Backspace", keys::kBackspace},
    {"Up", keys::kUp},
    {"Down", keys::kDown},
    {"Left", keys::kLeft},
    {"Right", keys::kRight},
    {"Home", keys::kHome},
    {"End", keys::kEnd},
    {"Insert", keys::kInsert},
    {"Delete", keys::kDelete},
};

// Names match exactly, case included, so <enter> is refused.
KeyCode namedKey(std::string_view name) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) return named.key;
  }
  throw std::invalid_argument("no key is named <" + std::string(name) + ">");
}

void appendLine(std::string_view line, std::vector<KeyCode>& keys) {
  while (!line.empty()) {
    const std::size_t open = line.find('<');
    // With no bracket left, open is npos and substr takes the rest of the line. In "ab<Enter>c"
    // the first round types ab and adds Enter, the second types c.
    const std::vector<KeyCode> typed = keysTyping(line.substr(0, open));
    keys.insert(keys.end(), typed.begin(), typed.end());
    if (open == std::string_view::npos) return;
    const std::size_t close = line.find('>', open);
    if (close == std::string_view::npos) throw std::invalid_argument("a '<' without its '>'");
    keys.push_back(namedKey(line.substr(open + 1, close - open - 1)));
    line.remove_prefix(close + 1);
  }
}

}  // namespace

std::vector<KeyCode> parseGoldenKeys(std::string_view text) {
  std::vector<KeyCode> keys;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Skipped lines count too, so that the number is the one an editor shows.
    ++number;
    if (line.empty() || line.front() == '#') continue;
    try {
      appendLine(line, keys);
    } catch (const std::invalid_argument& error) {
      throw std::invalid_argument("line " + std::to_string(number) + ": " + error.what());
    }
  }
  return keys;
}

}  // namespace quellmark::harness
