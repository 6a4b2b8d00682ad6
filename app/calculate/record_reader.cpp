/*
 * Cuts a stream of bytes into records. RecordReader::next refills its buffer through fill, copies
 * each line into record_ up to a fixed size, and asks a QuoteScan made anew for that record
 * whether a line feed ends it or lies inside quotes. The returned text is a view of record_, so it
 * holds only until the next call. descriptorSource supplies the bytes from a file descriptor.
 */
#include "app/calculate/record_reader.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "text/blanks.h"

namespace quellmark::calculate {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A record is stored with room for a byte-order mark and a carriage return
// beyond its kMaxRecord bytes, so that both can still be taken off.
constexpr std::size_t kStored = RecordReader::kMaxRecord + kByteOrderMark.size() + 1;

void waitUntilReadable(int fd) {
  pollfd ready{fd, POLLIN, 0};
  while (::poll(&ready, 1, -1) < 0) {
    if (errno != EINTR) throw InputError{errno};
  }
}

}  // namespace

QuoteScan::QuoteScan(std::string_view separators, bool firstRecord)
    : separators_(separators), markLeft_(firstRecord ? kByteOrderMark.size() : 0) {}

void QuoteScan::take(std::string_view bytes) {
  for (const char c : bytes) take(c);
}

bool QuoteScan::mayOpenOrClose(std::string_view bytes) const {
  return !comment_ &&
         (state_ != State::kOutside || bytes.find('"') != std::string_view::npos || markLeft_ > 0);
}

// markLeft_ counts the mark's bytes still to match, so 3 compares with index 0 and 1 with index 2;
// the first mismatch ends the matching for good.
void QuoteScan::take(char c) {
  if (markLeft_ > 0) {
    if (c == kByteOrderMark[kByteOrderMark.size() - markLeft_]) {
      --markLeft_;
      return;
    }
    markLeft_ = 0;
  }
  if (comment_) return;
  const bool blank = isBlank(c);
  if (!begun_ && !blank) {
    begun_ = true;
    if (c == '#') {
      comment_ = true;
      return;
    }
  }
  switch (state_) {
    case State::kInside:
      if (c == '"') state_ = State::kAfterQuote;
      return;
    case State::kAfterQuote:
      // Two quotes inside stand for one.
      if (c == '"') {
        state_ = State::kInside;
        return;
      }
      // Any other character shows that the quote closed the field, and is then examined below as
      // outside: in `"a",` the comma starts the next field.
      state_ = State::kOutside;
      atFieldStart_ = false;
      break;
    case State::kOutside:
      break;
  }
  // Separators are tested before blanks, since a blank may be one. Any other blank leaves
  // atFieldStart_ alone, so in `a, "b` the quote after the comma and blank still opens a field.
  if (separators_.find(c) != std::string_view::npos) {
    atFieldStart_ = true;
  } else if (c == '"' && atFieldStart_) {
    state_ = State::kInside;
    atFieldStart_ = false;
  } else if (!blank) {
    atFieldStart_ = false;
  }
}

RecordReader::RecordReader(Source source) : source_(std::move(source)), buffer_(kBufferSize) {
  record_.reserve(kStored);
}

// Overwrites the buffer, so it may run only when begin_ has reached end_. Once the source returns
// 0 it is not asked again.
bool RecordReader::fill() {
  if (atEnd_) return false;
  begin_ = 0;
  end_ = source_(std::span<char>(buffer_));
  atEnd_ = end_ == 0;
  return !atEnd_;
}

std::optional<RecordReader::Record> RecordReader::next(std::string_view separators) {
  record_.clear();
  QuoteScan scan(separators, line_ == 0);
  bool overflow = false;
  bool any = false;
  bool lineBegun = false;  // bytes of a line not yet ended by a line feed
  const long long first = line_ + 1;
  for (;;) {
    if (begin_ == end_ && !fill()) {
      if (!any) return std::nullopt;
      break;
    }
    any = true;
    const char* from = buffer_.data() + begin_;
    const char* last = buffer_.data() + end_;
    const char* lineEnd = std::find(from, last, '\n');
    const std::string_view bytes(from, static_cast<std::size_t>(lineEnd - from));
    // A line that ends in this buffer and cannot change the quote state needs no scan. An
    // unfinished one is always scanned, because its rest arrives with the next buffer and depends
    // on the state.
    if (lineEnd == last || scan.mayOpenOrClose(bytes)) scan.take(bytes);
    // record_ never exceeds kStored, so this cannot wrap. Bytes beyond it are dropped but still
    // scanned and counted, which keeps the next record's start and line number right.
    const std::size_t room = kStored - record_.size();
    if (bytes.size() > room) overflow = true;
    record_.append(bytes.substr(0, room));
    begin_ += bytes.size();
    if (lineEnd == last) {
      lineBegun = true;
      continue;
    }
    ++begin_;  // the line feed
    ++line_;
    lineBegun = false;
    if (!scan.insideQuotes()) break;  // one just after a closing quote ends it too
    if (record_.size() < kStored) {
      record_ += '\n';
    } else {
      overflow = true;
    }
  }
  if (lineBegun) ++line_;  // the last line, without a line feed
  std::string_view text = record_;
  if (first == 1 && text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (text.ends_with('\r')) text.remove_suffix(1);
  // Measured after the mark and carriage return are off, so exactly 4096 bytes of content still
  // fit.
  const bool tooLong = overflow || text.size() > kMaxRecord;
  if (tooLong) text = text.substr(0, kMaxRecord);
  return Record{first, line_, text, tooLong};
}

RecordReader::Source descriptorSource(int fd, std::function<void()> beforeWaiting) {
  return [fd, beforeWaiting = std::move(beforeWaiting)](std::span<char> room) -> std::size_t {
    if (beforeWaiting) beforeWaiting();
    for (;;) {
      const ssize_t got = ::read(fd, room.data(), room.size());
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        waitUntilReadable(fd);
      } else if (errno != EINTR) {
        throw InputError{errno};
      }
    }
  };
}

}  // namespace quellmark::calculate
