#include <sys/stat.h>

// After the host headers: see the header's note on <sys/stat.h>.
#include <dos.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "dos/stream_buffer.h"
#include "support/file_size_limit.h"
#include "support/host_faults.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::dos_streams::kBufferSize;
using testsupport::ReadBytes;
using testsupport::ScratchDir;
using testsupport::WriteBytes;

// The loops that read a file stop once they have more than it holds: a reader that never comes
// to the end fails the test at once instead of hanging it.
std::size_t MostToRead(const char* path) {
  return fs::file_size(path) + 16;
}

std::vector<std::string> ReadLines(const char* path, const char* mode, int size = 120) {
  std::vector<std::string> lines;
  dos::FILE* f = dos::fopen(path, mode);
  if (f == nullptr) return {"<cannot open>"};
  std::vector<char> buffer(size);
  const std::size_t most = MostToRead(path);
  std::size_t got = 0;
  while (got <= most && dos::fgets(buffer.data(), size, f) != nullptr) {
    lines.emplace_back(buffer.data());
    got += lines.back().size();
  }
  EXPECT_LE(got, most) << "fgets gave more than the file holds";
  EXPECT_TRUE(dos::feof(f));
  EXPECT_FALSE(dos::ferror(f));
  dos::fclose(f);
  return lines;
}

std::string WriteThrough(const char* mode, const std::string& text) {
  dos::FILE* f = dos::fopen("out", mode);
  EXPECT_NE(f, nullptr);
  if (f == nullptr) return "<cannot open>";
  EXPECT_GE(dos::fputs(text.c_str(), f), 0);
  EXPECT_EQ(dos::fclose(f), 0);
  return ReadBytes("out");
}

TEST(TextMode, ReadingDropsCrBeforeLfAndStopsAtCtrlZ) {
  ScratchDir scratch;
  WriteBytes("in",
             "one\r\ntwo\rstill two\n\r\nlast\r\x1a"
             "after\r\n");
  using Lines = std::vector<std::string>;
  EXPECT_EQ(ReadLines("in", "r"), (Lines{"one\n", "two\rstill two\n", "\n", "last\r"}));
  EXPECT_EQ(ReadLines("in", "rt"), ReadLines("in", "r"));
  EXPECT_EQ(ReadLines("in", "rb"), (Lines{"one\r\n", "two\rstill two\n", "\r\n",
                                          "last\r\x1a"
                                          "after\r\n"}));
}

// The reading rules of text mode as one plain loop, to hold the buffered reading against.
std::string TextModeModel(const std::string& bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size() && bytes[i] != '\x1a'; ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text += bytes[i];
  }
  return text;
}

enum class Reader { kFgetc, kFgets, kFreadPieces, kFreadWhole };

std::string ReadThrough(Reader reader, const char* path) {
  dos::FILE* f = dos::fopen(path, "r");
  EXPECT_NE(f, nullptr);
  if (f == nullptr) return "<cannot open>";
  std::string text;
  std::vector<char> piece(reader == Reader::kFreadWhole ? 4 * kBufferSize : 1000);
  const std::size_t most = MostToRead(path);
  switch (reader) {
    case Reader::kFgetc:
      for (int c; text.size() <= most && (c = dos::fgetc(f)) != dos::EOF_;) {
        text += static_cast<char>(c);
      }
      break;
    case Reader::kFgets:
      while (text.size() <= most && dos::fgets(piece.data(), 100, f)) text += piece.data();
      break;
    case Reader::kFreadPieces:
    case Reader::kFreadWhole:
      for (std::size_t n;
           text.size() <= most && (n = dos::fread(piece.data(), 1, piece.size(), f)) > 0;) {
        text.append(piece.data(), n);
      }
      break;
  }
  EXPECT_LE(text.size(), most) << "the reader gave more than the file holds";
  EXPECT_TRUE(dos::feof(f));
  EXPECT_EQ(dos::fgetc(f), dos::EOF_);  // the end stays the end
  EXPECT_FALSE(dos::ferror(f));
  dos::fclose(f);
  return text;
}

