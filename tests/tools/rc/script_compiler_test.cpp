/*
 * Drives the resource compiler from script text to binary resources and checks both what it stores
 * and what it refuses. Tests write scripts, and the picture files these name, to a scratch folder;
 * CompileScriptFile takes a script through the preprocessor, while CompileScript is handed the
 * text itself and a path for messages and for finding files. Compiled resources are looked up by
 * type and number and decoded with the platform's own readers, so compiler and reader are held to
 * the same formats. A refused script must give one error that opens with file and line. The
 * closing test runs the built tool and looks at its output file as well.
 */
#include "script_compiler.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "ico_file.h"
#include "run_command.h"
#include "support/picture_files.h"
#include "support/scratch_dir.h"

namespace res = platform::res;

namespace {

// Scripts find windows.h in the platform's include folder, and headers written by a test in that
// test's scratch folder.
rc::PreprocessOptions Options(const testsupport::ScratchDir& dir) {
  rc::PreprocessOptions options;
  options.command = SKELMINT_CPP;
  options.includeDirs = {PLATFORM_INCLUDE_DIR, dir.Path().string()};
  return options;
}

// Builds a whole icon file in memory: the platform's writer encodes the image, and the icon file
// writer puts a directory in front of it. The bytes come back as a string because that is what the
// scratch folder's Put is given.
std::string TinyIcon() {
  res::IconImage image;
  image.width = image.height = 4;
  image.bitCount = 1;
  image.palette = {0x000000, 0xFFFFFF};
  // One entry a pixel, 4 x 4 = 16, the same count as the mask below.
  image.pixels.assign(16, 0);
  // Row by row, the transparent pixels form the two diagonals. In the first row entry 1 is opaque
  // and entry 3 transparent, and the round trip test looks at these two.
  image.transparent = {true,  false, false, true,  false, true,  true,  false,
                       false, true,  true,  false, true,  false, false, true};
  rc::IcoImage ico;
  ico.data = res::WriteIconImage(image);
  // The directory entry repeats size, colours and depth by hand, so a change to the image above
  // has to be made here too.
  ico.entry.width = ico.entry.height = 4;
  ico.entry.colorCount = 2;
  ico.entry.planes = ico.entry.bitCount = 1;
  std::vector<uint8_t> bytes = rc::WriteIcoFile({ico});
  return std::string(bytes.begin(), bytes.end());
}

// Returns the first match as a pointer into the vector given, so it holds just as long as that
// vector is left unchanged. A null result means no such resource, which callers assert against
// before they read the data.
const res::Resource* Find(const std::vector<res::Resource>& image, uint16_t type, uint16_t number) {
  for (const res::Resource& r : image) {
    if (r.type == type && r.number == number) return &r;
  }
  return nullptr;
}

// Picture files wrong in one way each, named for it.
void PutBadPictures(const testsupport::ScratchDir& dir) {
  using testsupport::BmpFile, testsupport::Dib;
  // The sound bitmap from which several of the damaged ones are cut, so that each of those differs
  // from it in one respect.
  const std::string good = BmpFile(Dib(4, 2, 4));
  // Has the BM signature but ends well before the 14 bytes of a bitmap file header.
  dir.Put("short.bmp", "BM\x10\0\0\0");
  // 30 bytes hold the 14 of the file header and 16 of the 40 in the information header.
  dir.Put("header.bmp", good.substr(0, 30));
  dir.Put("cut.bmp", good.substr(0, good.size() - 1));
  // After both headers 20 bytes are left, five palette entries of 4 bytes, where 4 bits a pixel
  // call for 16 entries.
  dir.Put("nopalette.bmp", good.substr(0, 14 + 40 + 20));
  std::string three = BmpFile(Dib(4, 2, 8));
  // Offset 28 is the bit count: 14 bytes of file header, then 14 into the information header.
  three[28] = 3;
  dir.Put("three.bmp", three);
  dir.Put("empty.bmp", BmpFile(Dib(0, 2, 8)));
  std::string rle = good;
  // Offset 30 is the compression field, and 2 means run-length coding for 4 bits a pixel, which
  // matches the depth of this bitmap.
  rle[30] = 2;
  dir.Put("rle.bmp", rle);
  const std::string cursor = testsupport::CurFile({{16, 1, 1}});
  // Without its last byte the file ends one short of where the cursor's directory entry says the
  // image does.
  dir.Put("cut.cur", cursor.substr(0, cursor.size() - 1));
  dir.Put("short.fnt", testsupport::FontFile(60, "DISPLAY", "Sans").substr(0, 55));
  std::string runaway = testsupport::FontFile(60, "", "Sans");
  // The last byte ends the font's last name, so without it a reader looking for the terminator
  // would leave the file.
  dir.Put("runaway.fnt", runaway.substr(0, runaway.size() - 1));
}

}  // namespace

