#include "key_decoder.h"

#include <optional>

#include "bios_keys.h"
#include "cp437.h"

namespace quellmark {

namespace {

constexpr char kEsc = '\x1b';

bool isDigit(unsigned char ch) {
  return ch >= '0' && ch <= '9';
}
bool isParameter(unsigned char ch) {
  return ch >= 0x30 && ch <= 0x3F;
}
bool isIntermediate(unsigned char ch) {
  return ch >= 0x20 && ch <= 0x2F;
}
bool isFinal(unsigned char ch) {
  return ch >= 0x40 && ch <= 0x7E;
}

std::optional<KeyCode> arrowOrEdge(unsigned char final) {
  switch (final) {
    case 'A':
      return keys::kUp;
    case 'B':
      return keys::kDown;
    case 'C':
      return keys::kRight;
    case 'D':
      return keys::kLeft;
    case 'H':
      return keys::kHome;
    case 'F':
      return keys::kEnd;
    default:
      break;
  }
  if (final >= 'P' && final <= 'S') return keys::functionKey(final - 'P' + 1);
  // rxvt sends these for the arrows with Shift or Ctrl.
  if (final >= 'a' && final <= 'd') return arrowOrEdge(final - 'a' + 'A');
  return std::nullopt;
}

// "CSI n ~" and rxvt's "CSI n ^" (Ctrl), "CSI n $" (Shift), "CSI n @".
std::optional<KeyCode> numberedKey(int number) {
  switch (number) {
    case 1:
    case 7:
      return keys::kHome;
    case 2:
      return keys::kInsert;
    case 3:
      return keys::kDelete;
    case 4:
    case 8:
      return keys::kEnd;
    case 5:
      return keys::kPageUp;
    case 6:
      return keys::kPageDown;
    default:
      break;
  }
  if (number >= 11 && number <= 15) return keys::functionKey(number - 10);
  if (number >= 17 && number <= 21) return keys::functionKey(number - 11);
  return std::nullopt;
}

// The key of a complete control sequence "ESC [ parameters final". A
// modifier (";5" for Ctrl and the like) is ignored: the PC program only
// knows the plain keys.
std::optional<KeyCode> csiKey(std::string_view parameters, unsigned char final) {
  if (!parameters.empty() && !isDigit(parameters.front()) && parameters.front() != ';') {
    return std::nullopt;  // a private sequence, not a key
  }
  std::optional<int> first;
  for (unsigned char ch : parameters) {
    if (ch == ';') break;
    if (!isDigit(ch) || first.value_or(0) > 999) return std::nullopt;
    first = first.value_or(0) * 10 + (ch - '0');
  }
  if (final == 'Z') return parameters.empty() ? std::optional(keys::kShiftTab) : std::nullopt;
  if (final == '~' || final == '^' || final == '$' || final == '@') {
    return first ? numberedKey(*first) : std::nullopt;
  }
  if (first.value_or(1) != 1) return std::nullopt;
  return arrowOrEdge(final);
}

struct Step {
  // Bytes used up; 0 when the bytes so far may still become a sequence.
  std::size_t consumed;
  std::optional<KeyCode> key;

