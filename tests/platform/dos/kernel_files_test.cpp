// OpenFile and the _l calls: the styles, the structure they fill, bytes as they are, and the
// failure values for what is not there or not open.
#include <windows.h>

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "support/scratch_dir.h"

// After the host headers: see the header's note on <sys/stat.h>.
#include <dos.h>

namespace {

namespace fs = std::filesystem;
using testsupport::ScratchDir;

std::string PlatformPath(const fs::path& hostPath) {
  std::string p = "C:" + hostPath.string();
  for (char& c : p)
    if (c == '/') c = '\\';
  return p;
}

TEST(KernelFiles, OpenFileStylesAndTheStructureTheyFill) {
  ScratchDir scratch;
  const std::string here = PlatformPath(fs::current_path());
  OFSTRUCT of;
  std::memset(&of, 0x55, sizeof of);

  HFILE made = OpenFile("made.txt", &of, OF_CREATE);
  ASSERT_NE(made, HFILE_ERROR);
  EXPECT_EQ(of.cBytes, sizeof(OFSTRUCT));
  EXPECT_EQ(of.nErrCode, 0);
  EXPECT_EQ(std::string(of.szPathName), here + "\\made.txt");
  // Bytes as they are: a line end stays one LF.
  EXPECT_EQ(_lwrite(made, "hello\nworld", 11), 11);
  EXPECT_EQ(_lclose(made), 0);
  EXPECT_EQ(_lclose(made), HFILE_ERROR);
  EXPECT_EQ(testsupport::ReadBytes("made.txt"), "hello\nworld");

  struct Case {
    const char* what;
    const char* name;
    UINT style;
    HFILE result;  // 0 for "a handle"
    WORD error;
    const char* path;
  };
  // Measured under Wine: a full path past the structure's 128 bytes fails with 13, past the
  // longest path of all (260) with 206.
  ASSERT_LT(here.size(), 100u);
  const std::string fitName(OFS_MAXPATHNAME - 2 - here.size(), 'f');
  const std::string fitPath = "\\" + fitName;
  const std::string longName(OFS_MAXPATHNAME - here.size(), 'n');
  const std::string edgeName(OFS_MAXPATHNAME - 1 - here.size(), 'e');
  const std::string longestName(260, 'n');
  const Case cases[] = {
      {"exists: 1, nothing left open", "made.txt", OF_EXIST, 1, 0, "\\made.txt"},
      {"a full path of 127 bytes", fitName.c_str(), OF_READ, HFILE_ERROR, 2, fitPath.c_str()},
      {"a full path the structure cannot hold", longName.c_str(), OF_CREATE, HFILE_ERROR, 13,
       nullptr},
      {"a full path of 128 bytes, no room for its NUL", edgeName.c_str(), OF_CREATE, HFILE_ERROR,
       13, nullptr},
      {"a path longer than any", longestName.c_str(), OF_CREATE, HFILE_ERROR, 206, nullptr},
      {"the drive and a relative path", "C:made.txt", OF_PARSE, 0, 0, "\\made.txt"},
      {"a path through the platform's syntax", "sub\\..\\MADE.TXT", OF_PARSE, 0, 0, "\\MADE.TXT"},
      {"a missing file", "nothere.txt", OF_READ, HFILE_ERROR, 2, nullptr},
      {"a missing directory", "nodir\\x.txt", OF_READ, HFILE_ERROR, 3, nullptr},
      {"a drive that does not exist", "Q:\\x.txt", OF_READ, HFILE_ERROR, 3, nullptr},
      {"the last drive, which does not exist", "z:x.txt", OF_READ, HFILE_ERROR, 3, nullptr},
      {"the last drive in capitals", "Z:x.txt", OF_READ, HFILE_ERROR, 3, nullptr},
      {"the first drive, which does not exist", "A:x.txt", OF_READ, HFILE_ERROR, 3, nullptr},
      {"the first drive in small letters", "a:x.txt", OF_READ, HFILE_ERROR, 3, nullptr},
      {"a colon after no letter, which names no drive", "1:x.txt", OF_READ, HFILE_ERROR, 2,
       nullptr},
      {"deleting a missing file", "nothere.txt", OF_DELETE, HFILE_ERROR, 2, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::memset(&of, 0x55, sizeof of);
    HFILE got = OpenFile(c.name, &of, c.style);
    EXPECT_EQ(got, c.result);
    EXPECT_EQ(of.nErrCode, c.error);
    if (c.path) {
      EXPECT_EQ(std::string(of.szPathName), here + c.path);
    }
  }
  // The refused name left the structure's path as it was, and made no file.
  std::memset(&of, 0x55, sizeof of);
  EXPECT_EQ(OpenFile(longName.c_str(), &of, OF_CREATE), HFILE_ERROR);
  EXPECT_EQ(of.szPathName[0], 0x55);
  EXPECT_FALSE(fs::exists(longName));

  HFILE read = OpenFile("made.txt", &of, OF_READ);
  ASSERT_NE(read, HFILE_ERROR);
  char buffer[32] = {};
  EXPECT_EQ(_llseek(read, 2, FILE_BEGIN), 2);
  EXPECT_EQ(_lread(read, buffer, 3), 3);
  EXPECT_STREQ(buffer, "llo");
  EXPECT_EQ(_llseek(read, 0, FILE_END), 11);
  EXPECT_EQ(_llseek(read, -100, FILE_CURRENT), HFILE_ERROR);
  EXPECT_EQ(_lwrite(read, "x", 1), static_cast<UINT>(HFILE_ERROR));  // opened for reading
  EXPECT_EQ(_lclose(read), 0);

  // Writing nothing ends the file where the handle stands.
  HFILE both = _lopen("made.txt", OF_READWRITE);
  ASSERT_NE(both, HFILE_ERROR);
  EXPECT_EQ(_llseek(both, 4, FILE_BEGIN), 4);
  EXPECT_EQ(_lwrite(both, "", 0), 0);
  EXPECT_EQ(_lclose(both), 0);
  EXPECT_EQ(testsupport::ReadBytes("made.txt"), "hell");

  EXPECT_EQ(OpenFile("made.txt", &of, OF_DELETE), 1);
  EXPECT_FALSE(fs::exists("made.txt"));
  EXPECT_EQ(OpenFile("made.txt", nullptr, OF_READ), HFILE_ERROR);
}

// The current directory's host name in UTF-8 comes back in the 8-bit set, one character for
// each whatever its length there: two bytes, three, and four for one the set cannot hold.
TEST(KernelFiles, TheCurrentDirectoryInThePlatformsCharacters) {
  ScratchDir scratch;
  const std::string base = PlatformPath(fs::current_path());
  const fs::path inner = fs::path("caf\xC3\xA9") / "\xE2\x82\xAC" / "\xF0\x9F\x98\x80x";
  fs::create_directories(inner);
  fs::current_path(inner);
  OFSTRUCT of;
  ASSERT_NE(OpenFile("n.txt", &of, OF_PARSE), HFILE_ERROR);
  EXPECT_EQ(std::string(of.szPathName), base + "\\caf\xE9\\\x80\\?x\\n.txt");
}

TEST(KernelFiles, HandlesAreTheirOwnNotTheHosts) {
  ScratchDir scratch;
  HFILE created = _lcreat("c.txt", 0);
  ASSERT_NE(created, HFILE_ERROR);
  EXPECT_EQ(_lwrite(created, "ab", 2), 2);
  EXPECT_EQ(_llseek(created, 0, FILE_BEGIN), 0);
  char buffer[8];
  EXPECT_EQ(_lread(created, buffer, 8), 2);
  EXPECT_EQ(_lclose(created), 0);
  EXPECT_EQ(_lopen("nothere.txt", OF_READ), HFILE_ERROR);
  EXPECT_EQ(_lopen(".", OF_READ), HFILE_ERROR);  // a directory is no file
  // Numbers that no call gave out, the host's standard descriptors among them, reach nothing.
  for (HFILE bad : {0, 1, 2, 12345, -1}) {
    EXPECT_EQ(_lread(bad, buffer, 5), static_cast<UINT>(HFILE_ERROR)) << bad;
    EXPECT_EQ(_lwrite(bad, "x", 1), static_cast<UINT>(HFILE_ERROR)) << bad;
    EXPECT_EQ(_llseek(bad, 0, FILE_BEGIN), HFILE_ERROR) << bad;
    EXPECT_EQ(_lclose(bad), HFILE_ERROR) << bad;
    EXPECT_EQ(_hread(bad, buffer, 5), HFILE_ERROR) << bad;
    EXPECT_EQ(_hwrite(bad, "x", 1), HFILE_ERROR) << bad;
  }

  // With the host's standard input closed, a file may be given its descriptor 0, and works.
  const int input = ::dup(0);
  ::close(0);
  HFILE zero = _lcreat("zero.txt", 0);
  EXPECT_EQ(_llseek(zero, 1, FILE_BEGIN), 1);
  EXPECT_EQ(_lclose(zero), 0);
  ::dup2(input, 0);
  ::close(input);
}

// Files open at once each have a handle of their own; a closed one's number is given again.
TEST(KernelFiles, OpenFilesHaveHandlesOfTheirOwn) {
  ScratchDir scratch;
  scratch.Put("a.txt", "a");
  scratch.Put("b.txt", "b");
  scratch.Put("c.txt", "c");
  const HFILE a = _lopen("a.txt", OF_READ), b = _lopen("b.txt", OF_READ);
  ASSERT_NE(a, HFILE_ERROR);
  ASSERT_NE(b, HFILE_ERROR);
  EXPECT_NE(a, b);
  char byte = 0;
  EXPECT_EQ(_lread(a, &byte, 1), 1u);
  EXPECT_EQ(byte, 'a');
  EXPECT_EQ(_lread(b, &byte, 1), 1u);
  EXPECT_EQ(byte, 'b');
  EXPECT_EQ(_lclose(a), 0);
  const HFILE c = _lopen("c.txt", OF_READ);
  EXPECT_EQ(c, a);
  EXPECT_EQ(_lread(c, &byte, 1), 1u);
  EXPECT_EQ(byte, 'c');
  EXPECT_EQ(_lread(b, &byte, 1), 0u);  // b read to its end, untouched by c
  EXPECT_EQ(_lclose(b), 0);
  EXPECT_EQ(_lclose(c), 0);
}

// A position the LONG of _llseek cannot hold is an error; the largest it can hold is not.
TEST(KernelFiles, SeeksReachTheLargestLong) {
  ScratchDir scratch;
  HFILE far = _lcreat("far.txt", 0);
  ASSERT_NE(far, HFILE_ERROR);
  EXPECT_EQ(_llseek(far, 0x7FFFFFFF, FILE_BEGIN), 0x7FFFFFFF);
  EXPECT_EQ(_llseek(far, 1, FILE_CURRENT), HFILE_ERROR);
  EXPECT_EQ(_lclose(far), 0);
}

// The long forms move more than a UINT holds in one call, and refuse a negative count.
TEST(KernelFiles, LongReadsAndWritesPassTheUintsLimit) {
  ScratchDir scratch;
  const std::string big(70000, 'q');
  HFILE file = _lcreat("big.bin", 0);
  ASSERT_NE(file, HFILE_ERROR);
  EXPECT_EQ(_hwrite(file, big.data(), static_cast<LONG>(big.size())), 70000);
  EXPECT_EQ(_hwrite(file, "x", -1), HFILE_ERROR);
  EXPECT_EQ(_llseek(file, 0, FILE_BEGIN), 0);
  std::string back(80000, '\0');
  EXPECT_EQ(_hread(file, back.data(), 80000), 70000);
  EXPECT_EQ(back.substr(0, 70000), big);
  EXPECT_EQ(_hread(file, back.data(), -5), HFILE_ERROR);
  EXPECT_EQ(_llseek(file, 10, FILE_BEGIN), 10);
  EXPECT_EQ(_hwrite(file, "", 0), 0);  // ends the file there, as _lwrite does
  EXPECT_EQ(_lclose(file), 0);
  EXPECT_EQ(testsupport::ReadBytes("big.bin"), std::string(10, 'q'));
}

}  // namespace

namespace {

// C: is the one drive; the codes for others are those the real runtime gives.
TEST(DiskFree, TheOneDriveAndTheCodesForOthers) {
  struct Case {
    unsigned drive;
    unsigned result;
  };
  for (const Case c :
       {Case{0, 0}, Case{3, 0}, Case{1, 3}, Case{17, 3}, Case{26, 3}, Case{27, 87}}) {
    struct _diskfree_t free {};
    EXPECT_EQ(_getdiskfree(c.drive, &free), c.result) << c.drive;
    if (c.result == 0) {
      EXPECT_EQ(free.bytes_per_sector, 512u);
      EXPECT_GT(free.sectors_per_cluster, 0u);
      EXPECT_GE(free.total_clusters, free.avail_clusters);
    }
  }
  EXPECT_EQ(_getdiskfree(0, nullptr), 3u);
}

}  // namespace
