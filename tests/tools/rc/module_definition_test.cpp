/*
 * Checks the reading of module definition files and the test that a program defines the procedures
 * its definition exports. A definition, taken from the resources or written to a scratch folder,
 * is parsed into a ModuleDefinition whose fields are compared, or is refused with an error that
 * must open with path and line. The export check joins two inputs: the procedures the symbol
 * lister finds in this very test binary, and the export list of a definition. The same pair of
 * definitions then goes through the command line tool, where exit status and printed text are what
 * count.
 */
#include "module_definition.h"

#include <gtest/gtest.h>

#include "defined_symbols.h"
#include "run_command.h"
#include "support/scratch_dir.h"

// Procedures of this test program that a module definition can name.
extern "C" void RC_TEST_PRESENT_PROC() {}
// C linkage keeps both names unmangled, so the symbol lister reports them just as the EXPORTS
// lines below spell them.
extern "C" void RC_TEST_OTHER_PROC() {}

TEST(ModuleDefinition, ProgramsDefinitionHoldsItsRecord) {
  rc::ModuleDefinition d;
  std::string error;
  ASSERT_TRUE(rc::ReadModuleDefinition(RESOURCES_DIR "/skelmint.def", d, error)) << error;
  EXPECT_EQ(d.name, "SKELMINT");
  EXPECT_EQ(d.description, "Windows development tool which generates a simple application");
  EXPECT_EQ(d.exeType, "WINDOWS 3.0");
  EXPECT_EQ(d.heapSize, 1024);
  EXPECT_EQ(d.stackSize, 8192);
  EXPECT_EQ(d.imports, (std::vector<std::string>{"KERNEL", "GDI", "USER"}));
  // Compared by position as well as by value, so the reader must hand the exports over in this
  // order.
  const std::vector<std::pair<std::string, int>> exports = {
      {"ABOUT", 1},          {"AUTHORBOXFUNC", 2}, {"SKELMINTWNDPROC", 3},
      {"PROGRAMBOXFUNC", 4}, {"FILEBOXFUNC", 5},   {"DESCRIBEBOXFUNC", 6}};
  // An assertion that stops the test here, as the loop below would index past the end of a shorter
  // list.
  ASSERT_EQ(d.exports.size(), exports.size());
  for (std::size_t i = 0; i < exports.size(); ++i) {
    EXPECT_EQ(d.exports[i].name, exports[i].first);
    EXPECT_EQ(d.exports[i].ordinal, exports[i].second);
  }
}

