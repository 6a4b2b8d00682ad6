#include "app/output_sink/output_sink.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace quellmark {

namespace {

// A descriptor left non-blocking by another program is waited for, as a
// blocking one would be, rather than taken for a failed one.
void waitUntilWritable(int fd) {
  pollfd ready{fd, POLLOUT, 0};
  while (::poll(&ready, 1, -1) < 0) {
    if (errno != EINTR) throw OutputError{errno};
  }
}

// Writes all of it, or throws OutputError.
void writeAll(int fd, const char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t wrote = ::write(fd, data + done, size - done);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        waitUntilWritable(fd);
        continue;
      }
      throw OutputError{errno};
    }
    done += static_cast<std::size_t>(wrote);
  }
}

}  // namespace

void OutputSink::writeLong(std::string_view text) {
  flush();
  if (text.size() < kCapacity) {
    write(text);
    return;
  }
  writeAll(fd_, text.data(), text.size());
}

void OutputSink::flush() {
  const std::size_t size = used_;
  // The calculation ends on a write error; what is left is dropped.
  used_ = 0;
  writeAll(fd_, buffer_.data(), size);
}

}  // namespace quellmark
