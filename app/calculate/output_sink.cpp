/*
 * Text gathers in a buffer that goes to the descriptor once it holds 64 KiB or flush() is called.
 * The destructor writes nothing, so whoever uses a sink must end with flush() or lose the tail.
 */
#include "app/calculate/output_sink.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace quellmark::calculate {

namespace {

constexpr std::size_t kFlushAt = 64 * 1024;

}  // namespace

OutputSink::OutputSink(int fd) : fd_(fd) {
  buffer_.reserve(2 * kFlushAt);
}

void OutputSink::write(std::string_view text) {
  buffer_ += text;
  if (buffer_.size() >= kFlushAt) flush();
}

void OutputSink::write(char c) {
  buffer_ += c;
  if (buffer_.size() >= kFlushAt) flush();
}

void OutputSink::flush() {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t wrote = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      // The calculation ends on a write error; what is left is dropped.
      buffer_.clear();
      throw OutputError{errno};
    }
    // A write may take just part of the text; the loop goes on from there.
    done += static_cast<std::size_t>(wrote);
  }
  buffer_.clear();
}

}  // namespace quellmark::calculate
