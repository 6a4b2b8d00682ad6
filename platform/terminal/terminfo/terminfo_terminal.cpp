#include "terminal/terminfo/terminfo_terminal.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <stdexcept>
#include <string_view>

#include "terminal/codec/colour_map.h"
#include "terminal/codec/cp437.h"
#include "terminal/codec/frame_writer.h"
#include "terminal/codec/key_decoder.h"
#include "terminal/codec/window_title.h"
#include "terminal/interface/bios_keys.h"
#include "terminal/interface/printing_hint.h"
#include "terminal/io/terminal_output.h"
#include "terminal/io/terminal_signals.h"
#include "text/utf8.h"

namespace quellmark {

namespace {

using Clock = std::chrono::steady_clock;

// How long a notice stays over the bottom row.
constexpr auto kNoticeTime = std::chrono::seconds(2);
// The notice's look: black on light grey, like the kit's prompts.
constexpr std::uint8_t kNoticeAttribute = 0x70;

// DECSCUSR styles: blinking block and blinking underline, as on the PC.
constexpr int kBlockStyle = 1;
constexpr int kUnderlineStyle = 3;

// A terminfo string capability, or null where the terminal has none.
const char* capability(const char* name) {
  char* value = tigetstr(name);
  return value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

// Terminfo's bytes to write without tputs: padding dropped.
std::string withoutPadding(const char* value) {
  std::string bytes;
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

std::string rawCapability(const char* name) {
  return withoutPadding(capability(name));
}

// A capability with its numbers filled in, or nothing without it.
template <typename... Numbers>
std::string filledIn(const char* name, Numbers... numbers) {
  const char* value = capability(name);
  return value == nullptr ? std::string() : withoutPadding(tiparm(value, numbers...));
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
      {"kf11", keys::kF11},     {"kf12", keys::kF12},      {"kb2", keys::kKeypadFive},
  };
  // The Print key, plain or shifted, is the PC's print-screen key.
  for (const char* print : {"kprt", "kPRT"}) named.push_back({print, keys::kPrintScreen});

  static const std::array<const char*, 10> kFunctionKeys{"kf1", "kf2", "kf3", "kf4", "kf5",
                                                         "kf6", "kf7", "kf8", "kf9", "kf10"};
  for (int n = 1; n <= 10; ++n) named.push_back({kFunctionKeys[n - 1], keys::functionKey(n)});
  std::vector<KeySequence> sequences;
  for (const Named& key : named) {
    if (const char* bytes = capability(key.name)) sequences.push_back({bytes, key.key});
  }
  return sequences;
}

// What the locale's bytes 0x80 to 0xFF are, where it has one byte a
// character (Latin-1 and the like); C's wide characters are Unicode's.
KeyDecoder::UpperHalf localeUpperHalf() {
  KeyDecoder::UpperHalf upperHalf{};
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    const wint_t character = btowc(byte);
    if (character != WEOF) upperHalf[byte - 0x80] = static_cast<char32_t>(character);
  }
  return upperHalf;
}

// A row in the notice's look holding the text, one cell a character as far
// as the row goes; what code page 437 cannot show becomes a question mark.
PageRow noticeRow(std::string_view text) {
  PageRow row;
  row.fill(Cell{' ', kNoticeAttribute});
  int col = 0;
  for (const char32_t character : utf8::decoded(text)) {
    if (col == kScreenCols) break;
    row[col++].ch = cp437::fromUnicode(character).value_or('?');
  }
  return row;
}

// The bytes that give the window the title, where the terminal's screen
// (entered by smcup, left by rmcup) keeps its own title to give back and it
// has a way to set one: its status line strings, or xterm's OSC 2 where it
// says it is xterm-like.
std::string titleBytes(std::string_view title, std::string_view enter, std::string_view leave) {
  if (title.empty() || !titleStackKept(enter, leave)) return {};
  const std::string toTitle = filledIn("tsl", 0);
  const std::string fromTitle = rawCapability("fsl");
  if (!toTitle.empty() && !fromTitle.empty()) return titleSetting(toTitle, title, fromTitle);
  if (tigetflag("XT") > 0) return titleSetting("\x1b]2;", title, "\a");
  return {};
}

TerminalStrings terminalStrings() {
  TerminalStrings t;
  t.moveTo = [cup = std::string(capability("cup"))](int row, int col) {
    return withoutPadding(tiparm(cup.c_str(), row, col));
  };
  t.moveToColumn = [](int col) { return filledIn("hpa", col); };
  t.clear = rawCapability("clear");
  t.clearKeepsColour = tigetflag("bce") > 0;
  t.lastCellScrolls = tigetflag("am") > 0 && tigetflag("xenl") <= 0;
  const ColourMode mode = colourModeFor(tigetnum("colors"), std::getenv("NO_COLOR"));
  if (mode != ColourMode::kMonochrome && capability("setaf") && capability("setab")) {
    t.colours = mode;
    const int foregrounds = mode == ColourMode::kSixteen ? 16 : 8;
    for (int colour = 0; colour < foregrounds; ++colour) {
      t.foregrounds[colour] = filledIn("setaf", colour);
    }
    for (int colour = 0; colour < 8; ++colour) t.backgrounds[colour] = filledIn("setab", colour);
  }
  t.bold = rawCapability("bold");
  t.reverse = rawCapability("rev");
  t.blink = rawCapability("blink");
  t.normal = rawCapability("sgr0");
  t.utf8 = utf8::localeIsUtf8();
  for (int byte = 0; byte < 256; ++byte) {
    t.narrow[byte] = wcwidth(static_cast<wchar_t>(cp437::toUnicode(byte))) == 1;
  }
  t.alternateOn = rawCapability("smacs");
  t.alternateOff = rawCapability("rmacs");
  t.alternateChars = rawCapability("acsc");
  t.hideCursor = rawCapability("civis");
  t.showCursor = rawCapability("cnorm");
  t.showCursorBrightly = rawCapability("cvvis");
  t.blockCursor = filledIn("Ss", kBlockStyle);
  t.underlineCursor = filledIn("Ss", kUnderlineStyle);
  return t;
}

}  // namespace

struct TerminfoTerminal::State {
  // Before curses starts, so that it leaves these signals to us.
  SignalWatch signals;
  TerminalOutput output{signals};
  termios modesBefore{};
  termios programModes{};
  std::optional<CrashGuard> crashGuard;
  // What gives the terminal back (cursor shape, pen, cursor, screen), and
  // what takes it again.
  std::string reset;
  std::string enter;
  // Leaving shows the terminal's own screen again (smcup and rmcup).
  bool ownScreenComesBack = false;
  KeyDecoder decoder;
  const std::chrono::milliseconds escapeDelay = quellmark::escapeDelay(std::getenv("ESCDELAY"));
  std::optional<FrameWriter> writer;
  int rows = 0;
  int cols = 0;
  Clock::time_point heldSince;
  // What was presented last, to draw again after a resize.
  std::optional<VideoPage> page;
  HardwareCursor cursor;
  PageNotes notes;
  // A notice over the bottom row, until its time is up.
  std::optional<std::string> notice;
  Clock::time_point noticeEnds;