TEST(ModuleDefinition, BadDefinitionsNameTheirLine) {
  struct Case {
    const char* text;
    int line;
    const char* message;
  };
  // Lines count from 1, so the export on the third line of its text is reported as 3. The two
  // ordinals refused, 0 and 65536, lie just outside the range; 65535 is accepted further down.
  const Case cases[] = {
      {"NAME X\nFROBNICATE 3\n", 2, "unknown statement"},
      {"NAME X\nDESCRIPTION 'open\n", 2, "unterminated"},
      {"NAME X\nEXPORTS\n  A @0\n", 3, "bad ordinal"},
      {"NAME X\nHEAPSIZE lots\n", 2, "byte count"},
      {"NAME X\nSTACKSIZE 1234567890\n", 2, "byte count"},  // ten digits are too many
      {"NAME X\nDESCRIPTION '\n", 2, "unterminated"},
      {"NAME\n", 1, "NAME without the module's name"},
      {"NAME X\nSTUB 'a.exe' 'b.exe'\n", 2, "STUB needs one quoted name"},
      {"NAME X\nSTUB a.exe\n", 2, "STUB needs one quoted name"},
      {"NAME X\nEXPORTS\n  A @1 BOGUS\n", 3, "unknown export option"},
      {"NAME X\nEXPORTS\n  A @65536\n", 3, "bad ordinal"},
  };
  for (const Case& c : cases) {
    testsupport::ScratchDir dir;
    const std::string path = dir.Put("m.def", c.text);
    rc::ModuleDefinition d;
    std::string error;
    EXPECT_FALSE(rc::ReadModuleDefinition(path, d, error)) << c.text;
    // Searching backwards from position 0 can match at the very start or not at all, so a result
    // of 0 means the error begins with path and line.
    EXPECT_EQ(error.rfind(path + ":" + std::to_string(c.line) + ":", 0), 0u) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

// The era's files end their lines in CR LF; an empty text and the longest count are taken.
TEST(ModuleDefinition, BoundsOfTheStatements) {
  testsupport::ScratchDir dir;
  // NODATA and residentname differ in case, and both must be taken as export options. The
  // nine-digit count is one digit shorter than the one refused above.
  const std::string path = dir.Put("m.def",
                                   "NAME X\r\nDESCRIPTION ''\r\n\r\nHEAPSIZE "
                                   "123456789\r\nEXPORTS\r\n  P @65535 NODATA residentname\r\n");
  rc::ModuleDefinition d;
  std::string error;
  ASSERT_TRUE(rc::ReadModuleDefinition(path, d, error)) << error;
  EXPECT_EQ(d.name, "X");
  EXPECT_EQ(d.description, "");
  EXPECT_EQ(d.heapSize, 123456789);
  ASSERT_EQ(d.exports.size(), 1u);
  EXPECT_EQ(d.exports[0].name, "P");
  EXPECT_EQ(d.exports[0].ordinal, 65535);
}

TEST(ExportCheck, PassesWhenEveryExportIsDefinedAndNamesEachMissingOne) {
  // The symbol lister is handed this test program by its own path.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  // The set starts with a name this program does not define. It must be gone afterwards, which
  // shows that the lister's result replaces the set instead of adding to it.
  std::set<std::string> defined = {"RC_TEST_LEFT_OVER"};
  std::string error;
  ASSERT_TRUE(rc::DefinedProcedures(SKELMINT_NM, self, defined, error)) << error;
  EXPECT_EQ(defined.count("RC_TEST_PRESENT_PROC"), 1u);
  EXPECT_EQ(defined.count("RC_TEST_LEFT_OVER"), 0u);

  testsupport::ScratchDir dir;
  const std::string good =
      dir.Put("good.def", "NAME T\nEXPORTS\n  RC_TEST_PRESENT_PROC @1\n  RC_TEST_OTHER_PROC @2\n");
  const std::string bad =
      dir.Put("bad.def", "NAME T\nEXPORTS\n  RC_TEST_PRESENT_PROC @1\n  RC_TEST_ABSENT_PROC @2\n");
  rc::ModuleDefinition d;
  ASSERT_TRUE(rc::ReadModuleDefinition(good, d, error)) << error;
  EXPECT_EQ(rc::MissingExports(good, d, defined), "");
  ASSERT_TRUE(rc::ReadModuleDefinition(bad, d, error)) << error;
  EXPECT_EQ(rc::MissingExports(bad, d, defined),
            bad + ":4: export RC_TEST_ABSENT_PROC is not a procedure the program defines\n");

  // The tool the build runs: status and message.
  std::string out, complaints;
  EXPECT_TRUE(rc::RunCommand({CHECK_EXPORTS_TOOL, SKELMINT_NM, good, self}, out, complaints, error))
      << complaints;
  EXPECT_FALSE(
      rc::RunCommand({CHECK_EXPORTS_TOOL, SKELMINT_NM, bad, self}, out, complaints, error));
  EXPECT_NE(complaints.find("RC_TEST_ABSENT_PROC"), std::string::npos) << complaints;
  EXPECT_EQ(complaints.find("RC_TEST_PRESENT_PROC"), std::string::npos) << complaints;
  // With the symbol lister left out the tool gets two arguments where it needs three. The status
  // is then found in error, while the usage line arrives with the tool's own output in complaints.
  EXPECT_FALSE(rc::RunCommand({CHECK_EXPORTS_TOOL, good, self}, out, complaints, error));
  EXPECT_NE(error.find("status 2"), std::string::npos) << error;
  EXPECT_EQ(complaints.rfind("usage: skelmint_check_exports NM FILE.def BINARY", 0), 0u)
      << complaints;
}
