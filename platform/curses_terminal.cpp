#include "curses_terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <stdexcept>
#include <string_view>

#include "bios_keys.h"
#include "colour_map.h"
#include "cp437.h"
#include "cursor_style.h"
#include "key_decoder.h"
#include "terminal_signals.h"

namespace quellmark {

namespace {

using Clock = std::chrono::steady_clock;

// How long a lone Escape waits for the rest of a sequence: long enough for
// bytes that a terminal sends together, too short for a person to notice.
constexpr auto kEscapeDelay = std::chrono::milliseconds(25);

// DECSCUSR styles: blinking block and blinking underline, as on the PC.
constexpr int kBlockStyle = 1;
constexpr int kUnderlineStyle = 3;

constexpr std::array<std::string_view, 3> kTooSmall{
    "Please make the terminal",
    "at least 80 columns wide",
    "and 25 rows high.",
};

// A terminfo string capability, or null where the terminal has none.
const char* capability(const char* name) {
  char* value = tigetstr(name);
  return value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

// A capability as bytes to write without curses: padding dropped.
std::string rawCapability(const char* name) {
  std::string bytes;
  const char* value = capability(name);
  if (value == nullptr) return bytes;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* close = std::strchr(p, '>');
      if (close != nullptr) {
        p = close;
        continue;
      }
    }
    bytes += *p;
  }
  return bytes;
}

std::vector<KeySequence> terminalKeys() {
  struct Named {
    const char* name;
    KeyCode key;
  };
  std::vector<Named> named{
      {"kcuu1", keys::kUp},     {"kcud1", keys::kDown},    {"kcub1", keys::kLeft},
      {"kcuf1", keys::kRight},  {"khome", keys::kHome},    {"kend", keys::kEnd},
      {"kpp", keys::kPageUp},   {"knp", keys::kPageDown},  {"kich1", keys::kInsert},
      {"kdch1", keys::kDelete}, {"kcbt", keys::kShiftTab}, {"kent", keys::kEnter},
  };
  static const std::array<const char*, 10> kFunctionKeys{"kf1", "kf2", "kf3", "kf4", "kf5",
                                                         "kf6", "kf7", "kf8", "kf9", "kf10"};
  for (int n = 1; n <= 10; ++n) named.push_back({kFunctionKeys[n - 1], keys::functionKey(n)});
  std::vector<KeySequence> sequences;
  for (const Named& key : named) {
    if (const char* bytes = capability(key.name)) sequences.push_back({bytes, key.key});
  }
  return sequences;
}

bool localeIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

}  // namespace

struct CursesTerminal::State {
  // Before curses starts, so that it leaves these signals to us.
  SignalWatch signals;
  termios modesBefore{};
  SCREEN* screen = nullptr;
  std::optional<CrashGuard> crashGuard;
  KeyDecoder decoder;
  ColourMode colours = ColourMode::kMonochrome;
  bool utf8 = false;
  // Code page 437 bytes whose Unicode glyph takes exactly one cell here.
  std::array<bool, 256> narrow{};
  const char* setCursorStyle = nullptr;
  Clock::time_point heldSince;
  // What was presented last, to draw again after a resize.
  std::optional<VideoPage> page;
  // The page as stdscr holds it, so that only changed cells are drawn again;
  // none after the screen has been cleared.
  std::optional<VideoPage> drawn;
  HardwareCursor cursor;
  // The cursor as the terminal shows it now: curs_set's level, and the
  // style once one has been set.
  int shownVisibility = -1;
  std::optional<CursorStyle> styledAs;

  void draw();
  void drawPage();
  void drawTooSmall();
  void showCursor(CursorStyle style);
  void styleCursor(CursorStyle style);
  // Bytes straight to the terminal, for what curses has no call for.
  void writeRaw(std::string_view bytes) const;
  void resize();
  // Takes the keys typed and the signals arrived; when blocking, waits
  // until something comes or a held-back Escape is due.
  void pump(std::deque<KeyCode>& queue, bool block);
  void handleSignals();
};

std::optional<std::string> CursesTerminal::unusableReason() {
  if (isatty(STDIN_FILENO) == 0) return "standard input is not a terminal";
  if (isatty(STDOUT_FILENO) == 0) return "standard output is not a terminal";
  const char* term = std::getenv("TERM");
  if (term == nullptr || term[0] == '\0') return "TERM is not set";
  int error = 0;
  if (setupterm(term, STDOUT_FILENO, &error) != OK) {
    if (error == 1) return "the terminal type \"" + std::string(term) + "\" is a hardcopy terminal";
    return "unknown terminal type \"" + std::string(term) + "\"";
  }
  const bool usable = tigetflag("gn") <= 0 && tigetflag("hc") <= 0 && capability("cup") != nullptr;
  del_curterm(cur_term);
  if (!usable) return "the terminal type \"" + std::string(term) + "\" cannot show a full screen";
  return std::nullopt;
}