  bool pageFits() const { return rows >= kScreenRows && cols >= kScreenCols; }
  // The page as it stands, until one whole frame of it has gone out.
  void draw();
  // The page as it is to be seen: with the notice over its bottom row while
  // it lasts, else with the hint of the key that prints on a terminal of 25
  // rows.
  VideoPage seen();
  // While no notice shows, a page that speaks of printing has the hint.
  bool hinted() const { return !notice && notes.speaksOfPrinting; }
  // The hint below the page, on a terminal of more rows.
  std::optional<PageRow> below() const;
  // Acts on the signals that came: a stop ends the program, Ctrl-Z stops
  // it; true when the terminal's screen is no longer what the frame writer
  // believes, after a resize or coming back.
  bool obeySignals();
  // Obeys the signals and draws anew until none is left to obey: a frame
  // may take long enough for the next signal to come.
  void catchUp();
  void suspend();
  // The program's modes and screen again, after a stop.
  void takeAgain();
  void readSize();
  // Takes the keys typed and the signals arrived; when blocking, waits
  // until something comes or a held-back Escape is due.
  void pump(std::deque<KeyCode>& queue, bool block);
  // The shell goes on below the last row, as on a terminal without a
  // screen of its own.
  std::string leave() const;
  void giveBack() noexcept;
};

std::optional<TerminfoTerminal::Unusable> TerminfoTerminal::unusableReason() {
  if (isatty(STDIN_FILENO) == 0) return Unusable{"standard input is not a terminal"};
  if (isatty(STDOUT_FILENO) == 0) return Unusable{"standard output is not a terminal"};
  const char* term = std::getenv("TERM");
  if (term == nullptr || term[0] == '\0') return Unusable{"TERM is not set"};
  const std::string quoted = "\"" + std::string(term) + "\"";
  int error = 0;
  if (setupterm(term, STDOUT_FILENO, &error) != OK) {
    // A hardcopy terminal takes lines, as a printer does.
    if (error == 1)
      return Unusable{"the terminal type " + quoted + " is a hardcopy terminal", true};
    return Unusable{"unknown terminal type " + quoted};
  }
  // A generic type ("unknown", "network") says nothing of the terminal it
  // stands for, so not even lines are sure to serve it.
  const bool generic = tigetflag("gn") > 0;
  const bool fullScreen = !generic && tigetflag("hc") <= 0 && capability("cup") != nullptr;
  if (!fullScreen) {
    del_curterm(cur_term);
    return Unusable{"the terminal type " + quoted + " cannot show a full screen", !generic};
  }
  // The entry stays loaded for the terminal made next: it is read once.
  return std::nullopt;
}

TerminfoTerminal::TerminfoTerminal(std::string_view windowTitle)
    : state_(std::make_unique<State>()) {
  State& s = *state_;
  // Only the character type: numbers must keep the C locale's decimal point.
  std::setlocale(LC_CTYPE, "");
  tcgetattr(STDOUT_FILENO, &s.modesBefore);
  int error = 0;
  // The entry unusableReason() loaded, or loaded now.
  if (cur_term == nullptr && setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
    throw std::runtime_error("cannot start the terminal");
  }
  // Keys one by one, unechoed, Return as typed; Ctrl-C still a signal, and
  // no output dropped when one comes. Modes change at once: output already
  // waiting for the terminal may never be taken.
  s.programModes = s.modesBefore;
  s.programModes.c_lflag &= ~(ICANON | ECHO);
  s.programModes.c_lflag |= ISIG | NOFLSH;
  s.programModes.c_iflag &= ~ICRNL;
  s.programModes.c_cc[VMIN] = 1;
  s.programModes.c_cc[VTIME] = 0;
  const std::string smcup = rawCapability("smcup");
  const std::string rmcup = rawCapability("rmcup");
  s.reset = rawCapability("Se") + rawCapability("sgr0") + rawCapability("cnorm") + rmcup;
  s.enter = smcup + rawCapability("enacs") + titleBytes(windowTitle, smcup, rmcup);
  s.ownScreenComesBack = !smcup.empty() && !rmcup.empty();
  s.crashGuard.emplace(s.output.fd(), s.modesBefore, s.reset);
  tcsetattr(STDOUT_FILENO, TCSANOW, &s.programModes);
  s.decoder = KeyDecoder(terminalKeys(), utf8::localeIsUtf8(), localeUpperHalf());
  s.writer.emplace(terminalStrings());
  s.readSize();
  try {
    s.output.write(s.enter);
  } catch (...) {
    s.giveBack();
    s.crashGuard.reset();
    del_curterm(cur_term);
    throw;
  }
}

TerminfoTerminal::~TerminfoTerminal() {
  State& s = *state_;
  s.giveBack();
  s.crashGuard.reset();
  del_curterm(cur_term);
}

std::string TerminfoTerminal::State::leave() const {
  return filledIn("cup", rows - 1, 0) + reset;
}

void TerminfoTerminal::State::giveBack() noexcept {
  output.writeLastWords(leave());
  tcsetattr(STDOUT_FILENO, TCSANOW, &modesBefore);
}

void TerminfoTerminal::present(const VideoPage& page, const HardwareCursor& cursor,
                               const PageNotes& notes) {
  state_->page = page;
  state_->cursor = cursor;
  state_->notes = notes;
  state_->draw();
}

void TerminfoTerminal::presentLast(const VideoPage& page, const HardwareCursor& cursor) {
  // A frame no one would see, and over a slow line a wait for the shell.
  if (state_->ownScreenComesBack) return;
  present(page, cursor, {});
}

bool TerminfoTerminal::showsPage() const {
  return state_->pageFits();
}

void TerminfoTerminal::showNotice(std::string text) {
  state_->notice = std::move(text);
  state_->noticeEnds = Clock::now() + kNoticeTime;
}

StopWatch TerminfoTerminal::stopWatch() {
  SignalWatch& signals = state_->signals;
  // The wake-ups are only wake-ups: the next wait still acts on every flag.
  return {signals.fd(), [&signals] {
            signals.drainWakeUps();
            return signals.stopAsked() != 0;
          }};
}

VideoPage TerminfoTerminal::State::seen() {
  if (notice && Clock::now() >= noticeEnds) notice.reset();
  VideoPage shown = *page;
  std::optional<std::string_view> bottom;
  if (notice) {
    bottom = *notice;
  } else if (hinted() && rows == kScreenRows) {
    bottom = kPrintingHint;
  }
  if (bottom) std::ranges::copy(noticeRow(*bottom), &shown[(kScreenRows - 1) * kScreenCols]);
  return shown;
}

std::optional<PageRow> TerminfoTerminal::State::below() const {
  if (!hinted() || rows == kScreenRows) return std::nullopt;
  return noticeRow(kPrintingHint);
}

void TerminfoTerminal::State::draw() {
  while (page) {
    std::string bytes;
    if (pageFits()) {
      const VideoPage shown = seen();
      const std::optional<PageRow> row = below();
      bytes = writer->frame(shown, cursor, row ? &*row : nullptr);
    } else {
      bytes = writer->tooSmall(rows, cols);
    }
    if (output.write(bytes, true)) return;
    // Ctrl-Z cut the frame short: the next one is drawn from nothing.
    obeySignals();
  }
}

void TerminfoTerminal::State::readSize() {
  // The window size from the terminal itself, even where LINES and COLUMNS
  // are set.
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    rows = size.ws_row;
    cols = size.ws_col;
  } else {
    rows = tigetnum("lines");
    cols = tigetnum("cols");
  }
}

