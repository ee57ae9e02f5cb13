#include "generator/section_copy.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/file_size_limit.h"
#include "support/host_faults.h"
#include "support/scratch_dir.h"
#include "settings/project_settings.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadBytes;
using testsupport::ScratchDir;
using testsupport::WriteBytes;

// The template file of one test, open for reading in text mode as the run opens it.
class Template {
 public:
  explicit Template(const std::string& text) {
    WriteBytes("skelmint.dat", text);
    file_ = dos::fopen("skelmint.dat", "r");
    if (file_ == nullptr) throw std::runtime_error("cannot open template");
    reader_ = std::make_unique<TemplateReader>(file_);
  }
  ~Template() {
    reader_.reset();
    dos::fclose(file_);
  }
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;

  SectionCopy Copy(const char* outputPath, const char* marker) {
    return CopySection(*reader_, outputPath, marker);
  }
  bool ReadFailed() const { return reader_->Failed(); }

 private:
  dos::FILE* file_;
  std::unique_ptr<TemplateReader> reader_;
};

// The reader passes over each line once, in order, from its first byte, then ends for good; read
// with a bound, so that a reader that stands still fails at once instead of hanging. Lines run
// across its blocks and the last has no newline.
TEST(TemplateReaderTest, PassesOverEachLineOnceThenEnds) {
  ScratchDir scratch;
  const std::string across(TemplateReader::kBlock - 3, 'a');
  const std::vector<std::string> lines = {"%source\n", across + "\n", "b\n", "last"};
  std::string text;
  for (const std::string& line : lines) text += line;
  WriteBytes("skelmint.dat", text);
  dos::FILE* file = dos::fopen("skelmint.dat", "r");
  ASSERT_NE(file, nullptr);
  TemplateReader reader(file);
  std::string starts;  // each line's first byte, as the reader stands at it
  bool more = true;
  while (more && starts.size() <= lines.size() && reader.Ahead(1)) {
    starts += *reader.Next();
    more = reader.SkipLine();
  }
  EXPECT_EQ(starts, "%abl");
  EXPECT_FALSE(more) << "the last line has no newline";
  EXPECT_FALSE(reader.Ahead(1));
  EXPECT_TRUE(reader.Ended());
  EXPECT_FALSE(reader.Failed());
  dos::fclose(file);
}

// No more bytes are read than the template held when the run opened it: a file another program
// keeps writing cannot keep the run reading. (The bytes are counted as text mode gives them, so
// with CR LF ends as many bytes as its CRs may come from what was added.)
TEST(TemplateReaderTest, ReadsNoFurtherThanTheLengthTheFileHadWhenOpened) {
  ScratchDir scratch;
  WriteBytes("skelmint.dat", "%source\nfirst\n");
  dos::FILE* file = dos::fopen("skelmint.dat", "r");
  ASSERT_NE(file, nullptr);
  TemplateReader reader(file);
  {
    std::ofstream grow("skelmint.dat", std::ios::binary | std::ios::app);
    for (std::size_t i = 0; i < TemplateReader::kBlock; ++i) grow << "x\n";
  }
  std::size_t lines = 0;
  while (lines < 10 && reader.Ahead(1) && reader.SkipLine()) ++lines;
  EXPECT_EQ(lines, 2u);
  EXPECT_FALSE(reader.Ahead(1));
  EXPECT_TRUE(reader.Ended());
  EXPECT_FALSE(reader.Failed());
  dos::fclose(file);
}

class SectionCopyTest : public testing::Test {
 protected:
  void SetUp() override {
    std::strcpy(projectSettings.programName, "hello");
    std::strcpy(projectSettings.capitalizedName, "Hello");
    std::strcpy(projectSettings.upperName, "HELLO");
    std::strcpy(projectSettings.description, "Greets");
    std::strcpy(projectSettings.authorName, "Tools Group");
  }
  ScratchDir scratch_;
};

TEST_F(SectionCopyTest, MarkerMustBeginTheLineExactly) {
  struct Case {
    const char* markerLine;
    bool opens;
  } cases[] = {
      {"%source\n", true},   {"%source of the main module\n", true},
      {"%sources\n", true},  {"%Source\n", false},
      {" %source\n", false}, {"\t%source\n", false},
      {"%sourc\n", false},   {"source\n", false},
  };
  for (const Case& c : cases) {
    fs::remove("out.c");
    Template tmpl(std::string(c.markerLine) + "body %l\n%end\n");
    SectionCopy copy = tmpl.Copy("out.c", "%source");
    EXPECT_EQ(copy.markerFound, c.opens) << "marker line: " << c.markerLine;
    if (c.opens) {
      EXPECT_TRUE(copy.written && copy.endFound) << "marker line: " << c.markerLine;
      EXPECT_EQ(ReadBytes("out.c"), "body hello\r\n") << "marker line: " << c.markerLine;
    } else {
      EXPECT_FALSE(fs::exists("out.c")) << "marker line: " << c.markerLine;
    }
  }
}