TEST(ResourceCompiler, SmallScriptRoundTrips) {
  testsupport::ScratchDir dir;
  dir.Put("ids.h", "#define IDC_NAME 100\n#define IDM_GO 0x200\n");
  dir.Put("pic.ico", TinyIcon());
  // Raw data is taken as it stands: nothing in it is a quote, an escape or a line end to rc.
  std::string notes = "say \"hi\" \\n */ 100% & \xE9\x80\r\nnext";
  // The NUL is appended separately because a string made from a plain literal stops at its first
  // NUL.
  notes += '\0';
  dir.Put("notes.txt", notes);
  // The script mixes spellings that must mean the same: BEGIN and END or braces, an item's flag
  // with or without a comma before it, names in either case. Numbers come as decimal, hexadecimal,
  // with a suffix, and as expressions.
  const std::string script = dir.Put("small.rc", R"(// comments go with the preprocessor
#include <windows.h>
#include "ids.h"

Pic ICON "pic.ico"
TheMenu MENU PRELOAD
BEGIN
  POPUP "&One"
  {
    MENUITEM "&Go", IDM_GO, CHECKED
    MENUITEM SEPARATOR
    POPUP "&Deeper"
    BEGIN
      MENUITEM "Grey", 7 GRAYED
    END
  }
  MENUITEM "&Two", IDM_GO + 1
END
7 DIALOG FIXED IMPURE 1, -2, 100L, (20 + 4)
STYLE WS_POPUP | WS_CAPTION | DS_MODALFRAME
CAPTION "Say ""hi"""
FONT 8, "Helv"
BEGIN
  CONTROL "Name:", -1, "Static", SS_RIGHT | NOT WS_VISIBLE, 1, 2, 3, 4
  CONTROL "", IDC_NAME, EDIT, WS_BORDER | ES_AUTOHSCROLL, 5, 6, 7, 8
  LTEXT "left", 1, 0, 0, 10, 8
  CTEXT "centre", 2, 0, 0, 10, 8, NOT WS_GROUP
  RTEXT "right", 3, 0, 0, 10, 8
  ICON "pic", 4, 9, 10
  EDITTEXT 5, 0, 0, 10, 8, ES_AUTOHSCROLL | NOT WS_TABSTOP
  PUSHBUTTON "Push", 6, 0, 0, 10, 8
  DEFPUSHBUTTON "Default", IDOK, 0, 0, 10, 8, WS_GROUP
END
SecondBox DIALOG 0, -32768, 32767, 0X10
BEGIN
  ICON "pic", 8, 1, 2, 16, 24, WS_BORDER
END
Notes RCDATA LOADONCALL "notes.txt"
)");
  std::vector<res::Resource> compiled;
  std::string error;
  ASSERT_TRUE(rc::CompileScriptFile(Options(dir), script, compiled, error)) << error;

  // Through the image format and back, as the build embeds it.
  std::vector<uint8_t> bytes = res::WriteImage(compiled);
  std::vector<res::Resource> image;
  // Names and resources are checked on the image read back, so a loss in either the writer or the
  // reader shows below.
  ASSERT_TRUE(res::ReadImage(bytes.data(), bytes.size(), image, error)) << error;

  const res::Resource* names = Find(image, RT_NAMETABLE_ID, 1);
  ASSERT_NE(names, nullptr);
  std::vector<res::NameEntry> entries;
  ASSERT_TRUE(res::ReadNameTable(names->data.data(), names->data.size(), entries));
  // Four entries for five statements, as the dialog numbered 7 has no name to list. Names are
  // stored in capitals, in the order of the script.
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].name, "PIC");
  EXPECT_EQ(entries[1].name, "THEMENU");
  EXPECT_EQ(entries[2].name, "SECONDBOX");
  EXPECT_EQ(entries[3].name, "NOTES");
  EXPECT_EQ(entries[3].type, RT_RCDATA_ID);
  // A dialog given by number keeps it; the named one takes the first number free.
  EXPECT_EQ(entries[2].type, RT_DIALOG_ID);
  EXPECT_EQ(entries[2].number, 1);

  // What a resource gets when its statement changes nothing. LOADONCALL on the data resource
  // leaves these flags as they are, and PRELOAD on the menu adds one bit to them.
  const uint16_t onDemand = res::kMoveable | res::kPure | res::kDiscardable;
  const res::Resource* group = Find(image, RT_GROUP_ICON_ID, 1);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->flags, onDemand);
  std::vector<res::GroupIconEntry> icons;
  ASSERT_TRUE(res::ReadGroupIcon(group->data.data(), group->data.size(), icons));
  ASSERT_EQ(icons.size(), 1u);
  // The group has no pixels of its own: its entry carries the number of the icon resource that
  // does.
  const res::Resource* bits = Find(image, RT_ICON_ID, icons[0].number);
  ASSERT_NE(bits, nullptr);
  res::IconImage icon;
  ASSERT_TRUE(res::ReadIconImage(bits->data.data(), bits->data.size(), icon));
  EXPECT_EQ(icon.width, 4);
  // The two mask entries differ, so a mask inverted on its way through the format would be
  // noticed.
  EXPECT_EQ(icon.transparent[1], false);
  EXPECT_EQ(icon.transparent[3], true);

  const res::Resource* menu = Find(image, RT_MENU_ID, 1);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->flags, onDemand | res::kPreload);
  std::vector<res::MenuItem> bar;
  ASSERT_TRUE(res::ReadMenu(menu->data.data(), menu->data.size(), bar));
  ASSERT_EQ(bar.size(), 2u);
  EXPECT_EQ(bar[0].text, "&One");
  // The popup's three entries are the checked item, the separator and the nested popup.
  ASSERT_EQ(bar[0].items.size(), 3u);
  EXPECT_EQ(bar[0].items[0].text, "&Go");
  EXPECT_EQ(bar[0].items[0].id, 0x200);
  EXPECT_EQ(bar[0].items[0].flags, MF_CHECKED);
  // A separator is stored as an item with no flags, id or text.
  EXPECT_EQ(bar[0].items[1].flags, 0);
  EXPECT_EQ(bar[0].items[1].id, 0);
  EXPECT_EQ(bar[0].items[1].text, "");
  ASSERT_EQ(bar[0].items[2].items.size(), 1u);
  EXPECT_EQ(bar[0].items[2].items[0].flags, MF_GRAYED);
  // The id is the sum IDM_GO + 1, with IDM_GO defined as 0x200 in the included header.
  EXPECT_EQ(bar[1].id, 0x201);

  const res::Resource* numbered = Find(image, RT_DIALOG_ID, 7);
  ASSERT_NE(numbered, nullptr);
  // FIXED takes the moveable bit away and IMPURE the pure bit, which leaves discardable alone.
  EXPECT_EQ(numbered->flags, res::kDiscardable);
  res::DialogTemplate d;
  ASSERT_TRUE(res::ReadDialog(numbered->data.data(), numbered->data.size(), d));
  // The script's STYLE line does not mention DS_SETFONT; the FONT line adds it, and it tells a
  // reader that a point size and face name follow.
  EXPECT_EQ(d.style, static_cast<uint32_t>(WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT));
  // A doubled quote inside a string stands for one quote character.
  EXPECT_EQ(d.caption, "Say \"hi\"");
  EXPECT_EQ(d.pointSize, 8);
  EXPECT_EQ(d.faceName, "Helv");
  EXPECT_EQ(d.x, 1);
  EXPECT_EQ(d.y, -2);
  // The script writes this as 100L and the height as (20 + 4): a suffix is accepted, and an
  // expression is worked out before the value is stored.
  EXPECT_EQ(d.cx, 100);
  EXPECT_EQ(d.cy, 24);

  // Controls start from these two bits, and a style in the script adds to them unless NOT takes a
  // bit away.
  const uint32_t base = WS_CHILD | WS_VISIBLE;
  struct Expected {
    uint16_t id;
    const char* className;
    const char* text;
    uint32_t style;
  };
  // Rows follow the script's order. The id -1 is kept in 16 bits as 0xFFFF, and NOT WS_VISIBLE
  // removes a bit of the base from that same control. CTEXT loses WS_GROUP through its NOT, while
  // LTEXT and RTEXT keep it by default. EDITTEXT gives up its tab stop but keeps its border. Class
  // names read back in lower case however the script spells them.
  const Expected controls[] = {
      {0xFFFF, "static", "Name:", WS_CHILD | SS_RIGHT},
      {100, "edit", "", base | WS_BORDER | ES_AUTOHSCROLL},
      {1, "static", "left", base | SS_LEFT | WS_GROUP},
      {2, "static", "centre", base | SS_CENTER},
      {3, "static", "right", base | SS_RIGHT | WS_GROUP},
      {4, "static", "pic", base | SS_ICON},
      {5, "edit", "", base | ES_LEFT | WS_BORDER | ES_AUTOHSCROLL},
      {6, "button", "Push", base | BS_PUSHBUTTON | WS_TABSTOP},
      {IDOK, "button", "Default", base | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP},
  };
  // The counts must agree before the loop, which uses one index for both lists.
  ASSERT_EQ(d.items.size(), std::size(controls));
  for (std::size_t i = 0; i < d.items.size(); ++i) {
    SCOPED_TRACE(controls[i].text);
    EXPECT_EQ(d.items[i].id, controls[i].id);
    EXPECT_EQ(d.items[i].className, controls[i].className);
    EXPECT_EQ(d.items[i].text, controls[i].text);
    EXPECT_EQ(d.items[i].style, controls[i].style) << std::hex << d.items[i].style;
  }
  EXPECT_EQ(d.items[1].x, 5);
  EXPECT_EQ(d.items[1].cy, 8);
  EXPECT_EQ(d.items[5].x, 9);
  EXPECT_EQ(d.items[5].cx, 0);  // an icon without a size takes its picture's

  res::DialogTemplate second;
  const res::Resource* named = Find(image, RT_DIALOG_ID, 1);
  ASSERT_NE(named, nullptr);
  ASSERT_TRUE(res::ReadDialog(named->data.data(), named->data.size(), second));
  // No STYLE and no CAPTION were given, so this is the default style of a dialog.
  EXPECT_EQ(second.style, static_cast<uint32_t>(WS_POPUP | WS_BORDER | WS_SYSMENU));
  // The ends of a coordinate's range, a number in hexadecimal with a capital X.
  EXPECT_EQ(second.y, -32768);
  EXPECT_EQ(second.cx, 32767);
  EXPECT_EQ(second.cy, 16);
  // An icon given its size and a style.
  ASSERT_EQ(second.items.size(), 1u);
  EXPECT_EQ(second.items[0].cx, 16);
  EXPECT_EQ(second.items[0].cy, 24);
  EXPECT_EQ(second.items[0].style, base | SS_ICON | WS_BORDER);

  // The number comes from the name table, the way a lookup by name would reach the data.
  const res::Resource* data = Find(image, RT_RCDATA_ID, entries[3].number);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->flags, onDemand);
  // Built from the iterators so that the NUL at the end takes part in the comparison.
  EXPECT_EQ(std::string(data->data.begin(), data->data.end()), notes);
}