TEST(TextMode, BytesThatMeanSomethingOnTheReadBufferBoundary) {
  ScratchDir scratch;
  // Plain runs with CR LF pairs among them, then the byte under test as the last byte of the
  // first buffer's worth or the first of the second.
  std::string lead;
  while (lead.size() < kBufferSize) lead += std::string(997, 'a') + "\r\n";
  struct Case {
    const char* name;
    const char* bytes;
  } cases[] = {
      {"CR LF", "\r\ntail\r\n"},
      {"CR before a letter", "\rx\n"},
      {"CR ending the file", "\r"},
      {"Ctrl-Z",
       "\x1a"
       "after\r\n"},
      {"LF", "\nnext\n"},
      {"CR CR LF", "\r\r\n"},
  };
  for (std::size_t at : {kBufferSize - 1, kBufferSize}) {
    for (const Case& c : cases) {
      const std::string bytes = lead.substr(0, at) + c.bytes;
      WriteBytes("in", bytes);
      for (Reader reader :
           {Reader::kFgetc, Reader::kFgets, Reader::kFreadPieces, Reader::kFreadWhole}) {
        EXPECT_EQ(ReadThrough(reader, "in"), TextModeModel(bytes))
            << c.name << " at " << at << ", reader " << static_cast<int>(reader);
      }
    }
  }
}

// The end-of-file indicator is set by the read that meets the end, never by a look-ahead: a CR
// at the end of a text file needs one to tell whether an LF follows it.
TEST(TextMode, EndOfFileIsSetOnlyByTheReadThatMeetsIt) {
  ScratchDir scratch;
  struct Case {
    const char* bytes;
    const char* mode;
  } cases[] = {{"a\r", "r"},  {"\r", "r"},   {"a\r\n", "r"},
               {"a\rb", "r"}, {"a\r", "rb"}, {"ab", "r"}};
  for (const Case& c : cases) {
    WriteBytes("in", c.bytes);
    dos::FILE* f = dos::fopen("in", c.mode);
    ASSERT_NE(f, nullptr);
    int got = 0;
    for (; got < 10 && dos::fgetc(f) != dos::EOF_; ++got) {
      EXPECT_FALSE(dos::feof(f)) << "after byte " << got + 1 << " of \"" << c.bytes << "\" ("
                                 << c.mode << ")";
    }
    EXPECT_LT(got, 10);
    EXPECT_TRUE(dos::feof(f)) << c.bytes;
    dos::fclose(f);
  }
}

TEST(TextMode, WritingTurnsEveryLfIntoCrLf) {
  ScratchDir scratch;
  EXPECT_EQ(WriteThrough("w", "a\nb\r\n\n"), "a\r\nb\r\r\n\r\n");
  EXPECT_EQ(WriteThrough("wt", "x\n"), "x\r\n");
  EXPECT_EQ(WriteThrough("wb", "a\nb\r\n\x1a"), "a\nb\r\n\x1a");
}

TEST(TextMode, WritingConvertsWholeRunsAcrossTheWriteBuffer) {
  ScratchDir scratch;
  // An LF whose CR is the buffer's last byte, one whose pair fills it exactly, one that begins
  // the next buffer; then runs longer than the buffer.
  for (std::size_t at : {kBufferSize - 2, kBufferSize - 1, kBufferSize}) {
    const std::string text =
        std::string(at, 'w') + "\nx\n\n" + std::string(kBufferSize, 'z') + "\n";
    std::string expected;
    for (char c : text) expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(WriteThrough("w", text), expected) << "fputs, LF at " << at;

    dos::FILE* f = dos::fopen("out", "w");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(dos::fwrite(text.data(), 1, text.size(), f), text.size());
    EXPECT_EQ(dos::fclose(f), 0);
    EXPECT_EQ(ReadBytes("out"), expected) << "fwrite, LF at " << at;

    f = dos::fopen("out", "w");
    ASSERT_NE(f, nullptr);
    for (char c : text) EXPECT_EQ(dos::fputc(c, f), static_cast<unsigned char>(c));
    EXPECT_EQ(dos::fclose(f), 0);
    EXPECT_EQ(ReadBytes("out"), expected) << "fputc, LF at " << at;
  }
}

