// Turns the bytes a terminal sends into BIOS key codes of a US keyboard:
// whatever it sends is one key or nothing. Knows the sequences of the
// running terminal (from its terminfo entry) and the common ones of xterm,
// the Linux console, rxvt and the VT220 family; reads Escape with a
// printable or a control character as Alt with it; drops whole any sequence it does not
// know, the strings a terminal sends unasked (OSC, DCS, SOS, PM, APC) and
// mouse reports, so none of their bytes ever arrive as typed characters.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/interface/screen.h"

namespace quellmark {

struct KeySequence {
  std::string bytes;
  KeyCode key;
};

// How long a lone Escape waits for the rest of a sequence: 25 ms, long
// enough for the bytes a terminal sends together and too short for a
// person to notice, or what ESCDELAY says in whole milliseconds for a slow
// link, within 25 to 2000. A setting that is no whole number is ignored.
std::chrono::milliseconds escapeDelay(const char* setting);

class KeyDecoder {
 public:
  // The character of each byte 0x80 to 0xFF in a locale of one byte a
  // character, or U+0000 where a byte is none.
  using UpperHalf = std::array<char32_t, 128>;

  // Sequences that do not begin with Escape are ignored: single bytes are
  // decoded the same on every terminal. Where the locale is not UTF-8, the
  // bytes 0x80 to 0x9F are the 8-bit forms of Escape and a byte (C1), and
  // the others are the characters upperHalf gives them, taken as the same
  // characters typed in UTF-8 are.
  explicit KeyDecoder(const std::vector<KeySequence>& terminalKeys = {}, bool utf8 = true,
                      const UpperHalf& upperHalf = {});

  // Appends the keys the bytes complete. Bytes that may begin a longer
  // sequence are held back until more come or flush() is called.
  void feed(std::string_view bytes, std::deque<KeyCode>& keys);
  // True while bytes are held back or a string is being dropped: the caller
  // waits a short while for more, and calls flush() when none come.
  bool pending() const { return !held_.empty() || string_.has_value(); }
  // True while all that is held back is one Escape: a key already typed,
  // unless more of a sequence follows.
  bool holdsLoneEscape() const { return !string_ && held_ == "\x1b"; }
  // Ends what is held back: a lone Escape is the Escape key, and Escape
  // with a character that could have begun a sequence or a string is Alt
  // with it; the rest of a sequence, a string or a UTF-8 character that
  // stopped coming is dropped.
  void flush(std::deque<KeyCode>& keys);

 private:
  // A string being dropped, up to its terminator.
  struct DroppedString {
    bool bellEnds;  // OSC: BEL ends it as well as ST
    std::size_t length = 0;
  };
  // Drops string bytes from the front; how many.
  std::size_t dropString(std::string_view bytes);

  std::vector<KeySequence> terminalKeys_;
  bool utf8_;
  UpperHalf upperHalf_;
  std::string held_;
  std::optional<DroppedString> string_;
};

}  // namespace quellmark