// A dialog's style word from its options: a CAPTION gives the title bar whether or not STYLE
// spells WS_CAPTION out, and before or after the STYLE line.
TEST(ResourceCompiler, DialogStyleFromItsOptions) {
  struct Case {
    const char* options;
    uint32_t style;
  };
  // The first two rows have no STYLE line and start from the default style. A STYLE line replaces
  // that default as a whole, so WS_SYSMENU is absent from the other three. CAPTION then adds its
  // bits to whichever style holds, and in the last row it does so although STYLE comes after it.
  const Case cases[] = {
      {"", WS_POPUP | WS_BORDER | WS_SYSMENU},
      {"CAPTION \"Hi\"\n", WS_POPUP | WS_BORDER | WS_SYSMENU | WS_CAPTION},
      {"STYLE WS_POPUP | DS_MODALFRAME\n", WS_POPUP | DS_MODALFRAME},
      {"STYLE WS_POPUP | DS_MODALFRAME\nCAPTION \"Hi\"\n", WS_POPUP | DS_MODALFRAME | WS_CAPTION},
      {"CAPTION \"Hi\"\nSTYLE WS_POPUP | WS_VISIBLE\n", WS_POPUP | WS_VISIBLE | WS_CAPTION},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    testsupport::ScratchDir dir;
    const std::string script =
        dir.Put("d.rc", std::string("#include <windows.h>\n7 DIALOG 0, 0, 10, 10\n") + c.options +
                            "BEGIN\nEND\n");
    std::vector<res::Resource> compiled;
    std::string error;
    ASSERT_TRUE(rc::CompileScriptFile(Options(dir), script, compiled, error)) << error;
    const res::Resource* dialog = Find(compiled, RT_DIALOG_ID, 7);
    ASSERT_NE(dialog, nullptr);
    res::DialogTemplate d;
    ASSERT_TRUE(res::ReadDialog(dialog->data.data(), dialog->data.size(), d));
    EXPECT_EQ(d.style, c.style);
  }
}

