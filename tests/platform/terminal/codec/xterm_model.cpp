/*
 * Models enough of an xterm to check what a program's output would show. The strings built here
 * describe the terminal to that program, and Screen reads the resulting bytes back into a grid of
 * cells. write() cuts its input into characters and escape sequences; control() changes the
 * cursor, pen or modes, and print() stores a glyph with the current pen. These carry over between
 * calls, but a sequence must arrive within one write(). Nearly all input outside the model throws,
 * so unexpected output fails loudly.
 */
#include "xterm_model.h"

#include <array>
#include <stdexcept>

namespace quellmark::xterm {

namespace {

// The DEC line-drawing set, for the bytes 0x5F to 0x7E while it is on.
constexpr std::array<const char*, 32> kLineDrawing{
    " ", "◆", "▒", "␉", "␌", "␍", "␊", "°", "±", "␤", "␋", "┘", "┐", "┌", "└", "┼",
    "⎺", "⎻", "─", "⎼", "⎽", "├", "┤", "┴", "┬", "│", "≤", "≥", "π", "≠", "£", "·",
};

// The list starts with a 0 and each ';' adds another, so an omitted parameter reads as 0 and
// callers can take the first element unchecked: "" gives {0}, ";5" gives {0, 5}.
std::vector<int> numbersOf(std::string_view parameters) {
  std::vector<int> numbers{0};
  for (char ch : parameters) {
    if (ch == ';') {
      numbers.push_back(0);
    } else if (ch >= '0' && ch <= '9') {
      numbers.back() = numbers.back() * 10 + (ch - '0');
    } else {
      throw std::invalid_argument("a parameter the model does not know");
    }
  }
  return numbers;
}

}  // namespace

// Callers count from 0, the sequence from 1: cup(0, 0) gives "1;1H".
std::string cup(int row, int col) {
  return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H";
}
std::string hpa(int col) {
  return "\x1b[" + std::to_string(col + 1) + "G";
}
// Colours 8 to 15 use the bright range, so setaf(12) sends 94.
std::string setaf(int colour) {
  return colour < 8 ? "\x1b[3" + std::to_string(colour) + "m"
                    : "\x1b[9" + std::to_string(colour - 8) + "m";
}
std::string setab(int colour) {
  return "\x1b[4" + std::to_string(colour) + "m";
}

TerminalStrings strings(ColourMode colours, bool utf8) {
  TerminalStrings t;
  t.moveTo = cup;
  t.moveToColumn = hpa;
  t.clear = kClear;
  t.clearKeepsColour = true;
  t.colours = colours;
  if (colours != ColourMode::kMonochrome) {
    for (int c = 0; c < 16; ++c) t.foregrounds[c] = setaf(c);
    for (int c = 0; c < 8; ++c) t.backgrounds[c] = setab(c);
  }
  t.bold = "\x1b[1m";
  t.reverse = "\x1b[7m";
  t.blink = "\x1b[5m";
  t.normal = kSgr0;
  t.utf8 = utf8;
  for (int byte = 0; byte < 256; ++byte) t.narrow[byte] = utf8;
  t.alternateOn = kSmacs;
  t.alternateOff = kRmacs;
  // Pairs in terminfo's acsc form, each character mapped to itself: the byte sent is the one
  // kLineDrawing is indexed by.
  t.alternateChars = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
  t.hideCursor = kCivis;
  t.showCursor = kCnorm;
  t.showCursorBrightly = kCvvis;
  t.blockCursor = kBlockCursor;
  t.underlineCursor = kUnderlineCursor;
  return t;
}

Screen::Screen(int rows, int cols, const TerminalStrings& described)
    : rows_(rows),
      cols_(cols),
      clearKeepsColour_(described.clearKeepsColour),
      lastCellScrolls_(described.lastCellScrolls),
      cells_(static_cast<std::size_t>(rows * cols)) {}

// The bounds check covers the whole grid, not the row: a column past the right edge reads on into
// the next row.
const ShownCell& Screen::at(int row, int col) const {
  return cells_.at(static_cast<std::size_t>(row * cols_ + col));
}

std::string Screen::glyphs(int row, int col, int count) const {
  std::string text;
  for (int c = col; c < col + count; ++c) text += at(row, c).glyph;
  return text;
}

void Screen::write(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == 0x1b) {
      std::size_t end = i + 1;
      // The '[' is stepped over first because it lies in the range of final bytes and would
      // otherwise end the sequence itself.
      if (end < bytes.size() && bytes[end] == '[') {
        // CSI: parameters, intermediates, then the final byte.
        ++end;
        while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7E)) ++end;
      } else {
        ++end;  // ESC ( and its set
      }
      if (end >= bytes.size()) throw std::invalid_argument("a sequence cut short");
      control(bytes.substr(i, end + 1 - i));
      i = end + 1;
    } else if (byte >= 0xC0) {
      std::size_t end = i + 1;
      while (end < bytes.size() && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) ++end;
      print(std::string(bytes.substr(i, end - i)));
      i = end;
    } else if (byte >= 0x20 && byte < 0x7F) {
      // With line drawing on, 'q' (0x71) takes entry 18, "─". Characters of several bytes are
      // never translated.
      print(lineDrawing_ && byte >= 0x5F ? kLineDrawing[byte - 0x5F] : std::string(1, bytes[i]));
      ++i;
    } else {
      throw std::invalid_argument("a control character the model does not know");
    }
  }
}

