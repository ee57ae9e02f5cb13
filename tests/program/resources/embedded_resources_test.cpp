// The program's own resources, as the build embeds them, against the tables they were written
// from: every dialog control by control, the menu and the icon.
#include <windows.h>

#include <gtest/gtest.h>

#include "kernel/icon.h"
#include "kernel/module.h"
#include "res/resource_format.h"
#include "resources/resource_ids.h"

namespace res = platform::res;
namespace kernel = platform::kernel;

namespace {

// Ids are compared as unsigned 16-bit values, so the script's -1 reads back as 65535. Five labels
// of the About box share it, so a search by id cannot tell them apart; the table test goes by
// position instead.
constexpr uint16_t kNoId = 0xFFFF;  // -1 in the script
// The load flags expected of the dialogs, the menu and the icon group; FileBox adds kPreload to
// them. They are compared for equality, so an extra flag fails as surely as a missing one.
constexpr uint16_t kOnDemand = res::kMoveable | res::kPure | res::kDiscardable;

// One expected control. Class names are compared exactly, so they are written here in the lower
// case that ReadDialog delivers, and the style is the whole 32-bit value.
struct Control {
  uint16_t id;
  const char* className;
  const char* text;
  int x, y, cx, cy;
  uint32_t style;
};

// The expected header of a dialog template. The name serves for the lookup, which ignores case,
// while number and loadFlags are checked against the resource entry and the other fields against
// the decoded template.
struct Frame {
  const char* askedAs;  // as the program asks for it
  uint16_t number;
  uint16_t loadFlags;
  uint32_t style;
  const char* caption;
  int x, y, cx, cy;
};

// The controls stand in the order of the template: control i here is compared with item i there,
// so swapping two rows fails even if their contents are right.
struct Dialog {
  Frame frame;
  std::vector<Control> controls;
};

// The table is built on the first call and kept until the program ends, so the returned reference
// stays valid for callers.
const std::vector<Dialog>& Dialogs() {
  static const std::vector<Dialog> dialogs = {
      {{"About", 1, kOnDemand, 0x80400000, "", 72, 44, 165, 89},
       {{kNoId, "static", "Skelmint", 53, 10, 68, 8, 0x50020001},
        {kNoId, "static", "skelmint", 9, 5, 18, 28, 0x50000003},
        {kNoId, "static", "a Windows program generator for Borland C++", 0, 33, 165, 10,
         0x50020001},
        {kNoId, "static", "Version 3.0B", 5, 43, 144, 8, 0x50020001},
        {kNoId, "static", "by the Skelmint contributors", 8, 53, 144, 9, 0x50020001},
        {IDC_OK, "button", "Ok", 71, 67, 32, 14, 0x50030001}}},
      {{"AuthorBox", 2, kOnDemand, 0x80400000, "", 66, 52, 155, 69},
       {{1, "static", "Author's name:", 15, 10, 124, 16, 0x50000000},
        {IDC_AUTHORNAME, "edit", "", 15, 22, 126, 12, 0x50810000},
        {IDC_OK, "button", "OK", 30, 46, 31, 14, 0x50010001},
        {IDC_CANCEL, "button", "Cancel", 87, 46, 31, 14, 0x50010000}}},
      {{"DescribeBox", 3, kOnDemand, 0x80400000, "", 66, 52, 155, 69},
       {{1, "static", "Progam description:", 15, 10, 124, 16, 0x50000000},
        {IDC_DESCRIPTION, "edit", "", 15, 22, 126, 12, 0x50810000},
        {IDC_OK, "button", "OK", 30, 46, 31, 14, 0x50010001},
        {IDC_CANCEL, "button", "Cancel", 87, 46, 31, 14, 0x50010000}}},
      {{"FileBox", 4, kOnDemand | res::kPreload, 0x90c00000, "Creating file:", 66, 52, 155, 69},
       {{IDC_FILENAME, "static", "", 15, 10, 124, 16, 0x50000000}}},
      {{"ProgramBox", 5, kOnDemand, 0x80400000, "", 68, 26, 161, 121},
       {{0, "static", "Program name (no path):", 17, 18, 100, 10, 0x50000000},
        {IDC_PROGRAMNAME, "edit", "", 17, 32, 36, 12, 0x50810000},
        {2, "static", "Directory:", 17, 51, 80, 12, 0x50000000},
        {IDC_DIRECTORY, "edit", "", 17, 65, 127, 12, 0x50810000},
        {IDC_OK, "button", "OK", 34, 91, 36, 14, 0x50010001},
        {IDC_CANCEL, "button", "Cancel", 87, 91, 35, 14, 0x50010000}}},
      // The directory line (901, 1280) is placed on a row of its own; see the test below.
      {{"COMPILENLINK", 6, kOnDemand, 0x80c00080, "How to Compile and Link ", 20, 20, 267, 120},
       {{901, "static", "from the directory:", 6, 32, 76, 8, 0x50000000},
        {IDC_BUILDDIR, "static", "", 84, 32, 179, 8, 0x50000080},  // SS_NOPREFIX: as typed
        {903, "static",
         "Run the Borland Integrated Development Environment.  Create a project with the files:", 6,
         1, 260, 15, 0x50000000},
        {IDC_BUILDSOURCE, "static", "", 40, 18, 39, 12, 0x50000000},
        {IDC_BUILDDEF, "static", "", 108, 18, 39, 12, 0x50000000},
        {IDC_BUILDRC, "static", "", 180, 18, 39, 12, 0x50000000},
        {1284, "static",
         "Using the Options Application menu choice, specify Windows executable and small "
         "model.",
         6, 40, 256, 16, 0x50000000},
        {1285, "static",
         "Then choose Options Directories, and specify your include and library directories.", 7,
         66, 251, 17, 0x50000000},
        {IDC_OK, "button", "Ok", 116, 100, 32, 12, 0x50010001}}},
  };
  return dialogs;
}

// False means either that no dialog has this name or that its data could not be read. The pointer
// is tested first, so a failed lookup is never dereferenced.
bool LoadDialog(const char* name, res::DialogTemplate& out) {
  const res::Resource* r = kernel::FindModuleResource(RT_DIALOG_ID, name);
  return r && res::ReadDialog(r->data.data(), r->data.size(), out);
}

// Character rows a control covers: a vertical dialog unit is an eighth of a cell.
std::pair<int, int> Rows(const res::DialogItem& item) {
  // The last row comes from the last unit covered, hence the -1: y 32 with height 8 ends at unit
  // 39 and gives rows 4 to 4, where 40 / 8 would wrongly claim row 5. With y 18 and height 12 the
  // result is rows 2 to 3.
  return {item.y / 8, (item.y + item.cy - 1) / 8};
}

}  // namespace

