// A dialog holding every kind of control, on a headless display, under a random run of keys,
// clicks and the messages and dialog calls a program sends its controls, with random values.
// After every step the focus is on a control of the dialog or nowhere and every button's check
// state is one its kind keeps; at the end the dialog closes as asked.
#include <fuzzer/FuzzedDataProvider.h>

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "kernel/module.h"
#include "res/resource_format.h"
#include "testing/session.h"

namespace {

using platform::display::Key;
using platform::testing::Session;
namespace res = platform::res;

constexpr int kMaxSteps = 64;

struct Control {
  const char* className;
  UINT id;
  DWORD style;
  const char* text;
};

// Ids 100 and up, one control each, in template order.
const Control kControls[] = {
    {"button", 100, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, "&One"},
    {"button", 101, BS_AUTORADIOBUTTON, "&Two"},
    {"button", 102, BS_RADIOBUTTON | WS_GROUP | WS_TABSTOP, "&Plain"},
    {"button", 103, BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, "&Check"},
    {"button", 104, BS_CHECKBOX | BS_LEFTTEXT | WS_TABSTOP, "Left"},
    {"button", 105, BS_3STATE | WS_TABSTOP, "&State"},
    {"button", 106, BS_AUTO3STATE | WS_TABSTOP, "A&uto"},
    {"button", 107, BS_GROUPBOX, "&Group"},
    {"static", 108, SS_LEFT | WS_GROUP, "&Name:"},
    {"edit", 109, ES_LEFT | WS_BORDER | WS_TABSTOP, ""},
    {"edit", 110, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, "wide"},
    {"edit", 111, ES_PASSWORD | ES_AUTOHSCROLL | WS_TABSTOP, "secret"},
    {"static", 112, SS_CENTER, "centred"},
    {"static", 113, SS_RIGHT, "right"},
    {"static", 114, SS_ICON, "#32515"},
    {"static", 116, SS_SIMPLE, "&Simple"},
    {"static", 117, SS_LEFTNOWORDWRAP, "no wrap"},
    {"static", 118, SS_GRAYFRAME, ""},
    {"static", 119, SS_BLACKRECT, ""},
    {"edit", 120, ES_MULTILINE | ES_AUTOVSCROLL | WS_TABSTOP, "one\r\ntwo"},
    {"edit", 121, ES_MULTILINE | ES_WANTRETURN | ES_UPPERCASE | WS_TABSTOP, ""},
    {"button", IDOK, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, "OK"},
    {"button", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, "Cancel"},
    {"button", 115, BS_PUSHBUTTON | WS_TABSTOP, "&Apply"},
};

std::vector<uint8_t> Image() {
  res::DialogTemplate t;
  t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
  t.caption = "Controls";
  t.cx = 200;
  t.cy = 160;
  int i = 0;
  for (const Control& c : kControls) {
    res::DialogItem item;
    item.className = c.className;
    item.id = static_cast<uint16_t>(c.id);
    item.style = c.style | WS_CHILD | WS_VISIBLE;
    item.text = c.text;
    // Two columns of twelve rows; a multi-line field two rows high.
    item.x = static_cast<int16_t>(8 + (i / 12) * 96);
    item.y = static_cast<int16_t>(4 + (i % 12) * 12);
    item.cx = 80;
    item.cy = (c.style & ES_MULTILINE) && std::string(c.className) == "edit" ? 16 : 8;
    t.items.push_back(item);
    ++i;
  }
  std::vector<uint8_t> names = res::WriteNameTable({{RT_DIALOG_ID, 1, "CONTROLS"}});
  return res::WriteImage(
      {{RT_NAMETABLE_ID, 1, 0, names}, {RT_DIALOG_ID, 1, 0, res::WriteDialog(t)}});
}

HWND dialog = nullptr;
std::string events;
std::set<UINT> restyled;  // the controls BM_SETSTYLE was sent to in this run

[[noreturn]] void Fail(const std::string& what) {
  fuzzsupport::Fail(what + "\nafter: " + events);
}

INT_PTR CALLBACK Proc(HWND window, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG) dialog = window;
  // Every command is taken and none ends the dialog: the run ends it.
  return message == WM_INITDIALOG || message == WM_COMMAND;
}