bool TerminfoTerminal::State::obeySignals() {
  const SignalWatch::Arrived arrived = signals.take();
  if (arrived.stop != 0) throw TerminalGone{arrived.stop};
  if (arrived.suspended) suspend();
  // Stopped from outside, the program could not give the terminal back:
  // the shell's modes rule it now, its words are on the page.
  if (arrived.continued && !arrived.suspended) takeAgain();
  if (!arrived.suspended && !arrived.resized && !arrived.continued) return false;
  readSize();
  // The terminal may have rewrapped or cleared what it showed, or been used
  // for anything while the program was stopped: its screen, pen and cursor.
  writer->forget();
  return true;
}

void TerminfoTerminal::State::catchUp() {
  while (obeySignals()) draw();
}

void TerminfoTerminal::State::suspend() {
  output.write(leave());
  tcsetattr(STDOUT_FILENO, TCSANOW, &modesBefore);
  signals.stopUntilContinued();
  takeAgain();
}

void TerminfoTerminal::State::takeAgain() {
  tcsetattr(STDOUT_FILENO, TCSANOW, &programModes);
  output.write(enter);
}

void TerminfoTerminal::State::pump(std::deque<KeyCode>& queue, bool block) {
  catchUp();
  if (notice && Clock::now() >= noticeEnds) {
    notice.reset();
    draw();
  }
  int timeout = block ? -1 : 0;
  if (decoder.pending()) {
    const auto waited = Clock::now() - heldSince;
    if (waited >= escapeDelay) {
      decoder.flush(queue);
      return;
    }
    if (block) {
      timeout = static_cast<int>(
          std::chrono::ceil<std::chrono::milliseconds>(escapeDelay - waited).count());
    }
  }
  // Only while a notice shows does the wait end at a time of its own.
  if (notice && block) {
    const int noticeLeft = static_cast<int>(
        std::chrono::ceil<std::chrono::milliseconds>(noticeEnds - Clock::now()).count());
    if (timeout < 0 || noticeLeft < timeout) timeout = noticeLeft;
  }
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signals.fd(), POLLIN, 0}};
  const int ready = poll(fds, 2, timeout);
  if (ready < 0) {
    if (errno == EINTR) return;
    throw TerminalGone{0};
  }
  if (fds[1].revents != 0) {
    signals.drainWakeUps();
    catchUp();
  }
  // A terminal that hung up reads as ended or says EIO; the hang-up, if one
  // comes, ends the program by its signal.
  if ((fds[0].revents & POLLIN) != 0) {
    char bytes[4096];
    const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (count <= 0) throw TerminalGone{signals.stopAfterHangUp()};
    decoder.feed(std::string_view(bytes, static_cast<std::size_t>(count)), queue);
    if (decoder.pending()) heldSince = Clock::now();
  } else if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
    throw TerminalGone{signals.stopAfterHangUp()};
  }
}