TEST(TextMode, ShortWritesFillTheWriteBufferToItsLastByte) {
  ScratchDir scratch;
  // Lines of every length up to a few dozen bytes, one of them nothing but LFs, written one call
  // each until they have filled the buffer several times, so that each place in it is reached
  // by some line and the last pieces of room are taken by lines that need all of it.
  const std::string pieces[] = {
      "a\n", "", "\n\n\n", "bcdefghij\n", "no newline", "\n", std::string(37, 'k') + "\n"};
  std::string text;
  for (std::size_t i = 0; text.size() < 3 * kBufferSize; ++i) {
    text += pieces[i % std::size(pieces)] + std::string(i % 11, 'p');
  }
  std::string expected;
  for (char c : text) expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
  dos::FILE* f = dos::fopen("out", "w");
  ASSERT_NE(f, nullptr);
  for (std::size_t i = 0, at = 0; at < text.size(); ++i) {
    const std::size_t length = std::min(text.size() - at, i % 41);
    EXPECT_EQ(dos::fwrite(text.data() + at, 1, length, f), length);
    at += length;
  }
  EXPECT_EQ(dos::fclose(f), 0);
  EXPECT_EQ(ReadBytes("out"), expected);
}

TEST(Streams, FgetsSplitsALineLongerThanItsBuffer) {
  ScratchDir scratch;
  WriteBytes("in", "abcdefg\nhi");
  EXPECT_EQ(ReadLines("in", "r", 5), (std::vector<std::string>{"abcd", "efg\n", "hi"}));
}

TEST(Streams, BinaryModeCarriesEveryByteValue) {
  ScratchDir scratch;
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  dos::FILE* out = dos::fopen("bytes", "wb");
  ASSERT_NE(out, nullptr);
  for (unsigned char c : all) EXPECT_EQ(dos::fputc(c, out), c);
  EXPECT_EQ(dos::fclose(out), 0);
  EXPECT_EQ(ReadBytes("bytes"), all);

  dos::FILE* in = dos::fopen("bytes", "rb");
  ASSERT_NE(in, nullptr);
  std::string back;
  for (int c; (c = dos::fgetc(in)) != dos::EOF_;) back += static_cast<char>(c);
  EXPECT_TRUE(dos::feof(in));
  dos::fclose(in);
  EXPECT_EQ(back, all);
}

TEST(Streams, FreadAndFwriteMoveLargeBlocks) {
  ScratchDir scratch;
  std::string data(100000, '\0');
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7 % 251);
  dos::FILE* out = dos::fopen("big", "wb");
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(dos::fwrite(data.data(), 1000, 100, out), 100u);
  EXPECT_EQ(dos::fclose(out), 0);

  dos::FILE* in = dos::fopen("big", "rb");
  ASSERT_NE(in, nullptr);
  std::string back(data.size() + 10, '\0');
  EXPECT_EQ(dos::fread(back.data(), 1, back.size(), in), data.size());
  back.resize(data.size());
  EXPECT_TRUE(dos::feof(in));
  dos::fclose(in);
  EXPECT_EQ(back, data);
}

TEST(Streams, FilelengthCountsTheBytesOnDiskIncludingBufferedOnes) {
  ScratchDir scratch;
  WriteBytes("in", std::string(70000, 'x'));
  dos::FILE* in = dos::fopen("in", "rb");
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(dos::filelength(dos::fileno(in)), 70000);
  dos::fclose(in);

  dos::FILE* out = dos::fopen("out", "wt");
  ASSERT_NE(out, nullptr);
  dos::fputs("ab\n", out);
  EXPECT_EQ(dos::filelength(dos::fileno(out)), 4);  // CR LF
  dos::fclose(out);
  EXPECT_EQ(dos::filelength(-1), -1);
}

TEST(Streams, OpenFailures) {
  ScratchDir scratch;
  fs::create_directory("dir");
  WriteBytes("plain", "x");
  struct Case {
    const char* path;
    const char* mode;
  } cases[] = {
      {"missing", "r"},      {"dir", "r"},  {"dir", "w"},          {"plain\\child", "w"},
      {"D:\\anything", "r"}, {"a*b", "w"},  {"a?b", "w"},          {"plain", "q"},
      {"plain", "rx"},       {"plain", ""}, {"missing\\new", "w"},
  };
  for (const Case& c : cases) {
    dos::FILE* f = dos::fopen(c.path, c.mode);
    EXPECT_EQ(f, nullptr) << "path \"" << c.path << "\" mode \"" << c.mode << "\"";
    if (f) dos::fclose(f);
  }
  EXPECT_FALSE(fs::exists("a*b"));
  EXPECT_EQ(ReadBytes("plain"), "x");
}