CursesTerminal::CursesTerminal() : state_(std::make_unique<State>()) {
  State& s = *state_;
  // Only the character type: numbers must keep the C locale's decimal point.
  std::setlocale(LC_CTYPE, "");
  s.utf8 = localeIsUtf8();
  for (int byte = 0; byte < 256; ++byte) {
    s.narrow[byte] = wcwidth(static_cast<wchar_t>(cp437::toUnicode(byte))) == 1;
  }
  tcgetattr(STDOUT_FILENO, &s.modesBefore);
  // The window size from the terminal itself, even where LINES and COLUMNS
  // are set.
  use_tioctl(TRUE);
  // Curses keeps its own output buffer and writes it to the descriptor.
  s.screen = newterm(nullptr, stdout, stdin);
  if (s.screen == nullptr) throw std::runtime_error("cannot start the terminal");
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  // No look at the input between lines of an update, which would cut a
  // frame into a write per line; the frame goes out whole.
  typeahead(-1);

  const char* noColor = std::getenv("NO_COLOR");
  if (has_colors() &&
      colourModeFor(tigetnum("colors"), tigetnum("pairs"), noColor) != ColourMode::kMonochrome &&
      start_color() == OK) {
    s.colours = colourModeFor(COLORS, COLOR_PAIRS, noColor);
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    for (int attribute = 0; attribute < 128; ++attribute) {
      const TerminalLook look = lookOf(static_cast<std::uint8_t>(attribute), s.colours);
      const int pair = pairOf(look, s.colours);
      if (pair != 0) init_pair(static_cast<short>(pair), look.foreground, look.background);
    }
  }

  s.setCursorStyle = capability("Ss");
  std::string reset =
      rawCapability("Se") + rawCapability("sgr0") + rawCapability("cnorm") + rawCapability("rmcup");
  s.crashGuard.emplace(STDOUT_FILENO, s.modesBefore, std::move(reset));
  s.decoder = KeyDecoder(terminalKeys());
  // Until its first return from endwin, curses takes the screen for not yet
  // set up and flushes at every cursor move: a frame would leave in a write
  // per line. Leaving and coming back at once, before anything is drawn,
  // lets each frame go out whole.
  endwin();
  doupdate();
}

CursesTerminal::~CursesTerminal() {
  State& s = *state_;
  endwin();
  if (s.styledAs) s.writeRaw(rawCapability("Se"));
  delscreen(s.screen);
  s.crashGuard.reset();
}

void CursesTerminal::present(const Pc& machine) {
  state_->page = machine.video;
  state_->cursor = machine.cursor;
  state_->draw();
}

void CursesTerminal::State::draw() {
  if (!page) return;
  const bool fits = LINES >= kScreenRows && COLS >= kScreenCols;
  const CursorStyle style = fits ? cursorStyleOf(cursor) : CursorStyle::kHidden;
  // Hidden before drawing, shown after, so it never wanders over the frame.
  if (style == CursorStyle::kHidden) showCursor(style);
  if (fits) {
    drawPage();
  } else {
    drawTooSmall();
  }
  // A hidden cursor stays where the update ends: no move to park it.
  leaveok(stdscr, style == CursorStyle::kHidden);
  if (style != CursorStyle::kHidden) wmove(stdscr, cursor.row, cursor.col);
  wnoutrefresh(stdscr);
  doupdate();
  if (style != CursorStyle::kHidden) {
    styleCursor(style);
    showCursor(style);
  }
}

void CursesTerminal::State::drawPage() {
  for (int row = 0; row < kScreenRows; ++row) {
    for (int col = 0; col < kScreenCols; ++col) {
      const Cell& cell = (*page)[row * kScreenCols + col];
      if (drawn && (*drawn)[row * kScreenCols + col] == cell) continue;
      const TerminalLook look = lookOf(cell.attr, colours);
      attr_t attributes = A_NORMAL;
      if (look.bold) attributes |= A_BOLD;
      if (look.reverse) attributes |= A_REVERSE;
      if (look.blink) attributes |= A_BLINK;
      const short pair = static_cast<short>(pairOf(look, colours));
      if (utf8 && narrow[cell.ch]) {
        const wchar_t text[2] = {static_cast<wchar_t>(cp437::toUnicode(cell.ch)), L'\0'};
        cchar_t glyph;
        setcchar(&glyph, text, attributes, pair, nullptr);
        mvwadd_wch(stdscr, row, col, &glyph);
      } else {
        const cp437::AsciiLook ascii = cp437::asciiLook(cell.ch);
        const chtype ch = ascii.alternate ? NCURSES_ACS(ascii.ch) : static_cast<chtype>(ascii.ch);
        mvwaddch(stdscr, row, col, ch | attributes | COLOR_PAIR(pair));
      }
    }
  }
  drawn = page;
}

