// Turns the bytes a terminal sends for keys into BIOS key codes of a US
// keyboard. Knows the sequences of the running terminal (from its terminfo
// entry) and the common ones of xterm, the Linux console, rxvt and the VT220
// family; drops whole any sequence it does not know, so none of its bytes
// ever arrive as typed characters.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "screen.h"

namespace quellmark {

struct KeySequence {
  std::string bytes;
  KeyCode key;
};

class KeyDecoder {
 public:
  // Sequences that do not begin with Escape are ignored: single bytes are
  // decoded the same on every terminal.
  explicit KeyDecoder(const std::vector<KeySequence>& terminalKeys = {});

  // Appends the keys the bytes complete. Bytes that may begin a longer
  // sequence are held back until more come or flush() is called.
  void feed(std::string_view bytes, std::deque<KeyCode>& keys);
  // True while bytes are held back: the caller waits a short while for
  // more, and calls flush() when none come.
  bool pending() const { return !held_.empty(); }
  // Ends what is held back: a lone Escape is the Escape key; the start of
  // a sequence or of a UTF-8 character that never finished is dropped.
  void flush(std::deque<KeyCode>& keys);

 private:
  std::vector<KeySequence> terminalKeys_;
  std::string held_;
};

}  // namespace quellmark