void Screen::control(std::string_view sequence) {
  if (sequence == "\x1b(0" || sequence == "\x1b(B") {
    lineDrawing_ = sequence == "\x1b(0";
    return;
  }
  if (sequence.size() < 3 || sequence[1] != '[') {
    throw std::invalid_argument("an escape the model does not know");
  }
  const char final = sequence.back();
  // Drops the two opening bytes and the final one, so ESC "[1;5H" leaves "1;5".
  std::string_view parameters = sequence.substr(2, sequence.size() - 3);
  const bool private_ = parameters.starts_with('?');
  if (private_) parameters.remove_prefix(1);
  // The space before 'q' has to come off first, since numbersOf() throws on it. Style 0 and the
  // odd styles blink.
  if (final == 'q' && parameters.ends_with(' ')) {
    const int style = numbersOf(parameters.substr(0, parameters.size() - 1))[0];
    shape_ = style == 1 ? Shape::kBlock : style == 3 ? Shape::kUnderline : Shape::kDefault;
    blinking_ = style == 0 || style % 2 == 1;
    return;
  }
  const std::vector<int> numbers = numbersOf(parameters);
  if (private_ && (final == 'h' || final == 'l')) {
    // One sequence may set several modes; those other than 12 and 25 are ignored rather than
    // refused.
    for (int mode : numbers) {
      if (mode == 25) visible_ = final == 'h';
      if (mode == 12) veryVisible_ = blinking_ = final == 'h';
    }
    return;
  }
  if (private_) throw std::invalid_argument("a private mode the model does not know");
  // Every sequence that gets this far cancels a waiting wrap, not just cursor moves; character set
  // and cursor mode changes return earlier and keep it.
  pendingWrap_ = false;
  switch (final) {
    case 'H':
      // A missing or zero coordinate means 1, the first row or column.
      row_ = std::max(numbers[0], 1) - 1;
      col_ = std::max(numbers.size() > 1 ? numbers[1] : 0, 1) - 1;
      return;
    case 'G':
      col_ = std::max(numbers[0], 1) - 1;
      return;
    case 'J':
      // Only a clear of the whole screen is modelled; other forms fall through to the throw at the
      // end.
      if (numbers[0] != 2) break;
      for (ShownCell& cell : cells_) {
        cell = {};
        // Cleared cells take the pen's colours but not its bold, blink or reverse. The cursor
        // stays put.
        if (clearKeepsColour_) {
          cell.foreground = pen_.foreground;
          cell.background = pen_.background;
        }
      }
      return;
    case 'm':
      // Applied in order, so "0;1" resets the pen and then turns bold on. An empty list reads as 0
      // and resets.
      for (int n : numbers) {
        if (n == 0) {
          pen_ = {};
        } else if (n == 1) {
          pen_.bold = true;
        } else if (n == 5) {
          pen_.blink = true;
        } else if (n == 7) {
          pen_.reverse = true;
        } else if (n >= 30 && n <= 37) {
          pen_.foreground = n - 30;
        } else if (n >= 90 && n <= 97) {
          pen_.foreground = n - 90 + 8;
        } else if (n >= 40 && n <= 47) {
          pen_.background = n - 40;
        } else {
          throw std::invalid_argument("a rendition the model does not know");
        }
      }
      return;
    default:
      break;
  }
  throw std::invalid_argument("a control sequence the model does not know");
}

// At the last column the cursor waits to wrap (xterm's xenl), unless the
// terminal wraps at once there, scrolling at the bottom.
void Screen::print(std::string glyph) {
  auto nextLine = [&] {
    col_ = 0;
    // Past the bottom row the top one is erased and a blank row appended, keeping the grid's size
    // constant.
    if (++row_ == rows_) {
      cells_.erase(cells_.begin(), cells_.begin() + cols_);
      cells_.resize(static_cast<std::size_t>(rows_ * cols_));
      row_ = rows_ - 1;
    }
  };
  // The wrap put off by the previous glyph happens now, before this one is placed, so filling the
  // last cell does not scroll by itself.
  if (pendingWrap_) {
    pendingWrap_ = false;
    nextLine();
  }
  ShownCell cell = pen_;
  cell.glyph = std::move(glyph);
  cells_.at(static_cast<std::size_t>(row_ * cols_ + col_)) = cell;
  if (col_ + 1 < cols_) {
    ++col_;
  } else if (lastCellScrolls_) {
    nextLine();
  } else {
    pendingWrap_ = true;
  }
}

}  // namespace quellmark::xterm
