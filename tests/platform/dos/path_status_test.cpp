/*
 * Checks how the platform's stat, fstat, mkdir and strerror see real host files. The tests set the
 * scene with host calls inside a ScratchDir, then ask through dos:: with paths in the platform's
 * spelling, and tables of cases give the expected kind or errno. StatusOf reduces a stat to one of
 * three outcomes, and the mkdir tests use it to confirm what was made. The relative paths resolve
 * against the current directory, so the ScratchDir comes before any file is made.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/scratch_dir.h"

// After the host headers: see the header's note on <sys/stat.h>.
#include <dos.h>

namespace {

namespace fs = std::filesystem;
using testsupport::ScratchDir;

enum class Found { kMissing, kDirectory, kFile };

// Any failure of stat counts as missing, whatever errno it left, and whatever is not a directory
// counts as a file, so a pipe or a device would too.
Found StatusOf(const std::string& path) {
  dos::stat_t status{};
  if (dos::stat(path.c_str(), &status) != 0) return Found::kMissing;
  // The kind is a value within the S_IFMT bits, not a flag of its own, so it is masked out and
  // compared whole.
  return (status.st_mode & dos::S_IFMT) == dos::S_IFDIR ? Found::kDirectory : Found::kFile;
}

// The scratch directory as the platform writes it: on drive C:, with backslashes.
std::string PlatformPath(const fs::path& hostPath) {
  // Needs an absolute host path: /tmp/a becomes C:\tmp\a, while a relative one would give C:a,
  // which is looked up from the current directory.
  std::string p = "C:" + hostPath.string();
  for (char& c : p) {
    if (c == '/') c = '\\';
  }
  return p;
}

TEST(PathStatus, FollowsThePlatformRules) {
  ScratchDir scratch;
  fs::create_directory("sub");
  fs::create_directory(".hidden");
  testsupport::WriteBytes("file.txt", "x");
  testsupport::WriteBytes("s?b", "");  // a host name no platform search can match
  testsupport::WriteBytes("readme", "");

  const std::string abs = PlatformPath(scratch.Path());
  struct Case {
    std::string path;
    Found expected;
  } cases[] = {
      {"sub", Found::kDirectory},
      {"sub\\", Found::kDirectory},
      {"sub/", Found::kDirectory},
      {"file.txt", Found::kFile},
      {"file.txt\\", Found::kMissing},
      {"readme.", Found::kFile},  // closing dots: no extension
      {"file.txt..", Found::kFile},
      {"sub.", Found::kDirectory},
      {"sub\\..", Found::kDirectory},
      {".hidden", Found::kDirectory},
      {"missing", Found::kMissing},
      {"", Found::kMissing},
      {"s?b", Found::kMissing},
      {"su?", Found::kMissing},
      {"*", Found::kMissing},
      {"sub\\*", Found::kMissing},
      {"C:", Found::kMissing},
      {"c:", Found::kMissing},
      {"D:", Found::kMissing},
      {"\\", Found::kDirectory},
      {"/", Found::kDirectory},
      {"C:\\", Found::kDirectory},
      {"c:/", Found::kDirectory},
      {"D:\\", Found::kMissing},
      {"D:\\tmp", Found::kMissing},
      {"\\..", Found::kDirectory},
      {".", Found::kDirectory},
      {"C:sub", Found::kDirectory},
      {abs + "\\sub", Found::kDirectory},
      {abs + "/sub\\", Found::kDirectory},
      {abs + "\\file.txt", Found::kFile},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StatusOf(c.path), c.expected) << "path: \"" << c.path << "\"";
  }
}

TEST(PathStatus, CurrentDirectoryAtTheRootIsTheRoot) {
  fs::path previous = fs::current_path();
  fs::current_path("/");
  // The current directory belongs to the whole process, so both answers are taken first and it is
  // put back before anything is checked.
  Found dot = StatusOf(".");
  Found drive = StatusOf("C:.");
  fs::current_path(previous);
  EXPECT_EQ(dot, Found::kDirectory);
  EXPECT_EQ(drive, Found::kDirectory);
}

TEST(PathStatus, ReportsSizeOfAFileAndNoEntryAsEnoent) {
  ScratchDir scratch;
  testsupport::WriteBytes("five", "12345");
  dos::stat_t status{};
  ASSERT_EQ(dos::stat("five", &status), 0);
  EXPECT_EQ(status.st_size, 5);
  // Drives count from 0 for A:, so C: is 2.
  EXPECT_EQ(status.st_drive, 2);
  EXPECT_EQ(dos::stat("none", &status), -1);
  EXPECT_EQ(dos::errno_value(), dos::ENOENT_);
  EXPECT_EQ(dos::stat("a*", &status), -1);
  EXPECT_EQ(dos::errno_value(), dos::ENOENT_);
}

// Device and inode tell one file from another whatever the path: another spelling, a link, or a
// handle open on it.
TEST(PathStatus, IdentityFollowsTheFileNotThePath) {
  ScratchDir scratch;
  testsupport::WriteBytes("icon", "i");
  // The same single byte as icon, so neither size nor content can tell the two apart, only
  // identity.
  testsupport::WriteBytes("other", "i");
  fs::create_directory("sub");
  // A link's target is read from the directory the link stands in, hence the step up out of sub.
  fs::create_symlink("../icon", "sub/soft");
  fs::create_hard_link("icon", "sub/hard");
  dos::stat_t original{};
  ASSERT_EQ(dos::stat("icon", &original), 0);
  // If every inode were reported as 0, all files on a device would look the same, so a real number
  // is required first.
  EXPECT_NE(original.st_ino, 0u);
  struct Case {
    const char* path;
    bool same;
  } cases[] = {{"./icon", true},    {"sub/../icon", true}, {"SUB\\soft", false},
               {"sub\\soft", true}, {"sub/hard", true},    {"other", false}};
  for (const Case& c : cases) {
    dos::stat_t status{};
    if (dos::stat(c.path, &status) != 0) {
      // A path that is not found counts as not the same file, so SUB\soft may be missing and still
      // meet its expectation.
      EXPECT_FALSE(c.same) << c.path;
      continue;
    }
    // An inode number is unique only within its device, so both must agree.
    const bool same = status.st_dev == original.st_dev && status.st_ino == original.st_ino;
    EXPECT_EQ(same, c.same) << c.path;
  }
  dos::FILE* open = dos::fopen("sub/soft", "rb");
  ASSERT_NE(open, nullptr);
  dos::stat_t handle{};
  EXPECT_EQ(dos::fstat(dos::fileno(open), &handle), 0);
  EXPECT_EQ(handle.st_dev, original.st_dev);
  EXPECT_EQ(handle.st_ino, original.st_ino);
  // The handle was opened through the soft link, yet the size is the one byte of icon, not the 7
  // of the link's text, ../icon.
  EXPECT_EQ(handle.st_size, 1);
  dos::fclose(open);
  EXPECT_EQ(dos::fstat(-1, &handle), -1);
}

// A program tells a file from a pipe or a device, and a pipe that nobody writes is opened for
// reading at once, never waited on; for writing, with nobody reading it, it cannot be opened.
TEST(PathStatus, TellsFilesFromPipesAndDevices) {
  ScratchDir scratch;
  testsupport::WriteBytes("file", "x");
  fs::create_directory("dir");
  ASSERT_EQ(mkfifo("pipe", 0666), 0);
  struct Case {
    const char* path;
    unsigned short kind;
  } cases[] = {{"file", dos::S_IFREG},
               {"dir", dos::S_IFDIR},
               {"pipe", dos::S_IFIFO},
               {"/dev/zero", dos::S_IFCHR},
               {"C:\\dev\\null", dos::S_IFCHR}};
  for (const Case& c : cases) {
    dos::stat_t status{};
    ASSERT_EQ(dos::stat(c.path, &status), 0) << c.path;
    EXPECT_EQ(status.st_mode & dos::S_IFMT, c.kind) << c.path;
  }
  dos::FILE* reading = dos::fopen("pipe", "r");
  ASSERT_NE(reading, nullptr);
  dos::stat_t open{};
  EXPECT_EQ(dos::fstat(dos::fileno(reading), &open), 0);
  EXPECT_EQ(open.st_mode & dos::S_IFMT, dos::S_IFIFO);
  EXPECT_EQ(dos::fgetc(reading), dos::EOF_) << "nobody writes: the pipe ends at once";
  // The reader must be closed before the next open, which expects a pipe with nobody reading it.
  dos::fclose(reading);
  EXPECT_EQ(dos::fopen("pipe", "w"), nullptr);
  EXPECT_EQ(dos::errno_value(), dos::EACCES_);
}

TEST(MakeDirectory, CreatesOneLevelOnly) {
  ScratchDir scratch;
  testsupport::WriteBytes("file.txt", "x");
  fs::create_directory("old");
  struct Case {
    std::string path;
    int expectedError;  // 0: created
  } cases[] = {
      {"new", 0},
      {"C:made", 0},
      {"old\\inner", 0},
      {"old", dos::EEXIST_},
      {"missing\\child", dos::ENOENT_},
      {"", dos::ENOENT_},
      {"a*b", dos::ENOENT_},
      {"a?b", dos::ENOENT_},
      {"D:\\x", dos::ENOENT_},
  };
  // The cases run in order in one directory, so what one creates is there for those after it.
  for (const Case& c : cases) {
    int result = dos::mkdir(c.path.c_str());
    if (c.expectedError == 0) {
      EXPECT_EQ(result, 0) << "path: \"" << c.path << "\"";
      EXPECT_EQ(StatusOf(c.path), Found::kDirectory) << "path: \"" << c.path << "\"";
    } else {
      EXPECT_EQ(result, -1) << "path: \"" << c.path << "\"";
      EXPECT_EQ(dos::errno_value(), c.expectedError) << "path: \"" << c.path << "\"";
    }
  }
  // The host's view shows where the names landed: C:made lost its drive and became made in the
  // current directory, and old\inner became an entry inside old, not one name with a backslash in
  // it.
  EXPECT_TRUE(fs::is_directory("made"));
  EXPECT_TRUE(fs::is_directory("old/inner"));
  EXPECT_FALSE(fs::exists("a*b"));
  // For a file as parent and for a bare drive only the failure is checked; the errno is left open.
  EXPECT_EQ(dos::mkdir("file.txt\\child"), -1);
  EXPECT_EQ(dos::mkdir("C:"), -1);
}

TEST(MakeDirectory, EightBitNamesReachTheHostAsUtf8) {
  ScratchDir scratch;
  // The one byte E9 becomes the two bytes C3 A9 in the host's name, and the lookup by the 8-bit
  // name below must convert it the same way to find it.
  ASSERT_EQ(dos::mkdir("caf\xe9"), 0);
  EXPECT_TRUE(fs::is_directory(fs::path("caf\xc3\xa9")));
  EXPECT_EQ(StatusOf("caf\xe9"), Found::kDirectory);
}

// The texts are compared whole, so a host library with other wording, or a translated locale,
// would fail here.
TEST(ErrorText, IsTheHostsText) {
  EXPECT_STREQ(dos::strerror(dos::ENOENT_), "No such file or directory");
  EXPECT_STREQ(dos::strerror(dos::EEXIST_), "File exists");
}

}  // namespace
