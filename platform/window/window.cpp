/*
 * Draws text windows straight into the machine's video page and puts back what they covered.
 * wn_open checks the place, saves the cells, pushes the window on the layer's stack and draws it;
 * wn_close undoes this even when other windows lie on top. The stack runs from bottom to top, and
 * each window's saved cells are what lay beneath it in that order. wn_close, wn_puts and
 * writeWindowText check their handle against the stack, while writeInterior leaves that to its
 * caller. The stack lives in the state that installWindowLayerState supplies, so that must come
 * first.
 */
#include "window/window.h"

#include <algorithm>

#include "console/console.h"
#include "console/program_exit.h"
#include "pc/installed.h"
#include "window/internal/window_layer_state.h"

namespace quellmark {

namespace {

constexpr unsigned char kTopLeft = 201;
constexpr unsigned char kTopRight = 187;
constexpr unsigned char kHorizontal = 205;
constexpr unsigned char kVertical = 186;
constexpr unsigned char kBottomLeft = 200;
constexpr unsigned char kBottomRight = 188;
constexpr int kTabWidth = 8;
// One place is kept back, so wn_printf's text is cut to 255 characters.
constexpr std::size_t kPrintfBuffer = 256;
// The parked cursor: just off the page.
constexpr HardwareCursor kParked{kScreenRows, kScreenCols, {}};

Installed<WindowLayerState> installedState;

WindowLayerState& layer() {
  return *installedState;
}

std::vector<Cell> readRect(const ScreenRect& rect) {
  std::vector<Cell> cells;
  cells.reserve(static_cast<std::size_t>(rect.width() * rect.height()));
  for (int row = rect.top; row <= rect.bottom; ++row) {
    for (int col = rect.left; col <= rect.right; ++col) cells.push_back(pc().at(row, col));
  }
  return cells;
}

// The cells must come from readRect on a rectangle of the same size: both go row by row from the
// left, and nothing here checks for the end of the vector.
void writeRect(const ScreenRect& rect, const std::vector<Cell>& cells) {
  auto cell = cells.begin();
  for (int row = rect.top; row <= rect.bottom; ++row) {
    for (int col = rect.left; col <= rect.right; ++col) pc().at(row, col) = *cell++;
  }
}

void fillRect(const ScreenRect& rect, Cell fill) {
  for (int row = rect.top; row <= rect.bottom; ++row) {
    for (int col = rect.left; col <= rect.right; ++col) pc().at(row, col) = fill;
  }
}

// Clears the rectangle's inside and draws its edges with double lines;
// corners only when asked, since the growing frames of the animation have none.
void drawFrame(const ScreenRect& rect, unsigned char atrib, unsigned char batrib, bool corners) {
  fillRect(rect, {' ', atrib});
  for (int col = rect.left; col <= rect.right; ++col) {
    pc().at(rect.top, col) = {kHorizontal, batrib};
    pc().at(rect.bottom, col) = {kHorizontal, batrib};
  }
  for (int row = rect.top + 1; row < rect.bottom; ++row) {
    pc().at(row, rect.left) = {kVertical, batrib};
    pc().at(row, rect.right) = {kVertical, batrib};
  }
  if (corners) {
    pc().at(rect.top, rect.left) = {kTopLeft, batrib};
    pc().at(rect.top, rect.right) = {kTopRight, batrib};
    pc().at(rect.bottom, rect.left) = {kBottomLeft, batrib};
    pc().at(rect.bottom, rect.right) = {kBottomRight, batrib};
  }
}

// Draws growing frames, each inset by k from the window's place, with a pause after every second
// one. Height 5 gives k = 2, 1 and then 0, covering rows row+2..row+3, row+1..row+4 and
// row..row+5; drawWindow then draws the full frame with its corners.
void explode(int row, int col, int width, int height, unsigned char atrib, unsigned char batrib) {
  int frames = 0;
  auto frame = [&](int k) {
    drawFrame({row + k, col + k, row + height - k, col + width - k}, atrib, batrib, false);
    if (++frames % 2 == 0) pc().pauseTicks(0.2);
  };
  for (int k = height / 2; k >= 1; --k) frame(k);
  if (height % 2 != 0) frame(0);
}

// The stack owns the window through a pointer, so a handle stays good when the vector grows or
// other windows are erased.
WINDOWPTR push(std::unique_ptr<WINDOW> window) {
  layer().stack.push_back(std::move(window));
  return layer().stack.back().get();
}

// Width and height are those of the interior; a border adds two to each. A bordered window at row
// 5, column 10, 20 wide and 3 high has its outer rectangle on rows 5..9 and columns 10..31, its
// interior on 6..8 and 11..30. The covered cells and the cursor are kept here, so nothing of the
// window may be drawn before this returns.
WINDOWPTR openWindow(bool bordered, int row, int col, int width, int height, unsigned char atrib,
                     unsigned char batrib) {
  const int border = bordered ? 1 : 0;
  if (row < 0 || col < 0 || width < 1 || height < 1) return nullptr;
  if (row + height + 2 * border > kScreenRows || col + width + 2 * border > kScreenCols) {
    return nullptr;
  }
  auto window = std::make_unique<WINDOW>();
  window->outer = {row, col, row + height + 2 * border - 1, col + width + 2 * border - 1};
  window->interior = {row + border, col + border, row + border + height - 1,
                      col + border + width - 1};
  window->atrib = atrib;
  window->batrib = batrib;
  window->saved = readRect(window->outer);
  window->cursorAtOpen = pc().cursor;
  return push(std::move(window));
}

void drawWindow(const WINDOW& window, bool bordered) {
  if (bordered) {
    drawFrame(window.outer, window.atrib, window.batrib, true);
  } else {
    fillRect(window.interior, {' ', window.atrib});
  }
  pc().cursor.row = kParked.row;
  pc().cursor.col = kParked.col;
}

// The shadow is made of black borderless windows that close with their owner.
bool openShadow(WINDOW& owner, int row, int col, int width, int height) {
  WINDOWPTR part = openWindow(false, row, col, width, height, 0, 0);
  if (part == nullptr) return false;
  drawWindow(*part, false);
  owner.shadows.push_back(part);
  return true;
}

// Gives the stack's size when the window is not there, which isOpen relies on. Only addresses are
// compared, so a handle already closed is not dereferenced.
std::size_t stackIndex(WINDOWPTR window) {
  auto found = std::find_if(layer().stack.begin(), layer().stack.end(),
                            [window](const auto& open) { return open.get() == window; });
  return static_cast<std::size_t>(found - layer().stack.begin());
}

// Closes the window as though it were on top: the windows above it are lifted
// off with their contents, the window's cells are put back, and the others are
// laid down again over what is now beneath them.
void closeOne(WINDOWPTR window) {
  const std::size_t index = stackIndex(window);
  std::vector<std::vector<Cell>> liftedContents;
  // From the top down, since a window's saved cells may include parts of the windows below it.
  for (std::size_t i = layer().stack.size() - 1; i > index; --i) {
    WINDOW& above = *layer().stack[i];
    liftedContents.push_back(readRect(above.outer));
    writeRect(above.outer, above.saved);
  }
  writeRect(window->outer, window->saved);
  pc().cursor.row = window->cursorAtOpen.row;
  pc().cursor.col = window->cursorAtOpen.col;
  // The windows go back from the lowest up. The lifted contents were stored top first, so the last
  // entry belongs to the lowest window. What each one covers is read afresh, because the closed
  // window may have been part of it.
  for (std::size_t i = index + 1; i < layer().stack.size(); ++i) {
    WINDOW& above = *layer().stack[i];
    above.saved = readRect(above.outer);
    writeRect(above.outer, liftedContents.back());
    liftedContents.pop_back();
  }
  // Destroys the WINDOW, so the handle is dead from here on.
  layer().stack.erase(layer().stack.begin() + static_cast<std::ptrdiff_t>(index));
}

bool isOpen(WINDOWPTR window) {
  return window != nullptr && stackIndex(window) < layer().stack.size();
}

// Rows are copied from the top down, so each is read before it is overwritten. An interior of one
// row is just cleared.
void scrollInterior(WINDOW& window) {
  const ScreenRect& in = window.interior;
  for (int row = in.top + 1; row <= in.bottom; ++row) {
    for (int col = in.left; col <= in.right; ++col) pc().at(row - 1, col) = pc().at(row, col);
  }
  fillRect({in.bottom, in.left, in.bottom, in.right}, {' ', window.atrib});
}

}  // namespace

void installWindowLayerState(WindowLayerState* state) {
  installedState.install(state);
}

// Returns 0 and keeps the earlier copy when the layer already runs, so a second call cannot
// replace the screen that wn_exit will put back.
int wn_init() {
  if (layer().running) return 0;
  layer().running = true;
  layer().savedScreen = pc().video;
  layer().savedCursor = pc().cursor;
  return 1;
}

int wn_exit() {
  if (!layer().running) return 0;
  pc().video = layer().savedScreen;
  pc().cursor = layer().savedCursor;
  layer().running = false;
  return 1;
}

WINDOWPTR wn_open(int mode, int row, int col, int width, int height, int atrib, int batrib) {
  const bool bordered = mode != kBorderlessWindow;
  if (mode != kPlainWindow && mode != kShadowedWindow && mode != kExplodingWindow && bordered) {
    return nullptr;
  }
  const auto interior = static_cast<unsigned char>(atrib);
  const auto border = static_cast<unsigned char>(batrib);
  WINDOWPTR window = openWindow(bordered, row, col, width, height, interior, border);
  if (window == nullptr) return nullptr;
  pc().turnPage();
  if (mode == kExplodingWindow && height > 1) explode(row, col, width, height, interior, border);
  drawWindow(*window, bordered);
  // The shadow is a strip two columns wide at the right and one row below, each starting a little
  // in from the window's corner. For the window at row 5, column 10, 20 by 3, they take rows 6..10
  // of columns 32..33, and row 10 of columns 12..31, so they meet without overlapping. If either
  // does not fit on the screen, the whole window is closed again and the caller gets null.
  if (mode == kShadowedWindow && !(openShadow(*window, row + 1, col + width + 2, 2, height + 2) &&
                                   openShadow(*window, row + height + 2, col + 2, width, 1))) {
    wn_close(window);
    return nullptr;
  }
  return window;
}

void checkWindow(WINDOWPTR window, std::string_view operation) {
  if (!isOpen(window)) failWithMessage(format("%s called with a bad handle!!\n", operation));
}

void failWithMessage(const std::string& message) {
  v_cls(7);
  pc().cursor.row = 0;
  pc().cursor.col = 0;
  writeStandard(message);
  exitProgram(1, message);
}

int wn_close(WINDOWPTR window) {
  checkWindow(window, "wn_close");
  // The shadows go first, in reverse order of opening, because closing the owner destroys the list
  // being walked. The owner also has to be last for the cursor: its shadows were opened with the
  // cursor already parked, and only the owner holds the earlier position.
  for (auto shadow = window->shadows.rbegin(); shadow != window->shadows.rend(); ++shadow) {
    closeOne(*shadow);
  }
  closeOne(window);
  return 1;
}

// Text is clipped at the right edge and never wraps; a row outside the interior or a negative
// column writes nothing.
void writeInterior(WINDOWPTR window, int row, int col, std::string_view text, unsigned char attr) {
  const ScreenRect& in = window->interior;
  if (row < 0 || row >= in.height() || col < 0) return;
  for (std::size_t i = 0; i < text.size() && col + static_cast<int>(i) < in.width(); ++i) {
    pc().at(in.top + row, in.left + col + static_cast<int>(i)) = {
        static_cast<unsigned char>(text[i]), attr};
  }
}

int wn_puts(WINDOWPTR window, int row, int col, std::string_view text) {
  checkWindow(window, "wn_puts");
  if (row < 0 || row >= window->interior.height()) return 0;
  writeInterior(window, row, col, text, window->atrib);
  return 1;
}

// Works like a small terminal inside the window, starting from the text cursor that the last call
// left. A newline on the bottom row scrolls the interior. The column may run past the right edge:
// the characters there are dropped but still counted, until a newline or return sets it to 0.
int writeWindowText(WINDOWPTR window, std::string_view text) {
  checkWindow(window, "wn_printf");
  text = text.substr(0, kPrintfBuffer - 1);
  WINDOW& w = *window;
  const ScreenRect& in = w.interior;
  for (char c : text) {
    const auto ch = static_cast<unsigned char>(c);
    switch (ch) {
      case '\n':
        w.textCol = 0;
        if (w.textRow + 1 < in.height()) {
          ++w.textRow;
        } else {
          scrollInterior(w);
        }
        break;
      case '\r':
        w.textCol = 0;
        break;
      case '\b':
      case 127:
        // Steps back and blanks the cell; in column 0 it does nothing and does not go up a row.
        if (w.textCol > 0) writeInterior(window, w.textRow, --w.textCol, " ", w.atrib);
        break;
      case '\t':
        // Moves to the next multiple of 8 without blanking the cells passed: column 3 goes to 8,
        // and 8 to 16.
        w.textCol = (w.textCol / kTabWidth + 1) * kTabWidth;
        break;
      case '\a':
        pc().beep();
        break;
      default:
        writeInterior(window, w.textRow, w.textCol, std::string_view(&c, 1), w.atrib);
        ++w.textCol;
        break;
    }
  }
  return 1;
}

void v_cls(int attribute) {
  pc().video.fill(Cell{' ', static_cast<unsigned char>(attribute)});
  pc().turnPage();
}

void v_locate(int /*page*/, int row, int col) {
  // The upper bounds are one past the last row and column, so a caller can park the cursor off the
  // page as drawWindow does.
  pc().cursor.row = std::clamp(row, 0, kScreenRows);
  pc().cursor.col = std::clamp(col, 0, kScreenCols);
}

// Writes count copies from the cursor on without moving it, running into the next row and stopping
// at the end of the screen. A parked cursor, or a count of zero or less, writes nothing.
void v_wca(int /*page*/, int ch, int attribute, int count) {
  Pc& machine = pc();
  if (!machine.cursor.onScreen()) return;
  const int start = machine.cursor.row * kScreenCols + machine.cursor.col;
  const int end = std::min(start + std::max(count, 0), kScreenRows * kScreenCols);
  for (int i = start; i < end; ++i) {
    machine.video[static_cast<std::size_t>(i)] = {static_cast<unsigned char>(ch),
                                                  static_cast<unsigned char>(attribute)};
  }
}

KeyCode v_getch() {
  return pc().readKey();
}

}  // namespace quellmark