void Check() {
  if (!IsWindow(dialog)) Fail("the dialog is gone");
  // The program's own sends may put the focus on any control; nothing puts it outside.
  if (HWND focus = GetFocus(); focus && (!IsWindow(focus) || GetParent(focus) != dialog))
    Fail("the focus left the dialog");
  for (const Control& c : kControls) {
    const LRESULT check = SendDlgItemMessage(dialog, static_cast<int>(c.id), BM_GETCHECK, 0, 0);
    const DWORD type = c.style & BS_TYPEMASK;
    LRESULT most = std::string(c.className) != "button"         ? 0
                   : type == BS_3STATE || type == BS_AUTO3STATE ? BST_INDETERMINATE
                   : type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_GROUPBOX
                       ? BST_UNCHECKED
                       : BST_CHECKED;
    // BM_SETSTYLE may have changed the button's kind, and its state stays as the real control's
    // does: then it holds at most the indeterminate state.
    if (restyled.count(c.id)) most = BST_INDETERMINATE;
    if (check < 0 || check > most)
      Fail("a check state its kind does not keep: " + std::to_string(c.id));
  }
}

int AnyId(FuzzedDataProvider& in) {
  const size_t n = sizeof kControls / sizeof kControls[0];
  const size_t pick = in.ConsumeIntegralInRange<size_t>(0, n);
  return pick == n ? in.ConsumeIntegral<uint16_t>() : static_cast<int>(kControls[pick].id);
}

// A message or dialog call with values from the input; the ones that take a pointer get a
// buffer that holds what they may write.
void Send(FuzzedDataProvider& in) {
  static constexpr UINT kMessages[] = {
      BM_GETCHECK,     BM_SETCHECK,   BM_GETSTATE,    BM_SETSTATE,     BM_SETSTYLE,   BM_CLICK,
      EM_SETSEL,       EM_LIMITTEXT,  WM_GETDLGCODE,  WM_SETTEXT,      WM_GETTEXT,    WM_PASTE,
      WM_KEYDOWN,      WM_CHAR,       WM_LBUTTONDOWN, WM_LBUTTONUP,    WM_NCHITTEST,  WM_USER + 7,
      DM_SETDEFID,     WM_NEXTDLGCTL, WM_CLOSE,       WM_SETFOCUS,     WM_KILLFOCUS,  WM_ENABLE,
      WM_CUT,          WM_COPY,       WM_CLEAR,       EM_GETSEL,       EM_REPLACESEL, EM_GETLINE,
      EM_GETLINECOUNT, EM_LINEINDEX,  EM_LINELENGTH,  EM_LINEFROMCHAR, EM_GETMODIFY,  EM_SETMODIFY,
      WM_MOUSEMOVE};
  const int id = AnyId(in);
  const UINT message = in.PickValueInArray(kMessages);
  const WPARAM wParam = in.ConsumeIntegral<WPARAM>();
  LPARAM lParam = in.ConsumeIntegral<int32_t>();
  std::string text = in.ConsumeRandomLengthString(40);
  std::vector<char> buffer(0x10000);
  if (message == WM_SETTEXT) lParam = reinterpret_cast<LPARAM>(text.c_str());
  if (message == WM_GETTEXT) lParam = reinterpret_cast<LPARAM>(buffer.data());
  if (message == EM_REPLACESEL) lParam = reinterpret_cast<LPARAM>(text.c_str());
  if (message == EM_GETLINE) {
    const WORD room = in.ConsumeIntegral<WORD>();
    std::memcpy(buffer.data(), &room, sizeof room);
    lParam = reinterpret_cast<LPARAM>(buffer.data());
  }
  // Its lParam is the message the dialog manager asks about, or nothing.
  if (message == WM_GETDLGCODE) lParam = 0;
  if (message == WM_CLOSE) return;  // would end nothing: the procedure takes IDCANCEL
  events += " msg" + std::to_string(message) + "@" + std::to_string(id) + "(" +
            std::to_string(wParam) + "," + std::to_string(lParam) + ")";
  if (message == BM_SETSTYLE) restyled.insert(static_cast<UINT>(id));
  HWND target =
      message == DM_SETDEFID || message == WM_NEXTDLGCTL ? dialog : GetDlgItem(dialog, id);
  SendMessage(target, message, wParam, lParam);
}

