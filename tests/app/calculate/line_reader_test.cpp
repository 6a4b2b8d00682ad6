// Reading the lines of cases: line ends, the byte-order mark, lines too long
// to store, reads that span the buffer, and a failed read.
#include "app/calculate/line_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

namespace quellmark::calculate {
namespace {

// A copy of a line that owns its text, so that lines can be collected and compared after the
// reader has moved on.
struct ReadLine {
  long long number;
  std::string text;
  bool tooLong;
  bool operator==(const ReadLine&) const = default;
};

// GoogleTest finds this by its name and uses it in failure messages; the text is cut to 60 bytes
// because some lines here are as long as the limit.
void PrintTo(const ReadLine& line, std::ostream* os) {
  *os << line.number << ": \"" << line.text.substr(0, 60) << "\" (" << line.text.size() << " bytes)"
      << (line.tooLong ? " too long" : "");
}

// A file descriptor that reads the content from its start.
class InputFile {
 public:
  explicit InputFile(const std::string& content) : file_(std::tmpfile()) {
    // The bytes must leave the FILE's buffer before the descriptor can read them, and the position
    // must go back to the start, as writing left it at the end.
    std::fwrite(content.data(), 1, content.size(), file_);
    std::fflush(file_);
    lseek(fileno(file_), 0, SEEK_SET);
  }
  ~InputFile() { std::fclose(file_); }
  int fd() const { return fileno(file_); }

 private:
  std::FILE* file_;
};

std::vector<ReadLine> readAll(const std::string& content, int* waits = nullptr) {
  InputFile file(content);
  // The reader calls this when it is about to read, which lets a test count the reads; waits may
  // be null.
  LineReader reader(file.fd(), [waits] {
    if (waits) ++*waits;
  });
  std::vector<ReadLine> lines;
  while (const auto line = reader.next()) {
    lines.push_back({line->number, std::string(line->text), line->tooLong});
  }
  return lines;
}

TEST(LineReader, LineEndsAndTheByteOrderMark) {
  // The mark is dropped only at the very start, so the one before "five" stays in the text. Empty
  // lines keep their number, and the last line needs no line feed.
  EXPECT_EQ(readAll("\xEF\xBB\xBF"
                    "one\r\ntwo\n\nfour\r\n\xEF\xBB\xBF"
                    "five\nsix"),
            (std::vector<ReadLine>{{1, "one", false},
                                   {2, "two", false},
                                   {3, "", false},
                                   {4, "four", false},
                                   {5,
                                    "\xEF\xBB\xBF"
                                    "five",
                                    false},
                                   {6, "six", false}}));
  EXPECT_TRUE(readAll("").empty());
  // A line feed ends a line and does not begin another: empty input has no line, and a lone line
  // feed makes one empty line.
  EXPECT_EQ(readAll("\n"), (std::vector<ReadLine>{{1, "", false}}));
  EXPECT_EQ(readAll("a\rb\n"), (std::vector<ReadLine>{{1, "a\rb", false}}))
      << "only a carriage return before the line feed belongs to the line end";
}

TEST(LineReader, ALineLongerThanItsLimitKeepsOnlyItsStart) {
  const std::size_t limit = LineReader::kMaxLine;
  const std::string full(limit, 'x');
  const std::vector<ReadLine> lines =
      readAll("\xEF\xBB\xBF" + full + "\r\n" + full + "y\n" + std::string(300000, 'z') + "\nnext");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], (ReadLine{1, full, false})) << "the mark and the line end do not count";
  EXPECT_EQ(lines[1], (ReadLine{2, full, true}));
  EXPECT_EQ(lines[2], (ReadLine{3, std::string(limit, 'z'), true}));
  EXPECT_EQ(lines[3], (ReadLine{4, "next", false}));
}

TEST(LineReader, LinesAcrossManyReadsComeWholeAndItWaitsOnlyToRead) {
  std::string content;
  for (int i = 1; i <= 20000; ++i) content += std::to_string(i) + " 20 10 400 10 0 2 0\n";
  int waits = 0;
  const std::vector<ReadLine> lines = readAll(content, &waits);
  ASSERT_EQ(lines.size(), 20000u);
  for (int i = 0; i < 20000; ++i) {
    ASSERT_EQ(lines[i], (ReadLine{i + 1, std::to_string(i + 1) + " 20 10 400 10 0 2 0", false}));
  }
  // Some 450 KB in reads of 64 KiB, and the one that finds the end.
  EXPECT_GE(waits, 8);
  // The content is 488,894 bytes, or 7.46 times 65,536: eight reads and one that finds the end
  // make nine, with one to spare either way.
  EXPECT_LE(waits, 10);
}

TEST(LineReader, AFailedReadIsAnInputError) {
  // A directory can be opened for reading, but read on it fails with EISDIR, which gives a sure
  // error without a broken device.
  const int directory = open(".", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(directory, 0);
  // The callback is empty, so the reader has to manage without one.
  LineReader reader(directory, {});
  try {
    reader.next();
    ADD_FAILURE() << "a directory read as lines";
  } catch (const InputError& error) {
    EXPECT_EQ(error.error, EISDIR);
  }
  close(directory);
}

}  // namespace
}  // namespace quellmark::calculate
