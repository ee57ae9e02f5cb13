// The whole program on a headless display under a random run of keys, clicks, drags and resizes:
// its menus, each of its dialogs and message boxes, moving and sizing windows, and the generation
// they lead to; or, as the input chooses, a dialog of every built-in control
// (controls_scenario.h). After every event the focus is on a visible, enabled window of the
// active one and every window's caption is on the screen; where the input says so, and
// after the run, the screen is composed and looked at; then what is in front is closed by its own
// keys, one thing at a time, until the program ends.
#include <fuzzer/FuzzedDataProvider.h>

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <string>

#include "settings/app_globals.h"
#include "settings/project_settings.h"
#include "shell/command_dispatch.h"
#include "testing/session.h"
#include "resources/resource_ids.h"
#include "user/menu/menu.h"
#include "user/size_move.h"
#include "user/state.h"
#include "user/window.h"
#include "fuzz_support.h"
#include "controls_scenario.h"

namespace {

namespace fs = std::filesystem;
using platform::display::Key;
using platform::testing::Session;

constexpr int kMaxEvents = 48;
constexpr int kClosingSteps = 24;

fs::path scratch;
std::string events;  // what this run typed, for the report of a failure
Session* running = nullptr;
int closingSteps = 0;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\nafter: %s\n", what.c_str(), events.c_str());
  if (running) std::fprintf(stderr, "screen:\n%s\n", running->Screen().c_str());
  std::abort();
}

HWND TopLevel(HWND window) {
  for (platform::user::Window* w = platform::user::Find(window); w && w->IsChild();
       w = platform::user::Find(window))
    window = GetParent(window);
  return window;
}

// What runs leave behind (projects, directories) goes now and then, the data files stay.
void Tidy() {
  static unsigned runs = 0;
  if (++runs % 1000 != 0) return;
  for (const auto& entry : fs::directory_iterator(scratch)) {
    const std::string name = entry.path().filename().string();
    if (name != "skelmint.dat" && name != "target.ico") fs::remove_all(entry.path());
  }
}

// Wherever the program waits for input, the focus is somewhere a key can go.
void CheckFocus() {
  HWND focus = GetFocus(), active = GetActiveWindow();
  if (focus == nullptr) {
    if (active && IsWindowVisible(active) && IsWindowEnabled(active) && !IsIconic(active))
      Fail("the active window is shown but nothing has the focus");
    return;
  }
  if (!IsWindow(focus) || !IsWindowVisible(focus) || !IsWindowEnabled(focus))
    Fail("the focus is on a window that is hidden, disabled or gone");
  if (active && TopLevel(focus) != active) Fail("the focus is outside the active window");
}

// A window with a caption can always be taken by it again: its caption row is on the screen, and
// so is at least one of its cells.
void CheckCaptionsReachable() {
  const int columns = platform::user::WindowSystem().screen.Columns(),
            rows = platform::user::WindowSystem().screen.Rows();
  for (HWND h : platform::user::WindowSystem().topLevel) {
    const platform::user::Window* w = platform::user::Find(h);
    if (!w || !w->Visible() || IsIconic(h) || (w->style & WS_CAPTION) != WS_CAPTION) continue;
    RECT r;
    GetWindowRect(h, &r);
    if (r.top < 0 || r.top >= rows || r.right <= 0 || r.left >= columns)
      Fail("the caption of \"" + w->text + "\" is off the screen: " + std::to_string(r.left) + "," +
           std::to_string(r.top) + " on " + std::to_string(columns) + " x " + std::to_string(rows));
  }
}

// What the screen shows, composed now: the caret, when shown, stands on a cell of the screen.
// Composing happens only when the screen is looked at, so the fuzzer chooses when it is.
void LookAtTheScreen() {
  const Session& session = *running;
  if (session.Columns() != platform::user::WindowSystem().screen.Columns() ||
      session.Rows() != platform::user::WindowSystem().screen.Rows())
    Fail("the display shows another size than the window system's screen");
  int x = 0, y = 0;
  if (session.Caret(x, y) && (x < 0 || y < 0 || x >= session.Columns() || y >= session.Rows()))
    Fail("the caret stands off the screen");
}

