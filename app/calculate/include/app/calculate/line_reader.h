// The lines of an input, one at a time, without storing more than one line
// of at most kMaxLine bytes: the rest of a longer line is read past.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quellmark::calculate {

// A failed read of the input; error is the errno.
struct InputError {
  int error;
};

class LineReader {
 public:
  static constexpr std::size_t kMaxLine = 4096;

  struct Line {
    long long number;  // from 1
    // Without its line end (a line feed, or a carriage return and a line
    // feed) and, on the first line, without a UTF-8 byte-order mark.
    std::string_view text;
    bool tooLong;  // longer than kMaxLine bytes: text holds only its start
  };

  // Reads the file descriptor; beforeWaiting runs before every read that may
  // wait for more input, for example to send out what was written so far.
  LineReader(int fd, std::function<void()> beforeWaiting);

  // The next line, or none at the end of the input. Throws InputError.
  std::optional<Line> next();

 private:
  bool fill();

  int fd_;
  std::function<void()> beforeWaiting_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool atEnd_ = false;
  std::string line_;
  long long number_ = 0;
};

}  // namespace quellmark::calculate