void TerminfoTerminal::waitForKeys(std::deque<KeyCode>& queue, const Wait& /*wait*/) {
  const std::size_t before = queue.size();
  while (queue.size() == before) state_->pump(queue, true);
}

bool TerminfoTerminal::pollKeys(std::deque<KeyCode>& queue) {
  const std::size_t before = queue.size();
  state_->pump(queue, false);
  // Asked whether a key waits, an Escape already read is one, even within
  // its delay: typed ahead with the key before it, it must be dropped with
  // the type-ahead, not answer what comes next.
  if (state_->decoder.holdsLoneEscape()) state_->decoder.flush(queue);
  return queue.size() > before;
}

void TerminfoTerminal::beep() {
  const std::string ring = rawCapability("bel");
  state_->output.write(ring.empty() ? rawCapability("flash") : ring);
}

void TerminfoTerminal::sleepFor(std::chrono::microseconds duration) {
  const auto until = Clock::now() + duration;
  for (auto now = Clock::now(); now < until; now = Clock::now()) {
    const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(until - now);
    const timespec wait{static_cast<time_t>(left.count() / 1'000'000'000),
                        static_cast<long>(left.count() % 1'000'000'000)};
    pollfd signals{state_->signals.fd(), POLLIN, 0};
    // Sleeps, yet a signal that asks the program to stop ends it at once.
    if (ppoll(&signals, 1, &wait, nullptr) > 0) {
      state_->signals.drainWakeUps();
      state_->catchUp();
    }
  }
}

}  // namespace quellmark
