/*
 * Builds dialog and menu templates in memory, packs them into a resource image and makes that
 * image the one the kernel module reads for as long as a TestTemplates object lives. The functions
 * above the constructor each give the bytes of one resource, and the constructor joins them with a
 * table of names.
 */
#include "test_templates.h"

#include "kernel/module.h"
#include "res/resource_format.h"

namespace user_test {
namespace {

namespace res = platform::res;

// Positions and sizes are in dialog units, a quarter of a character across and an eighth down: a
// cx of 36 is 9 cells.
res::DialogItem Item(const char* className, UINT id, DWORD style, const char* text, int16_t x,
                     int16_t y, int16_t cx, int16_t cy) {
  res::DialogItem item;
  item.className = className;
  item.id = id;
  item.style = style | WS_CHILD | WS_VISIBLE;
  item.text = text;
  item.x = x;
  item.y = y;
  item.cx = cx;
  item.cy = cy;
  return item;
}

std::vector<uint8_t> TestBox() {
  res::DialogTemplate t;
  t.style = WS_POPUP | WS_DLGFRAME;
  t.x = 40;
  t.y = 16;
  t.cx = 160;
  t.cy = 80;
  // The order here is also the tab order. The statics have no WS_TABSTOP, so the first stop is
  // kNameId.
  t.items = {Item("static", kLabelId, SS_LEFT, "Name:", 8, 8, 40, 8),
             Item("edit", kNameId, ES_LEFT | WS_BORDER | WS_TABSTOP, "", 48, 8, 36, 12),
             Item("static", kNoteId, SS_LEFT, "Place:", 8, 24, 40, 8),
             Item("edit", kPlaceId, ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, "", 48, 24,
                  100, 12),
             Item("button", kOkId, BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 20, 56, 40, 14),
             Item("button", kCancelId, BS_PUSHBUTTON | WS_TABSTOP, "Cancel", 80, 56, 40, 14)};
  return res::WriteDialog(t);
}

std::vector<uint8_t> ShownBox() {
  res::DialogTemplate t;
  t.style = WS_POPUP | WS_VISIBLE | WS_CAPTION;
  t.caption = "Shown";
  t.x = 8;
  t.y = 8;
  t.cx = 120;
  t.cy = 32;
  t.items = {Item("static", kNoteId, SS_LEFT, "", 8, 8, 100, 8)};
  return res::WriteDialog(t);
}

std::vector<uint8_t> OddBox() {
  res::DialogTemplate t;
  t.style = WS_POPUP | WS_DLGFRAME;
  t.cx = 80;
  t.cy = 40;
  // A good control comes before the one of the unknown class.
  t.items = {Item("static", kNoteId, SS_LEFT, "odd", 8, 8, 40, 8),
             Item("nosuchclass", kNameId, 0, "", 8, 20, 40, 8)};
  return res::WriteDialog(t);
}

std::vector<uint8_t> TestMenu() {
  // The popup carries MF_POPUP, no id of its own and its items as children; Run is a plain command
  // on the bar.
  res::MenuItem file{MF_POPUP, 0, "&File", {{0, 1, "&Open", {}}, {0, 2, "&Save", {}}}};
  res::MenuItem run{0, 3, "&Run", {}};
  return res::WriteMenu({file, run});
}

}  // namespace

TestTemplates::TestTemplates() {
  // The numbers tie each name to the entry of the same type and number in the image below, so the
  // two lists must change together.
  std::vector<uint8_t> names = res::WriteNameTable({{RT_DIALOG_ID, 1, "TESTBOX"},
                                                    {RT_DIALOG_ID, 2, "SHOWNBOX"},
                                                    {RT_DIALOG_ID, 3, "ODDBOX"},
                                                    {RT_MENU_ID, 1, "TESTMENU"}});
  image_ = res::WriteImage({{RT_NAMETABLE_ID, 1, 0, names},
                            {RT_DIALOG_ID, 1, 0, TestBox()},
                            {RT_DIALOG_ID, 2, 0, ShownBox()},
                            {RT_DIALOG_ID, 3, 0, OddBox()},
                            {RT_MENU_ID, 1, 0, TestMenu()}});
  platform::kernel::UseResourceImage(image_.data(), image_.size());
}

TestTemplates::~TestTemplates() {
  // Runs before image_ is freed, so the module is not left with a pointer to freed bytes.
  platform::kernel::UseResourceImage(nullptr, 0);
}

}  // namespace user_test
