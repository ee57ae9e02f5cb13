#include <gtest/gtest.h>

#include "support/scratch_dir.h"
#include "run_command.h"

// The committed icon is what its drawing program makes: a change to one without the other shows.
TEST(ProgramIcon, CommittedFileIsWhatTheDrawingProgramMakes) {
  testsupport::ScratchDir dir;
  const std::string drawn = (dir.Path() / "drawn.ico").string();
  std::string out, complaints, error;
  ASSERT_TRUE(rc::RunCommand({ICON_TOOL, drawn}, out, complaints, error)) << error << complaints;
  const std::string committed = testsupport::ReadBytes(RESOURCES_DIR "/skelmint.ico");
  EXPECT_FALSE(committed.empty());
  EXPECT_TRUE(testsupport::ReadBytes(drawn) == committed)
      << "run make_skelmint_icon resources/skelmint.ico and commit the result";
}

// A build step that cannot write its icon must fail the build saying where, not leave it to a
// later step to find the file missing or short.
TEST(ProgramIcon, AFileThatCannotBeWrittenIsNamedAndFails) {
  testsupport::ScratchDir dir;
  const std::string unwritable = (dir.Path() / "no such folder" / "drawn.ico").string();
  std::string out, complaints, error;
  EXPECT_FALSE(rc::RunCommand({ICON_TOOL, unwritable}, out, complaints, error));
  EXPECT_NE(complaints.find("cannot write " + unwritable), std::string::npos) << complaints;
}
