// What the linear mode tells at each wait: the notices and refusals since
// the last one, what changed on the page since the user was last told, the
// print hint where the page speaks of printing, and the prompt, told once,
// with the words of what the wait takes where its kind is new on the page.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "terminal/interface/screen.h"

namespace quellmark::linear {

// The prompt of a wait: the text of the row where the cursor stands (a
// field's whole label and its text, a menu's highlighted item), and the
// words of what a wait of its kind takes.
struct Prompt {
  int row = -1;  // -1: the cursor is off the page
  // The columns from..to-1 of the row that the prompt tells.
  int from = 0;
  int to = kScreenCols;
  std::string text;
  std::string words;
  // The prompt with its words, or without them.
  std::string line(bool withWords) const;
};
Prompt promptFor(const VideoPage& page, const HardwareCursor& cursor, const Wait& wait);

class PageTeller {
 public:
  // Something that happened since the last wait: a notice's text, or the
  // program refusing a key.
  void note(std::string event);
  void noteRefusal();
  // What the page the next waits are on says of itself.
  void notePage(const PageNotes& notes) { notes_ = notes; }
  // The reason of the last refusal, as the layer that refused gives it; the
  // prompt follows it again.
  void explainRefusal(const std::string& reason);
  // The program echoes on this row the line just typed, which the terminal
  // itself has already shown: the next wait does not tell that row's change.
  void skipEchoOn(int row) { echoRow_ = row; }

  // The lines to tell now that the program waits on this page. With whole,
  // the whole page and the prompt with its words, whatever was told before.
  std::vector<std::string> atWait(const VideoPage& page, const HardwareCursor& cursor,
                                  const Wait& wait, bool whole = false);
  // The notices and refusals since the last wait, taken.
  std::vector<std::string> takeEvents();
  // The lines to tell as the program ends on this page: the events and what
  // changed.
  std::vector<std::string> atEnd(const VideoPage& page);
  // The next wait tells its prompt even where it is the same.
  void forgetPrompt() { toldPrompt_.clear(); }

 private:
  // Where a told line of the page was read from.
  struct Place {
    int row;
    int from;
    int to;
  };
  std::vector<std::string> changes(const VideoPage& page, bool whole, std::vector<Place>& places);

  std::vector<std::string> events_;
  // The page as the user was last told it: at power-on, blank.
  VideoPage told_{};
  std::string toldPrompt_;
  PageNotes notes_;
  bool hintTold_ = false;
  std::optional<int> echoRow_;
  // The kind and page of the wait whose words were told last.
  std::optional<Wait::Kind> wordsKind_;
  unsigned wordsPage_ = 0;
};

}  // namespace quellmark::linear
