#include "terminal/codec/frame_writer.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "terminal/codec/cp437.h"
#include "terminal/codec/room_request.h"
#include "text/utf8.h"

namespace quellmark {

namespace {

// A blank on the PC's light grey on black, what a clear leaves.
constexpr Cell kBlank{};

// The ASCII stand-ins for alternate-set glyphs a terminal lacks, by their
// acsc letter.
char plainFor(char letter) {
  static constexpr std::string_view kLetters = "`afghijklmnopqrstuvwxyz{|}~,+.-0";
  static constexpr std::string_view kPlain = "+:'###+++++~---_++++|<>*!fo<>v^#";
  static_assert(kLetters.size() == kPlain.size());
  const std::size_t at = kLetters.find(letter);
  return at == std::string_view::npos ? '+' : kPlain[at];
}

}  // namespace

FrameWriter::FrameWriter(TerminalStrings strings) : strings_(std::move(strings)) {
  const std::string& pairs = strings_.alternateChars;
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    const auto letter = static_cast<unsigned char>(pairs[i]);
    if (letter < alternates_.size()) alternates_[letter] = pairs[i + 1];
  }
}

std::string FrameWriter::frame(const VideoPage& page, const HardwareCursor& cursor,
                               const PageRow* below) {
  std::string out;
  const CursorStyle style = cursorStyleOf(cursor);
  // Hidden before drawing, shown after, so it never wanders over the frame.
  if (style == CursorStyle::kHidden) setVisibility(out, 0);
  // Only a clear gives the cells beyond the page back as the terminal
  // leaves them.
  if (belowDrawn_ && below == nullptr) drawn_.reset();
  // After a clear every cell is a blank, unless it left the terminal's own
  // background: then every cell is drawn.
  bool everyCell = false;
  if (!drawn_) {
    clearScreen(out);
    messageShownFor_.reset();
    drawn_.emplace();
    drawn_->fill(kBlank);
    belowDrawn_.reset();
    everyCell = strings_.colours != ColourMode::kMonochrome && !strings_.clearKeepsColour;
  }
  for (int row = 0; row < kScreenRows; ++row) {
    for (int col = 0; col < kScreenCols; ++col) {
      Cell& shown = (*drawn_)[row * kScreenCols + col];
      const Cell& cell = page[row * kScreenCols + col];
      if (shown == cell && !everyCell) continue;
      if (strings_.lastCellScrolls && row == kScreenRows - 1 && col == kScreenCols - 1) continue;
      writeCell(out, row, col, cell);
      shown = cell;
    }
  }
  if (below != nullptr) {
    const bool fresh = !belowDrawn_;
    if (fresh) belowDrawn_.emplace();
    // The row may be the terminal's last: its last cell may scroll.
    const int cols = strings_.lastCellScrolls ? kScreenCols - 1 : kScreenCols;
    for (int col = 0; col < cols; ++col) {
      if (!fresh && (*belowDrawn_)[col] == (*below)[col]) continue;
      writeCell(out, kScreenRows, col, (*below)[col]);
      (*belowDrawn_)[col] = (*below)[col];
    }
  }
  if (style != CursorStyle::kHidden) {
    moveTo(out, cursor.row, cursor.col);
    const std::string& shape =
        style == CursorStyle::kBlock ? strings_.blockCursor : strings_.underlineCursor;
    // Without a shape to set, the most visible cursor stands in for the
    // block. Shown before it is shaped: showing it may set its blinking too
    // (xterm's cnorm stops it), and the shape says how it blinks.
    setVisibility(out, shape.empty() && style == CursorStyle::kBlock ? 2 : 1);
    if (!shape.empty() && style_ != style) {
      out += shape;
      style_ = style;
    }
  }
  return out;
}