// One key or click that should close what is in front, as a person would: Escape for an open
// menu, Cancel (clicked) for a dialog that has it, Enter for a message box or a dialog with only
// OK, Alt+F4 for the main window. Then it looks again; a loop that does not end when its keys
// say so uses up the steps, the script runs dry and that is reported as a hang.
void CloseWhatIsInFront() {
  if (++closingSteps > kClosingSteps) return;
  Session& session = *running;
  // A capture a poke set takes every click, as it would on the real API: let it go first.
  if (GetCapture()) ReleaseCapture();
  HWND active = GetActiveWindow();
  RECT outline;
  if (platform::user::menu::MenuTrackingActive() || platform::user::SizeMoveOutline(outline)) {
    session.Escape();
  } else if (active == nullptr || active == mainWindow) {
    session.Press(Key::kF4, platform::testing::kAlt);
  } else if (HWND cancel = GetDlgItem(active, IDC_CANCEL); cancel && IsWindowVisible(cancel)) {
    RECT r;
    GetWindowRect(cancel, &r);
    session.Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  } else {
    session.Enter();
  }
  session.Then(CloseWhatIsInFront);
}

// A grown program's documents: framed children of the main window, made with any of the frame's
// styles, then shown in any state, moved or sized by the system's loop, arranged as icons, told
// they are active, hit-tested or destroyed. Clicks and drags then land on their frames too.
void PokeDocument(int a, int b, int c) {
  if (!IsWindow(mainWindow)) return;
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtr(mainWindow, GWLP_HINSTANCE));
  WNDCLASS wc{};
  if (!GetClassInfo(instance, "FuzzDocument", &wc)) {
    wc.lpfnWndProc = DefWindowProc;
    wc.hInstance = instance;
    wc.lpszClassName = "FuzzDocument";
    RegisterClass(&wc);
  }
  HWND doc = GetWindow(mainWindow, GW_CHILD);
  switch (c % 8) {
    case 0:
    case 1: {
      static constexpr DWORD kStyles[] = {WS_CAPTION,     WS_THICKFRAME, WS_SYSMENU, WS_MINIMIZEBOX,
                                          WS_MAXIMIZEBOX, WS_DLGFRAME,   WS_BORDER,  WS_VSCROLL};
      DWORD style = WS_CHILD | WS_VISIBLE;
      for (size_t i = 0; i < std::size(kStyles); ++i)
        if (b & (1 << i)) style |= kStyles[i];
      CreateWindow("FuzzDocument", "Doc", style, a % 70 - 10, (a >> 8) % 24 - 4, (b >> 8) % 50,
                   (b >> 4) % 20, mainWindow, nullptr, instance, nullptr);
      break;
    }
    case 2:
      ShowWindow(doc, a % 12);
      break;
    case 3: {
      static constexpr WPARAM kCommands[] = {SC_MOVE,    SC_SIZE,  SC_MINIMIZE, SC_MAXIMIZE,
                                             SC_RESTORE, SC_CLOSE, SC_KEYMENU};
      PostMessage(doc, WM_SYSCOMMAND, kCommands[static_cast<unsigned>(a) % std::size(kCommands)],
                  '-');
      break;
    }
    case 4:
      ArrangeIconicWindows(mainWindow);
      break;
    case 5:
      SendMessage(doc, WM_NCACTIVATE, static_cast<WPARAM>(a & 1), 0);
      SendMessage(doc, WM_NCHITTEST, 0, MAKELONG(a % 90 - 5, b % 30 - 5));
      break;
    case 6: {
      RECT r{a % 40, b % 20, a % 40 + b % 50, b % 20 + a % 30};
      AdjustWindowRect(&r, static_cast<DWORD>(b) << 16, a & 1);
      SendMessage(doc, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&r));
      SetWindowPos(doc, HWND_TOP, a % 60 - 10, b % 20 - 5, 0, 0, SWP_NOSIZE);
      break;
    }
    default:
      DestroyWindow(doc);
      break;
  }
}

