// The generation run and the icon copy as Make Program calls them, with the progress box and
// the message boxes of the real window system on a headless display.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "support/host_faults.h"
#include "support/scratch_dir.h"
#include "generator/generation_run.h"
#include "generator/icon_copy.h"
#include "generator/progress_box.h"
#include "resources/resource_ids.h"
#include "settings/project_settings.h"
#include "settings/app_globals.h"
#include "testing/session.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::MessageBoxShown;
using platform::testing::Session;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

// The smallest template that exercises the sections and the placeholders: with the settings of
// SetProject, %l gives hello, %c gives Hello, %u gives HELLO, %d the description and %n the
// author. Text under %notes reaches no output. Lines end in a bare newline here but in "\r\n" in
// the expected files, so the generator's line ending is tested too. Some tests cut or extend this
// text by searching for its markers, and one relies on its length.
const char kTemplate[] =
    "%notes\n"
    "a fixture template\n"
    "%end\n"
    "%source\n"
    "/* %l.c: %d */\n"
    "%end\n"
    "%include\n"
    "#define %u_H\n"
    "%end\n"
    "%def\n"
    "NAME %c\n"
    "%end\n"
    "%resource\n"
    "/* by %n */\n"
    "%end\n"
    "%make\n"
    "%l.exe: %l.c\n"
    "%end\n";

// Carries a carriage return, a newline and a 0x1a byte, which a copy in text mode could change or
// stop at. The blank after \x1a ends the hex escape; without it the b of "bytes" would be read as
// another hex digit. Users take sizeof minus one to leave out the terminating zero.
const char kIcon[] = "icon\r\n\x1a bytes";

struct ExpectedFile {
  const char* name;
  const char* bytes;
};
// Listed in the order the generator writes them, and the disk-full test depends on this: it takes
// entry 0 as the file that fits and entry 1 as the one that is cut. The entry without an extension
// is the make file.
const ExpectedFile kHelloFiles[] = {
    {"hello.c", "/* hello.c: Greets the user */\r\n"},
    {"hello.h", "#define HELLO_H\r\n"},
    {"hello.def", "NAME Hello\r\n"},
    {"hello.rc", "/* by Tools Group */\r\n"},
    {"hello", "hello.exe: hello.c\r\n"},
};

// Counts the entries of /proc/self/fd, which include the descriptor the iteration itself holds
// open. The number is therefore only good for comparing with another call, where that extra one
// cancels out.
int OpenDescriptorCount() {
  return static_cast<int>(
      std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

// Gives each test a fresh session, an owner window, both supplied files and an empty proj
// directory. The generator takes its input from globals and from relative paths, so everything it
// reads has to be in place before RunGenerator. Message boxes and text history collect in the
// session over the whole test, also across several runs.
class GenerationRunTest : public testing::Test {
 protected:
  void SetUp() override {
    appInstance = session_.Instance();
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = OwnerProc;
    windowClass.hInstance = appInstance;
    windowClass.lpszClassName = "GenerationRunOwner";
    ASSERT_NE(RegisterClass(&windowClass), 0);
    // This global is the owner that RunGenerator passes on and that ExpectMessageBoxes compares
    // with. If creation fails, the fatal assertion below keeps the test body from running.
    mainWindow = CreateWindow("GenerationRunOwner", "owner", WS_OVERLAPPEDWINDOW, 0, 0, 80, 25,
                              nullptr, nullptr, appInstance, nullptr);
    ASSERT_NE(mainWindow, nullptr);

    WriteBytes("skelmint.dat", kTemplate);
    WriteBytes("target.ico", std::string(kIcon, sizeof kIcon - 1));
    fs::create_directory("proj");
    SetProject("hello", "proj");
  }

  // Runs before the members are destroyed, so the globals do not go on naming a window and an
  // instance of a session that has ended.
  void TearDown() override {
    mainWindow = nullptr;
    appInstance = nullptr;
  }

  static void SetProject(const char* name, const char* directory) {
    std::strcpy(projectSettings.programName, name);
    std::strcpy(projectSettings.directory, directory);
    std::strcpy(projectSettings.description, "Greets the user");
    std::strcpy(projectSettings.authorName, "Tools Group");
    // Neither call takes an argument: both work from the global settings, so the fields above must
    // be filled first.
    DeriveNameVariants();
    BuildOutputPaths();
  }

  // The generator's part of Make Program, in its order.
  void RunGenerator() {
    // No step looks at how the one before it went. The icon is copied even when the generation
    // gave up, which is why several tests expect proj/hello.ico beside missing text files.
    OpenProgressBox(mainWindow);
    GenerateProjectFiles(mainWindow);
    CopyProjectIcon(mainWindow);
    CloseProgressBox();
  }

  // Compares all boxes shown since the session began, so a test with two runs lists the boxes of
  // both. The owner in an expected entry is not read: callers leave it null, and each shown box is
  // checked against mainWindow. The fatal size check comes first to keep the loop from indexing
  // past the shorter list.
  void ExpectMessageBoxes(const std::vector<MessageBoxShown>& expected) {
    const auto& shown = session_.MessageBoxes();
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i].text, expected[i].text) << "message box " << i;
      EXPECT_EQ(shown[i].caption, expected[i].caption) << "message box " << i;
      EXPECT_EQ(shown[i].owner, mainWindow) << "message box " << i;
    }
  }

  static std::vector<std::string> AllProgressTexts() {
    return {"Here I am",     "proj/hello.c", "proj/hello.h",  "proj/hello.def",
            "proj/hello.rc", "proj/hello",   "proj/hello.ico"};
  }

  Session session_;
  testsupport::ScratchDir scratch_;
};