TEST_F(SectionCopyTest, SectionsAreSoughtForwardPastEverythingOutsideThem) {
  Template tmpl(
      "text before the first marker\n"
      "%notes\n"
      "explains %l to the reader\n"
      "%end\n"
      "%end stray\n"
      "%source main module\n"
      "%include is an ordinary body line here\n"
      "int x; /* %d */\n"
      "%endif closes the section\n"
      "between sections\n"
      "%include\n"
      "#define %u_H\n"
      "%end\n"
      "%def\n"
      "%end\n"
      "%resource\n"
      "\n"
      "%end\n"
      "%make\n"
      "%l: %l.c\n"
      "%end\n"
      "%make again\n"
      "never read\n"
      "%end\n");
  const char* markers[] = {"%source", "%include", "%def", "%resource", "%make"};
  const char* outputs[] = {"hello.c", "hello.h", "hello.def", "hello.rc", "hello"};
  for (int i = 0; i < 5; ++i) {
    SectionCopy copy = tmpl.Copy(outputs[i], markers[i]);
    EXPECT_TRUE(copy.markerFound && copy.opened && copy.written && copy.endFound) << markers[i];
  }
  EXPECT_EQ(ReadBytes("hello.c"),
            "%include is an ordinary body line here\r\nint x; /* Greets */\r\n");
  EXPECT_EQ(ReadBytes("hello.h"), "#define HELLO_H\r\n");
  EXPECT_TRUE(fs::exists("hello.def"));
  EXPECT_EQ(ReadBytes("hello.def"), "");
  EXPECT_EQ(ReadBytes("hello.rc"), "\r\n");
  EXPECT_EQ(ReadBytes("hello"), "hello: hello.c\r\n");
}

TEST_F(SectionCopyTest, CrLfAndLfTemplatesGiveTheSameCrLfOutput) {
  const std::string lf = "%source\nline one %l\n\n  indented %u\n%end\n";
  std::string crlf;
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  {
    Template tmpl(lf);
    tmpl.Copy("lf.c", "%source");
  }
  {
    Template tmpl(crlf);
    tmpl.Copy("crlf.c", "%source");
  }
  EXPECT_EQ(ReadBytes("lf.c"), "line one hello\r\n\r\n  indented HELLO\r\n");
  EXPECT_EQ(ReadBytes("crlf.c"), ReadBytes("lf.c"));
}

TEST_F(SectionCopyTest, CtrlZEndsTheTemplate) {
  {
    Template tmpl("%source\na\n%end\n\x1a%include\nh\n%end\n");
    EXPECT_TRUE(tmpl.Copy("hello.c", "%source").written);
    EXPECT_FALSE(tmpl.Copy("hello.h", "%include").markerFound);
    EXPECT_FALSE(fs::exists("hello.h"));
  }
  {
    Template tmpl(
        "%source\na\n\x1a"
        "b\n%end\n");
    SectionCopy copy = tmpl.Copy("cut.c", "%source");
    EXPECT_TRUE(copy.written);
    EXPECT_FALSE(copy.endFound);
    EXPECT_EQ(ReadBytes("cut.c"), "a\r\n");
  }
}

TEST_F(SectionCopyTest, MissingSectionLeavesAnExistingFileUntouched) {
  WriteBytes("hello.h", "previous header");
  Template tmpl("%source\na\n%end\n");
  EXPECT_TRUE(tmpl.Copy("hello.c", "%source").endFound);
  SectionCopy copy = tmpl.Copy("hello.h", "%include");
  EXPECT_FALSE(copy.markerFound);
  EXPECT_EQ(ReadBytes("hello.h"), "previous header");
}

TEST_F(SectionCopyTest, UnclosedSectionKeepsWhatWasRead) {
  Template tmpl("%source\nfirst\nlast without newline %l");
  SectionCopy copy = tmpl.Copy("hello.c", "%source");
  EXPECT_TRUE(copy.markerFound && copy.opened && copy.written);
  EXPECT_FALSE(copy.endFound);
  EXPECT_EQ(ReadBytes("hello.c"), "first\r\nlast without newline hello\r\n");
}

