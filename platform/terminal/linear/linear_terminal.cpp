#include "terminal/linear/linear_terminal.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <clocale>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "terminal/interface/bios_keys.h"
#include "terminal/io/terminal_output.h"
#include "terminal/io/terminal_signals.h"
#include "terminal/linear/page_teller.h"
#include "terminal/linear/told_page.h"
#include "terminal/linear/typed_line.h"
#include "text/utf8.h"

namespace quellmark {

namespace {

// Longer lines are cut here: no program's field or entry takes as much.
constexpr std::size_t kLongestLine = 4096;

constexpr const char* kOpening =
    "Linear mode: the screens told a line at a time. /help lists the words.";
constexpr const char* kLeave = "leave? (y/n)";
constexpr const char* kRestDropped = "(one key was waited for: the rest of the line was dropped)";
constexpr const char* kNotUnderstood = "(not understood: /help lists the words)";
constexpr const char* kWords[] = {
    "A line is typed as it stands, then Enter; an empty line is Enter.",
    "At a menu, a line is its characters, then Enter: 1 chooses item 1.",
    "In a field, a line is the field's new text; an empty line keeps it.",
    "Where one key is waited for, the line's first character is the key.",
    "A Ctrl-P anywhere in a line prints this page.",
    "Words, each alone on a line:",
    "/up /down /left /right /home /end /tab /backtab /del /ins /pgup /pgdn:",
    "  that key; /f1 to /f12: that function key",
    "/esc: Escape; at a menu or in a form it asks first",
    "//: types a slash; //text types /text",
    "/clear: in a field, empties it",
    "/print: prints this page, as Ctrl-P does",
    "/again: tells this page again",
    "/help: lists these words",
};

// Whether the terminal shows what is typed by itself: a terminal in cooked
// mode with its echo on.
bool terminalEchoes() {
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) return false;
  return (modes.c_lflag & ICANON) != 0 && (modes.c_lflag & ECHO) != 0;
}

// Blanks in front are skipped and only the first character counts: " Yes" is a yes, while "n" or
// an empty line is a no, so Enter alone never leaves.
bool isYes(std::string_view answer) {
  while (!answer.empty() && answer.front() == ' ') answer.remove_prefix(1);
  return !answer.empty() && std::tolower(static_cast<unsigned char>(answer.front())) == 'y';
}

// A menu line none of whose characters chooses an item: its Enter would
// choose the highlighted item without a word.
std::string noSuchItem(std::string_view choices) {
  std::string named;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (i > 0) named += i + 1 == choices.size() ? " or " : ", ";
    named += choices[i];
  }
  return "(refused: no item starts with that; type " + named +
         ", or an empty line for the highlighted item)";
}

}  // namespace

struct LinearTerminal::State {
  SignalWatch signals;
  TerminalOutput output{signals};
  bool utf8 = false;
  linear::PageTeller teller;
  VideoPage page{};
  HardwareCursor cursor;
  // What has been read and not yet taken as a line.
  std::string input;
  bool inputEnded = false;
  // The bytes of the line being read so far; past kLongestLine the rest of
  // it is dropped.
  std::size_t lineBytes = 0;
  const bool echoes = terminalEchoes();
  // Known at the start: a terminal that has hung up answers no more.
  const bool readsTerminal = isatty(STDIN_FILENO) != 0;
  // A word that waits for the prints the same line asked for.
  std::optional<linear::TypedLine::Kind> afterPrints;
  // The cells of the field a line was typed into, as they were before it:
  // given back when the form refuses the line.
  std::optional<std::string> fieldBefore;

  void deliver(std::deque<KeyCode>& queue, const linear::TypedLine& typed, const Wait& wait);
  bool giveFieldBack(std::deque<KeyCode>& queue, const Wait& wait);
  // Asks whether to leave; false where the answer was to print first.
  bool askLeave(std::deque<KeyCode>& queue, const Wait& wait);

