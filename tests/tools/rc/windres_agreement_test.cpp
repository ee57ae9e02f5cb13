// Our compiler stores what the cross toolchain's compiler stores, in the era's narrow forms: the
// same script through both gives, resource by resource, the same bytes and load flags once the
// 32-bit forms' wide characters are narrowed and their accelerator entries lose the padding word.
// Bitmaps, cursors and fonts carry no text, so theirs are ours byte for byte.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "res/resource_format.h"
#include "script_compiler.h"
#include "support/picture_files.h"
#include "support/res_file.h"
#include "support/scratch_dir.h"

namespace {

namespace res = platform::res;
using testsupport::LittleEndian;

// Drives windres and rc::CompileScriptFile over one generated script, then looks up each windres
// record among our resources by type and name. ToOurForm picks a converter by record type, and the
// converters walk little-endian words and write characters as single bytes. The test puts the
// pictures, fonts, header and script in a scratch directory before either compiler runs. Our
// resources carry numbers, so the name table is read before they are keyed for comparison.
std::string Narrow(const std::string& wide, std::size_t at, std::size_t chars) {
  std::string out;
  for (std::size_t i = 0; i < chars; ++i)
    out += static_cast<char>(LittleEndian(wide, at + 2 * i, 2));
  return out;
}

// A wide NUL-terminated string at at, narrowed; at moves past it.
std::string NarrowString(const std::string& wide, std::size_t& at) {
  std::string out;
  for (; at + 2 <= wide.size() && LittleEndian(wide, at, 2) != 0; at += 2)
    out += static_cast<char>(LittleEndian(wide, at, 2));
  // Steps over the terminator too. If the data ended without one, at is now past the end, which
  // stops the loop in MenuToNarrow.
  at += 2;
  return out + '\0';
}

void AppendWord(std::string& s, uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8 & 0xFF);
}

// A string is a count and that many characters, with no terminator, so an empty slot is a lone
// zero count. "Viewer" goes in as the word 6 and twelve bytes, and comes out as the byte 6 and six
// bytes.
std::string StringTableToNarrow(const std::string& wide) {
  std::string out;
  for (std::size_t at = 0; at + 2 <= wide.size();) {
    const uint32_t length = LittleEndian(wide, at, 2);
    out += static_cast<char>(length);
    out += Narrow(wide, at + 2, length);
    at += 2 + 2 * length;
  }
  return out;
}

// Four words come in per entry (flags, key, id, padding) and five bytes go out. The script's eight
// entries shrink from 64 bytes to 40.
std::string AcceleratorsToNarrow(const std::string& wide) {
  std::string out;
  for (std::size_t at = 0; at + 8 <= wide.size(); at += 8) {
    out += static_cast<char>(LittleEndian(wide, at, 2));
    AppendWord(out, LittleEndian(wide, at + 2, 2));
    AppendWord(out, LittleEndian(wide, at + 4, 2));
  }
  return out;
}

// Nesting is marked only in the flags, which are copied whole, so one flat walk handles popups and
// their items alike.
std::string MenuToNarrow(const std::string& wide) {
  std::string out = wide.substr(0, 4);  // version and header size
  for (std::size_t at = 4; at + 2 <= wide.size();) {
    const uint32_t flags = LittleEndian(wide, at, 2);
    AppendWord(out, flags);
    at += 2;
    // A popup has no id word. Reading one would swallow the first character of its text and put
    // the rest of the walk out of step.
    if (!(flags & MF_POPUP)) {
      AppendWord(out, LittleEndian(wide, at, 2));
      at += 2;
    }
    out += NarrowString(wide, at);
  }
  return out;
}

// Numbered types are spelled "#" and the number. RCDATA and named types such as MYTYPE reach the
// last line and are compared unconverted.
std::string ToOurForm(const testsupport::ResRecord& r) {
  if (r.type == "#" + std::to_string(RT_STRING_ID)) return StringTableToNarrow(r.data);
  if (r.type == "#" + std::to_string(RT_ACCELERATOR_ID)) return AcceleratorsToNarrow(r.data);
  if (r.type == "#" + std::to_string(RT_MENU_ID)) return MenuToNarrow(r.data);
  return r.data;
}