TEST_F(SectionCopyTest, UnopenableOutputLeavesItsBodyToTheNextSearch) {
  fs::create_directory("hello.c");  // root may write read-only files, not a directory
  Template tmpl("%source\nbody\n%end\n%include\nh\n%end\n");
  SectionCopy source = tmpl.Copy("hello.c", "%source");
  EXPECT_TRUE(source.markerFound);
  EXPECT_FALSE(source.opened);
  SectionCopy header = tmpl.Copy("hello.h", "%include");
  EXPECT_TRUE(header.written && header.endFound);
  EXPECT_EQ(ReadBytes("hello.h"), "h\r\n");
}

TEST_F(SectionCopyTest, WriteFailureIsReportedAndTheBodyStillReadToItsEnd) {
  // A body that fails only at the close, and one so long that the writes fail in the middle of
  // it, inside a line.
  for (std::size_t lines : {std::size_t{50}, 10 * TemplateReader::kBlock / 40}) {
    std::string longBody;
    for (std::size_t i = 0; i < lines; ++i) {
      longBody += "a line of the source body, %l, long enough\n";
    }
    Template tmpl("%source\n" + longBody + "%end\n%include\nh\n%end\n");
    testsupport::FileSizeLimit limit(100);
    SectionCopy source = tmpl.Copy("hello.c", "%source");
    EXPECT_TRUE(source.opened) << lines;
    EXPECT_FALSE(source.written) << lines;
    EXPECT_TRUE(source.endFound) << lines;
    SectionCopy header = tmpl.Copy("hello.h", "%include");
    EXPECT_TRUE(header.written && header.endFound) << lines;
    EXPECT_EQ(ReadBytes("hello.h"), "h\r\n") << lines;
  }
}

// A read of the template that fails in a section's body, for good from a byte inside its second
// block or only at the read of that block: the copy stops there with the lines read whole before
// the failure, not the part of a line it cut, and finds nothing more even where the stream could
// read on.
TEST_F(SectionCopyTest, ReadFailureKeepsTheWholeLinesBeforeItAndEndsTheTemplate) {
  std::string body;
  for (int i = 0; body.size() < 2 * TemplateReader::kBlock; ++i) {
    body += "line " + std::to_string(i) + " of %l\n";
  }
  const std::string text = "%source\n" + body + "%end\n%include\nh\n%end\n";
  // The expansion of every body line whose newline stands before the byte at.
  const auto linesBefore = [&](std::size_t at) {
    std::string lines;
    for (std::size_t from = 8, to; (to = text.find('\n', from)) < at; from = to + 1) {
      lines += text.substr(from, to - from - 2) + "hello\r\n";
    }
    return lines;
  };
  struct Case {
    const char* name;
    bool once;
    std::size_t at;  // the first byte not read
  } cases[] = {{"failing for good", false, TemplateReader::kBlock + 5},
               {"failing once", true, TemplateReader::kBlock}};
  for (const Case& c : cases) {
    Template tmpl(text);
    const auto fault =
        c.once ? testsupport::FailingReads::AtCall(2) : testsupport::FailingReads::FromByte(c.at);
    const SectionCopy source = tmpl.Copy("hello.c", "%source");
    EXPECT_TRUE(source.opened && source.written) << c.name;
    EXPECT_FALSE(source.endFound) << c.name;
    EXPECT_TRUE(tmpl.ReadFailed()) << c.name;
    EXPECT_FALSE(tmpl.Copy("hello.h", "%include").markerFound) << c.name;
    EXPECT_FALSE(fs::exists("hello.h")) << c.name;
    EXPECT_EQ(ReadBytes("hello.c"), linesBefore(c.at)) << c.name;
  }
}

TEST_F(SectionCopyTest, LongTemplateLinesAreWrittenWhole) {
  std::string longLine(3000, 'x');
  Template tmpl("%source\n" + longLine + " %l\n%end\n%include " + longLine + "\nh\n%end\n");
  EXPECT_TRUE(tmpl.Copy("hello.c", "%source").written);
  EXPECT_TRUE(tmpl.Copy("hello.h", "%include").written);
  EXPECT_EQ(ReadBytes("hello.c"), longLine + " hello\r\n");
  EXPECT_EQ(ReadBytes("hello.h"), "h\r\n");
}