TEST_F(GenerationRunTest, ProgressBoxShowsItselfAndGoesAway) {
  OpenProgressBox(mainWindow);
  int x, y;
  EXPECT_TRUE(session_.Find("Creating file:", x, y)) << session_.Screen();
  EXPECT_TRUE(session_.Find("Here I am", x, y)) << session_.Screen();
  ShowProgress("C:\\work/hello.c");
  EXPECT_TRUE(session_.Find("C:\\work/hello.c", x, y)) << session_.Screen();
  CloseProgressBox();
  EXPECT_FALSE(session_.Find("Creating file:", x, y)) << session_.Screen();
  // Without a box, showing progress does nothing.
  ShowProgress("after");
  // The history outlives the box and can be read after it has closed. The text sent without a box
  // has left no entry.
  EXPECT_EQ(session_.TextHistory(IDC_FILENAME),
            (std::vector<std::string>{"Here I am", "C:\\work/hello.c"}));
}

TEST_F(GenerationRunTest, WritesTheFiveFilesInOrderAndShowsEachPath) {
  RunGenerator();
  EXPECT_TRUE(session_.MessageBoxes().empty());
  EXPECT_EQ(session_.TextHistory(IDC_FILENAME), AllProgressTexts());
  for (const ExpectedFile& file : kHelloFiles) {
    EXPECT_EQ(ReadBytes(fs::path("proj") / file.name), file.bytes) << file.name;
  }
  EXPECT_EQ(ReadBytes("proj/hello.ico"), std::string(kIcon, sizeof kIcon - 1));
  EXPECT_TRUE(session_.ScriptDone());
}

TEST_F(GenerationRunTest, ExistingFilesAreOverwrittenAndRunsRepeat) {
  for (const ExpectedFile& file : kHelloFiles) {
    // 500 bytes is longer than any generated file, so one that was overwritten without being
    // truncated would still end in a tail of o's.
    WriteBytes(fs::path("proj") / file.name, std::string(500, 'o'));
  }
  WriteBytes("proj/hello.ico", std::string(500, 'o'));
  // Taken before the first run; with three runs, a descriptor left open in each would show as a
  // growing difference.
  const int descriptorsBefore = OpenDescriptorCount();
  for (int run = 0; run < 3; ++run) RunGenerator();
  // Every run closes the template and each file it opened.
  EXPECT_EQ(OpenDescriptorCount(), descriptorsBefore);
  EXPECT_TRUE(session_.MessageBoxes().empty());
  for (const ExpectedFile& file : kHelloFiles) {
    EXPECT_EQ(ReadBytes(fs::path("proj") / file.name), file.bytes) << file.name;
  }
  EXPECT_EQ(ReadBytes("proj/hello.ico"), std::string(kIcon, sizeof kIcon - 1));
}