TEST(ResourceCompiler, BadScriptsGiveOneErrorWithFileAndLine) {
  struct Case {
    const char* what;
    const char* script;  // its first line is line 1
    int line;
    const char* message;
    // The file the error must name, which differs from the main script where the fault lies in an
    // included one.
    const char* file = "bad.rc";
  };
  // 256 characters are one more than a length byte can count. The case below keeps a bare pointer
  // to this text, so the string has to outlive the table.
  const std::string longString = "STRINGTABLE\nBEGIN\n 1, \"" + std::string(256, 'x') + "\"\nEND\n";
  const Case cases[] = {
      {"unknown statement", "#include <windows.h>\n\nX STRINGTABLE\n", 3, "unknown statement"},
      {"unknown statement in a dialog", "D DIALOG 0, 0, 1, 1\nBEGIN\n  SPINNER 1, 2\nEND\n", 3,
       "unknown statement \"SPINNER\""},
      {"a control statement cut short", "D DIALOG 0, 0, 1, 1\nBEGIN\n  LISTBOX 1, 2, 3,\nEND\n", 4,
       "unknown name \"END\""},
      {"unknown dialog option", "D DIALOG 0, 0, 1, 1\nCOLOR 3\nBEGIN\nEND\n", 2,
       "unknown statement \"COLOR\""},
      {"unterminated string", "D DIALOG 0, 0, 1, 1\nCAPTION \"never closed\nBEGIN\nEND\n", 2,
       "unterminated string"},
      {"missing END of a dialog", "D DIALOG 0, 0, 1, 1\nBEGIN\n  LTEXT \"a\", 1, 0, 0, 1, 1\n", 2,
       "missing END"},
      {"missing END of a popup",
       "M MENU\nBEGIN\n  POPUP \"&File\"\n  BEGIN\n    MENUITEM \"x\", 1\nEND\n", 2, "missing END"},
      {"empty control class",
       "D DIALOG 0, 0, 1, 1\nBEGIN\n CONTROL \"\", 1, \"\", 0, 0, 0, 1, 1\nEND\n", 3,
       "empty control class"},
      {"a class the template would take for a predefined one",
       "D DIALOG 0, 0, 1, 1\nBEGIN\n CONTROL \"\", 1, \"\x81"
       "dit\", 0, 0, 0, 1, 1\nEND\n",
       3, "begins with a byte above 127"},
      {"an unquoted class that is no predefined one",
       "D DIALOG 0, 0, 1, 1\nBEGIN\n CONTROL \"\", 1, Fancy, 0, 0, 0, 1, 1\nEND\n", 3,
       "expected the control's class, found \"Fancy\""},
      {"an extended style",
       "D DIALOG 0, 0, 1, 1\nBEGIN\n PUSHBUTTON \"a\", 1, 0, 0, 1, 1, 0,\n 0x200\nEND\n", 4,
       "extended styles"},
      {"coordinate out of range",
       "D DIALOG 0, 0, 1, 1\nBEGIN\n LTEXT \"\", 1, 40000, 0, 1, 1\nEND\n", 3, "out of range"},
      {"id out of range", "M MENU\nBEGIN\n MENUITEM \"x\", 65536\nEND\n", 3, "out of range"},
      {"number beyond 32 bits", "D DIALOG 0, 0, 1, 1\nSTYLE 0x100000000\nBEGIN\nEND\n", 2,
       "out of range"},
      {"resource number out of range", "70000 DIALOG 0, 0, 1, 1\nBEGIN\nEND\n", 1, "out of range"},
      {"a name the headers do not define",
       "#include <windows.h>\nD DIALOG 0, 0, 1, 1\nSTYLE WS_POPUP | WS_NOSUCH\nBEGIN\nEND\n", 3,
       "unknown name \"WS_NOSUCH\""},
      {"icon file missing", "\nI ICON \"nothere.ico\"\n", 2, "cannot open icon file"},
      {"icon file not an icon", "I ICON \"text.ico\"\n", 1, "not an icon"},
      {"data file missing", "R RCDATA \"nothere.txt\"\n", 1, "cannot open data file"},
      {"data file that is a directory", "\nR RCDATA \"adir\"\n", 2, "cannot open data file"},
      {"data items without a comma", "R RCDATA\nBEGIN\n  1, 2\n  3\nEND\n", 4,
       "expected ',' between data items"},
      {"neither data nor a file", "R MYTYPE 12\n", 1, "expected BEGIN or the data file's name"},
      {"the name table's type", "R 15 { 1 }\n", 1, "resource type 15 is one the platform reads"},
      // Raw bytes stored as a dialog would be read as a template.
      {"raw data under a type the platform reads", "7 5 { 5 }\n", 1,
       "resource type 5 is one the platform reads"},
      {"a type beyond the name table's numbers", "7 40000 { 5 }\n", 1,
       "resource type 40000 out of range"},
      {"string id twice", "STRINGTABLE\nBEGIN\n 1, \"a\"\nEND\nSTRINGTABLE\nBEGIN\n 1 \"b\"\nEND\n",
       7, "string 1 is defined twice"},
      {"string too long for its length byte", longString.c_str(), 3, "longer than 255"},
      {"accelerator key of two characters", "A ACCELERATORS\nBEGIN\n \"ab\", 1\nEND\n", 3,
       "not one character"},
      {"unknown accelerator option", "A ACCELERATORS\nBEGIN\n \"a\", 1, VIRTKEY, META\nEND\n", 3,
       "unknown accelerator option \"META\""},
      {"empty accelerator table", "A ACCELERATORS\nBEGIN\nEND\n", 2, "without entries"},
      {"empty popup", "M MENU\nBEGIN\n POPUP \"&Empty\"\n BEGIN\n END\nEND\n", 3, "no items"},
      {"name defined twice", "D DIALOG 0, 0, 1, 1\nBEGIN\nEND\nd DIALOG 0, 0, 1, 1\nBEGIN\nEND\n",
       4, "defined twice"},
      {"error inside an included script", "#include \"part.rc\"\n", 4, "unknown statement",
       "part.rc"},
      {"the preprocessor's own complaint", "\n#include \"absent.h\"\n", 2, "absent.h"},
      // Script text in a message keeps its line breaks and tabs as escapes: one error, one line.
      {"a line break in a missing icon's name", "I ICON \"two\\nlines.ico\"\n", 1,
       "cannot open icon file \"two\\nlines.ico\""},
      {"a line break in an unknown statement", "\"M\\nENU\" MENU\n", 1,
       "unknown statement \"M\\nENU\""},
      // A bitmap, cursor or font file is refused at its statement, never read past its end.
      {"bitmap file missing", "B BITMAP \"nothere.bmp\"\n", 1, "cannot open bitmap file"},
      {"bitmap file shorter than its file header", "\nB BITMAP \"short.bmp\"\n", 2,
       "not a bitmap file"},
      {"bitmap file of another format", "B BITMAP \"text.ico\"\n", 1, "not a bitmap file"},
      {"bitmap header cut short", "B BITMAP \"header.bmp\"\n", 1, "bitmap header cut short"},
      {"bitmap whose pixels the file does not hold", "B BITMAP \"cut.bmp\"\n", 1,
       "pixels cut short"},
      {"bitmap palette cut short", "B BITMAP \"nopalette.bmp\"\n", 1, "palette cut short"},
      {"bitmap of 3 bits a pixel", "B BITMAP \"three.bmp\"\n", 1, "3 bits a pixel"},
      {"bitmap of no width", "B BITMAP \"empty.bmp\"\n", 1, "0 x 2 pixels"},
      {"compressed bitmap", "B BITMAP \"rle.bmp\"\n", 1, "compressed bitmap"},
      {"cursor file that is an icon", "C CURSOR \"one.ico\"\n", 1, "not a cursor file"},
      {"cursor image outside its file", "C CURSOR \"cut.cur\"\n", 1, "lies outside the file"},
      {"font file shorter than its header", "F FONT \"short.fnt\"\n", 1, "shorter than its header"},
      {"font name running past the file's end", "F FONT \"runaway.fnt\"\n", 1, "runs past its end"},
      // Filed under a type of the script's own, these would never be found by their type.
      {"a statement this compiler does not take", "V VERSIONINFO\nBEGIN\nEND\n", 1,
       "VERSIONINFO statements are not taken"},
      {"an extended dialog", "\nD DIALOGEX 0, 0, 1, 1\nBEGIN\nEND\n", 2, "DIALOGEX statements"},
      // Each fault below is followed by what would parse, were parsing to go on past it.
      {"an unclosed parenthesis", "D DIALOG (0, 0, 1, 1\nBEGIN\nEND\n", 1,
       "expected ')' to close the expression, found \",\""},
      {"an unclosed parenthesis after |", "D DIALOG 0 | (1, 0, 1, 1\nBEGIN\nEND\n", 1,
       "expected ')' to close the expression"},
      {"a caption that is no text",
       "D DIALOG 0, 0, 1, 1\nCAPTION 5\nM MENU\nBEGIN\n MENUITEM \"a\", 1\nEND\n", 2,
       "expected the caption in quotes, found \"5\""},
      {"a control with its text only", "D DIALOG 0, 0, 1, 1\nBEGIN\n CONTROL \"a\"\nEND\n", 4,
       "expected ',' after the text"},
      {"control bytes in a quoted name", "\"\x1F \x7F\x80\" MENU\n", 1,
       "unknown statement \"\\x1F \\x7F\x80\""},
      {"a tab in a refused control class",
       "D DIALOG 0, 0, 1, 1\nBEGIN\n CONTROL \"\", 1, \"\xFF\\tb\", 0, 0, 0, 1, 1\nEND\n", 3,
       "control class \"\xFF\\tb\" begins"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder for each case, so files left by one cannot change the outcome of another.
    testsupport::ScratchDir dir;
    dir.Put("text.ico", "this is not an icon\n");
    dir.Put("one.ico", TinyIcon());
    PutBadPictures(dir);
    dir.Put("part.rc", "P MENU\nBEGIN\n  MENUITEM \"a\", 1\n  NOT_AN_ITEM\nEND\n");
    // On Linux a directory can be opened for reading and fails only when it is read, so a check of
    // the open alone would miss this case.
    std::filesystem::create_directory(dir.Path() / "adir");
    const std::string script = dir.Put("bad.rc", c.script);
    std::vector<res::Resource> out;
    std::string error;
    EXPECT_FALSE(rc::CompileScriptFile(Options(dir), script, out, error)) << c.script;
    // The error carries the full path, for an included script as well, so the expected prefix is
    // put together from the scratch folder.
    const std::string where = (dir.Path() / c.file).string() + ":" + std::to_string(c.line) + ":";
    EXPECT_EQ(error.rfind(where, 0), 0u) << "error: " << error << "\nexpected at " << where;
    EXPECT_NE(error.find(c.message), std::string::npos) << "error: " << error;
    // A build log shows one line for one error, so line breaks taken from the script must have
    // been escaped.
    EXPECT_EQ(error.find('\n'), std::string::npos) << "more than one line: " << error;
  }
}

// Whatever the binary formats cannot hold, and nesting the compiler would follow until its stack
// ran out, is refused with the usual one error line rather than written damaged or crashed on.
TEST(ResourceCompiler, WhatTheFormatsCannotHoldIsRefused) {
  using namespace std::string_literals;
  auto repeat = [](const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
  };
  // Popups nested as deep as given, each on two lines after the menu's two.
  auto nestedPopups = [&](int depth) {
    return "M MENU\nBEGIN\n" + repeat("POPUP \"p\"\nBEGIN\n", depth) + "MENUITEM \"x\", 1\n" +
           repeat("END\n", depth + 1);
  };
  auto controls = [&](int count) {
    // The controls share id 1. A repeated id is no error, as the run with 255 of them compiles.
    return "D DIALOG 0, 0, 1, 1\nBEGIN\n" + repeat("LTEXT \"\", 1, 0, 0, 1, 1\n", count) + "END\n";
  };
  // Types of the script's own take the numbers from 32767 down, above the name table's 15.
  std::string namedTypes;
  for (int n = 1; n <= 32767 - 15 + 1; ++n) namedTypes += "1 T" + std::to_string(n) + " { 1 }\n";
  // Menus numbered 1 to 32767 leave a named one a number the name table's 15 bits cannot hold.
  std::string numberedMenus;
  for (int n = 1; n <= 32767; ++n)
    numberedMenus += std::to_string(n) + " MENU\nBEGIN\nMENUITEM \"a\", 1\nEND\n";
  struct Case {
    const char* what;
    // A string instead of a pointer, because some scripts contain a NUL and its length has to
    // travel with it.
    std::string script;
    int line;
    const char* message;
  };
  // The literals with a NUL carry the s suffix, which keeps their full length; without it the
  // script would end at the NUL and test something else. The limits are approached from just
  // above: popups nine deep, 256 controls, a name of 65528 characters.
  const Case cases[] = {
      {"NUL in a caption", "D DIALOG 0, 0, 1, 1\nCAPTION \"a\0b\"\nBEGIN\nEND\n"s, 2, "NUL"},
      {"NUL in a control's text",
       "D DIALOG 0, 0, 1, 1\nBEGIN\nLTEXT \"x\0\", 1, 0, 0, 1, 1\nEND\n"s, 3, "NUL"},
      {"NUL in a menu item", "M MENU\nBEGIN\nMENUITEM \"\0\", 1\nEND\n"s, 3, "NUL"},
      {"NUL outside a string", "D DIALOG 0,\0 0, 1, 1\n"s, 1, "0x00"},
      {"thousands of (", "D DIALOG " + repeat("(", 5000) + "1" + repeat(")", 5000) + ", 0, 1, 1\n",
       1, "nested deeper than"},
      {"thousands of unary -", "D DIALOG 0,\n" + repeat("-", 5000) + "1, 1, 1\n", 2,
       "nested deeper than"},
      {"thousands of ~ after NOT",
       "D DIALOG 0, 0, 1, 1\nSTYLE NOT " + repeat("~", 5000) + "1\nBEGIN\nEND\n", 2,
       "nested deeper than"},
      {"popups nested nine deep", nestedPopups(9), 2 + 2 * 8 + 1, "popups nested too deep"},
      {"256 controls", controls(256), 2, "more than 255 controls in one dialog"},
      {"more types of its own than numbers", namedTypes, 32767 - 15 + 1, "too many resource types"},
      {"a name too long for its entry", repeat("N", 65528) + " DIALOG 0, 0, 1, 1\nBEGIN\nEND\n", 1,
       "name longer than 65527"},
      {"a named resource beyond the name table's numbers",
       numberedMenus + "LAST MENU\nBEGIN\nMENUITEM \"a\", 1\nEND\n", 4 * 32767 + 1,
       "more than 32767"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<res::Resource> out;
    std::string error;
    // The text goes straight to the compiler without the preprocessor, and bad.rc serves as the
    // name in messages; no file of that name is written here.
    EXPECT_FALSE(rc::CompileScript(c.script, "bad.rc", out, error));
    const std::string where = "bad.rc:" + std::to_string(c.line) + ":";
    EXPECT_EQ(error.rfind(where, 0), 0u) << "error: " << error << "\nexpected at " << where;
    EXPECT_NE(error.find(c.message), std::string::npos) << "error: " << error;
    // A NUL inside the message would cut it short wherever it is printed as a C string.
    EXPECT_EQ(error.find('\0'), std::string::npos);
  }
  // Eight nested popups are as deep as a menu goes.
  std::vector<res::Resource> out;
  std::string error;
  EXPECT_TRUE(rc::CompileScript(nestedPopups(8), "ok.rc", out, error)) << error;
  // One control fewer than the refused 256, so the limit is pinned from both sides.
  EXPECT_TRUE(rc::CompileScript(controls(255), "ok.rc", out, error)) << error;
  // A style nested as deep as an expression goes.
  EXPECT_TRUE(rc::CompileScript(
      "D DIALOG 0, 0, 1, 1\nSTYLE " + repeat("(", 64) + "1" + repeat(")", 64) + "\nBEGIN\nEND\n",
      "ok.rc", out, error))
      << error;
  // The longest name that fits is kept whole.
  out.clear();
  ASSERT_TRUE(rc::CompileScript(repeat("N", 65527) + " DIALOG 0, 0, 1, 1\nBEGIN\nEND\n", "ok.rc",
                                out, error))
      << error;
  std::vector<res::NameEntry> names;
  // The name table comes first in the output of a script that names a resource.
  ASSERT_TRUE(res::ReadNameTable(out[0].data.data(), out[0].data.size(), names));
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].name.size(), 65527u);
}