TEST(EmbeddedResources, EveryDialogMatchesItsTable) {
  for (const Dialog& dialog : Dialogs()) {
    const Frame& expected = dialog.frame;
    SCOPED_TRACE(expected.askedAs);
    const res::Resource* r = kernel::FindModuleResource(RT_DIALOG_ID, expected.askedAs);
    // Fatal, because the following lines read through the pointer.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->number, expected.number);
    EXPECT_EQ(r->flags, expected.loadFlags);
    res::DialogTemplate d;
    ASSERT_TRUE(res::ReadDialog(r->data.data(), r->data.size(), d));
    EXPECT_EQ(d.style, expected.style);
    EXPECT_EQ(d.caption, expected.caption);
    EXPECT_EQ(d.x, expected.x);
    EXPECT_EQ(d.y, expected.y);
    EXPECT_EQ(d.cx, expected.cx);
    EXPECT_EQ(d.cy, expected.cy);
    EXPECT_EQ(d.menuName, "");
    EXPECT_EQ(d.className, "");
    EXPECT_EQ(d.faceName, "");  // the system font
    // Fatal as well: the loop uses one index for both lists, and a shorter table would be read
    // past its end.
    ASSERT_EQ(d.items.size(), dialog.controls.size());
    for (std::size_t i = 0; i < d.items.size(); ++i) {
      const Control& c = dialog.controls[i];
      const res::DialogItem& item = d.items[i];
      SCOPED_TRACE(testing::Message() << "control " << i << " (id " << c.id << ")");
      EXPECT_EQ(item.id, c.id);
      EXPECT_EQ(item.className, c.className);
      EXPECT_EQ(item.text, c.text);
      EXPECT_EQ(item.x, c.x);
      EXPECT_EQ(item.y, c.y);
      EXPECT_EQ(item.cx, c.cx);
      EXPECT_EQ(item.cy, c.cy);
      // The style is repeated in hexadecimal in the failure message, since the default output is
      // decimal and hard to compare with the table.
      EXPECT_EQ(item.style, c.style) << std::hex << item.style;
      EXPECT_TRUE(item.extra.empty());
    }
  }
}