void CursesTerminal::State::drawTooSmall() {
  werase(stdscr);
  drawn.reset();
  for (int line = 0; line < static_cast<int>(kTooSmall.size()) && line < LINES; ++line) {
    mvwaddnstr(stdscr, line, 0, kTooSmall[line].data(),
               std::min<int>(COLS, kTooSmall[line].size()));
  }
}

void CursesTerminal::State::showCursor(CursorStyle style) {
  int visibility = 1;
  if (style == CursorStyle::kHidden) {
    visibility = 0;
  } else if (setCursorStyle == nullptr && style == CursorStyle::kBlock) {
    visibility = 2;  // the most visible cursor stands in for the block
  }
  if (visibility != shownVisibility) curs_set(visibility);
  shownVisibility = visibility;
}

void CursesTerminal::State::styleCursor(CursorStyle style) {
  if (setCursorStyle == nullptr || style == styledAs) return;
  writeRaw(tiparm(setCursorStyle, style == CursorStyle::kBlock ? kBlockStyle : kUnderlineStyle));
  styledAs = style;
}

void CursesTerminal::State::writeRaw(std::string_view bytes) const {
  // curses' putp would go to standard output's buffer, out of order with
  // the frames; its own output is flushed by now.
  while (!bytes.empty()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // the terminal is gone; the key wait will tell
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void CursesTerminal::State::resize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  // The terminal may have rewrapped or cleared what it showed.
  werase(stdscr);
  drawn.reset();
  clearok(curscr, TRUE);
  draw();
}

void CursesTerminal::State::handleSignals() {
  const SignalWatch::Arrived arrived = signals.take();
  if (arrived.stop != 0) throw TerminalGone{arrived.stop};
  if (arrived.resized) resize();
}

void CursesTerminal::State::pump(std::deque<KeyCode>& queue, bool block) {
  int timeout = block ? -1 : 0;
  if (decoder.pending()) {
    const auto waited = Clock::now() - heldSince;
    if (waited >= kEscapeDelay) {
      decoder.flush(queue);
      return;
    }
    if (block) {
      timeout = static_cast<int>(
          std::chrono::ceil<std::chrono::milliseconds>(kEscapeDelay - waited).count());
    }
  }
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signals.fd(), POLLIN, 0}};
  const int ready = poll(fds, 2, timeout);
  if (ready < 0) {
    if (errno == EINTR) return;
    throw TerminalGone{0};
  }
  if (fds[1].revents != 0) handleSignals();
  if ((fds[0].revents & POLLIN) != 0) {
    char bytes[4096];
    const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
    if (count == 0) throw TerminalGone{0};
    if (count < 0) {
      if (errno == EINTR || errno == EAGAIN) return;
      throw TerminalGone{0};
    }
    decoder.feed(std::string_view(bytes, static_cast<std::size_t>(count)), queue);
    if (decoder.pending()) heldSince = Clock::now();
  } else if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
    throw TerminalGone{0};
  }
}

void CursesTerminal::waitForKeys(std::deque<KeyCode>& queue) {
  const std::size_t before = queue.size();
  while (queue.size() == before) state_->pump(queue, true);
}

bool CursesTerminal::pollKeys(std::deque<KeyCode>& queue) {
  const std::size_t before = queue.size();
  state_->pump(queue, false);
  return queue.size() > before;
}

void CursesTerminal::beep() {
  ::beep();
}

void CursesTerminal::sleepFor(std::chrono::microseconds duration) {
  const auto until = Clock::now() + duration;
  for (auto now = Clock::now(); now < until; now = Clock::now()) {
    const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(until - now);
    const timespec wait{static_cast<time_t>(left.count() / 1'000'000'000),
                        static_cast<long>(left.count() % 1'000'000'000)};
    pollfd signals{state_->signals.fd(), POLLIN, 0};
    // Sleeps, yet a signal that asks the program to stop ends it at once.
    if (ppoll(&signals, 1, &wait, nullptr) > 0) state_->handleSignals();
  }
}

}  // namespace quellmark