LRESULT CALLBACK FuzzMdiDocumentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefMDIChildProc(window, message, wParam, lParam);
}

// A grown program's many documents: an MDI client in the main window (its Window menu one of the
// main window's popups, or a handle that is no menu), documents made in it, activated, stepped
// through, maximized, restored, tiled, cascaded, lined up as icons and destroyed, named by their
// handles or by any number, and the frame's and the documents' default procedures and the keys'
// translation asked with commands of every kind.
void PokeMdi(int a, int b, int c) {
  if (!IsWindow(mainWindow)) return;
  constexpr int kClientId = 0x7F00;
  constexpr UINT kFirstDocument = 0x7000;
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtr(mainWindow, GWLP_HINSTANCE));
  WNDCLASS wc{};
  if (!GetClassInfo(instance, "FuzzMdiDocument", &wc)) {
    wc.lpfnWndProc = FuzzMdiDocumentProc;
    wc.hInstance = instance;
    wc.lpszClassName = "FuzzMdiDocument";
    RegisterClass(&wc);
  }
  HWND client = GetDlgItem(mainWindow, kClientId);
  if (!client) {
    CLIENTCREATESTRUCT settings{a & 16 ? reinterpret_cast<HMENU>(static_cast<uintptr_t>(b))
                                       : GetSubMenu(GetMenu(mainWindow), a % 4),
                                kFirstDocument};
    client = CreateWindow("MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, a % 20,
                          b % 8, 20 + a % 60, 4 + b % 20, mainWindow,
                          reinterpret_cast<HMENU>(static_cast<uintptr_t>(kClientId)), instance,
                          &settings);
    if (!client) return;
  }
  const auto param = [](HWND window) {
    return static_cast<WPARAM>(reinterpret_cast<uintptr_t>(window));
  };
  HWND some = b & 1 ? GetWindow(client, GW_CHILD)
                    : reinterpret_cast<HWND>(static_cast<uintptr_t>(a & 0xFFFF));
  HWND active = reinterpret_cast<HWND>(
      static_cast<uintptr_t>(LOWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0))));
  switch (c % 12) {
    case 0:
    case 1: {
      MDICREATESTRUCT create{
          "FuzzMdiDocument",
          "Doc",
          instance,
          a & 1 ? CW_USEDEFAULT : a % 50 - 5,
          b % 20 - 3,
          b & 2 ? CW_USEDEFAULT : b % 40,
          a % 15,
          static_cast<DWORD>((b & 4 ? WS_MAXIMIZE : 0) | (b & 16 ? WS_MINIMIZE : 0) |
                             (b & 8 ? WS_DISABLED : 0)),
          a};
      SendMessage(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create));
      break;
    }
    case 2:
      SendMessage(client, WM_MDIACTIVATE, param(some), 0);
      break;
    case 3:
      SendMessage(client, WM_MDINEXT, a & 2 ? param(some) : 0, a & 1);
      break;
    case 4:
      SendMessage(client, b & 2 ? WM_MDIRESTORE : WM_MDIMAXIMIZE, param(a & 4 ? active : some), 0);
      break;
    case 5:
      SendMessage(client, WM_MDITILE, static_cast<WPARAM>(a & 3), 0);
      break;
    case 6:
      SendMessage(client, a & 1 ? WM_MDICASCADE : WM_MDIICONARRANGE, 0, 0);
      break;
    case 7:
      if (some != mainWindow && some != client) SendMessage(client, WM_MDIDESTROY, param(some), 0);
      break;
    case 8:
      SendMessage(client, WM_MDISETMENU, static_cast<WPARAM>(a & 1),
                  MAKELONG(b & 2 ? b : 0, a & 2 ? reinterpret_cast<uintptr_t>(
                                                      GetSubMenu(GetMenu(mainWindow), b % 4))
                                                : a));
      break;
    case 9: {
      static constexpr WPARAM kCommands[] = {SC_RESTORE,  SC_CLOSE,    SC_NEXTWINDOW,
                                             SC_MINIMIZE, SC_MAXIMIZE, SC_MOVE};
      const WPARAM command = a & 1 ? kFirstDocument + static_cast<WPARAM>(b % 12)
                                   : kCommands[static_cast<unsigned>(b) % std::size(kCommands)];
      DefFrameProc(mainWindow, a & 2 ? client : nullptr, WM_COMMAND, command, 0);
      DefFrameProc(mainWindow, client, WM_SIZE, 0, MAKELONG(a % 90, b % 30));
      break;
    }
    case 10: {
      static constexpr WPARAM kKeys[] = {VK_F4, VK_F6, VK_TAB, 'A'};
      MSG key{active,
              static_cast<UINT>(a & 1 ? WM_KEYDOWN : WM_SYSKEYDOWN),
              kKeys[static_cast<unsigned>(b) % std::size(kKeys)],
              0,
              0,
              {}};
      TranslateMDISysAccel(client, &key);
      static constexpr WPARAM kSystem[] = {SC_NEXTWINDOW, SC_PREVWINDOW, SC_KEYMENU, SC_CLOSE,
                                           SC_MINIMIZE,   SC_MAXIMIZE,   SC_RESTORE};
      PostMessage(a & 2 ? active : some, WM_SYSCOMMAND,
                  kSystem[static_cast<unsigned>(a) % std::size(kSystem)], '-');
      break;
    }
    default: {
      static constexpr UINT kMessages[] = {WM_SIZE,    WM_CHILDACTIVATE, WM_SETFOCUS,
                                           WM_SYSCHAR, WM_MENUCHAR,      WM_CLOSE};
      DefMDIChildProc(some, kMessages[static_cast<unsigned>(b) % std::size(kMessages)],
                      static_cast<WPARAM>(a & 1 ? '-' : a % 3), MAKELONG(a % 40, b % 20));
      break;
    }
  }
}