TEST_F(GenerationRunTest, MissingTemplateWritesNothingButTheIcon) {
  fs::remove("skelmint.dat");
  // The key must be queued before the run: a message box has its own loop, and RunGenerator does
  // not return until the box is answered. Tests in this file queue one Enter for each box they
  // expect.
  session_.Enter();
  RunGenerator();
  ExpectMessageBoxes({{"skelmint.dat", "Cannot open file", nullptr}});
  // No text file path appears, because the template is opened before the first project file is
  // announced.
  EXPECT_EQ(session_.TextHistory(IDC_FILENAME),
            (std::vector<std::string>{"Here I am", "proj/hello.ico"}));
  for (const ExpectedFile& file : kHelloFiles) {
    EXPECT_FALSE(fs::exists(fs::path("proj") / file.name)) << file.name;
  }
  EXPECT_TRUE(fs::exists("proj/hello.ico"));
}

TEST_F(GenerationRunTest, UnopenableHeaderIsReportedAndTheOtherFourWritten) {
  fs::create_directory("proj/hello.h");  // unopenable even for root
  session_.Enter();
  RunGenerator();
  ExpectMessageBoxes({{"proj/hello.h", "Cannot open", nullptr}});
  EXPECT_EQ(session_.TextHistory(IDC_FILENAME), AllProgressTexts());
  for (const ExpectedFile& file : kHelloFiles) {
    if (std::string(file.name) == "hello.h") continue;
    EXPECT_EQ(ReadBytes(fs::path("proj") / file.name), file.bytes) << file.name;
  }
}

TEST_F(GenerationRunTest, FailedWritesAreReportedNamingTheFile) {
  // A source body that passes the file size limit; every other file stays below it.
  std::string longTemplate = kTemplate;
  // Replacing zero characters inserts a line at the start of the source body. hello.c would then
  // be 302 + 32 = 334 bytes, beyond the limit of 200, while the header and the others stay far
  // below it.
  longTemplate.replace(longTemplate.find("/* %l.c"), 0, std::string(300, 'x') + "\n");
  WriteBytes("skelmint.dat", longTemplate);
  WriteBytes("target.ico", std::string(1000, 'i'));
  session_.Enter().Enter();
  {
    // Set only after the fixture files are written, since the longer template and the 1000-byte
    // icon are themselves over 200 bytes. The block ends the limit before the results are checked.
    testsupport::FileSizeLimit limit(200);
    RunGenerator();
  }
  ExpectMessageBoxes({{"proj/hello.c", "Cannot write file", nullptr},
                      {"proj/hello.ico", "Cannot write file", nullptr}});
  // Files that come after the failed source are still written whole, so one failed write does not
  // end the run.
  EXPECT_EQ(ReadBytes("proj/hello.h"), "#define HELLO_H\r\n");
  EXPECT_EQ(ReadBytes("proj/hello"), "hello.exe: hello.c\r\n");
}

// The disk fills up part-way: the source fits, the header is cut after seven bytes, and nothing
// more fits. Every file not written whole is named, and the run still goes through every file.
TEST_F(GenerationRunTest, ADiskThatFillsUpPartWayNamesEveryFileNotWrittenWhole) {
  for (int i = 0; i < 5; ++i) session_.Enter();
  {
    // The source takes 32 bytes, so 39 fit in all: the whole of hello.c and then "#define", the
    // first seven bytes of the header.
    testsupport::FullDisk disk(std::strlen(kHelloFiles[0].bytes) + 7);
    RunGenerator();
    EXPECT_GT(testsupport::FullDisk::Refusals(), 0) << "the disk never filled";
  }
  ExpectMessageBoxes({{"proj/hello.h", "Cannot write file", nullptr},
                      {"proj/hello.def", "Cannot write file", nullptr},
                      {"proj/hello.rc", "Cannot write file", nullptr},
                      {"proj/hello", "Cannot write file", nullptr},
                      {"proj/hello.ico", "Cannot write file", nullptr}});
  EXPECT_EQ(session_.TextHistory(IDC_FILENAME), AllProgressTexts());
  EXPECT_EQ(ReadBytes("proj/hello.c"), kHelloFiles[0].bytes);
  EXPECT_EQ(ReadBytes("proj/hello.h"), std::string(kHelloFiles[1].bytes, 7));
  // These files exist but are empty: opening them still worked, and only the writing was refused.
  for (const char* empty : {"proj/hello.def", "proj/hello.rc", "proj/hello", "proj/hello.ico"}) {
    EXPECT_EQ(ReadBytes(empty), "") << empty;
  }
  EXPECT_TRUE(session_.ScriptDone());
}

