// The module and the system: the executable's path in the platform's syntax, the module found by
// its name, and the era's version and mode; bad handles and small buffers get the failure values.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "kernel/module.h"

namespace dos_test {
namespace {

TEST(SystemApi, TheModuleByPathAndByName) {
  HINSTANCE instance = platform::kernel::CreateInstance();
  char path[512];
  const int length = GetModuleFileName(instance, path, sizeof path);
  ASSERT_GT(length, 3);
  EXPECT_EQ(std::string(path, 3), "C:\\");
  EXPECT_EQ(std::string(path).find('/'), std::string::npos);
  EXPECT_EQ(std::string(path).substr(std::string(path).rfind('\\') + 1), "test_dos");
  EXPECT_EQ(GetModuleFileName(nullptr, path, sizeof path), length);
  // Cut to the buffer, its zero included.
  EXPECT_EQ(GetModuleFileName(instance, path, 4), 3);
  EXPECT_STREQ(path, "C:\\");
  path[0] = 'x';
  EXPECT_EQ(GetModuleFileName(instance, path, 0), 0);
  EXPECT_EQ(path[0], 'x');
  EXPECT_EQ(GetModuleFileName(instance, path, 1), 0);
  EXPECT_EQ(path[0], '\0');
  EXPECT_EQ(GetModuleFileName(reinterpret_cast<HINSTANCE>(0x7FF0), path, sizeof path), 0);
  EXPECT_EQ(GetModuleFileName(instance, nullptr, 10), 0);

  EXPECT_EQ(GetModuleHandle(nullptr), instance);
  EXPECT_EQ(GetModuleHandle("TEST_DOS"), instance);
  EXPECT_EQ(GetModuleHandle("test_dos.exe"), instance);
  EXPECT_EQ(GetModuleHandle("C:\\WINDOWS\\TEST_DOS.EXE"), instance);  // a path names its module
  EXPECT_EQ(GetModuleHandle("a/test_dos"), instance);
  EXPECT_EQ(GetModuleHandle("USER"), nullptr);
  platform::kernel::DestroyInstance(instance);
}

TEST(SystemApi, TheErasVersionAndMode) {
  const DWORD version = GetVersion();
  EXPECT_EQ(LOBYTE(LOWORD(version)), 3);
  EXPECT_EQ(HIBYTE(LOWORD(version)), 0);
  EXPECT_EQ(HIBYTE(HIWORD(version)), 5);  // DOS 5.0
  const DWORD flags = GetWinFlags();
  EXPECT_TRUE(flags & WF_PMODE);
  EXPECT_TRUE(flags & WF_ENHANCED);
  EXPECT_FALSE(flags & WF_STANDARD);
  EXPECT_GT(GetFreeSpace(0), 0u);
}

}  // namespace
}  // namespace dos_test
