// The streams a C program opens through the C library (crt/stdio.h): the host's formatting calls
// over the platform's text and binary modes, and every one closed, so flushed, at the exit.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "dos/c_streams.h"
#include "dos/stream_buffer.h"
#include "support/scratch_dir.h"

extern "C" FILE* dos_fopen(const char* path, const char* mode);
extern "C" int dos_fflush(FILE* stream);

namespace {

using testsupport::ReadBytes;
using testsupport::ScratchDir;
using testsupport::WriteBytes;

TEST(CStreams, TextModeIsTheErasAndBinaryModeTranslatesNothing) {
  ScratchDir scratch;
  FILE* text = dos_fopen("t.txt", "w");
  ASSERT_NE(text, nullptr);
  std::fprintf(text, "%d\n%s\n", 42, "two");
  EXPECT_EQ(std::fclose(text), 0);
  EXPECT_EQ(ReadBytes("t.txt"), "42\r\ntwo\r\n");

  FILE* binary = dos_fopen("b.bin", "wb");
  ASSERT_NE(binary, nullptr);
  std::fputs("a\nb\n", binary);
  std::fclose(binary);
  EXPECT_EQ(ReadBytes("b.bin"), "a\nb\n");

  // Reading in text mode: CR LF is one line end, and Ctrl-Z ends the file.
  WriteBytes("z.txt",
             "one\r\ntwo\r\n\x1a"
             "after\r\n");
  FILE* in = dos_fopen("z.txt", "r");
  ASSERT_NE(in, nullptr);
  char word[16];
  int lines = 0, number = 0;
  while (std::fscanf(in, "%15s", word) == 1) ++lines;
  std::fclose(in);
  EXPECT_EQ(lines, 2);
  in = dos_fopen("z.txt", "rb");
  while (std::fgetc(in) != EOF) ++number;
  std::fclose(in);
  EXPECT_EQ(number, 18);

  EXPECT_EQ(dos_fopen("no/such/dir/x.txt", "w"), nullptr);
  EXPECT_EQ(dos_fopen("Q:\\x.txt", "r"), nullptr);
}

// A program that measures a file and reads it again, and one that writes a log line by line.
TEST(CStreams, StreamsSeekInTheFilesBytesAndFflushReachesTheFile) {
  ScratchDir scratch;
  WriteBytes("in.txt", "first line\r\nsecond line\r\n\r\n");
  FILE* in = dos_fopen("in.txt", "r");
  ASSERT_NE(in, nullptr);
  char line[32];
  ASSERT_NE(std::fgets(line, sizeof line, in), nullptr);
  EXPECT_EQ(std::ftell(in), 12);
  EXPECT_EQ(std::fseek(in, 0, SEEK_END), 0);
  EXPECT_EQ(std::ftell(in), 27);
  std::rewind(in);
  ASSERT_NE(std::fgets(line, sizeof line, in), nullptr);
  EXPECT_STREQ(line, "first line\n");
  fpos_t mark;
  ASSERT_EQ(std::fgetpos(in, &mark), 0);
  EXPECT_EQ(std::fgetc(in), 's');
  ASSERT_EQ(std::fsetpos(in, &mark), 0);
  EXPECT_EQ(std::fgetc(in), 's');
  EXPECT_EQ(std::fseek(in, -3, SEEK_CUR), 0);
  EXPECT_EQ(std::ftell(in), 10);
  EXPECT_EQ(std::fgetc(in), '\n');
  std::fclose(in);

  FILE* log = dos_fopen("log.txt", "w");
  ASSERT_NE(log, nullptr);
  std::fprintf(log, "%d\n", 1);
  EXPECT_EQ(dos_fflush(log), 0);
  EXPECT_EQ(ReadBytes("log.txt"), "1\r\n");
  EXPECT_EQ(std::ftell(log), 3);
  std::fputs("2\n", log);
  EXPECT_EQ(dos_fflush(nullptr), 0);
  EXPECT_EQ(ReadBytes("log.txt"), "1\r\n2\r\n");
  std::fclose(log);
}

// A disk that fills: the C library's calls see the error, and count nothing the platform's stream
// did not take.
TEST(CStreams, WritesTheDiskRefusesAreErrorsThatCountNothing) {
  FILE* full = dos_fopen("/dev/full", "wb");
  ASSERT_NE(full, nullptr);
  // The platform's buffer takes its worth, then its flush fails.
  const std::string block(2 * platform::dos_streams::kBufferSize, 'x');
  EXPECT_EQ(std::fwrite(block.data(), 1, block.size(), full), platform::dos_streams::kBufferSize);
  EXPECT_TRUE(std::ferror(full));
  std::clearerr(full);
  EXPECT_EQ(std::fwrite("more", 1, 4, full), 0u);
  EXPECT_TRUE(std::ferror(full));
  EXPECT_NE(std::fclose(full), 0);
}

TEST(CStreams, StreamsLeftOpenAreFlushedAtTheExit) {
  ScratchDir scratch;
  FILE* open = dos_fopen("left.txt", "w");
  ASSERT_NE(open, nullptr);
  std::fprintf(open, "kept\n");
  FILE* closed = dos_fopen("closed.txt", "w");
  std::fclose(closed);  // not closed again at the exit
  platform::dos_streams::CloseProgramStreams();
  EXPECT_EQ(ReadBytes("left.txt"), "kept\r\n");
}

}  // namespace