// The disk fails to read from inside the source section on: the template is told as unreadable
// and the run stops, the source keeps no part of the line the failure cut, and the icon copy,
// which reads the same disk, says that it could not read either.
TEST_F(GenerationRunTest, ReadFailuresStopTheRunAndAreToldAsSuch) {
  session_.Enter().Enter();
  {
    const auto fault = testsupport::FailingReads::FromByte(std::strlen(kTemplate) / 3);
    RunGenerator();
  }
  ExpectMessageBoxes({{"skelmint.dat", "Cannot read file", nullptr},
                      {"target.ico", "Cannot read input icon file", nullptr}});
  EXPECT_EQ(session_.TextHistory(IDC_FILENAME),
            (std::vector<std::string>{"Here I am", "proj/hello.c", "proj/hello.ico"}));
  // The file was created, but its only line was the one cut short, so nothing was written to it.
  EXPECT_EQ(ReadBytes("proj/hello.c"), "");
  EXPECT_FALSE(fs::exists("proj/hello.h"));
  EXPECT_EQ(ReadBytes("proj/hello.ico"), "");
  EXPECT_TRUE(session_.ScriptDone());
}

// A directory that takes no file (not writable): the program dialog accepts it, and each file
// is told as one that cannot be opened.
TEST_F(GenerationRunTest, ADirectoryThatTakesNoFileNamesEveryFile) {
  // Five text files and the icon make six boxes, and the refusal count below shows that each file
  // is tried exactly once.
  for (int i = 0; i < 6; ++i) session_.Enter();
  {
    testsupport::ReadOnlyDirectory readOnly("proj");
    RunGenerator();
    EXPECT_EQ(testsupport::ReadOnlyDirectory::Refusals(), 6);
  }
  ExpectMessageBoxes({{"proj/hello.c", "Cannot open", nullptr},
                      {"proj/hello.h", "Cannot open", nullptr},
                      {"proj/hello.def", "Cannot open", nullptr},
                      {"proj/hello.rc", "Cannot open", nullptr},
                      {"proj/hello", "Cannot open", nullptr},
                      {"proj/hello.ico", "Cannot open output icon file", nullptr}});
  EXPECT_TRUE(fs::is_empty("proj"));
  EXPECT_TRUE(session_.ScriptDone());
}

// A template with no section marker at all, empty or binary: nothing to write but the icon.
TEST_F(GenerationRunTest, ATemplateWithoutSectionsWritesNoFileButTheIcon) {
  std::string binary;
  // 37 is odd, so the sequence runs through all 256 byte values, 16 times each, zeros and newlines
  // included. A '%' (37) is always followed by 37 + 37 = 74, the letter J, so no section marker
  // can arise.
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 37 + 11) % 256);
  for (const std::string& bytes : {std::string(), binary}) {
    SCOPED_TRACE(bytes.size());
    WriteBytes("skelmint.dat", bytes);
    // Clears away the icon of the previous pass, so that the directory listing below shows only
    // what this run made.
    fs::remove_all("proj");
    fs::create_directory("proj");
    session_.Enter();
    RunGenerator();
    ASSERT_FALSE(session_.MessageBoxes().empty());
    // Boxes add up over both passes, so only the last one belongs to this run; the total of two is
    // checked after the loop.
    EXPECT_EQ(session_.MessageBoxes().back().text, "skelmint.dat: no section %source");
    EXPECT_EQ(session_.MessageBoxes().back().caption, "Template ends early");
    EXPECT_EQ(ReadBytes("proj/hello.ico"), std::string(kIcon, sizeof kIcon - 1));
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator("proj"))
      entries.push_back(entry.path().filename().string());
    EXPECT_EQ(entries, std::vector<std::string>{"hello.ico"});
  }
  EXPECT_EQ(session_.MessageBoxes().size(), 2u);
  EXPECT_TRUE(session_.ScriptDone());
}

