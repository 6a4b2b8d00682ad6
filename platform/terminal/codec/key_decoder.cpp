#include "terminal/codec/key_decoder.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "terminal/codec/cp437.h"
#include "terminal/interface/bios_keys.h"
#include "text/utf8.h"

namespace quellmark {

namespace {

constexpr char kEsc = '\x1b';
constexpr char kBell = '\a';
// A string this long ends, whether its terminator came or not, so a lost
// one never swallows the keyboard.
constexpr std::size_t kLongestString = 4096;
// In the 8-bit forms (C1), Escape and a byte are one byte 0x40 above it.
constexpr unsigned char kC1First = 0x80;
constexpr unsigned char kC1Last = 0x9F;
constexpr unsigned char kC1Offset = 0x40;
constexpr unsigned char kC1StringTerminator = 0x9C;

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
bool isPrintable(unsigned char ch) {
  return ch >= 0x20 && ch <= 0x7E;
}
// What Escape and these begin: OSC, DCS, SOS, PM and APC strings.
bool opensString(unsigned char ch) {
  return ch == ']' || ch == 'P' || ch == 'X' || ch == '^' || ch == '_';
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
    case 'E':  // xterm
    case 'G':  // the Linux console
      return keys::kKeypadFive;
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
  if (number == 23) return keys::kF11;
  if (number == 24) return keys::kF12;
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

// What the bytes after a step are.
enum class Then { kKeys, kString, kOscString };

struct Step {
  // Bytes used up.
  std::size_t consumed;
  std::optional<KeyCode> key;
  Then then = Then::kKeys;
  // The bytes so far may still become a key: none is used up yet.
  bool incomplete = false;

  static Step waitForMore() { return {0, std::nullopt, Then::kKeys, true}; }
  // The same step with the introducer before it counted.
  Step after(std::size_t introducer) const {
    return incomplete ? *this : Step{consumed + introducer, key, then};
  }
};

// The body of a control sequence, after "ESC [".
Step decodeCsi(std::string_view body) {
  if (body.empty()) return Step::waitForMore();
  if (body[0] == '[') {
    // The Linux console's F1 to F5: "ESC [ [ A" to "ESC [ [ E".
    if (body.size() < 2) return Step::waitForMore();
    const unsigned char final = body[1];
    if (final >= 'A' && final <= 'E') return {2, keys::functionKey(final - 'A' + 1)};
    return {isFinal(final) ? 2u : 1u, std::nullopt};
  }
  // An X10 mouse report: button, column and row in a byte each.
  if (body[0] == 'M') return body.size() < 4 ? Step::waitForMore() : Step{4, std::nullopt};
  std::size_t end = 0;
  while (end < body.size() && isParameter(body[end])) ++end;
  const std::size_t parametersEnd = end;
  // '$' ends rxvt's shifted keys, though it is an intermediate byte.
  while (end < body.size() && isIntermediate(body[end]) && body[end] != '$') ++end;
  if (end == body.size()) return Step::waitForMore();
  const unsigned char final = body[end];
  if (!isFinal(final) && final != '$') return {end, std::nullopt};  // broken off
  if (end != parametersEnd) return {end + 1, std::nullopt};
  return {end + 1, csiKey(body.substr(0, parametersEnd), final)};
}

// The body of an SS3 key, after "ESC O".
Step decodeSs3(std::string_view body) {
  std::size_t end = 0;
  // Old xterms put a modifier digit before the final byte.
  while (end < body.size() && isDigit(body[end])) ++end;
  if (end == body.size()) return Step::waitForMore();
  const unsigned char final = body[end];
  if (!isFinal(final)) return {end, std::nullopt};
  if (final == 'M') return {end + 1, keys::kEnter};  // keypad Enter
  return {end + 1, arrowOrEdge(final)};
}

bool isIntroducer(unsigned char ch) {
  return ch == '[' || ch == 'O' || opensString(ch);
}

// What an introducer (the byte after Escape, or the 8-bit form's) and the
// bytes after it make; a string's bytes are the string's.
Step decodeIntroduced(unsigned char introducer, std::string_view body) {
  if (introducer == '[') return decodeCsi(body);
  if (introducer == 'O') return decodeSs3(body);
  return {0, std::nullopt, introducer == ']' ? Then::kOscString : Then::kString};
}

// The key of a character beyond ASCII: its byte in code page 437, as the
// PC's keyboard gave it with Alt and the keypad. Only the characters of the
// upper half: the glyphs of the control characters must not type control
// characters.
std::optional<KeyCode> keyBeyondAscii(char32_t character) {
  const auto byte = cp437::fromUnicode(character);
  if (!byte || *byte < 0x80) return std::nullopt;
  return KeyCode{*byte};
}

Step decodeUtf8(std::string_view bytes) {
  const utf8::Decoded decoded = utf8::decodeFirst(bytes);
  if (decoded.incomplete) return Step::waitForMore();
  if (!decoded.character) return {decoded.length, std::nullopt};
  return {decoded.length, keyBeyondAscii(*decoded.character)};
}

Step decodeEscape(std::string_view bytes, const std::vector<KeySequence>& terminalKeys) {
  if (bytes.size() == 1) return Step::waitForMore();
  bool partial = false;
  for (const KeySequence& sequence : terminalKeys) {
    if (bytes.starts_with(sequence.bytes)) return {sequence.bytes.size(), sequence.key};
    if (std::string_view(sequence.bytes).starts_with(bytes)) partial = true;
  }
  if (partial) return Step::waitForMore();
  const unsigned char next = bytes[1];
  if (next == '[' || next == 'O') return decodeIntroduced(next, bytes.substr(2)).after(2);
  // A string's opener alone, once nothing follows, is Alt with it (flush).
  if (opensString(next)) {
    return bytes.size() == 2 ? Step::waitForMore() : decodeIntroduced(next, {}).after(2);
  }
  // Two Escapes are two presses of it, as many leave a menu in haste.
  if (next == kEsc) return {1, keys::kEscape};
  // Alt with the print key still prints.
  if (next == keys::characterOf(keys::kCtrlP)) return {2, keys::kCtrlP};
  // Alt with a control character (Alt-Backspace out of habit) is its Alt
  // code, or nothing: never an Escape that leaves the form.
  if (isPrintable(next) || next < 0x20 || next == 0x7F) return {2, keys::altKeyFor(next)};
  // Escape, and the next byte is a key of its own.
  return {1, keys::kEscape};
}

Step decodeAt(std::string_view bytes, const std::vector<KeySequence>& terminalKeys, bool utf8,
              const KeyDecoder::UpperHalf& upperHalf) {
  const unsigned char first = bytes[0];
  if (first == kEsc) return decodeEscape(bytes, terminalKeys);
  if (!utf8 && first >= kC1First && first <= kC1Last) {
    const unsigned char introducer = first - kC1Offset;
    // Any other C1 control is no key.
    if (!isIntroducer(introducer)) return {1, std::nullopt};
    return decodeIntroduced(introducer, bytes.substr(1)).after(1);
  }
  if (first == '\r') return {1, keys::kEnter};
  if (first == 0x7F || first == '\b') return {1, keys::kBackspace};
  if (first < 0x80) return {1, keys::keyForCharacter(first)};
  if (!utf8) {
    const char32_t character = upperHalf[first - 0x80];
    return {1, character != U'\0' ? keyBeyondAscii(character) : std::nullopt};
  }
  return decodeUtf8(bytes);
}

}  // namespace

std::chrono::milliseconds escapeDelay(const char* setting) {
  constexpr long kShortest = 25;
  constexpr long kLongest = 2000;
  const std::string_view text(setting == nullptr ? "" : setting);
  // Digits only: no sign, blanks or fraction, as a whole number is written.
  if (text.empty() || !std::all_of(text.begin(), text.end(), isDigit)) {
    return std::chrono::milliseconds(kShortest);
  }
  long value = 0;
  // Beyond the longest delay, more digits change nothing.
  for (const char digit : text) value = std::min(value * 10 + (digit - '0'), kLongest);
  return std::chrono::milliseconds(std::max(value, kShortest));
}

KeyDecoder::KeyDecoder(const std::vector<KeySequence>& terminalKeys, bool utf8,
                       const UpperHalf& upperHalf)
    : utf8_(utf8), upperHalf_(upperHalf) {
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
    const std::string_view rest = std::string_view(held_).substr(done);
    if (string_) {
      done += dropString(rest);
      // Still in the string: all of it dropped, or an Escape waits for the
      // byte that tells whether it ends it.
      if (string_) break;
      continue;
    }
    const Step step = decodeAt(rest, terminalKeys_, utf8_, upperHalf_);
    if (step.incomplete) break;
    if (step.key) keys.push_back(*step.key);
    if (step.then != Then::kKeys) string_ = DroppedString{step.then == Then::kOscString};
    done += step.consumed;
  }
  held_.erase(0, done);
}

std::size_t KeyDecoder::dropString(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char ch = bytes[i];
    if (ch == kEsc) {
      if (i + 1 == bytes.size()) return i;
      string_.reset();
      // ESC \ is the terminator; any other Escape begins what follows.
      return bytes[i + 1] == '\\' ? i + 2 : i;
    }
    const bool terminator =
        (ch == kBell && string_->bellEnds) || (!utf8_ && ch == kC1StringTerminator);
    if (terminator || ++string_->length == kLongestString) {
      string_.reset();
      return i + 1;
    }
  }
  return bytes.size();
}

void KeyDecoder::flush(std::deque<KeyCode>& keys) {
  // A string that stopped coming ends, and so does an Escape that may have
  // begun its terminator.
  if (!string_ && !held_.empty() && held_[0] == kEsc) {
    if (held_.size() == 1) {
      keys.push_back(keys::kEscape);
    } else if (held_.size() == 2) {
      if (const auto alt = keys::altKeyFor(held_[1])) keys.push_back(*alt);
    }
  }
  held_.clear();
  string_.reset();
}

}  // namespace quellmark