// The calls and messages a grown program adds, made from inside the run on whatever window is
// there: timers, mouse messages and capture, window data at any offset, stacking, scrolling and
// drawing. None may crash, and the program must still close by its keys afterwards.
void Poke(int op, int a, int b, int c) {
  HWND targets[] = {GetActiveWindow(), GetFocus(), mainWindow, GetCapture(),
                    reinterpret_cast<HWND>(static_cast<uintptr_t>(a & 0xFFFF))};
  HWND w = targets[static_cast<unsigned>(c) % std::size(targets)];
  switch (op) {
    case 0:
      SetTimer(w, static_cast<UINT_PTR>(a), static_cast<UINT>(b), nullptr);
      break;
    case 1:
      KillTimer(w, static_cast<UINT_PTR>(a));
      break;
    case 2: {
      static constexpr UINT kMessages[] = {WM_TIMER,       WM_MOUSEMOVE,      WM_LBUTTONDBLCLK,
                                           WM_MBUTTONDOWN, WM_RBUTTONUP,      WM_SYSCHAR,
                                           WM_SYSKEYDOWN,  WM_CAPTURECHANGED, WM_MBUTTONDBLCLK};
      PostMessage(w, kMessages[static_cast<unsigned>(b) % std::size(kMessages)],
                  static_cast<WPARAM>(a), static_cast<LPARAM>(a) << 16 | (b & 0xFFFF));
      break;
    }
    case 3:
      SetCapture(w);
      break;
    case 4:
      ReleaseCapture();
      break;
    case 5:
      GetWindowLong(w, a % 64 - 32);
      GetWindowWord(w, a % 64 - 32);
      GetClassLong(w, b % 64 - 40);
      SetWindowWord(w, a % 16, static_cast<WORD>(b));
      SetWindowLong(w, a % 16, b);
      break;
    case 6: {
      GetWindow(w, static_cast<UINT>(a % 8));
      GetNextWindow(w, static_cast<UINT>(b % 8));
      GetTopWindow(w);
      IsChild(w, GetFocus());
      EnumChildWindows(
          w, [](HWND child, LPARAM) { return IsWindow(child); }, 0);
      EnumTaskWindows(
          GetWindowTask(w), [](HWND, LPARAM) { return TRUE; }, 0);
      char name[8];
      GetClassName(w, name, 1 + a % static_cast<int>(sizeof name));
      WNDCLASS info;
      GetClassInfo(nullptr, name, &info);
      WindowFromPoint(POINT{a % 100 - 10, b % 40 - 5});
      ChildWindowFromPoint(w, POINT{a % 100 - 10, b % 40 - 5});
      BringWindowToTop(mainWindow);
      break;
    }
    // Placing and scrolling act on the main window alone: a dialog moved off the screen or its
    // buttons scrolled away could not be clicked closed on the real API either. The caption
    // stays on the smallest screen, a cell in from its corner, so the window can still be taken
    // by it.
    case 7:
      SetWindowPos(mainWindow, b % 2 ? HWND_TOP : HWND_BOTTOM, 1 + a % 60, 1 + b % 17, 10 + a % 80,
                   3 + b % 27,
                   static_cast<UINT>(c) &
                       (SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE));
      break;
    case 8:
      ScrollWindow(mainWindow, a % 50 - 25, b % 30 - 15, nullptr, nullptr);
      break;
    // The clipboard's formats, owner and viewer chain, opened by any window and left closed.
    case 9: {
      const char* names[] = {"Rich", "rich", "", nullptr};
      const UINT format = static_cast<unsigned>(c) % 2 ? RegisterClipboardFormat(names[a % 4])
                                                       : static_cast<UINT>(b);
      char name[6];
      GetClipboardFormatName(format, name, 1 + b % static_cast<int>(sizeof name));
      if (OpenClipboard(w)) {
        if (a % 3 == 0) EmptyClipboard();
        if (HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, 1 + b % 8);
            a % 3 != 1 || !SetClipboardData(format, data))
          GlobalFree(data);
        for (UINT f = EnumClipboardFormats(0), n = 0; f && n < 64;
             f = EnumClipboardFormats(f), ++n) {
        }
        CloseClipboard();
      }
      CountClipboardFormats();
      GetClipboardOwner();
      if (b % 2)
        SetClipboardViewer(w);
      else
        ChangeClipboardChain(w, targets[static_cast<unsigned>(a) % std::size(targets)]);
      break;
    }
    case 10:
      PokeDocument(a, b, c);
      break;
    case 11:
      PokeMdi(a, b, c);
      break;
    default: {
      HDC dc = GetDC(w);
      MoveToEx(dc, a % 200 - 100, b % 100 - 50, nullptr);
      LineTo(dc, b % 200 - 100, a % 100 - 50);
      Ellipse(dc, a % 90 - 10, b % 40 - 10, b % 90, a % 40);
      Pie(dc, a % 90 - 10, b % 40 - 10, b % 90, a % 40, a, b, b, a);
      RECT r{a % 50, b % 30, a % 50 + b % 60, b % 30 + a % 40};
      DrawText(dc, "a few words\tand &more", -1, &r, static_cast<UINT>(c) & 0xFFF);
      ReleaseDC(w, dc);
      break;
    }
  }
}