// What the compiler stores from a picture file beyond its bytes: a font's names, where their
// offsets lie at or past the file's end none, and a cursor's hot spot in both its bytes.
TEST(ResourceCompiler, FontNamesAndCursorHotSpots) {
  testsupport::ScratchDir dir;
  std::string font = testsupport::FontFile(60, "", "Face");
  // The first offset equals the file's size, one past its last byte. In the second the three low
  // bytes alone give 55, a place inside the file, so a reader that dropped the top byte would take
  // it for valid.
  const uint32_t pastTheEnd[] = {static_cast<uint32_t>(font.size()), 0x01000000 + 55};
  // Offset 44 holds the place of the device name, stored low byte first. It is left changed for
  // the second font too, as that one is made from the same bytes.
  for (int k = 0; k < 4; ++k) font[44 + k] = static_cast<char>(pastTheEnd[0] >> (8 * k));
  dir.Put("edge.fnt", font);
  // Offset 48 holds the place of the face name. The first font was written before this change, so
  // it still has its face.
  for (int k = 0; k < 4; ++k) font[48 + k] = static_cast<char>(pastTheEnd[1] >> (8 * k));
  dir.Put("far.fnt", font);
  // The four bytes of the hot spot differ from one another, so a lost or swapped byte shows in the
  // comparison at the end.
  dir.Put("hot.cur", testsupport::CurFile({{16, 0x0201, 0x0403}}));
  std::vector<res::Resource> out;
  std::string error;
  // The empty file is written for its path, beside which the picture files are found; the script
  // itself is the text passed first.
  ASSERT_TRUE(rc::CompileScript("1 FONT \"edge.fnt\"\n2 FONT \"far.fnt\"\nC CURSOR \"hot.cur\"\n",
                                dir.Put("pictures.rc", ""), out, error))
      << error;
  // Type 7 is the font directory, which the compiler makes from the script's FONT statements.
  const res::Resource* directory = Find(out, 7, 1);
  ASSERT_NE(directory, nullptr);
  std::vector<res::FontDirectoryEntry> fonts;
  ASSERT_TRUE(res::ReadFontDirectory(directory->data.data(), directory->data.size(), fonts));
  ASSERT_EQ(fonts.size(), 2u);
  EXPECT_EQ(fonts[0].device, "");
  EXPECT_EQ(fonts[0].face, "Face");
  EXPECT_EQ(fonts[1].face, "");
  const res::Resource* cursor = Find(out, RT_CURSOR_ID, 1);
  ASSERT_NE(cursor, nullptr);
  // Four bytes must be present before the range below is formed from them. They are the hot spot,
  // x then y, each low byte first: 0x0201 is stored as 01 02.
  ASSERT_GE(cursor->data.size(), 4u);
  EXPECT_EQ(std::vector<uint8_t>(cursor->data.begin(), cursor->data.begin() + 4),
            (std::vector<uint8_t>{0x01, 0x02, 0x03, 0x04}));
}

