// The writer to a descriptor: what goes in comes out whole and in order,
// across the edges of its buffer, and a failed write is an error.
#include "app/output_sink/output_sink.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <string>

namespace quellmark {
namespace {

// What the sink wrote into a file, read back.
class WrittenFile {
 public:
  WrittenFile() : file_(std::tmpfile()) {}
  ~WrittenFile() { std::fclose(file_); }
  int fd() const { return fileno(file_); }
  std::string text() const {
    std::string text;
    lseek(fd(), 0, SEEK_SET);
    char buffer[8192];
    while (const ssize_t got = read(fd(), buffer, sizeof buffer)) {
      if (got < 0) break;
      text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
  }

 private:
  std::FILE* file_;
};

TEST(OutputSink, PiecesOfEverySizeComeOutWholeAndInOrder) {
  WrittenFile file;
  std::string expected;
  {
    OutputSink sink(file.fd());
    for (int i = 0; i < 30000; ++i) {
      const std::string piece = std::to_string(i) + (i % 7 == 0 ? "\n" : ",");
      sink.write(piece);
      sink.write(';');
      expected += piece + ';';
      // Numbers formed in place, near the end of the buffer as well.
      char* const room = sink.reserve(32);
      sink.commit(std::to_chars(room, room + 32, i * 0.5).ptr);
      char text[32];
      expected.append(text, std::to_chars(text, text + 32, i * 0.5).ptr);
      if (i % 9000 == 0) {
        // Longer than the buffer, and just shorter.
        const std::string longer(OutputSink::kCapacity + 17, static_cast<char>('a' + i % 26));
        const std::string shorter(OutputSink::kCapacity - 1, 'z');
        sink.write(longer);
        sink.write(shorter);
        expected += longer + shorter;
      }
    }
    sink.flush();
  }
  EXPECT_EQ(file.text(), expected);
}

TEST(OutputSink, AFailedWriteIsAnOutputError) {
  const int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  OutputSink sink(full);
  sink.write("a line\n");
  try {
    sink.flush();
    ADD_FAILURE() << "a write to /dev/full went through";
  } catch (const OutputError& error) {
    EXPECT_EQ(error.error, ENOSPC);
  }
  close(full);
}

}  // namespace
}  // namespace quellmark