  std::string bytesOf(const std::vector<std::string>& lines) const;
  void tell(const std::vector<std::string>& lines) { output.write(bytesOf(lines)); }
  void tell(std::string_view line) { tell(std::vector<std::string>{std::string(line)}); }
  std::string readLine();
  void readMore();
  void obeySignals();
};

std::string LinearTerminal::State::bytesOf(const std::vector<std::string>& lines) const {
  std::string bytes;
  for (const std::string& line : lines) bytes += linear::forCharset(line, utf8) + "\n";
  return bytes;
}

void LinearTerminal::State::obeySignals() {
  const SignalWatch::Arrived arrived = signals.take();
  // A stop is looked at first, so one that arrives together with a suspension ends the session
  // instead of suspending it.
  if (arrived.stop != 0) throw TerminalGone{arrived.stop};
  if (arrived.suspended) signals.stopUntilContinued();
}

void LinearTerminal::State::readMore() {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signals.fd(), POLLIN, 0}};
  if (poll(fds, 2, -1) < 0) {
    if (errno == EINTR) return;
    throw TerminalGone{0};
  }
  if (fds[1].revents != 0) signals.drainWakeUps();
  obeySignals();
  if (fds[0].revents == 0) return;
  char bytes[4096];
  const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
  // A terminal that hung up says EIO, or reads as ended; the hang-up, if
  // one comes, ends the program by its signal.
  const int hangUp = count <= 0 && readsTerminal ? signals.stopAfterHangUp() : 0;
  if (hangUp != 0) throw TerminalGone{hangUp};
  if (count < 0) throw TerminalGone{0};
  if (count == 0) {
    inputEnded = true;
    return;
  }
  for (const char byte : std::string_view(bytes, static_cast<std::size_t>(count))) {
    if (byte == '\n') {
      lineBytes = 0;
    } else if (++lineBytes > kLongestLine) {
      continue;
    }
    input += byte;
  }
}