// Icon image numbers run on across every icon of the script; past 65,535 they would wrap onto
// the first ones.
TEST(ResourceCompiler, MoreIconImagesThanNumbersAreRefused) {
  testsupport::ScratchDir dir;
  const std::string tiny = TinyIcon();
  std::vector<rc::IcoImage> one;
  std::string why;
  // Reading the small icon back gives an image and entry as the reader fills them, ready to be
  // repeated.
  ASSERT_TRUE(rc::ReadIcoFile(std::vector<uint8_t>(tiny.begin(), tiny.end()), one, why)) << why;
  // 40000 images fit into one icon, but two such icons make 80000, which is more than 65535. The
  // error therefore belongs to the second statement.
  const std::vector<uint8_t> many = rc::WriteIcoFile(std::vector<rc::IcoImage>(40000, one[0]));
  dir.Put("many.ico", std::string(many.begin(), many.end()));
  const std::string script = dir.Put("icons.rc", "A ICON \"many.ico\"\nB ICON \"many.ico\"\n");
  std::vector<res::Resource> out;
  std::string error;
  EXPECT_FALSE(rc::CompileScript("A ICON \"many.ico\"\nB ICON \"many.ico\"\n", script, out, error));
  EXPECT_EQ(error, script + ":2: more than 65535 icon images in one script");
  // One of them alone fits.
  EXPECT_TRUE(rc::CompileScript("A ICON \"many.ico\"\n", script, out, error)) << error;
}

