#include "generator/icon_file_copy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/file_size_limit.h"
#include "support/host_faults.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadBytes;
using testsupport::ScratchDir;
using testsupport::WriteBytes;

TEST(IconFileCopy, CopiesEveryByteUnchanged) {
  ScratchDir scratch;
  std::string tricky = "\r\n\r\n\x1a\r\x1a\n\n\r";
  for (int i = 0; i < 256; ++i) tricky += static_cast<char>(i);
  tricky += "\r\n\x1a";
  std::string large(200000, '\0');
  for (size_t i = 0; i < large.size(); ++i)
    large[i] = static_cast<char>(
        "\r\n\x1a"
        "ab"[i % 5]);
  struct Case {
    const char* name;
    std::string content;
  } cases[] = {{"control bytes", tricky}, {"more than 65,535 bytes", large}, {"empty", ""}};
  for (const Case& c : cases) {
    WriteBytes("target.ico", c.content);
    EXPECT_EQ(CopyIconFile("hello.ico"), IconCopyOutcome::kCopied) << c.name;
    EXPECT_EQ(ReadBytes("hello.ico"), c.content) << c.name;
    EXPECT_TRUE(fs::exists("hello.ico")) << c.name;
  }
}

TEST(IconFileCopy, OverwritesAnExistingLongerIcon) {
  ScratchDir scratch;
  WriteBytes("hello.ico", std::string(5000, 'o'));
  WriteBytes("target.ico", "icon");
  EXPECT_EQ(CopyIconFile("hello.ico"), IconCopyOutcome::kCopied);
  EXPECT_EQ(ReadBytes("hello.ico"), "icon");
}

TEST(IconFileCopy, MissingTemplateIconWritesNothing) {
  ScratchDir scratch;
  EXPECT_EQ(CopyIconFile("hello.ico"), IconCopyOutcome::kNoInput);
  EXPECT_FALSE(fs::exists("hello.ico"));
}

// Unreadable even for root: a directory of that name.
TEST(IconFileCopy, UnreadableTemplateIconIsReportedAsMissing) {
  ScratchDir scratch;
  fs::create_directory("target.ico");
  EXPECT_EQ(CopyIconFile("hello.ico"), IconCopyOutcome::kNoInput);
  EXPECT_FALSE(fs::exists("hello.ico"));
}

TEST(IconFileCopy, UnopenableTargetIsReported) {
  ScratchDir scratch;
  WriteBytes("target.ico", "icon");
  fs::create_directory("hello.ico");
  WriteBytes("plain", "not a directory");
  EXPECT_EQ(CopyIconFile("hello.ico"), IconCopyOutcome::kCannotCreate);
  EXPECT_EQ(CopyIconFile("plain/hello.ico"), IconCopyOutcome::kCannotCreate);
}

// Opening target.ico itself for writing would empty it before a byte was read.
TEST(IconFileCopy, TheTemplateIconItselfAsTheOutputIsRefusedAndKept) {
  ScratchDir scratch;
  const std::string icon = "\0\0\1\0 the template icon";
  WriteBytes("target.ico", icon);
  fs::create_directory("proj");
  fs::create_symlink("../target.ico", "proj/soft.ico");
  fs::create_hard_link("target.ico", "proj/hard.ico");
  struct Case {
    const char* path;
    IconCopyOutcome outcome;
  } cases[] = {
      {"target.ico", IconCopyOutcome::kCannotCreate},
      {"./target.ico", IconCopyOutcome::kCannotCreate},
      {"proj/../target.ico", IconCopyOutcome::kCannotCreate},
      {"proj\\soft.ico", IconCopyOutcome::kCannotCreate},
      {"proj/hard.ico", IconCopyOutcome::kCannotCreate},
      // The host tells letter case apart: another file, written as usual.
      {"TARGET.ICO", IconCopyOutcome::kCopied},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CopyIconFile(c.path), c.outcome) << c.path;
    EXPECT_EQ(ReadBytes("target.ico"), icon) << c.path;
  }
  EXPECT_EQ(ReadBytes("TARGET.ICO"), icon);
  // A file of the same bytes is another file, and is written as usual.
  WriteBytes("proj/copy.ico", icon);
  EXPECT_EQ(CopyIconFile("proj/copy.ico"), IconCopyOutcome::kCopied);
}

TEST(IconFileCopy, WriteFailureIsReported) {
  ScratchDir scratch;
  WriteBytes("target.ico", std::string(10000, 'i'));
  testsupport::FileSizeLimit limit(1000);
  EXPECT_EQ(CopyIconFile("hello.ico"), IconCopyOutcome::kWriteFailed);
}

// A read of target.ico that fails, at its start or past the first read's worth: the copy stops
// there and says so, and the icon file holds exactly the bytes read before, nothing for the
// failed read.
TEST(IconFileCopy, ReadFailureStopsTheCopyAndIsReported) {
  ScratchDir scratch;
  std::string icon(200000, '\0');
  for (size_t i = 0; i < icon.size(); ++i) icon[i] = static_cast<char>(i * 7 % 256);
  WriteBytes("target.ico", icon);
  for (std::size_t at : {std::size_t{0}, std::size_t{70000}}) {
    {
      const auto fault = testsupport::FailingReads::FromByte(at);
      EXPECT_EQ(CopyIconFile("hello.ico"), IconCopyOutcome::kReadFailed) << at;
      EXPECT_GT(testsupport::FailingReads::Refusals(), 0) << at;
    }
    EXPECT_EQ(ReadBytes("hello.ico"), icon.substr(0, at)) << at;
  }
}

}  // namespace
