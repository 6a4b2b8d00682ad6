/*
 * Copies terminal output through while replacing each repeat sequence, ESC [ count b, with that
 * many copies of the last printed character. A state machine takes one byte at a time and holds an
 * escape sequence back until its final byte decides whether it is expanded or passed on unchanged.
 * Mode, held bytes and last character outlive the call, so a sequence or a multibyte character may
 * be split between calls.
 */
#include "harness/pty/repeat_expander.h"

#include <cstdlib>

#include "text/utf8.h"

namespace quellmark::harness {

namespace {
constexpr char kEsc = '\x1b';
constexpr char kBell = '\x07';
}  // namespace

std::string RepeatExpander::expand(std::string_view bytes) {
  std::string out;
  for (const char byte : bytes) {
    const auto ch = static_cast<unsigned char>(byte);
    switch (mode_) {
      case Mode::kText:
        if (ch == kEsc) {
          mode_ = Mode::kEscape;
          sequence_ = byte;
        } else {
          if (ch >= 0x20 && ch != 0x7F) {
            // The byte starts a character or goes on with the last one.
            lastGlyph_ += byte;
            lastGlyph_ = utf8::characters(lastGlyph_).back();
          }
          out += byte;
        }
        break;
      case Mode::kEscape:
        sequence_ += byte;
        if (ch == '[') {
          mode_ = Mode::kControl;
        } else if (ch == ']' || ch == 'P' || ch == '_' || ch == '^') {
          mode_ = Mode::kString;
        } else if (ch < 0x20 || ch > 0x2F) {
          // Intermediates (such as the "(" of a character set) come first.
          out += sequence_;
          mode_ = Mode::kText;
        }
        break;
      case Mode::kControl:
        sequence_ += byte;
        if (ch >= 0x40 && ch <= 0x7E) {
          // Skips ESC and "[" in front and the final byte behind: "\x1b[12b" has 5 bytes, so 2
          // remain, "12". With "\x1b[b" nothing remains and the count is 1.
          const std::string_view parameters(sequence_.data() + 2, sequence_.size() - 3);
          const bool plain = parameters.find_first_not_of("0123456789") == std::string::npos;
          if (ch == 'b' && plain) {
            const int count = parameters.empty() ? 1 : std::atoi(std::string(parameters).c_str());
            for (int i = 0; i < count; ++i) out += lastGlyph_;
          } else {
            out += sequence_;
          }
          mode_ = Mode::kText;
        }
        break;
      case Mode::kString:
        sequence_ += byte;
        if (ch == kBell) {
          out += sequence_;
          mode_ = Mode::kText;
        } else if (ch == kEsc) {
          // An ESC may begin the two-byte terminator, so the string stays held for one more byte.
          mode_ = Mode::kStringEscape;
        }
        break;
      case Mode::kStringEscape:
        sequence_ += byte;
        out += sequence_;
        mode_ = Mode::kText;
        break;
    }
  }
  return out;
}

}  // namespace quellmark::harness