// As first laid out, the directory line lay inside the band of the first instruction text, and
// the two were drawn over each other.
TEST(EmbeddedResources, BuildInstructionsLinesKeepTheirOwnRowsInReadingOrder) {
  res::DialogTemplate d;
  ASSERT_TRUE(LoadDialog("CompileNLink", d));
  // Returns a reference into d.items, so d must stay unchanged while it is in use. An unknown id
  // records a failure and yields the first item, which lets the test carry on with a valid
  // reference; this needs at least one item.
  auto find = [&](uint16_t id) -> const res::DialogItem& {
    for (const res::DialogItem& item : d.items) {
      if (item.id == id) return item;
    }
    ADD_FAILURE() << "no control " << id;
    return d.items.front();
  };
  // Reading order: the introduction, the file names, the directory line, the two instructions.
  const std::vector<std::vector<uint16_t>> lines = {
      {903}, {IDC_BUILDSOURCE, IDC_BUILDDEF, IDC_BUILDRC}, {901, IDC_BUILDDIR}, {1284}, {1285}};
  // Starts below row 0, so that the introduction, at y 1 and thus on row 0, passes the same check
  // as the later lines.
  int previousLast = -1;
  for (const std::vector<uint16_t>& line : lines) {
    // Controls of one line must start on the same row; the line ends at the lowest row that one of
    // them reaches. By the table the lines take rows 0-1, 2-3, 4, 5-6 and 8-10.
    auto [first, last] = Rows(find(line[0]));
    for (uint16_t id : line) {
      SCOPED_TRACE(testing::Message() << "control " << id);
      EXPECT_EQ(Rows(find(id)).first, first);
      EXPECT_GT(Rows(find(id)).first, previousLast);
      last = std::max(last, Rows(find(id)).second);
    }
    previousLast = last;
  }
  // The label's text fits its width on one row: a horizontal unit is a quarter of a cell.
  EXPECT_GE(find(901).cx / 4, static_cast<int>(std::string("from the directory:").size()));
  // The label ends at 6 + 76 = 82, and the directory beside it begins at 84.
  EXPECT_LE(find(901).x + find(901).cx, find(IDC_BUILDDIR).x);
  // The button begins at y 100, row 12, below row 10 where the last instruction ends.
  EXPECT_LT(previousLast, Rows(find(IDC_OK)).first);
}

// Besides case, the table checks that the type counts, as MainMenu is not found among dialogs, and
// that a name must match in full, as ProgramBo finds nothing.
TEST(EmbeddedResources, NamesAreFoundIgnoringCase) {
  struct Case {
    uint16_t type;
    const char* name;
    bool found;
  };
  const Case cases[] = {
      {RT_DIALOG_ID, "ProgramBox", true},   {RT_DIALOG_ID, "About", true},
      {RT_MENU_ID, "MainMenu", true},       {RT_GROUP_ICON_ID, "Skelmint", true},
      {RT_GROUP_ICON_ID, "skelmint", true}, {RT_DIALOG_ID, "COMPILENLINK", true},
      {RT_DIALOG_ID, "DescribeBox", true},  {RT_DIALOG_ID, "AuthorBox", true},
      {RT_DIALOG_ID, "FileBox", true},      {RT_DIALOG_ID, "NoSuchBox", false},
      {RT_DIALOG_ID, "MainMenu", false},    {RT_MENU_ID, "About", false},
      {RT_DIALOG_ID, "ProgramBo", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kernel::FindModuleResource(c.type, c.name) != nullptr, c.found)
        << c.name << " of type " << c.type;
  }
  // The same lookup through the Windows calls, with a null module standing for the program itself.
  // Here the type is passed as RT_DIALOG instead of the plain number.
  HRSRC about = FindResource(nullptr, "about", RT_DIALOG);
  ASSERT_NE(about, nullptr);
  EXPECT_GT(SizeofResource(nullptr, about), 0u);
  EXPECT_NE(LockResource(LoadResource(nullptr, about)), nullptr);
  EXPECT_EQ(FindResource(nullptr, "NoSuchBox", RT_DIALOG), nullptr);
}

TEST(EmbeddedResources, MenuMatchesItsTable) {
  const res::Resource* r = kernel::FindModuleResource(RT_MENU_ID, "MainMenu");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->number, 1);
  EXPECT_EQ(r->flags, kOnDemand);
  std::vector<res::MenuItem> bar;
  ASSERT_TRUE(res::ReadMenu(r->data.data(), r->data.size(), bar));
  // Fatal, because the entries are reached by index below.
  ASSERT_EQ(bar.size(), 3u);
  EXPECT_EQ(bar[0].text, "&File");
  EXPECT_EQ(bar[0].flags, MF_POPUP);
  ASSERT_EQ(bar[0].items.size(), 2u);
  // Holds a reference to the decoded entry, not a copy, so bar must outlive the list and keep its
  // size.
  struct Item {
    const res::MenuItem& item;
    const char* text;
    uint16_t id;
  };
  const Item commands[] = {{bar[0].items[0], "&Exit", IDM_EXIT},
                           {bar[0].items[1], "A&bout Skelmint", IDM_ABOUT},
                           {bar[1], "&Make Program", IDM_MAKEPROGRAM},
                           {bar[2], "&Author", IDM_AUTHOR}};
  for (const Item& c : commands) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.item.text, c.text);
    EXPECT_EQ(c.item.id, c.id);
    // Two of these entries are the last of their level, so zero also means that no end-of-list
    // mark from the stored menu is left in the flags.
    EXPECT_EQ(c.item.flags, 0) << "a command, neither checked nor greyed";
    EXPECT_TRUE(c.item.items.empty());
  }
}

