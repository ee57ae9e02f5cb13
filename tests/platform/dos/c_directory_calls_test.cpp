// The directory calls as a C program reaches them (crt/direct.h, io.h, stdio.h): the C source
// beside this file makes, enters, renames and removes, and its log of results and errno names is
// the one the same source writes built for the real API and run under Wine.
#include <gtest/gtest.h>

#include <string>

#include "c_directory_calls.h"
#include "support/scratch_dir.h"

namespace {

TEST(CDirectoryCalls, WorkAndFailAsTheRealRuntimesDo) {
  testsupport::ScratchDir scratch;
  char log[4096] = "";
  CDirectoryCalls(log, sizeof log);
  EXPECT_EQ(std::string(log),
            "mkdir made: 0\n"
            "mkdir made again: -1 EEXIST\n"
            "_mkdir in a missing directory: -1 ENOENT\n"
            "chdir made: 0\n"
            "getcwd: made\n"
            "a drive first: yes\n"
            "_getcwd into 4 bytes: -1 ERANGE\n"
            "getcwd(NULL, 0): made\n"
            "rename first.txt second.txt: 0\n"
            "rename first.txt third.txt: -1 ENOENT\n"
            "rename first.txt onto second.txt: -1 EEXIST\n"
            "unlink second.txt: 0\n"
            "_unlink second.txt: -1 ENOENT\n"
            "remove first.txt: 0\n"
            "_chdir ..: 0\n"
            "unlink made: -1 EACCES\n"
            "chdir missing: -1 ENOENT\n"
            "rmdir made, not empty: -1 ENOTEMPTY\n"
            "unlink made\\kept.txt: 0\n"
            "_chdir C:\\ and back: 0\n"
            "remove made: -1 EACCES\n"
            "rmdir made: 0\n"
            "_rmdir made: -1 ENOENT\n");
}

}  // namespace
