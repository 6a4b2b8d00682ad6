// Output to a file descriptor through a buffer of bounded size.
#pragma once

#include <string>
#include <string_view>

namespace quellmark::calculate {

// A failed write of the output; error is the errno.
struct OutputError {
  int error;
};

class OutputSink {
 public:
  explicit OutputSink(int fd);

  // Buffers the text, and writes the buffer out once it has grown large.
  // Throws OutputError.
  void write(std::string_view text);
  void write(char c);
  // Writes out whatever is buffered. Throws OutputError.
  void flush();

 private:
  int fd_;
  std::string buffer_;
};

}  // namespace quellmark::calculate
