// Reading the records of cases: line ends, the byte-order mark, quoted
// fields across lines, records too long to store, reads that span the
// buffer, and a failed read.
#include "app/calculate/record_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace quellmark::calculate {
namespace {

struct ReadLine {
  long long number;
  std::string text;
  bool tooLong;
  long long lastLine = number;
  bool operator==(const ReadLine&) const = default;
};

void PrintTo(const ReadLine& line, std::ostream* os) {
  *os << line.number << "-" << line.lastLine << ": \"" << line.text.substr(0, 60) << "\" ("
      << line.text.size() << " bytes)" << (line.tooLong ? " too long" : "");
}

// A file descriptor that reads the content from its start.
class InputFile {
 public:
  explicit InputFile(const std::string& content) : file_(std::tmpfile()) {
    std::fwrite(content.data(), 1, content.size(), file_);
    std::fflush(file_);
    lseek(fileno(file_), 0, SEEK_SET);
  }
  ~InputFile() { std::fclose(file_); }
  int fd() const { return fileno(file_); }

 private:
  std::FILE* file_;
};

std::vector<ReadLine> readAll(const std::string& content, int* waits = nullptr,
                              std::string_view separators = ",") {
  InputFile file(content);
  RecordReader reader(descriptorSource(file.fd(), [waits] {
    if (waits) ++*waits;
  }));
  std::vector<ReadLine> lines;
  while (const auto record = reader.next(separators)) {
    lines.push_back({record->line, std::string(record->text), record->tooLong, record->lastLine});
  }
  return lines;
}

TEST(RecordReader, LineEndsAndTheByteOrderMark) {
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
  EXPECT_EQ(readAll("\n"), (std::vector<ReadLine>{{1, "", false}}));
  EXPECT_EQ(readAll("a\rb\n"), (std::vector<ReadLine>{{1, "a\rb", false}}))
      << "only a carriage return before the line feed belongs to the line end";
}

TEST(RecordReader, ALineLongerThanItsLimitKeepsOnlyItsStart) {
  const std::size_t limit = RecordReader::kMaxRecord;
  const std::string full(limit, 'x');
  const std::vector<ReadLine> lines =
      readAll("\xEF\xBB\xBF" + full + "\r\n" + full + "y\n" + std::string(300000, 'z') + "\nnext");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], (ReadLine{1, full, false})) << "the mark and the line end do not count";
  EXPECT_EQ(lines[1], (ReadLine{2, full, true}));
  EXPECT_EQ(lines[2], (ReadLine{3, std::string(limit, 'z'), true}));
  EXPECT_EQ(lines[3], (ReadLine{4, "next", false}));
}

TEST(RecordReader, LinesAcrossManyReadsComeWholeAndItWaitsOnlyToRead) {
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
  EXPECT_LE(waits, 10);
}

TEST(RecordReader, AQuotedFieldHoldsLineEndsAndTheRecordIsNamedByItsFirstLine) {
  EXPECT_EQ(readAll("id,note,x\n7,\"call back\nre: Smith, Jones\",900\r\n12,,300\n"),
            (std::vector<ReadLine>{{1, "id,note,x", false},
                                   {2, "7,\"call back\nre: Smith, Jones\",900", false, 3},
                                   {4, "12,,300", false}}));
  // The line ends inside quotes are kept as they came, a doubled quote
  // does not close, and a quote that closes at a line end ends the record.
  EXPECT_EQ(readAll("1,\"a\r\n\"\"b\"\"\n\"\n2,\"c\"\n3"),
            (std::vector<ReadLine>{
                {1, "1,\"a\r\n\"\"b\"\"\n\"", false, 3}, {4, "2,\"c\"", false}, {5, "3", false}}));
  // A quote opens a field only at its start, blanks before it aside; a
  // comment is one line, whatever its quotes.
  EXPECT_EQ(readAll("1,a\"b\n2, \"x\n\"\n# \"\n\"\"\n"),
            (std::vector<ReadLine>{{1, "1,a\"b", false},
                                   {2, "2, \"x\n\"", false, 3},
                                   {4, "# \"", false},
                                   {5, "\"\"", false}}));
  // Which characters separate fields is the caller's to say.
  EXPECT_EQ(readAll("1;\"a\nb\"\n", nullptr, ";"),
            (std::vector<ReadLine>{{1, "1;\"a\nb\"", false, 2}}));
  EXPECT_EQ(readAll("1;\"a\nb\"\n", nullptr, ","),
            (std::vector<ReadLine>{{1, "1;\"a", false}, {2, "b\"", false}}));
  // The mark does not hide the quote of the first field.
  EXPECT_EQ(readAll("\xEF\xBB\xBF\"a\nb\",1\n"),
            (std::vector<ReadLine>{{1, "\"a\nb\",1", false, 2}}));
}

TEST(RecordReader, AQuoteNotClosedRunsToTheEndAndTheLimitIsTheRecords) {
  EXPECT_EQ(readAll("1,\"open\n2,3\n4"),
            (std::vector<ReadLine>{{1, "1,\"open\n2,3\n4", false, 3}}));
  const std::size_t limit = RecordReader::kMaxRecord;
  const std::string line(limit / 2, 'x');
  // Three lines of half the limit in one record, and a quote across a
  // stretch that is never stored.
  const std::vector<ReadLine> records = readAll("\"" + line + "\n" + line + "\n" + line + "\"\n\"" +
                                                std::string(300000, '"') + "\nz\"\nnext\n");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0],
            (ReadLine{1, ("\"" + line + "\n" + line + "\n" + line).substr(0, limit), true, 3}));
  EXPECT_EQ(records[1].number, 4);
  EXPECT_EQ(records[1].lastLine, 5);
  EXPECT_TRUE(records[1].tooLong);
  EXPECT_EQ(records[2], (ReadLine{6, "next", false}));
}

// The records of the text read a byte at a time, so that every state of a
// record meets the end of a read.
std::vector<ReadLine> readByteByByte(std::string_view text) {
  RecordReader reader([text](std::span<char> room) mutable -> std::size_t {
    if (text.empty() || room.empty()) return 0;
    room[0] = text.front();
    text.remove_prefix(1);
    return 1;
  });
  std::vector<ReadLine> records;
  while (const auto record = reader.next(",")) {
    records.push_back({record->line, std::string(record->text), record->tooLong, record->lastLine});
  }
  return records;
}

TEST(RecordReader, AReadMayEndAnywhereInARecord) {
  for (const std::string text :
       {"\xEF\xBB\xBF\"a\r\nb\",1\r\n2", "1,\"a\"\"\n\"\"\"\n# \"\n \"x\"\n", "a\"b\n\"\n\"\"\n"}) {
    EXPECT_EQ(readByteByByte(text), readAll(text)) << text;
  }
}

TEST(RecordReader, AFailedReadIsAnInputError) {
  const int directory = open(".", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(directory, 0);
  RecordReader reader(descriptorSource(directory, {}));
  try {
    reader.next(",");
    ADD_FAILURE() << "a directory read as lines";
  } catch (const InputError& error) {
    EXPECT_EQ(error.error, EISDIR);
  }
  close(directory);
}

}  // namespace
}  // namespace quellmark::calculate