TEST_F(GenerationRunTest, TemplateEndingBeforeASectionStopsTheRunAndSaysWhere) {
  // The template ends after the header: no module definition, resource script or make file.
  std::string shortTemplate = kTemplate;
  // "%def" first occurs as the section marker, since "#define" has no percent sign before it.
  // Everything from there to the end goes.
  shortTemplate.erase(shortTemplate.find("%def"));
  WriteBytes("skelmint.dat", shortTemplate);
  // Stands for the output of an earlier run: a run that stops before this section must leave it as
  // it was.
  WriteBytes("proj/hello.rc", "an older resource script");
  session_.Enter();
  RunGenerator();
  ExpectMessageBoxes({{"skelmint.dat: no section %def", "Template ends early", nullptr}});
  // proj/hello.def is announced though it is never created: the path is shown first, then the
  // section is looked for, and the file is opened only once the section is found.
  EXPECT_EQ(session_.TextHistory(IDC_FILENAME),
            (std::vector<std::string>{"Here I am", "proj/hello.c", "proj/hello.h", "proj/hello.def",
                                      "proj/hello.ico"}));
  EXPECT_EQ(ReadBytes("proj/hello.h"), "#define HELLO_H\r\n");
  EXPECT_FALSE(fs::exists("proj/hello.def"));
  EXPECT_EQ(ReadBytes("proj/hello.rc"), "an older resource script");
  EXPECT_FALSE(fs::exists("proj/hello"));
  EXPECT_TRUE(fs::exists("proj/hello.ico"));
}

TEST_F(GenerationRunTest, TemplateEndingInsideASectionKeepsWhatWasRead) {
  // The last line has neither a newline nor an %end after it. It must still be expanded and given
  // a line ending, so "last line %l" comes out as "last line hello\r\n".
  WriteBytes("skelmint.dat", "%source\nfirst line\nlast line %l");
  session_.Enter();
  RunGenerator();
  ExpectMessageBoxes(
      {{"skelmint.dat: section %source has no %end", "Template ends early", nullptr}});
  EXPECT_EQ(ReadBytes("proj/hello.c"), "first line\r\nlast line hello\r\n");
  EXPECT_FALSE(fs::exists("proj/hello.h"));
}

TEST_F(GenerationRunTest, IconFailuresAreReportedAndLeaveTheTextFiles) {
  fs::remove("target.ico");
  session_.Enter();
  RunGenerator();
  // Puts the input icon back so that the second run gets past it and fails on the output, where a
  // directory now has the name.
  WriteBytes("target.ico", "icon");
  fs::create_directory("proj/hello.ico");
  session_.Enter();
  RunGenerator();
  ExpectMessageBoxes({{"target.ico", "Cannot open input icon file", nullptr},
                      {"proj/hello.ico", "Cannot open output icon file", nullptr}});
  for (const ExpectedFile& file : kHelloFiles) {
    EXPECT_EQ(ReadBytes(fs::path("proj") / file.name), file.bytes) << file.name;
  }
}

