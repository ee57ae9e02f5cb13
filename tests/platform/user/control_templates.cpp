/*
 * Builds three dialog templates in memory and puts them in front of the resource loader as one
 * resource image. Item turns a control's place in cells into a template entry, and the three box
 * functions collect such entries and serialize them to bytes. The constructor joins those bytes
 * with a name table into image_ and hands it to the kernel module; the destructor withdraws it.
 * The order of the entries matters throughout, since it decides tab order, group membership and
 * which of two overlapping controls gets a click.
 */
#include "control_templates.h"

#include "kernel/module.h"
#include "res/resource_format.h"

namespace user_test {
namespace {

namespace res = platform::res;

// Positions and sizes in cells, turned into dialog units.
res::DialogItem Item(const char* className, UINT id, DWORD style, const char* text, int x, int y,
                     int width, int height = 1) {
  res::DialogItem item;
  item.className = className;
  item.id = static_cast<uint16_t>(id);
  // Added here for all items, so the tables below list only what sets a control apart.
  item.style = style | WS_CHILD | WS_VISIBLE;
  item.text = text;
  // A cell is 4 dialog units wide and 8 high: "&Push" at (26,12), 10 wide and 1 high, becomes x
  // 104, y 96, cx 40, cy 8.
  item.x = static_cast<int16_t>(x * 4);
  item.y = static_cast<int16_t>(y * 8);
  item.cx = static_cast<int16_t>(width * 4);
  item.cy = static_cast<int16_t>(height * 8);
  return item;
}

// A group runs from an item with WS_GROUP up to the next one that has it, so moving an entry can
// change its group. Of each set of radio buttons only the first has WS_TABSTOP: Tab enters the set
// once and the arrows do the rest. The tests spell out the neighbours of these items, so a new
// entry changes their expected values.
std::vector<uint8_t> ButtonBox() {
  res::DialogTemplate t;
  t.style = WS_POPUP | WS_DLGFRAME;
  // The size is that of the inside; the frame adds a cell on each side, which makes 42 by 16 on
  // the screen.
  t.cx = 40 * 4;
  t.cy = 14 * 8;
  t.items = {
      Item("button", kOneId, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, "&One", 2, 1, 15),
      Item("button", kTwoId, BS_AUTORADIOBUTTON, "&Two", 2, 2, 15),
      Item("button", kThreeId, BS_AUTORADIOBUTTON, "Th&ree", 2, 3, 15),
      Item("button", kPlainAId, BS_RADIOBUTTON | WS_GROUP | WS_TABSTOP, "Plain A", 20, 1, 15),
      Item("button", kPlainBId, BS_RADIOBUTTON, "Plain B", 20, 2, 15),
      Item("button", kAutoCheckId, BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, "&Auto check", 2, 5,
           15),
      Item("button", kCheckId, BS_CHECKBOX | WS_TABSTOP, "Check", 2, 6, 15),
      Item("button", kStateId, BS_3STATE | WS_TABSTOP, "State", 2, 7, 15),
      Item("button", kAutoStateId, BS_AUTO3STATE | WS_TABSTOP, "Auto state", 2, 8, 15),
      Item("button", kInsideId, BS_AUTOCHECKBOX | BS_LEFTTEXT | WS_TABSTOP, "Inside", 21, 6, 12),
      Item("button", kGroupId, BS_GROUPBOX, "&Group", 19, 4, 18, 5),
      Item("static", kNameLabelId, SS_LEFT | WS_GROUP, "&Name:", 2, 10, 7),
      Item("edit", kNameFieldId, ES_LEFT | WS_BORDER | WS_TABSTOP, "", 10, 10, 10),
      Item("button", IDOK, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, "OK", 2, 12, 10),
      Item("button", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, "Cancel", 14, 12, 10),
      Item("button", kPushId, BS_PUSHBUTTON | WS_TABSTOP, "&Push", 26, 12, 10)};
  return res::WriteDialog(t);
}

std::vector<uint8_t> EditBox() {
  res::DialogTemplate t;
  t.style = WS_POPUP | WS_DLGFRAME;
  t.cx = 30 * 4;
  t.cy = 12 * 8;
  // The log field has no WS_TABSTOP, so Tab passes it by. No item has WS_GROUP, which leaves the
  // whole box one group.
  t.items = {Item("edit", kUpperId, ES_UPPERCASE | ES_AUTOHSCROLL | WS_TABSTOP, "", 2, 1, 10),
             Item("edit", kLowerId, ES_LOWERCASE | ES_AUTOHSCROLL | WS_TABSTOP, "", 2, 2, 10),
             Item("edit", kSecretId, ES_PASSWORD | ES_AUTOHSCROLL | WS_TABSTOP, "", 2, 3, 10),
             Item("edit", kShortId, WS_TABSTOP, "", 2, 4, 6),
             Item("edit", kNotesId, ES_MULTILINE | ES_AUTOVSCROLL | WS_TABSTOP, "", 2, 6, 12, 3),
             Item("edit", kMemoId, ES_MULTILINE | ES_WANTRETURN | WS_TABSTOP, "", 16, 6, 10, 2),
             Item("edit", kLogId, ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, "", 14, 1, 12, 4),
             Item("button", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 2, 10, 8)};
  return res::WriteDialog(t);
}

std::vector<uint8_t> StaticBox() {
  res::DialogTemplate t;
  t.style = WS_POPUP | WS_DLGFRAME;
  t.cx = 26 * 4;
  t.cy = 13 * 8;
  // Several texts are longer than their controls on purpose: the first has 20 characters for two
  // rows of 10, "No wrap at all" has 14 for a single row of 10.
  t.items = {Item("static", 700, SS_LEFT, "Left text wraps here", 2, 1, 10, 2),
             Item("static", 701, SS_CENTER, "Centred", 14, 1, 11),
             Item("static", 702, SS_RIGHT, "Right", 2, 3, 10),
             Item("static", 703, SS_SIMPLE, "Simple &text cut short", 14, 3, 10),
             Item("static", 704, SS_LEFTNOWORDWRAP, "No wrap at all", 2, 4, 10),
             Item("static", 705, SS_ICON, "#32516", 14, 4, 5, 3),
             Item("static", 706, SS_BLACKRECT, "", 2, 6, 3, 2),
             Item("static", 707, SS_GRAYRECT, "", 6, 6, 3, 2),
             Item("static", 708, SS_WHITERECT, "", 10, 6, 3, 2),
             Item("static", 709, SS_BLACKFRAME, "", 2, 9, 4, 3),
             Item("static", 710, SS_GRAYFRAME, "", 7, 9, 4, 3),
             Item("static", 711, SS_WHITEFRAME, "", 12, 9, 4, 3)};
  return res::WriteDialog(t);
}

}  // namespace

ControlTemplates::ControlTemplates() {
  // The second value ties a name to the dialog entry of the same number in the image below, so the
  // two lists must be changed together.
  std::vector<uint8_t> names = res::WriteNameTable({{RT_DIALOG_ID, 1, "BUTTONBOX"},
                                                    {RT_DIALOG_ID, 2, "EDITBOX"},
                                                    {RT_DIALOG_ID, 3, "STATICBOX"}});
  image_ = res::WriteImage({{RT_NAMETABLE_ID, 1, 0, names},
                            {RT_DIALOG_ID, 1, 0, ButtonBox()},
                            {RT_DIALOG_ID, 2, 0, EditBox()},
                            {RT_DIALOG_ID, 3, 0, StaticBox()}});
  // The call gets a bare pointer, so the bytes are kept in a member that lives as long as the
  // object.
  platform::kernel::UseResourceImage(image_.data(), image_.size());
}

ControlTemplates::~ControlTemplates() {
  // Runs before image_ is freed, as members are destroyed after the destructor's body.
  platform::kernel::UseResourceImage(nullptr, 0);
}

}  // namespace user_test