TEST(ResourceCompiler, ToolStopsWithOneErrorLineAndWritesNothing) {
  testsupport::ScratchDir dir;
  // The tool takes the module's name and description from this file and writes them into the
  // generated source, where they are looked for at the end.
  const std::string def = dir.Put("m.def", "NAME M\nDESCRIPTION 'd'\n");
  const std::string out = (dir.Path() / "out.cpp").string();
  std::string stdoutText, stderrText, error;

  const std::string bad = dir.Put("bad.rc", "D DIALOG 0, 0, 1, 1\nBEGIN\n");
  EXPECT_FALSE(rc::RunCommand({RC_TOOL, "--cpp", SKELMINT_CPP, "--def", def, "-o", out, bad},
                              stdoutText, stderrText, error));
  // The whole of the error output is compared, so a second message or a summary line would fail
  // here. The line is that of the BEGIN left open.
  EXPECT_EQ(stderrText, bad + ":2: missing END of this BEGIN\n");
  // Checked before the good run, which writes to this same path. A file left after a failure could
  // be taken for a finished one by a later build step.
  EXPECT_FALSE(std::filesystem::exists(out));

  const std::string good = dir.Put("good.rc", "D DIALOG 0, 0, 1, 1\nBEGIN\nEND\n");
  EXPECT_TRUE(rc::RunCommand({RC_TOOL, "--cpp", SKELMINT_CPP, "--def", def, "-o", out, good},
                             stdoutText, stderrText, error))
      << error << stderrText;
  std::ifstream generated(out);
  // The parentheses around the first iterator keep this from being parsed as the declaration of a
  // function.
  std::string text((std::istreambuf_iterator<char>(generated)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("const char platform_module_name[] = \"M\";"), std::string::npos) << text;
  EXPECT_NE(text.find("const char platform_module_description[] = \"d\";"), std::string::npos);
}