// Files that are no regular file, or a project file that leads to a supplied one: each is
// refused at once with the message of a file that cannot be opened, never waited on, read for
// ever or written over. A pipe with nobody at its other end would hold an open of it for ever.
TEST_F(GenerationRunTest, SpecialFilesAndProjectFilesLinkedToTheSuppliedOnesAreRefused) {
  const std::string icon(kIcon, sizeof kIcon - 1);
  struct Case {
    const char* name;
    // Plants the special file after the loop has put the plain ones back. A lambda without
    // captures converts to this pointer type. Link targets such as ../skelmint.dat are resolved
    // from proj, where the link lies. A hard link is a regular file like any other, so it cannot
    // be told by its type, only by being the same file as the supplied one.
    void (*make)();
    const char* text;  // of the one message box
    const char* caption;
    const char* notWritten;  // the project file that must not appear, or null
  } cases[] = {
      {"template a pipe", [] { fs::remove("skelmint.dat"), mkfifo("skelmint.dat", 0666); },
       "skelmint.dat", "Cannot open file", "proj/hello.c"},
      {"template an endless device",
       [] { fs::remove("skelmint.dat"), fs::create_symlink("/dev/zero", "skelmint.dat"); },
       "skelmint.dat", "Cannot open file", "proj/hello.c"},
      {"icon a pipe", [] { fs::remove("target.ico"), mkfifo("target.ico", 0666); }, "target.ico",
       "Cannot open input icon file", "proj/hello.ico"},
      {"icon an endless device",
       [] { fs::remove("target.ico"), fs::create_symlink("/dev/zero", "target.ico"); },
       "target.ico", "Cannot open input icon file", "proj/hello.ico"},
      {"header a pipe", [] { mkfifo("proj/hello.h", 0666); }, "proj/hello.h", "Cannot open",
       nullptr},
      {"header a device", [] { fs::create_symlink("/dev/null", "proj/hello.h"); }, "proj/hello.h",
       "Cannot open", nullptr},
      {"header a link to the template",
       [] { fs::create_symlink("../skelmint.dat", "proj/hello.h"); }, "proj/hello.h", "Cannot open",
       nullptr},
      {"make file a hard link to the template",
       [] { fs::create_hard_link("skelmint.dat", "proj/hello"); }, "proj/hello", "Cannot open",
       nullptr},
      {"source a link to the icon", [] { fs::create_symlink("../target.ico", "proj/hello.c"); },
       "proj/hello.c", "Cannot open", nullptr},
      {"icon file a hard link to the template",
       [] { fs::create_hard_link("skelmint.dat", "proj/hello.ico"); }, "proj/hello.ico",
       "Cannot open output icon file", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Everything is removed before it is written anew: the last case may have left a pipe or a
    // device link under a supplied name, and writing to that name would go into it instead of
    // making a plain file.
    fs::remove_all("proj");
    fs::create_directory("proj");
    fs::remove("skelmint.dat");
    fs::remove("target.ico");
    WriteBytes("skelmint.dat", kTemplate);
    WriteBytes("target.ico", icon);
    c.make();
    const std::size_t before = session_.MessageBoxes().size();
    session_.Enter();
    RunGenerator();
    const auto& shown = session_.MessageBoxes();
    ASSERT_EQ(shown.size(), before + 1);
    EXPECT_EQ(shown.back().text, c.text);
    EXPECT_EQ(shown.back().caption, c.caption);
    // symlink_status looks at the link and not its target, so a case that made the template a pipe
    // or a device link is passed over; reading it back would block or never end. In the other
    // cases the comparison shows that nothing was written through a link.
    if (fs::is_regular_file(fs::symlink_status("skelmint.dat"))) {
      EXPECT_EQ(ReadBytes("skelmint.dat"), kTemplate);
    }
    if (fs::is_regular_file(fs::symlink_status("target.ico"))) {
      EXPECT_EQ(ReadBytes("target.ico"), icon);
    }
    if (c.notWritten != nullptr) {
      EXPECT_FALSE(fs::exists(c.notWritten));
    }
    // Every other file is written as usual.
    for (const ExpectedFile& file : kHelloFiles) {
      const fs::path path = fs::path("proj") / file.name;
      // Passes over the file the case planted: a pipe or symbolic link is no regular file, and a
      // hard link to the template raises the count to 2.
      if (c.notWritten == nullptr && fs::is_regular_file(fs::symlink_status(path)) &&
          fs::hard_link_count(path) == 1) {
        EXPECT_EQ(ReadBytes(path), file.bytes) << file.name;
      }
    }
  }
  EXPECT_TRUE(session_.ScriptDone());
}

TEST_F(GenerationRunTest, WithoutAProgressBoxTheFilesAreStillWritten) {
  // An instance whose module has no progress box template.
  appInstance = nullptr;
  // For the box that reports the missing progress box; the run then carries on without one, and
  // ShowProgress has no control to set, so the history stays empty.
  session_.Enter();
  RunGenerator();
  ExpectMessageBoxes({{"Cannot create file dialog box", "", nullptr}});
  EXPECT_TRUE(session_.TextHistory(IDC_FILENAME).empty());
  for (const ExpectedFile& file : kHelloFiles) {
    EXPECT_EQ(ReadBytes(fs::path("proj") / file.name), file.bytes) << file.name;
  }
}

}  // namespace