  static Step incomplete() { return {0, std::nullopt}; }
};

Step decodeCsi(std::string_view bytes) {
  if (bytes.size() < 3) return Step::incomplete();
  if (bytes[2] == '[') {
    // The Linux console's F1 to F5: "ESC [ [ A" to "ESC [ [ E".
    if (bytes.size() < 4) return Step::incomplete();
    const unsigned char final = bytes[3];
    if (final >= 'A' && final <= 'E') return {4, keys::functionKey(final - 'A' + 1)};
    return {isFinal(final) ? 4u : 3u, std::nullopt};
  }
  std::size_t end = 2;
  while (end < bytes.size() && isParameter(bytes[end])) ++end;
  const std::size_t parametersEnd = end;
  // '$' ends rxvt's shifted keys, though it is an intermediate byte.
  while (end < bytes.size() && isIntermediate(bytes[end]) && bytes[end] != '$') ++end;
  if (end == bytes.size()) return Step::incomplete();
  const unsigned char final = bytes[end];
  if (!isFinal(final) && final != '$') return {end, std::nullopt};  // broken off
  if (end != parametersEnd) return {end + 1, std::nullopt};
  return {end + 1, csiKey(bytes.substr(2, parametersEnd - 2), final)};
}

Step decodeSs3(std::string_view bytes) {
  std::size_t end = 2;
  // Old xterms put a modifier digit before the final byte.
  while (end < bytes.size() && isDigit(bytes[end])) ++end;
  if (end == bytes.size()) return Step::incomplete();
  const unsigned char final = bytes[end];
  if (!isFinal(final)) return {end, std::nullopt};
  if (final == 'M') return {end + 1, keys::kEnter};  // keypad Enter
  return {end + 1, arrowOrEdge(final)};
}

bool isContinuation(unsigned char ch) {
  return (ch & 0xC0) == 0x80;
}

Step decodeUtf8(std::string_view bytes) {
  const unsigned char lead = bytes[0];
  std::size_t length;
  char32_t character;
  char32_t smallest;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, character = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, character = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, character = lead & 0x07, smallest = 0x10000;
  } else {
    return {1, std::nullopt};
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i == bytes.size()) return Step::incomplete();
    const unsigned char next = bytes[i];
    if (!isContinuation(next)) return {i, std::nullopt};
    character = character << 6 | (next & 0x3F);
  }
  if (character < smallest || character > 0x10FFFF) return {length, std::nullopt};
  // Only the characters of the upper half: the glyphs of the control
  // characters must not type control characters.
  const auto byte = cp437::fromUnicode(character);
  if (!byte || *byte < 0x80) return {length, std::nullopt};
  return {length, KeyCode{*byte}};
}

Step decodeAt(std::string_view bytes, const std::vector<KeySequence>& terminalKeys) {
  const unsigned char first = bytes[0];
  if (first == kEsc) {
    if (bytes.size() == 1) return Step::incomplete();
    bool partial = false;
    for (const KeySequence& sequence : terminalKeys) {
      if (bytes.starts_with(sequence.bytes)) return {sequence.bytes.size(), sequence.key};
      if (std::string_view(sequence.bytes).starts_with(bytes)) partial = true;
    }
    if (partial) return Step::incomplete();
    if (bytes[1] == '[') return decodeCsi(bytes);
    if (bytes[1] == 'O') return decodeSs3(bytes);
    // Escape, and the next byte is a key of its own.
    return {1, keys::kEscape};
  }
  if (first == '\r') return {1, keys::kEnter};
  if (first == 0x7F || first == '\b') return {1, keys::kBackspace};
  if (first < 0x80) return {1, keys::keyForCharacter(first)};
  return decodeUtf8(bytes);
}

}  // namespace

KeyDecoder::KeyDecoder(const std::vector<KeySequence>& terminalKeys) {
  for (const KeySequence& sequence : terminalKeys) {
    if (sequence.bytes.size() >= 2 && sequence.bytes[0] == kEsc) {
      terminalKeys_.push_back(sequence);
    }
  }
}

void KeyDecoder::feed(std::string_view bytes, std::deque<KeyCode>& keys) {
  held_.append(bytes);
  std::size_t done = 0;
  while (done < held_.size()) {
    const Step step = decodeAt(std::string_view(held_).substr(done), terminalKeys_);
    if (step.consumed == 0) break;
    if (step.key) keys.push_back(*step.key);
    done += step.consumed;
  }
  held_.erase(0, done);
}

void KeyDecoder::flush(std::deque<KeyCode>& keys) {
  if (held_.size() == 1 && held_[0] == kEsc) keys.push_back(keys::kEscape);
  held_.clear();
}

}  // namespace quellmark
