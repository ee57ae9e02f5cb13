#include "generator/template_line.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "settings/project_settings.h"

namespace {

void SetField(char (&field)[FIELD_SIZE], const std::string& text) {
  ASSERT_LT(text.size(), static_cast<size_t>(FIELD_SIZE));
  std::strcpy(field, text.c_str());
}

class LineExpanderTest : public testing::Test {
 protected:
  void SetUp() override {
    SetField(projectSettings.programName, "hello");
    SetField(projectSettings.capitalizedName, "Hello");
    SetField(projectSettings.upperName, "HELLO");
    SetField(projectSettings.description, "Greets the user");
    SetField(projectSettings.authorName, "Tools Group");
  }

  // The expansion of one line, given whole, into a room of twice the spare only, so that long
  // lines come out through full rooms too and a store past the room shows. The expander writes
  // each newline as CR LF; the cases read as lines.
  static std::string Expand(const std::string& line) {
    const LineExpander expander;
    constexpr std::size_t kRoom = 2 * LineExpander::kSpare;
    auto room = std::make_unique<char[]>(kRoom);
    const char* p = line.data();
    std::string written;
    for (LineExpander::Stop stop = LineExpander::Stop::kRoomFull;
         stop == LineExpander::Stop::kRoomFull;) {
      char* out = room.get();
      stop = expander.Expand(p, line.data() + line.size(), true, out,
                             room.get() + kRoom - LineExpander::kSpare);
      if (stop == LineExpander::Stop::kNeedInput) LineExpander::EndLine(out);
      written.append(room.get(), static_cast<std::size_t>(out - room.get()));
    }
    std::string lines;
    for (std::size_t i = 0; i < written.size(); ++i) {
      if (written[i] == '\n') {
        EXPECT_TRUE(!lines.empty() && lines.back() == '\r') << "a newline without its CR";
        if (!lines.empty()) lines.pop_back();
      }
      lines += written[i];
    }
    return lines;
  }
};

TEST_F(LineExpanderTest, ReplacesTheFivePlaceholdersAndNothingElse) {
  struct Case {
    std::string line;
    std::string expanded;
  } cases[] = {
      {"Name %l, class %c, macro %u_H\n", "Name hello, class Hello, macro HELLO_H\n"},
      {"Purpose: %d\n", "Purpose: Greets the user\n"},
      {"Author: %n\n", "Author: Tools Group\n"},
      {"100% sure, %x and %L stay\n", "100% sure, %x and %L stay\n"},
      {"Rate %%l\n", "Rate %%l\n"},
      {"%C%D%N%U %% %\t\n", "%C%D%N%U %% %\t\n"},
      {"\n", "\n"},
      {"no placeholder at all\n", "no placeholder at all\n"},
      {"%l%l%l\n", "hellohellohello\n"},
      {"%include inside a body\n", "%include inside a body\n"},
      // A '%' right before the newline stands for itself.
      {"50%\n", "50%\n"},
      {"%\n", "%\n"},
      // A last line without a newline gets one.
      {"last %l", "last hello\n"},
      {"50%", "50%\n"},
      {"", "\n"},
      // Only the first newline ends the line.
      {"one\ntwo\n", "one\n"},
      // Bytes above 127 are copied as they are.
      {"caf\xe9 %l\n", "caf\xe9 hello\n"},
      // So does a '%' before a NUL byte, or before the byte after the last letter.
      {std::string("%\0%l\n", 5), std::string("%\0hello\n", 8)},
      {"%\x7f%\xff\n", "%\x7f%\xff\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Expand(c.line), c.expanded) << "line: \"" << c.line << "\"";
  }
}

TEST_F(LineExpanderTest, EmptyValueAppendsNothing) {
  projectSettings.authorName[0] = '\0';
  EXPECT_EQ(Expand("Author: %n\n"), "Author: \n");
}

// A value is stored in pieces of fixed size: each length around a piece's end comes out whole.
TEST_F(LineExpanderTest, ValuesOfEveryLengthAreInsertedWhole) {
  for (std::size_t length = 0; length < FIELD_SIZE; ++length) {
    const std::string value(length, 'v');
    SetField(projectSettings.description, value);
    EXPECT_EQ(Expand("<%d|%d>\n"), "<" + value + "|" + value + ">\n") << length;
  }
}

TEST_F(LineExpanderTest, ValueHoldingAPlaceholderIsInsertedLiterally) {
  SetField(projectSettings.description, "uses %d and %l, 100%");
  EXPECT_EQ(Expand("/* %d */\n"), "/* uses %d and %l, 100% */\n");
}

TEST_F(LineExpanderTest, LongLinesAndValuesAreNeitherCutNorSplit) {
  std::string longValue(119, 'v');
  SetField(projectSettings.description, longValue);
  SetField(projectSettings.authorName, std::string(119, 'a'));
  std::string expected = longValue + " " + std::string(119, 'a') + " " + longValue + "\n";
  EXPECT_EQ(Expand("%d %n %d\n"), expected);

  std::string longLine(5000, 'x');
  EXPECT_EQ(Expand(longLine + "%u\n"), longLine + "HELLO\n");

  // Lines that are nothing but placeholders of whole-field values, short and long: each expands
  // to its full length.
  for (int count : {1, 255, 256, 257, 3000}) {
    std::string line, expected;
    for (int i = 0; i < count; ++i) line += "%d";
    for (int i = 0; i < count; ++i) expected += longValue;
    EXPECT_EQ(Expand(line + "\n"), expected + "\n") << count << " placeholders";
  }
}

TEST_F(LineExpanderTest, NewlineInsideAValueIsWrittenAsCrLf) {
  SetField(projectSettings.authorName, "two\nlines");
  const LineExpander expander;
  const std::string line = "by %n\n";
  char room[2 * LineExpander::kSpare];
  const char* p = line.data();
  char* out = room;
  EXPECT_EQ(expander.Expand(p, line.data() + line.size(), true, out, room + LineExpander::kSpare),
            LineExpander::Stop::kLineEnd);
  EXPECT_EQ(std::string(room, out), "by two\r\nlines\r\n");
}

// The template is read in blocks: a line split anywhere, a '%' and its letter on either side,
// comes out as it does whole. The bytes of a piece left untaken go ahead of the next piece, as
// the reader keeps them.
TEST_F(LineExpanderTest, ALineSplitAnywhereExpandsAsWhole) {
  const std::string line = "ab%lcd%%x%q 100%\n";
  const std::string whole = Expand(line);
  const LineExpander expander;
  char room[2 * LineExpander::kSpare];
  for (std::size_t split = 0; split < line.size(); ++split) {
    const std::string first = line.substr(0, split);
    const char* p = first.data();
    char* out = room;
    const char* const stop = room + LineExpander::kSpare;
    EXPECT_EQ(expander.Expand(p, first.data() + first.size(), false, out, stop),
              LineExpander::Stop::kNeedInput)
        << split;
    const std::string rest = std::string(p, first.data() + first.size()) + line.substr(split);
    p = rest.data();
    EXPECT_EQ(expander.Expand(p, rest.data() + rest.size(), true, out, stop),
              LineExpander::Stop::kLineEnd)
        << split;
    std::string written(room, out);
    EXPECT_EQ(written.substr(0, written.size() - 2) + "\n", whole) << split;
  }
}

// Lines one after another through a room that fills up anywhere: each newline, each run, each
// placeholder, "%%" and a '%' before the newline at every place around the room's stop and in the
// windows the input is scanned in, the lines beginning with '%' handed back to the caller, and
// nothing stored past the room.
TEST_F(LineExpanderTest, LinesGoOnThroughFullRoomsUpToOneThatMayEndTheSection) {
  std::string text, expected;
  for (int i = 0; i < 600; ++i) {
    const std::string lead(static_cast<std::size_t>(i % 37), 'x');
    text += lead + (i % 3 ? "%l" : "%q") + (i % 5 ? "" : " %%l %") + "\n";
    expected += lead + (i % 3 ? "hello" : "%q") + (i % 5 ? "" : " %%l %") + "\r\n";
    if (i % 97 == 0) {
      text += "%c at the start\n";
      expected += "Hello at the start\r\n";
    }
  }
  const LineExpander expander;
  constexpr std::size_t kRoom = 2 * LineExpander::kSpare;
  for (std::size_t fill = 0; fill < 64; ++fill) {
    auto room = std::make_unique<char[]>(kRoom);
    const char* const stop = room.get() + kRoom - LineExpander::kSpare;
    const char* p = text.data();
    const char* const end = text.data() + text.size();
    std::string written;
    char* out = room.get() + fill;  // the first room begins part full
    char* lineOut = out;
    while (p < end) {
      const LineExpander::Stop why = expander.ExpandLines(p, end, true, out, stop, lineOut);
      ASSERT_NE(why, LineExpander::Stop::kNeedInput) << fill;
      if (why == LineExpander::Stop::kRoomFull || p == end) {
        written.append(room.get(), static_cast<std::size_t>(out - room.get()));
        out = room.get();
      }
    }
    written.append(room.get(), static_cast<std::size_t>(out - room.get()));
    EXPECT_EQ(written.substr(fill), expected) << fill;
  }
}

// Lines with input enough after them are scanned a 64-byte window at once, eight bytes a word: a
// placeholder, a lone '%' and the newline at every place in a window's words come out as whole
// lines do, and bytes above 0x7F that differ from a '%' or a newline only in their top bit are
// copied as they are.
TEST_F(LineExpanderTest, WindowsFindEveryStopAndNothingElse) {
  std::string text, expected;
  for (std::size_t lead = 0; lead < 80; ++lead) {
    const std::string x(lead, 'x');
    text += x + "%l\xA5l\x8A%q%\n";
    expected += x + "hello\xA5l\x8A%q%\r\n";
  }
  const LineExpander expander;
  std::vector<char> room(2 * text.size() + LineExpander::kSpare);
  const char* p = text.data();
  const char* const end = text.data() + text.size();
  char* out = room.data();
  char* lineOut = out;
  while (p < end) {
    ASSERT_EQ(expander.ExpandLines(p, end, true, out,
                                   room.data() + room.size() - LineExpander::kSpare, lineOut),
              LineExpander::Stop::kLineEnd);
  }
  EXPECT_EQ(std::string(room.data(), out), expected);
}

// Runs are scanned a word at a time and a line's last bytes as the top of its last word: a
// placeholder, a lone '%' or the line's end at every place in and around a word gives the same.
TEST_F(LineExpanderTest, PlaceholdersAndLineEndsAnywhereInAWord) {
  for (std::size_t lead = 0; lead < 20; ++lead) {
    const std::string x(lead, 'x');
    for (std::size_t trail = 0; trail < 20; ++trail) {
      const std::string y(trail, 'y');
      const std::string where = std::to_string(lead) + " + " + std::to_string(trail);
      EXPECT_EQ(Expand(x + "%l" + y + "\n"), x + "hello" + y + "\n") << where;
      EXPECT_EQ(Expand(x + "%l" + y), x + "hello" + y + "\n") << where;
      EXPECT_EQ(Expand(x + "%q" + y + "%"), x + "%q" + y + "%\n") << where;
      EXPECT_EQ(Expand(x + "\n" + y + "%l\n"), x + "\n") << where;
    }
  }
}

}  // namespace