void Call(FuzzedDataProvider& in) {
  const int id = AnyId(in), other = AnyId(in), third = AnyId(in);
  const UINT value = in.ConsumeIntegral<UINT>();
  const bool flag = in.ConsumeBool();
  events += " call" + std::to_string(id);
  BOOL translated = FALSE;
  RECT r{in.ConsumeIntegral<int16_t>(), in.ConsumeIntegral<int16_t>(), 0, 0};
  switch (in.ConsumeIntegralInRange(0, 7)) {
    case 0:
      CheckDlgButton(dialog, id, value);
      break;
    case 1:
      CheckRadioButton(dialog, id, other, third);
      break;
    case 2:
      SetDlgItemInt(dialog, id, value, flag);
      GetDlgItemInt(dialog, id, &translated, !flag);
      break;
    case 3:
      SetDlgItemText(dialog, id, in.ConsumeRandomLengthString(80).c_str());
      break;
    case 4:
      GetNextDlgGroupItem(dialog, GetDlgItem(dialog, id), flag);
      GetNextDlgTabItem(dialog, GetDlgItem(dialog, id), flag);
      break;
    case 5:
      EnableWindow(GetDlgItem(dialog, id), flag);
      break;
    case 6:
      ShowWindow(GetDlgItem(dialog, id), flag ? SW_SHOWNORMAL : SW_HIDE);
      break;
    case 7:
      MapDialogRect(dialog, &r);
      break;
  }
}

void AddStep(Session& session, FuzzedDataProvider& in) {
  static constexpr Key kKeys[] = {Key::kLeft,   Key::kRight,   Key::kUp,     Key::kDown,
                                  Key::kHome,   Key::kEnd,     Key::kDelete, Key::kBackspace,
                                  Key::kTab,    Key::kEnter,   Key::kEscape, Key::kPageUp,
                                  Key::kInsert, Key::kPageDown};
  static constexpr char kChars[] = " aAnNoOtTpPsScCgGuUr1-";
  switch (in.ConsumeIntegralInRange(0, 7)) {
    case 0:
    case 1: {
      const Key key = in.PickValueInArray(kKeys);
      const unsigned mods = in.ConsumeIntegralInRange(0u, 7u);
      session.Press(key, mods);
      events += " key" + std::to_string(static_cast<int>(key)) + "/" + std::to_string(mods);
      return;
    }
    case 2: {
      const char c = kChars[in.ConsumeIntegralInRange<size_t>(0, sizeof kChars - 2)];
      session.Type(std::string(1, c));
      events += std::string(" '") + c + "'";
      return;
    }
    case 3: {
      const char c = kChars[in.ConsumeIntegralInRange<size_t>(0, sizeof kChars - 2)];
      session.Alt(c);
      events += std::string(" Alt+") + c;
      return;
    }
    case 4: {
      const int x = in.ConsumeIntegralInRange(-1, session.Columns());
      const int y = in.ConsumeIntegralInRange(-1, session.Rows());
      session.Click(x, y, in.ConsumeIntegralInRange(0, 2));
      events += " click@" + std::to_string(x) + "," + std::to_string(y);
      return;
    }
    case 5: {
      std::string text = in.ConsumeRandomLengthString(30);
      session.Paste(text, in.ConsumeBool());
      events += " paste";
      return;
    }
    case 6: {
      // What the program sends, read from the input now, while the script is being built.
      const std::vector<uint8_t> bytes = in.ConsumeBytes<uint8_t>(24);
      session.Then([bytes] {
        FuzzedDataProvider part(bytes.data(), bytes.size());
        Send(part);
      });
      return;
    }
    case 7: {
      const std::vector<uint8_t> bytes = in.ConsumeBytes<uint8_t>(24);
      session.Then([bytes] {
        FuzzedDataProvider part(bytes.data(), bytes.size());
        Call(part);
      });
      return;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<uint8_t> image = Image();
  FuzzedDataProvider in(data, size);
  Session session;
  platform::kernel::UseResourceImage(image.data(), image.size());
  events.clear();
  restyled.clear();
  dialog = nullptr;
  for (int i = 0; i < kMaxSteps && in.remaining_bytes() > 0; ++i) {
    AddStep(session, in);
    session.Then(Check);
  }
  session.Then([] { EndDialog(dialog, 7); });
  INT_PTR result = DialogBox(session.Instance(), "Controls", nullptr, Proc);
  if (result != 7) Fail("the dialog ended with " + std::to_string(result));
  session.Screen();
  platform::kernel::UseResourceImage(nullptr, 0);
  return 0;
}