// Checks the icon twice: first the stored group entry against the image resource it points to,
// then the decoded image that LoadIcon leads to.
TEST(EmbeddedResources, IconIsOne64By64MonochromeImageOnATransparentGround) {
  const res::Resource* group = kernel::FindModuleResource(RT_GROUP_ICON_ID, "Skelmint");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->number, 1);
  EXPECT_EQ(group->flags, kOnDemand);
  std::vector<res::GroupIconEntry> entries;
  ASSERT_TRUE(res::ReadGroupIcon(group->data.data(), group->data.size(), entries));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].width, 64);
  EXPECT_EQ(entries[0].height, 64);
  EXPECT_EQ(entries[0].bitCount, 1);
  EXPECT_EQ(entries[0].number, 1);
  // The group entry refers to its image by number, so the image is looked up by the number 1 just
  // checked, not by name.
  const res::Resource* bits = kernel::FindModuleResource(RT_ICON_ID, MAKEINTRESOURCE(1));
  ASSERT_NE(bits, nullptr);
  // The size noted in the group entry must equal the real length of the image data.
  EXPECT_EQ(entries[0].bytesInRes, bits->data.size());

  const res::IconImage* image = kernel::GetIconImage(LoadIcon(nullptr, "Skelmint"));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width, 64);
  EXPECT_EQ(image->height, 64);
  EXPECT_EQ(image->bitCount, 1);
  // Pixels are indexes into this palette: 0 is black and 1 is white.
  EXPECT_EQ(image->palette, (std::vector<uint32_t>{0x000000, 0xFFFFFF}));
  // Black strokes: every pixel the mask keeps is black; the corners are ground.
  int strokes = 0;
  for (std::size_t i = 0; i < image->pixels.size(); ++i) {
    if (image->transparent[i]) {
      // Drawing combines a transparent pixel with the screen by exclusive or: black leaves the
      // background alone, white would invert it.
      EXPECT_EQ(image->pixels[i], 0) << "transparent pixel " << i << " would invert the screen";
    } else {
      EXPECT_EQ(image->palette[image->pixels[i]], 0x000000u) << "pixel " << i;
      ++strokes;
    }
  }
  EXPECT_TRUE(image->transparent[0]);
  EXPECT_TRUE(image->transparent[64 * 64 - 1]);
  // Rough bounds, 65 to 2047 of 4096 pixels, that catch an empty image or a mask read the wrong
  // way round without fixing the drawing itself.
  EXPECT_GT(strokes, 64);
  EXPECT_LT(strokes, 64 * 64 / 2);
}

TEST(EmbeddedResources, ModuleRecordComesFromTheModuleDefinition) {
  EXPECT_STREQ(kernel::ModuleName(), "SKELMINT");
  EXPECT_STREQ(kernel::ModuleDescription(),
               "Windows development tool which generates a simple application");
  // The name table maps exactly the eight named resources.
  const res::Resource* table = kernel::FindModuleResource(RT_NAMETABLE_ID, MAKEINTRESOURCE(1));
  ASSERT_NE(table, nullptr);
  std::vector<res::NameEntry> names;
  ASSERT_TRUE(res::ReadNameTable(table->data.data(), table->data.size(), names));
  // Compared entry by entry, so order matters. Names are stored in upper case, and numbers are
  // unique only within a type: the icon group, the menu and the About box are all number 1.
  const std::vector<std::tuple<uint16_t, uint16_t, std::string>> expected = {
      {RT_GROUP_ICON_ID, 1, "SKELMINT"}, {RT_MENU_ID, 1, "MAINMENU"},
      {RT_DIALOG_ID, 1, "ABOUT"},        {RT_DIALOG_ID, 2, "AUTHORBOX"},
      {RT_DIALOG_ID, 3, "DESCRIBEBOX"},  {RT_DIALOG_ID, 4, "FILEBOX"},
      {RT_DIALOG_ID, 5, "PROGRAMBOX"},   {RT_DIALOG_ID, 6, "COMPILENLINK"}};
  ASSERT_EQ(names.size(), expected.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(std::make_tuple(names[i].type, names[i].number, names[i].name), expected[i]);
  }
}
