#include "app/calculate/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace quellmark::calculate {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A line is stored with room for a byte-order mark and a carriage return
// beyond its kMaxLine bytes, so that both can still be taken off.
constexpr std::size_t kStored = LineReader::kMaxLine + kByteOrderMark.size() + 1;

// An input left non-blocking by another program is waited for, as a
// blocking one would be, rather than taken for a failed one.
void waitUntilReadable(int fd) {
  pollfd ready{fd, POLLIN, 0};
  while (::poll(&ready, 1, -1) < 0) {
    if (errno != EINTR) throw InputError{errno};
  }
}

}  // namespace

LineReader::LineReader(int fd, std::function<void()> beforeWaiting)
    : fd_(fd), beforeWaiting_(std::move(beforeWaiting)), buffer_(kBufferSize) {
  line_.reserve(kStored);
}

bool LineReader::fill() {
  if (atEnd_) return false;
  if (beforeWaiting_) beforeWaiting_();
  for (;;) {
    const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
    if (got > 0) {
      begin_ = 0;
      end_ = static_cast<std::size_t>(got);
      return true;
    }
    if (got == 0) {
      atEnd_ = true;
      return false;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      waitUntilReadable(fd_);
    } else if (errno != EINTR) {
      throw InputError{errno};
    }
  }
}

std::optional<LineReader::Line> LineReader::next() {
  line_.clear();
  bool overflow = false;
  bool any = false;
  for (;;) {
    if (begin_ == end_ && !fill()) {
      if (!any) return std::nullopt;
      break;
    }
    any = true;
    const char* first = buffer_.data() + begin_;
    const char* last = buffer_.data() + end_;
    const char* lineEnd = std::find(first, last, '\n');
    const auto length = static_cast<std::size_t>(lineEnd - first);
    const std::size_t room = kStored - line_.size();
    if (length > room) overflow = true;
    line_.append(first, std::min(length, room));
    begin_ += length;
    if (lineEnd != last) {
      ++begin_;  // the line feed
      break;
    }
  }
  ++number_;
  std::string_view text = line_;
  if (number_ == 1 && text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (text.ends_with('\r')) text.remove_suffix(1);
  const bool tooLong = overflow || text.size() > kMaxLine;
  if (tooLong) text = text.substr(0, kMaxLine);
  return Line{number_, text, tooLong};
}

}  // namespace quellmark::calculate