TEST(Streams, WriteModesCreateTruncateAndAppend) {
  ScratchDir scratch;
  WriteBytes("f", "old content");
  dos::FILE* f = dos::fopen("f", "w");
  ASSERT_NE(f, nullptr);
  dos::fclose(f);
  EXPECT_EQ(ReadBytes("f"), "");
  f = dos::fopen("f", "ab");
  ASSERT_NE(f, nullptr);
  dos::fputs("one", f);
  dos::fclose(f);
  f = dos::fopen("f", "a");
  ASSERT_NE(f, nullptr);
  dos::fputs("two\n", f);
  dos::fclose(f);
  EXPECT_EQ(ReadBytes("f"), "onetwo\r\n");
  // Writing to a stream opened for reading fails and says so.
  f = dos::fopen("f", "r");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(dos::fputc('x', f), dos::EOF_);
  EXPECT_TRUE(dos::ferror(f));
  dos::fclose(f);
}

TEST(Streams, ByteCallsGoThroughTheDirectionChecks) {
  ScratchDir scratch;
  WriteBytes("f", "abcdef");
  // Reading, then writing, then reading again: each lands where the stream stands.
  dos::FILE* f = dos::fopen("f", "r+b");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(dos::fgetc(f), 'a');
  EXPECT_EQ(dos::fgetc(f), 'b');
  EXPECT_EQ(dos::fputc('X', f), 'X');
  EXPECT_EQ(dos::fgetc(f), 'd');
  EXPECT_EQ(dos::fclose(f), 0);
  EXPECT_EQ(ReadBytes("f"), "abXdef");
  // A stream opened for writing only gives nothing to read, and says so.
  f = dos::fopen("f", "wb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(dos::fputc('y', f), 'y');
  EXPECT_EQ(dos::fgetc(f), dos::EOF_);
  EXPECT_TRUE(dos::ferror(f));
  dos::fclose(f);
}

TEST(Seeking, PositionsCountTheFilesBytesInTextMode) {
  ScratchDir scratch;
  WriteBytes("in", "one\r\ntwo\r\nlast");
  dos::FILE* f = dos::fopen("in", "r+");
  ASSERT_NE(f, nullptr);
  char line[16];
  EXPECT_EQ(dos::ftell(f), 0);
  ASSERT_NE(dos::fgets(line, sizeof line, f), nullptr);
  EXPECT_EQ(dos::ftell(f), 5);  // "one" and its CR LF
  dos::fpos_t second = 0;
  EXPECT_EQ(dos::fgetpos(f, &second), 0);
  ASSERT_NE(dos::fgets(line, sizeof line, f), nullptr);
  ASSERT_NE(dos::fgets(line, sizeof line, f), nullptr);
  EXPECT_EQ(dos::fgets(line, sizeof line, f), nullptr);
  EXPECT_TRUE(dos::feof(f));
  EXPECT_EQ(dos::ftell(f), 14);

  EXPECT_EQ(dos::fsetpos(f, &second), 0);
  EXPECT_FALSE(dos::feof(f));
  ASSERT_NE(dos::fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, "two\n");
  dos::rewind(f);
  ASSERT_NE(dos::fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, "one\n");
  EXPECT_EQ(dos::fseek(f, 0, dos::SEEK_END_), 0);
  EXPECT_EQ(dos::ftell(f), 14);
  EXPECT_EQ(dos::fseek(f, -4, dos::SEEK_CUR_), 0);
  EXPECT_EQ(dos::fgetc(f), 'l');
  EXPECT_EQ(dos::fseek(f, -1, dos::SEEK_SET_), -1);
  EXPECT_EQ(dos::ftell(f), 11);  // a failed seek moves nothing

  // Written bytes count as the file holds them, and a write after a seek lands there.
  EXPECT_EQ(dos::fseek(f, 5, dos::SEEK_SET_), 0);
  dos::fputs("2\n", f);
  EXPECT_EQ(dos::ftell(f), 8);
  EXPECT_EQ(dos::fseek(f, 0, dos::SEEK_SET_), 0);
  EXPECT_EQ(dos::fgetc(f), 'o');
  EXPECT_EQ(dos::fclose(f), 0);
  EXPECT_EQ(ReadBytes("in"), "one\r\n2\r\n\r\nlast");
}

// From where a stream starts, and on one that has no positions at all.
TEST(Seeking, FromTheStartAndOnAPipe) {
  ScratchDir scratch;
  WriteBytes("in", "abcdef");
  dos::FILE* f = dos::fopen("in", "rb");
  ASSERT_NE(f, nullptr);
  dos::fpos_t start = 99;
  EXPECT_EQ(dos::fgetpos(f, &start), 0);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(dos::fseek(f, 3, dos::SEEK_CUR_), 0);
  EXPECT_EQ(dos::ftell(f), 3);
  EXPECT_EQ(dos::fgetc(f), 'd');
  EXPECT_EQ(dos::fseek(f, 0, 7), -1);  // no such origin
  dos::fclose(f);
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  dos::FILE* pipe = dos::fopen("pipe", "r");
  ASSERT_NE(pipe, nullptr);
  EXPECT_EQ(dos::ftell(pipe), -1L);
  EXPECT_EQ(dos::fseek(pipe, 0, dos::SEEK_CUR_), -1);
  EXPECT_EQ(dos::fgetpos(pipe, &start), -1);
  dos::fclose(pipe);
}

// As the era's runtime counts (measured under Wine): a Ctrl-Z in what a read brought in, and all
// after it, count as read already, so every position from there on is that much further, and a
// write after reading to the Ctrl-Z lands behind the file's last byte.
TEST(Seeking, ACtrlZAndWhatFollowsItCountAsRead) {
  ScratchDir scratch;
  const struct {
    const char* what;
    std::string bytes;
    long afterFirst, afterSecond;
  } cases[] = {
      {"a Ctrl-Z at the end", "one\r\ntwo\r\n\x1a", 6, 11},
      {"a Ctrl-Z before more", std::string("one\r\ntwo\r\n\x1a") + "after", 11, 16},
  };
  for (const auto& c : cases) {
    WriteBytes("in", c.bytes);
    dos::FILE* f = dos::fopen("in", "r");
    ASSERT_NE(f, nullptr);
    char line[16];
    ASSERT_NE(dos::fgets(line, sizeof line, f), nullptr);
    EXPECT_EQ(dos::ftell(f), c.afterFirst) << c.what;
    ASSERT_NE(dos::fgets(line, sizeof line, f), nullptr);
    EXPECT_EQ(dos::ftell(f), c.afterSecond) << c.what;
    EXPECT_EQ(dos::fgets(line, sizeof line, f), nullptr);
    EXPECT_EQ(dos::ftell(f), c.afterSecond) << c.what;
    dos::fclose(f);
  }
  WriteBytes("log", "old\r\n\x1a");
  dos::FILE* f = dos::fopen("log", "r+");
  ASSERT_NE(f, nullptr);
  char line[16];
  while (dos::fgets(line, sizeof line, f) != nullptr) {
  }
  EXPECT_EQ(dos::ftell(f), 6);
  EXPECT_EQ(dos::fseek(f, 0, dos::SEEK_CUR_), 0);
  dos::fputs("new\n", f);
  dos::fclose(f);
  EXPECT_EQ(ReadBytes("log"), "old\r\n\x1anew\r\n");
}

TEST(Streams, FflushPutsTheBytesInTheFile) {
  ScratchDir scratch;
  dos::FILE* f = dos::fopen("out", "w");
  ASSERT_NE(f, nullptr);
  dos::fputs("line\n", f);
  EXPECT_EQ(ReadBytes("out"), "");
  EXPECT_EQ(dos::fflush(f), 0);
  EXPECT_EQ(ReadBytes("out"), "line\r\n");
  dos::fputs("more", f);
  EXPECT_EQ(dos::fflush(nullptr), 0);
  EXPECT_EQ(ReadBytes("out"), "line\r\nmore");
  EXPECT_EQ(dos::ftell(f), 10);
  dos::fclose(f);
}

TEST(Streams, EightBitPathsReachTheHostAsUtf8) {
  ScratchDir scratch;
  dos::FILE* f = dos::fopen("na\xefve.txt", "w");
  ASSERT_NE(f, nullptr);
  dos::fclose(f);
  EXPECT_TRUE(fs::exists("na\xc3\xafve.txt"));
}

// Bytes put into the stream's buffer itself land as they stand, in order with the other calls'
// bytes, across as many flushes as the room asks for.
TEST(Streams, BytesPutIntoTheBufferLandAsTheyStand) {
  ScratchDir scratch;
  dos::FILE* f = dos::fopen("out", "w");
  ASSERT_NE(f, nullptr);
  ASSERT_GE(dos::fputs("a\n", f), 0);
  std::string expected = "a\r\n";
  for (int round = 0; round < 3 * static_cast<int>(kBufferSize / 1000); ++round) {
    char* limit = nullptr;
    char* at = dos::_fputroom(f, 1000, &limit);
    ASSERT_NE(at, nullptr);
    ASSERT_GE(limit - at, 1000);
    const std::string piece = std::to_string(round) + "\n\r\x1a|";  // no translation here
    std::copy(piece.begin(), piece.end(), at);
    ASSERT_EQ(dos::_fputdone(f, at + piece.size()), 0);
    expected += piece;
    if (round % 7 == 0) {
      ASSERT_EQ(dos::fputc('\n', f), '\n');
      expected += "\r\n";
    }
  }
  EXPECT_EQ(dos::fclose(f), 0);
  EXPECT_EQ(ReadBytes("out"), expected);
}

TEST(Streams, NoRoomWhereNothingCanBeWritten) {
  ScratchDir scratch;
  WriteBytes("in", "x");
  char* limit = nullptr;
  dos::FILE* reading = dos::fopen("in", "r");
  ASSERT_NE(reading, nullptr);
  EXPECT_EQ(dos::_fputroom(reading, 10, &limit), nullptr);
  EXPECT_TRUE(dos::ferror(reading));
  dos::fclose(reading);

  dos::FILE* writing = dos::fopen("out", "wb");
  ASSERT_NE(writing, nullptr);
  EXPECT_EQ(dos::_fputroom(writing, kBufferSize + 1, &limit), nullptr);
  EXPECT_EQ(dos::fclose(writing), 0);

  // A full disk: the room is refused once the buffer cannot be flushed, and the close fails.
  dos::FILE* full = dos::fopen("/dev/full", "wb");
  ASSERT_NE(full, nullptr);
  char* at = dos::_fputroom(full, kBufferSize, &limit);
  ASSERT_NE(at, nullptr);
  EXPECT_EQ(dos::_fputdone(full, limit), 0);
  EXPECT_EQ(dos::_fputroom(full, 1, &limit), nullptr);
  EXPECT_TRUE(dos::ferror(full));
  EXPECT_EQ(dos::fclose(full), dos::EOF_);

  // A disk that fills part way: the flush frees room enough, but it failed, so none is given.
  dos::FILE* part = dos::fopen("part", "wb");
  ASSERT_NE(part, nullptr);
  at = dos::_fputroom(part, kBufferSize, &limit);
  ASSERT_NE(at, nullptr);
  EXPECT_EQ(dos::_fputdone(part, limit), 0);
  {
    testsupport::FullDisk disk(1000);
    EXPECT_EQ(dos::_fputroom(part, 10, &limit), nullptr);
    EXPECT_TRUE(dos::ferror(part));
  }
  dos::fclose(part);
}

// What a reader gives when reads fail: its text, and what the stream says afterwards. Each loop
// is bounded, so that a reader that never stops fails instead of hanging.
struct FailedRead {
  std::string text;
  bool eof = false;
  bool error = false;
  bool stopped = false;             // the loop ended before its bound
  bool moreAfterward = false;       // another call still gave something
  bool wroteAfterItsCount = false;  // fread touched its buffer past the count it gave
};

FailedRead ReadWithFailures(Reader reader, const char* path, const char* mode) {
  FailedRead r;
  dos::FILE* f = dos::fopen(path, mode);
  EXPECT_NE(f, nullptr);
  if (f == nullptr) return r;
  std::vector<char> piece(reader == Reader::kFreadWhole ? 4 * kBufferSize : 1000);
  const std::size_t most = MostToRead(path);
  while (r.text.size() <= most) {
    if (reader == Reader::kFgetc) {
      const int c = dos::fgetc(f);
      if (c == dos::EOF_) break;
      r.text += static_cast<char>(c);
    } else if (reader == Reader::kFgets) {
      if (!dos::fgets(piece.data(), 100, f)) break;
      r.text += piece.data();
    } else {
      std::fill(piece.begin(), piece.end(), '#');
      const std::size_t n = dos::fread(piece.data(), 1, piece.size(), f);
      r.wroteAfterItsCount |= std::any_of(piece.begin() + static_cast<std::ptrdiff_t>(n),
                                          piece.end(), [](char c) { return c != '#'; });
      r.text.append(piece.data(), n);
      if (n < piece.size()) break;
    }
  }
  r.stopped = r.text.size() <= most;
  r.eof = dos::feof(f) != 0;
  r.error = dos::ferror(f) != 0;
  r.moreAfterward = dos::fgetc(f) != dos::EOF_;
  dos::fclose(f);
  return r;
}

// A file of short CR LF lines, three buffers long, read through each reader while every read
// from a byte on fails: each reader gives exactly what stands before that byte (fgets only the
// whole lines), then stops and reports the error, not the end, and gives nothing more.
TEST(ReadFailure, EachReaderStopsWithWhatStandsBeforeTheFailure) {
  ScratchDir scratch;
  std::string bytes;
  for (int i = 0; bytes.size() < 3 * kBufferSize; ++i) {
    bytes += "line " + std::to_string(i) + " of the file\r\n";
  }
  WriteBytes("in", bytes);
  for (const char* mode : {"r", "rb"}) {
    for (std::size_t at : {std::size_t{0}, std::size_t{5}, std::size_t{12}, kBufferSize - 1,
                           kBufferSize, 2 * kBufferSize + 3}) {
      const std::string before = bytes.substr(0, at);
      for (Reader reader :
           {Reader::kFgetc, Reader::kFgets, Reader::kFreadPieces, Reader::kFreadWhole}) {
        std::string expected = mode[1] == 'b' ? before : TextModeModel(before);
        if (reader == Reader::kFgets) expected.resize(expected.rfind('\n') + 1);
        const auto fault = testsupport::FailingReads::FromByte(at);
        const FailedRead r = ReadWithFailures(reader, "in", mode);
        const std::string where = std::string(mode) + ", failing from byte " + std::to_string(at) +
                                  ", reader " + std::to_string(static_cast<int>(reader));
        EXPECT_TRUE(r.stopped) << where;
        EXPECT_EQ(r.text, expected) << where;
        EXPECT_TRUE(r.error) << where;
        EXPECT_FALSE(r.eof) << where;
        EXPECT_FALSE(r.moreAfterward) << where;
        EXPECT_FALSE(r.wroteAfterItsCount) << where;
        EXPECT_GT(testsupport::FailingReads::Refusals(), 0) << where;
      }
    }
  }
}

// A read that fails once: the reader stops there with the error set; read on, the stream goes on
// from where it stood, losing and repeating nothing, and the error stays set to the end.
TEST(ReadFailure, AFailedReadLosesNothingAndItsErrorStays) {
  ScratchDir scratch;
  std::string bytes(2 * kBufferSize + 10, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 13 % 251);
  WriteBytes("in", bytes);
  const auto fault = testsupport::FailingReads::AtCall(2);
  dos::FILE* f = dos::fopen("in", "rb");
  ASSERT_NE(f, nullptr);
  std::string first(bytes.size(), '\0');
  EXPECT_EQ(dos::fread(first.data(), 1, first.size(), f), kBufferSize);
  EXPECT_TRUE(dos::ferror(f));
  EXPECT_FALSE(dos::feof(f));
  first.resize(kBufferSize);
  std::string rest;
  for (int c; rest.size() <= bytes.size() && (c = dos::fgetc(f)) != dos::EOF_;) {
    rest += static_cast<char>(c);
  }
  EXPECT_EQ(first + rest, bytes);
  EXPECT_TRUE(dos::feof(f));
  EXPECT_TRUE(dos::ferror(f));
  EXPECT_EQ(testsupport::FailingReads::Refusals(), 1);
  dos::fclose(f);
}

TEST(WriteFailure, DevFullFailsTheFlushAndTheClose) {
  dos::FILE* f = dos::fopen("/dev/full", "w");
  ASSERT_NE(f, nullptr);
  EXPECT_GE(dos::fputs("hello\n", f), 0);  // still in the buffer
  EXPECT_EQ(dos::fflush(f), dos::EOF_);
  EXPECT_TRUE(dos::ferror(f));
  EXPECT_EQ(dos::errno_value(), dos::ENOSPC_);
  dos::fputs("more", f);
  EXPECT_EQ(dos::fseek(f, 0, dos::SEEK_END_), -1);  // the end is where the flush would go
  // Flushing every stream fails when one of them does, whatever the others do.
  ScratchDir scratch;
  dos::FILE* good = dos::fopen("good", "w");
  ASSERT_NE(good, nullptr);
  dos::fputs("kept\n", good);
  EXPECT_EQ(dos::fflush(nullptr), dos::EOF_);
  EXPECT_EQ(ReadBytes("good"), "kept\r\n");
  EXPECT_EQ(dos::fclose(good), 0);
  EXPECT_EQ(dos::fclose(f), dos::EOF_);
}

TEST(WriteFailure, ByteWritesFailOnceAFullBufferCannotBeFlushed) {
  dos::FILE* f = dos::fopen("/dev/full", "wb");
  ASSERT_NE(f, nullptr);
  std::size_t taken = 0;
  while (taken < 2 * kBufferSize && dos::fputc('x', f) != dos::EOF_) ++taken;
  EXPECT_EQ(taken, kBufferSize);  // the buffer's worth; the next byte needs the flush that fails
  EXPECT_TRUE(dos::ferror(f));
  EXPECT_EQ(dos::fputc('x', f), dos::EOF_);
  EXPECT_EQ(dos::fclose(f), dos::EOF_);
}

TEST(WriteFailure, FileSizeLimitShowsInFputsFerrorAndFclose) {
  ScratchDir scratch;
  std::string line(99, 'x');
  line += '\n';
  {
    testsupport::FileSizeLimit limit(1000);
    dos::FILE* f = dos::fopen("capped", "w");
    ASSERT_NE(f, nullptr);
    // Enough lines to fill the buffer twice over, so a flush must meet the limit.
    const std::size_t lines = 2 * platform::dos_streams::kBufferSize / line.size();
    int result = 0;
    for (std::size_t i = 0; i < lines && result != dos::EOF_; ++i) {
      result = dos::fputs(line.c_str(), f);
    }
    EXPECT_EQ(result, dos::EOF_);
    EXPECT_TRUE(dos::ferror(f));
    EXPECT_EQ(dos::errno_value(), dos::EFBIG_);
    EXPECT_EQ(dos::fclose(f), dos::EOF_);

    // A file that stays below the limit is unaffected.
    f = dos::fopen("small", "w");
    ASSERT_NE(f, nullptr);
    EXPECT_GE(dos::fputs(line.c_str(), f), 0);
    EXPECT_EQ(dos::fclose(f), 0);
  }
  EXPECT_EQ(fs::file_size("capped"), 1000u);
  EXPECT_EQ(fs::file_size("small"), 101u);
}

// A size times a count past what a size_t holds is taken as the most it can hold, not as the
// few bytes the product wraps to: the buffer's worth goes in before the full disk stops it.
TEST(WriteFailure, ACountTooLargeToMultiplyWritesWhatFits) {
  dos::FILE* f = dos::fopen("/dev/full", "wb");
  ASSERT_NE(f, nullptr);
  const std::string block(2 * kBufferSize, 'x');
  const std::size_t wraps = static_cast<std::size_t>(-1) / 2 + 1;  // times 2 is 0
  EXPECT_EQ(dos::fwrite(block.data(), 2, wraps, f), kBufferSize / 2);
  EXPECT_TRUE(dos::ferror(f));
  dos::fclose(f);
  // And a read as large stops at the end of the file, not before it begins.
  ScratchDir scratch;
  WriteBytes("four", "abcd");
  dos::FILE* in = dos::fopen("four", "rb");
  ASSERT_NE(in, nullptr);
  char got[4] = {};
  EXPECT_EQ(dos::fread(got, 2, wraps, in), 2u);
  EXPECT_EQ(std::string(got, 4), "abcd");
  dos::fclose(in);
}

// The flush went through, but the disk tells of its failure only at the close.
TEST(WriteFailure, CloseReportsAFailureTheHostTellsAtTheClose) {
  ScratchDir scratch;
  dos::FILE* f = dos::fopen("late", "w");
  ASSERT_NE(f, nullptr);
  EXPECT_GE(dos::fputs("x\n", f), 0);
  testsupport::FailingCloses closes;
  EXPECT_EQ(dos::fclose(f), dos::EOF_);
  EXPECT_EQ(testsupport::FailingCloses::Refusals(), 1);
  EXPECT_EQ(ReadBytes("late"), "x\r\n");
}

TEST(WriteFailure, CloseReportsAFailedFinalFlush) {
  ScratchDir scratch;
  testsupport::FileSizeLimit limit(10);
  dos::FILE* f = dos::fopen("capped", "wb");
  ASSERT_NE(f, nullptr);
  EXPECT_GE(dos::fputs("twenty characters...", f), 0);  // buffered: nothing written yet
  EXPECT_FALSE(dos::ferror(f));
  EXPECT_EQ(dos::fclose(f), dos::EOF_);
}

}  // namespace
