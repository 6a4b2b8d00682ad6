// The records of an input, one at a time, as RFC 4180 reads them: a record
// ends at a line end outside quotes, so a quoted field may hold line ends
// (a spreadsheet's cell written with Alt-Enter). No more than kMaxRecord
// bytes of a record are stored: the rest of a longer one is read past.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quellmark::calculate {

// A failed read of the input; error is the errno.
struct InputError {
  int error;
};

// Where a record stands in its quotes, byte by byte, as the record reader
// reads them: a quote opens a quoted field at the record's start or after
// one of the separators, blanks between; two quotes inside stand for one.
// The first record may begin with a UTF-8 byte-order mark; a record whose
// first non-blank character is '#' holds no quotes.
class QuoteScan {
 public:
  QuoteScan(std::string_view separators, bool firstRecord);

  void take(std::string_view bytes);
  void take(char c);
  bool insideQuotes() const { return state_ == State::kInside; }
  // Whether the bytes may change the state: a comment never does, nor is a
  // quote-free stretch outside quotes anything but plain fields.
  bool mayOpenOrClose(std::string_view bytes) const;

 private:
  enum class State { kOutside, kInside, kAfterQuote };

  std::string_view separators_;
  std::size_t markLeft_;
  State state_ = State::kOutside;
  bool atFieldStart_ = true;
  bool begun_ = false;
  bool comment_ = false;
};

class RecordReader {
 public:
  static constexpr std::size_t kMaxRecord = 4096;

  struct Record {
    long long line;      // its first line, from 1
    long long lastLine;  // its last line: later than `line` when a quoted field holds line ends
    // Without its line end (a line feed, or a carriage return and a line
    // feed) and, in the first record, without a UTF-8 byte-order mark; the
    // line ends inside its quoted fields kept as they came.
    std::string_view text;
    bool tooLong;  // longer than kMaxRecord bytes: text holds only its start
  };

  // Fills the span with the input's next bytes and returns how many; 0 at
  // its end. May throw InputError.
  using Source = std::function<std::size_t(std::span<char>)>;

  explicit RecordReader(Source source);

  // The next record, or none at the end of the input. A quote opens a
  // quoted field at the record's start or after one of `separators`, blanks
  // between; a record whose first non-blank character is '#' is one line.
  std::optional<Record> next(std::string_view separators);

 private:
  bool fill();

  Source source_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool atEnd_ = false;
  std::string record_;
  long long line_ = 0;
};

// The bytes of a file descriptor: an input left non-blocking by another
// program is waited for, as a blocking one would be, rather than taken for
// a failed one. beforeWaiting runs before every read that may wait, for
// example to send out what was written so far.
RecordReader::Source descriptorSource(int fd, std::function<void()> beforeWaiting);

}  // namespace quellmark::calculate