TEST(ResourceCompiler, StoresWhatTheCrossToolchainStores) {
  testsupport::ScratchDir dir;
  using testsupport::BmpFile, testsupport::Dib;
  dir.Put("mono.bmp", BmpFile(Dib(13, 5, 1)));
  dir.Put("sixteen.bmp", BmpFile(Dib(4, 2, 4)));
  dir.Put("grey.bmp", BmpFile(Dib(3, -3, 8)));
  dir.Put("true.bmp", BmpFile(Dib(5, 2, 24)));
  // Holds the picture that the script names by an unquoted path with a directory in it.
  std::filesystem::create_directories(dir.Path() / "art");
  dir.Put("art/plain.bmp", BmpFile(Dib(6, 3, 4)));
  dir.Put("arrows.cur", testsupport::CurFile({{32, 3, 4}, {16, 5, 6}}));
  dir.Put("hand.cur", testsupport::CurFile({{32, 9, 1}}));
  dir.Put("sans.fnt", testsupport::FontFile(120, "DISPLAY", "Sans"));
  dir.Put("bare.fnt", testsupport::FontFile(60, "", ""));
  dir.Put("ids.h", "#define IDS_TITLE 1\n#define IDM_OPEN 100\n#define IDM_EXIT 101\n");
  // Strings are stored in blocks of sixteen ids: 1, 2 and 15 share a block although two statements
  // give them, 17 falls in the second and 40 in the third. The load options vary between resources
  // so that the flags comparison has differences to check.
  const std::string script = dir.Put("agree.rc", R"(#include <windows.h>
#include "ids.h"

STRINGTABLE
BEGIN
  IDS_TITLE, "Viewer"
  2 "Tab\there, a quote "" and a backslash \\"
  17, "Seventeen: a second table"
END
STRINGTABLE DISCARDABLE
BEGIN
  40 "Another statement, a third table"
  15 "Last of the first table"
END

Keys ACCELERATORS
BEGIN
  "a", IDM_OPEN
  "^X", IDM_EXIT
  "^q", 107, ASCII
  "O", IDM_OPEN, VIRTKEY, CONTROL
  VK_F1, 103, VIRTKEY, SHIFT, ALT, NOINVERT
  65, 104, ASCII
  "x", 105, ALT
  VK_DELETE, 106, VIRTKEY, SHIFT
END

Main MENU
BEGIN
  POPUP "&File"
  BEGIN
    MENUITEM "&Open\tCtrl+O", IDM_OPEN
    MENUITEM SEPARATOR
    MENUITEM "E&xit", IDM_EXIT, GRAYED
  END
  MENUITEM "&Help", 200, CHECKED, HELP
END

Data RCDATA
BEGIN
  1, 2L, "abc", 0x10, -1, 65536L + 1, "de", L"Wide", 3 | 4
END
Thing MYTYPE { "hi", 3 }
7 MYTYPE { 300 }
8 300 DISCARDABLE BEGIN 5, 6 END

Mono BITMAP "mono.bmp"
3 BITMAP PRELOAD "sixteen.bmp"
Grey BITMAP "grey.bmp"
True BITMAP "true.bmp"
Bare BITMAP sixteen.bmp
Deeper BITMAP DISCARDABLE art/plain.bmp
Arrows CURSOR "arrows.cur"
4 CURSOR PURE "hand.cur"
Sans FONT "sans.fnt"
9 FONT PRELOAD "bare.fnt"
)");
  const std::string resFile = (dir.Path() / "agree.res").string();
  const std::string windres = std::string(WINDRES) + " -I " + std::string(PLATFORM_INCLUDE_DIR) +
                              " -I " + dir.Path().string() + " -O res -o " + resFile + " " + script;
  ASSERT_EQ(std::system((windres + " 2>&1").c_str()), 0) << windres;
  std::vector<testsupport::ResRecord> theirs;
  ASSERT_TRUE(testsupport::ReadResFile(resFile, theirs));

  rc::PreprocessOptions options;
  options.command = SKELMINT_CPP;
  // The same two directories, in the same order, as the -I options given to windres.
  options.includeDirs = {PLATFORM_INCLUDE_DIR, dir.Path().string()};
  std::vector<res::Resource> ours;
  std::string error;
  ASSERT_TRUE(rc::CompileScriptFile(options, script, ours, error)) << error;

  // Ours by the names the cross toolchain gives them.
  std::vector<res::NameEntry> names;
  std::vector<res::TypeName> types;
  // Names are gathered in a pass of their own, so a resource finds its name whichever side of the
  // table it stands on.
  for (const res::Resource& r : ours)
    if (r.type == RT_NAMETABLE_ID) res::ReadNameTable(r.data.data(), r.data.size(), names, &types);
  std::map<std::pair<std::string, std::string>, std::string> byName;
  std::map<std::pair<std::string, std::string>, uint16_t> flagsByName;
  for (const res::Resource& r : ours) {
    if (r.type == RT_NAMETABLE_ID) continue;
    // The "#" spelling stays unless the table supplies a name, so resource 8 of type 300 is keyed
    // "#300", "#8".
    std::string type = "#" + std::to_string(r.type), name = "#" + std::to_string(r.number);
    for (const res::TypeName& t : types)
      if (t.type == r.type) type = t.name;
    for (const res::NameEntry& n : names)
      if (n.type == r.type && n.number == r.number) name = n.name;
    byName[{type, name}] = std::string(r.data.begin(), r.data.end());
    flagsByName[{type, name}] = r.flags;
  }

  // The loop below only looks for their resources among ours; this count is what shows an extra
  // one on our side.
  EXPECT_EQ(theirs.size(), byName.size());
  for (const testsupport::ResRecord& r : theirs) {
    SCOPED_TRACE(r.type + " " + r.name);
    auto found = byName.find({r.type, r.name});
    // Must stop the test here, since found is dereferenced next.
    ASSERT_NE(found, byName.end());
    EXPECT_EQ(found->second, ToOurForm(r));
    EXPECT_EQ((flagsByName[{r.type, r.name}]), r.flags);
  }
}

}  // namespace
