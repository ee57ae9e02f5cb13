// The directory calls as a C program reaches them (crt/direct.h, io.h, stdio.h): the C source
// beside this file makes, enters, renames and removes, and its log of results and errno names is
// c_directory_calls.expected, which the same source built for the real API writes under Wine
// (c_directory_calls_wine.sh).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "c_directory_calls.h"
#include "support/scratch_dir.h"

namespace {

TEST(CDirectoryCalls, WorkAndFailAsTheRealRuntimesDo) {
  std::ifstream file(C_DIRECTORY_CALLS_EXPECTED, std::ios::binary);
  const std::string expected{std::istreambuf_iterator<char>(file), {}};
  ASSERT_FALSE(expected.empty()) << C_DIRECTORY_CALLS_EXPECTED;
  testsupport::ScratchDir scratch;
  char log[4096] = "";
  CDirectoryCalls(log, sizeof log);
  EXPECT_EQ(std::string(log), expected);
}

}  // namespace