std::string LinearTerminal::State::readLine() {
  for (;;) {
    obeySignals();
    const std::size_t end = input.find('\n');
    if (end != std::string::npos) {
      std::string line = input.substr(0, end);
      input.erase(0, end + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    if (inputEnded) {
      // A last line without its line end is a line all the same.
      if (input.empty()) throw TerminalGone{0, true};
      return std::exchange(input, {});
    }
    readMore();
  }
}

LinearTerminal::LinearTerminal() : state_(std::make_unique<State>()) {
  // Only the character type: numbers keep the C locale's decimal point.
  std::setlocale(LC_CTYPE, "");
  // Settled before the first line is told, because bytesOf consults it for every line.
  state_->utf8 = utf8::localeIsUtf8();
  state_->tell(kOpening);
}

LinearTerminal::~LinearTerminal() {
  State& s = *state_;
  // Tells the noted events and the rows changed since the last wait, without a prompt, as no
  // answer is expected.
  s.output.writeLastWords(s.bytesOf(s.teller.atEnd(s.page)));
}

void LinearTerminal::present(const VideoPage& page, const HardwareCursor& cursor,
                             const PageNotes& notes) {
  state_->page = page;
  state_->cursor = cursor;
  state_->teller.notePage(notes);
}

void LinearTerminal::State::deliver(std::deque<KeyCode>& queue, const linear::TypedLine& typed,
                                    const Wait& wait) {
  queue.insert(queue.end(), static_cast<std::size_t>(typed.prints), keys::kCtrlP);
  queue.insert(queue.end(), typed.keys.begin(), typed.keys.end());
  if (typed.replacesField) {
    std::string cells;
    for (int col = wait.cells; col < wait.cells + wait.width && col < kScreenCols; ++col) {
      cells += static_cast<char>(page[static_cast<std::size_t>(wait.row * kScreenCols + col)].ch);
    }
    fieldBefore = std::move(cells);
  }
  // The program's own echo of a line the terminal echoed, a figure or a
  // field's new text, is not told again.
  if (!echoes || typed.keys.empty() || typed.keys.back() != keys::kEnter) return;
  if (typed.replacesField) {
    teller.skipEchoOn(wait.row);
  } else if (wait.kind == Wait::Kind::kLine && cursor.onScreen()) {
    teller.skipEchoOn(cursor.row);
  }
}

bool LinearTerminal::State::giveFieldBack(std::deque<KeyCode>& queue, const Wait& wait) {
  std::optional<std::string> before = std::exchange(fieldBefore, std::nullopt);
  if (!before || wait.kind != Wait::Kind::kField || wait.refusal.empty()) return false;
  // The form took the line up to the key it refused: the field is emptied
  // and its cells typed again, each as the form showed it.
  const std::vector<KeyCode> emptying = linear::keysEmptyingField(wait.width);
  queue.insert(queue.end(), emptying.begin(), emptying.end());
  for (const char ch : *before) {
    if (const auto key = keys::keyForCharacter(static_cast<unsigned char>(ch)))
      queue.push_back(*key);
  }
  return true;
}

bool LinearTerminal::State::askLeave(std::deque<KeyCode>& queue, const Wait& wait) {
  std::vector<std::string> lines = teller.takeEvents();
  lines.emplace_back(kLeave);
  tell(lines);
  const std::string answer = readLine();
  const linear::TypedLine typed = linear::readTypedLine(answer, Wait{}, utf8);
  if (typed.prints > 0) {
    // Print, then ask again.
    queue.insert(queue.end(), static_cast<std::size_t>(typed.prints), keys::kCtrlP);
    afterPrints = linear::TypedLine::Kind::kLeave;
    return false;
  }
  if (isYes(answer)) {
    queue.push_back(keys::kEscape);
    return false;
  }
  teller.forgetPrompt();
  tell(teller.atWait(page, cursor, wait));
  return true;
}

void LinearTerminal::waitForKeys(std::deque<KeyCode>& queue, const Wait& wait) {
  State& s = *state_;
  if (!wait.refusal.empty()) s.teller.explainRefusal(wait.refusal);
  if (s.giveFieldBack(queue, wait)) return;
  std::optional<linear::TypedLine::Kind> pending = std::exchange(s.afterPrints, std::nullopt);
  if (pending != linear::TypedLine::Kind::kLeave) s.tell(s.teller.atWait(s.page, s.cursor, wait));
  for (;;) {
    linear::TypedLine typed;
    if (pending) {
      typed.kind = *std::exchange(pending, std::nullopt);
    } else {
      typed = linear::readTypedLine(s.readLine(), wait, s.utf8);
    }
    if (typed.prints > 0 && typed.kind != linear::TypedLine::Kind::kKeys) {
      // The prints come first; the word is answered at the wait after them.
      s.deliver(queue, {linear::TypedLine::Kind::kKeys, {}, false, typed.prints}, wait);
      s.afterPrints = typed.kind;
      return;
    }
    switch (typed.kind) {
      case linear::TypedLine::Kind::kKeys:
        if (typed.restDropped) s.tell(kRestDropped);
        s.deliver(queue, typed, wait);
        return;
      case linear::TypedLine::Kind::kLeave:
        if (!s.askLeave(queue, wait)) return;
        break;
      case linear::TypedLine::Kind::kAgain:
        s.tell(s.teller.atWait(s.page, s.cursor, wait, true));
        break;
      case linear::TypedLine::Kind::kHelp:
        s.tell(std::vector<std::string>(std::begin(kWords), std::end(kWords)));
        break;
      case linear::TypedLine::Kind::kNotUnderstood:
        s.tell(kNotUnderstood);
        break;
      case linear::TypedLine::Kind::kNoSuchItem:
        s.tell(noSuchItem(wait.choices));
        break;
    }
  }
}

// Input is read only in waitForKeys, so a poll reports no key even when a line is already there.
bool LinearTerminal::pollKeys(std::deque<KeyCode>& /*queue*/) {
  return false;
}

// A refusal becomes a line told at the next wait.
void LinearTerminal::beep() {
  state_->teller.noteRefusal();
}

void LinearTerminal::sleepFor(std::chrono::microseconds /*duration*/) {}

void LinearTerminal::showNotice(std::string text) {
  state_->teller.note(std::move(text));
}

}  // namespace quellmark
