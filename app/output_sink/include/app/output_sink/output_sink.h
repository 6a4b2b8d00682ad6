// Output to a file descriptor through a buffer of fixed size, so that a
// long run of small pieces costs a copy each and one write a buffer full.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace quellmark {

// A failed write of the output; error is the errno.
struct OutputError {
  int error;
};

class OutputSink {
 public:
  static constexpr std::size_t kCapacity = 64 * 1024;

  explicit OutputSink(int fd) : fd_(fd) {}
  OutputSink(const OutputSink&) = delete;
  OutputSink& operator=(const OutputSink&) = delete;

  // Buffers the text; a full buffer is written out first. Throws OutputError.
  void write(std::string_view text) {
    if (text.size() > kCapacity - used_) {
      writeLong(text);
      return;
    }
    std::memcpy(buffer_.data() + used_, text.data(), text.size());
    used_ += text.size();
  }
  void write(char c) {
    if (used_ == kCapacity) flush();
    buffer_[used_++] = c;
  }

  // Room for up to `size` bytes (at most kCapacity) to be formed in place,
  // then kept with commit(end): for number conversions that need no copy.
  char* reserve(std::size_t size) {
    if (size > kCapacity - used_) flush();
    return buffer_.data() + used_;
  }
  void commit(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }

  // Writes out whatever is buffered. Throws OutputError.
  void flush();

 private:
  void writeLong(std::string_view text);

  int fd_;
  std::size_t used_ = 0;
  std::array<char, kCapacity> buffer_;
};

}  // namespace quellmark