std::string FrameWriter::tooSmall(int rows, int cols) {
  std::string out;
  setVisibility(out, 0);
  if (messageShownFor_ == std::pair{rows, cols}) return out;
  drawn_.reset();
  belowDrawn_.reset();
  clearScreen(out);
  const std::vector<std::string> lines = roomRequest(rows, cols);
  for (int line = 0; line < static_cast<int>(lines.size()); ++line) {
    if (lines[line].empty()) continue;
    moveTo(out, line, 0);
    out += lines[line];
    at_.reset();  // the last column may have left the cursor waiting to wrap
  }
  messageShownFor_ = {rows, cols};
  return out;
}

void FrameWriter::forget() {
  drawn_.reset();
  belowDrawn_.reset();
  messageShownFor_.reset();
  pen_.reset();
  at_.reset();
  visibility_ = -1;
  style_.reset();
}

void FrameWriter::clearScreen(std::string& out) {
  setAlternate(out, false);
  setLook(out, lookOf(kBlank.attr, strings_.colours));
  out += strings_.clear;
  at_ = {0, 0};
}

void FrameWriter::writeCell(std::string& out, int row, int col, const Cell& cell) {
  moveTo(out, row, col);
  const bool unicode = strings_.utf8 && strings_.narrow[cell.ch];
  const cp437::AsciiLook ascii = cp437::asciiLook(cell.ch);
  const char alternate = unicode || !ascii.alternate || strings_.alternateOn.empty()
                             ? '\0'
                             : alternates_[static_cast<unsigned char>(ascii.ch)];
  setLook(out, lookOf(cell.attr, strings_.colours));
  setAlternate(out, alternate != '\0');
  if (unicode) {
    utf8::append(out, cp437::toUnicode(cell.ch));
  } else if (alternate != '\0') {
    out += alternate;
  } else {
    out += ascii.alternate ? plainFor(ascii.ch) : ascii.ch;
  }
  // After the last column the cursor may wait to wrap: its place is unknown.
  if (col + 1 < kScreenCols) {
    at_ = {row, col + 1};
  } else {
    at_.reset();
  }
}

void FrameWriter::moveTo(std::string& out, int row, int col) {
  if (at_ == std::pair{row, col}) return;
  std::string move = strings_.moveTo(row, col);
  if (at_ && at_->first == row && strings_.moveToColumn) {
    std::string across = strings_.moveToColumn(col);
    if (!across.empty() && across.size() < move.size()) move = std::move(across);
  }
  out += move;
  at_ = {row, col};
}

void FrameWriter::setLook(std::string& out, const TerminalLook& look) {
  const bool colours = strings_.colours != ColourMode::kMonochrome;
  // Attributes only go off all together, and take the colours with them.
  if (!pen_ || (pen_->look.bold && !look.bold) || (pen_->look.reverse && !look.reverse) ||
      (pen_->look.blink && !look.blink)) {
    // Off first, as not every terminal's sgr0 leaves the alternate set.
    setAlternate(out, false);
    out += strings_.normal;
    pen_ = Pen{{-1, -1, false, false, false}, false};
    if (!colours) pen_->look = {look.foreground, look.background, false, false, false};
  }
  TerminalLook& now = pen_->look;
  if (look.bold && !now.bold) out += strings_.bold;
  if (look.reverse && !now.reverse) out += strings_.reverse;
  if (look.blink && !now.blink) out += strings_.blink;
  if (colours && look.foreground != now.foreground) out += strings_.foregrounds[look.foreground];
  if (colours && look.background != now.background) out += strings_.backgrounds[look.background];
  now = look;
}

void FrameWriter::setAlternate(std::string& out, bool on) {
  if (!pen_ || pen_->alternate == on) return;
  out += on ? strings_.alternateOn : strings_.alternateOff;
  pen_->alternate = on;
}

void FrameWriter::setVisibility(std::string& out, int visibility) {
  if (visibility == visibility_) return;
  const std::string* how[] = {&strings_.hideCursor, &strings_.showCursor,
                              &strings_.showCursorBrightly};
  out += *how[visibility];
  visibility_ = visibility;
}

}  // namespace quellmark