void AddEvent(Session& session, FuzzedDataProvider& in) {
  static constexpr char kChars[] = "abcxyzAZ09._-\\/: \xe9msr";
  static constexpr char kAltLetters[] = "MAFEBXOCmafe ";
  static constexpr Key kKeys[] = {Key::kLeft, Key::kRight, Key::kUp,     Key::kDown,
                                  Key::kHome, Key::kEnd,   Key::kDelete, Key::kBackspace,
                                  Key::kF10,  Key::kF1,    Key::kPageUp, Key::kAltAlone};
  const int columns = session.Columns(), rows = session.Rows();
  switch (in.ConsumeIntegralInRange(0, 21)) {
    case 3:
      session.Then(LookAtTheScreen);
      events += " (look) ";
      return;
    case 0:
    case 1:
    case 2: {
      const char c = kChars[in.ConsumeIntegralInRange<size_t>(0, sizeof kChars - 2)];
      session.Type(std::string(1, c));
      events += c;
      return;
    }
    case 4:
      session.Enter();
      events += " Enter ";
      return;
    case 5:
      session.Escape();
      events += " Esc ";
      return;
    case 6:
    case 7: {
      const bool back = in.ConsumeBool();
      session.Press(Key::kTab, back ? platform::testing::kShift : platform::testing::kNoMod);
      events += back ? " S-Tab " : " Tab ";
      return;
    }
    case 8:
    case 9: {
      const Key key = in.PickValueInArray(kKeys);
      const unsigned mods = in.ConsumeIntegralInRange(0u, 7u);
      session.Press(key, mods);
      events += " key" + std::to_string(static_cast<int>(key)) + "/" + std::to_string(mods) + " ";
      return;
    }
    case 10: {
      const char c = kAltLetters[in.ConsumeIntegralInRange<size_t>(0, sizeof kAltLetters - 2)];
      session.Alt(c);
      events += std::string(" Alt+") + c + " ";
      return;
    }
    case 11:
    case 12: {
      const int x = in.ConsumeIntegralInRange(-1, columns), y = in.ConsumeIntegralInRange(-1, rows);
      const int button = in.ConsumeIntegralInRange(0, 2);
      session.Click(x, y, button);
      events += " click" + std::to_string(button) + "@" + std::to_string(x) + "," +
                std::to_string(y) + " ";
      return;
    }
    case 13: {
      // The terminal driver never gives the window system less than 72 x 20.
      const int w = in.ConsumeIntegralInRange(72, 160), h = in.ConsumeIntegralInRange(20, 60);
      session.Resize(w, h);
      events += " resize" + std::to_string(w) + "x" + std::to_string(h) + " ";
      return;
    }
    case 14:
      session.Interrupt();
      events += " Ctrl+C ";
      return;
    case 15:
      session.Press(Key::kF4, platform::testing::kAlt);
      events += " Alt+F4 ";
      return;
    case 16: {
      // The program changes a menu while it runs, perhaps the one that is open: an item added,
      // inserted, changed or taken away by command or position, on the bar, in a popup or in
      // the system menu, or the system menu reverted.
      const int op = in.ConsumeIntegralInRange(0, 5), where = in.ConsumeIntegralInRange(0, 2);
      const UINT position = in.ConsumeIntegralInRange<UINT>(0, 8);
      const UINT flags = in.ConsumeBool() ? MF_BYPOSITION : MF_BYCOMMAND;
      const UINT style = in.PickValueInArray({MF_STRING, MF_SEPARATOR, MF_GRAYED, MF_CHECKED});
      session.Then([=] {
        HMENU bar = GetMenu(mainWindow);
        HMENU menu = where == 0   ? bar
                     : where == 1 ? GetSubMenu(bar, 0)
                                  : GetSystemMenu(mainWindow, FALSE);
        switch (op) {
          case 0:
            AppendMenu(menu, style, 0x7000 + position, "&Fuzzed");
            break;
          case 1:
            InsertMenu(menu, position, flags | style, 0x7100 + position, "F&uzzed");
            break;
          case 2:
            ModifyMenu(menu, position, flags | style, 0x7200 + position, "Fu&zzed");
            break;
          case 3:
            DeleteMenu(menu, position, flags);
            break;
          case 4:
            AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), "&Empty");
            break;
          default:
            GetSystemMenu(mainWindow, TRUE);
        }
        DrawMenuBar(mainWindow);
      });
      events += " menu" + std::to_string(op) + "/" + std::to_string(where) + "@" +
                std::to_string(position) + " ";
      return;
    }
    case 17: {
      // A press and a release apart: on a caption a move, on a thick frame a size.
      const int x = in.ConsumeIntegralInRange(0, columns - 1),
                y = in.ConsumeIntegralInRange(0, rows - 1);
      const int toX = in.ConsumeIntegralInRange(-1, columns + 40);
      const int toY = in.ConsumeIntegralInRange(-1, rows + 20);
      session.Drag(x, y, toX, toY);
      events += " drag@" + std::to_string(x) + "," + std::to_string(y) + ">" + std::to_string(toX) +
                "," + std::to_string(toY) + " ";
      return;
    }
    case 18: {
      const int x = in.ConsumeIntegralInRange(-1, columns), y = in.ConsumeIntegralInRange(-1, rows);
      const int button = in.ConsumeIntegralInRange(0, 3);
      session.MouseMove(x, y, button);
      events += " move" + std::to_string(button) + "@" + std::to_string(x) + "," +
                std::to_string(y) + " ";
      return;
    }
    case 19: {
      const int x = in.ConsumeIntegralInRange(-1, columns), y = in.ConsumeIntegralInRange(-1, rows);
      const int button = in.ConsumeIntegralInRange(0, 2);
      const bool down = in.ConsumeBool();
      if (down)
        session.MouseDown(x, y, button);
      else
        session.MouseUp(x, y, button);
      events += std::string(down ? " down" : " up") + std::to_string(button) + "@" +
                std::to_string(x) + "," + std::to_string(y) + " ";
      return;
    }
    case 20: {
      const int ms = in.ConsumeIntegralInRange(0, 2000);
      session.Wait(ms);
      events += " wait" + std::to_string(ms) + " ";
      return;
    }
    case 21: {
      const int op = in.ConsumeIntegralInRange(0, 12), a = in.ConsumeIntegral<uint16_t>(),
                b = in.ConsumeIntegral<uint16_t>(), c = in.ConsumeIntegral<uint8_t>();
      session.Then([=] { Poke(op, a, b, c); });
      events += " poke" + std::to_string(op) + "(" + std::to_string(a) + "," + std::to_string(b) +
                "," + std::to_string(c) + ") ";
      return;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  scratch = fuzzsupport::MakeScratchDirectory("window-fuzz");
  fs::copy_file(fs::path(SKELMINT_DATA_DIR) / "skelmint.dat", scratch / "skelmint.dat");
  fs::copy_file(fs::path(SKELMINT_DATA_DIR) / "target.ico", scratch / "target.ico");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  fuzzsupport::InDirectory inScratch(scratch);
  events.clear();
  if (in.ConsumeBool()) {
    if (!controls_scenario::Run(in, events, CheckFocus, kMaxEvents))
      Fail("the controls dialog did not end: Escape did not close what was open");
    return 0;
  }
  Tidy();
  // Each run starts as a fresh process of the program would.
  projectSettings = {};
  markedCommand = 0;
  mainWindow = nullptr;
  appInstance = nullptr;

  Session session(80, 25);
  running = &session;
  for (int i = 0; i < kMaxEvents && in.remaining_bytes() > 0; ++i) {
    AddEvent(session, in);
    session.Then(CheckFocus);
    session.Then(CheckCaptionsReachable);
  }
  session.Then(LookAtTheScreen);
  closingSteps = 0;
  session.Then(CloseWhatIsInFront);
  try {
    session.RunWinMain();
  } catch (const platform::testing::ScriptExhausted&) {
    Fail("the program did not end: what was in front did not close when its keys said so");
  }
  running = nullptr;
  return 0;
}