// Lines are read in pieces and copied in runs; none of that may show in what is written.
TEST_F(SectionCopyTest, LinesComeOutWholeWhereverTheReadingSplitsThem) {
  using namespace std::string_literals;
  struct Case {
    std::string name;
    std::string body;      // the section's body lines, as the template holds them
    std::string expected;  // the output file
  } cases[] = {
      {"NUL bytes inside a line", "a\0b %l\n"s, "a\0b hello\r\n"s},
      {"a line longer than any buffer", std::string(200001, 'y') + "%u\n",
       std::string(200001, 'y') + "HELLO\r\n"},
      {"the same with CR LF", std::string(200001, 'y') + "%u\r\n" + "%l\r\n",
       std::string(200001, 'y') + "HELLO\r\nhello\r\n"},
  };
  for (const Case& c : cases) {
    Template tmpl("%source\n" + c.body + "%end\n");
    SectionCopy copy = tmpl.Copy("hello.c", "%source");
    EXPECT_TRUE(copy.written && copy.endFound) << c.name;
    EXPECT_EQ(ReadBytes("hello.c"), c.expected) << c.name;
  }
  // A placeholder's '%' and its letter on either side of wherever a line is split, and a '%'
  // that ends a long line; then the same where the template is read in blocks, with LF and
  // CR LF line ends.
  for (std::size_t at = 240; at < 280; ++at) {
    const std::string lead(at, 'x');
    Template tmpl("%source\n" + lead + "%l\n" + lead + "%\n%end\n");
    EXPECT_TRUE(tmpl.Copy("hello.c", "%source").written) << "% at " << at;
    EXPECT_EQ(ReadBytes("hello.c"), lead + "hello\r\n" + lead + "%\r\n") << "% at " << at;
  }
  const std::string marker = "%source\n";
  for (const char* lineEnd : {"\n", "\r\n"}) {
    for (std::size_t at = TemplateReader::kBlock - 4; at <= TemplateReader::kBlock + 1; ++at) {
      const std::string lead(at - marker.size(), 'x');
      Template tmpl(marker + lead + "%l" + lineEnd + "%c" + lineEnd + "%end\n");
      EXPECT_TRUE(tmpl.Copy("hello.c", "%source").endFound) << "% at " << at;
      EXPECT_EQ(ReadBytes("hello.c"), lead + "hello\r\nHello\r\n") << "% at " << at;
    }
  }
}

// Expanded lines are written a block at a time: many short lines that expand to far more than
// a block, whole fields among them, then a line longer than a block.
TEST_F(SectionCopyTest, ManyLinesComeOutWholeAcrossTheWriteBlocks) {
  const std::string field(FIELD_SIZE - 1, 'd');
  std::strcpy(projectSettings.description, field.c_str());
  std::string body, expected;
  for (int i = 0; i < 20000; ++i) {
    const std::string count = std::to_string(i);
    body += count + " %d %l\n";
    expected += count + " " + field + " hello\r\n";
  }
  const std::string longLine(3 * TemplateReader::kBlock, 'z');
  body += longLine + "%u\n";
  expected += longLine + "HELLO\r\n";
  Template tmpl("%source\n" + body + "%end\n");
  SectionCopy copy = tmpl.Copy("hello.c", "%source");
  EXPECT_TRUE(copy.written && copy.endFound);
  EXPECT_EQ(ReadBytes("hello.c"), expected);
}

TEST_F(SectionCopyTest, LastLineWithoutNewlineKeepsItsNulBytes) {
  using namespace std::string_literals;
  // Also where the last line begins a read block or runs across into the next.
  constexpr std::size_t kBlock = TemplateReader::kBlock;
  for (std::size_t before : {std::size_t{0}, std::size_t{20}, kBlock - 12, kBlock - 9, kBlock}) {
    const std::string earlier(before, 'e');
    const std::string earlierLine = before == 0 ? "" : earlier + "\n";
    const std::string earlierOut = before == 0 ? "" : earlier + "\r\n";
    Template tmpl("%source\n" + earlierLine + "x\0y %l"s);
    EXPECT_FALSE(tmpl.Copy("hello.c", "%source").endFound) << before;
    EXPECT_EQ(ReadBytes("hello.c"), earlierOut + "x\0y hello\r\n"s) << before;
  }
}

TEST_F(SectionCopyTest, ExistingOutputIsOverwritten) {
  WriteBytes("hello.c", std::string(1000, 'o'));
  Template tmpl("%source\nnew\n%end\n");
  EXPECT_TRUE(tmpl.Copy("hello.c", "%source").written);
  EXPECT_EQ(ReadBytes("hello.c"), "new\r\n");
}

}  // namespace
