/*
 * Runs an ordinary overlapped main window and copies the messages it receives into the global
 * programLog, which a test reads afterwards. The same log carries settings the other way: the
 * window procedure consults maxSize, minTrackSize and refuseMove when it answers. WinMain
 * registers the class, creates and shows the window, then loops until WM_DESTROY posts the quit.
 */
#include "test_program.h"

#include <dos.h>

namespace user_test {

ProgramLog programLog;

// Replaces the whole log, settings as well as records, so set maxSize, minTrackSize or refuseMove
// after this call.
void ResetProgramLog() {
  programLog = ProgramLog{};
}

namespace {

// Each word ends in a space so that appending builds a list such as "minmax create "; other
// messages append nothing.
const char* SequenceWord(UINT message) {
  switch (message) {
    case WM_GETMINMAXINFO:
      return "minmax ";
    case WM_CREATE:
      return "create ";
    case WM_SHOWWINDOW:
      return "show ";
    case WM_SIZE:
      return "size ";
    case WM_MOVE:
      return "move ";
    default:
      return "";
  }
}

LRESULT CALLBACK TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Logged before the message is handled, so messages sent from inside DefWindowProc come after
  // the one that caused them.
  programLog.sequence += SequenceWord(message);
  switch (message) {
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // Fills paint.rcPaint and validates the update region; without it WM_PAINT would keep
      // coming.
      BeginPaint(window, &paint);
      programLog.painted.push_back(paint.rcPaint);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(window, &client);
      programLog.erased.push_back(client);
      HDC dc = reinterpret_cast<HDC>(static_cast<uintptr_t>(wParam));
      HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
      HGDIOBJ kept = SelectObject(dc, brush);
      FillRect(dc, &client, brush);
      // A brush must not be deleted while it is selected into a device context.
      SelectObject(dc, kept);
      DeleteObject(brush);
      return 1;
    }
    case WM_COMMAND:
      programLog.commands.push_back(wParam);
      programLog.commandFrom.push_back(lParam);
      return 0;
    case WM_INITMENU:
    case WM_INITMENUPOPUP:
      programLog.menuInits.push_back(message);
      return 0;
    case WM_MENUSELECT:
      programLog.menuSelects.emplace_back(wParam, lParam);
      return 0;
    case WM_ENTERIDLE:
      programLog.idles.push_back(wParam);
      return 0;
    case WM_SYSCOMMAND:
      programLog.sysCommands.push_back(wParam);
      // The system uses the low four bits of wParam itself, so 0xF012 must be masked to 0xF010 to
      // match SC_MOVE.
      if ((wParam & 0xFFF0) == SC_MOVE && programLog.refuseMove) return 0;
      return DefWindowProc(window, message, wParam, lParam);
    case WM_SIZE:
      programLog.sizeTypes.push_back(wParam);
      programLog.sizes.push_back(POINT{LOWORD(lParam), HIWORD(lParam)});
      return DefWindowProc(window, message, wParam, lParam);
    case WM_MOVE:
      // The origin is signed: 0xFFFF means -1, a window partly off the left or top of the screen.
      programLog.moves.push_back(
          POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
      return 0;
    case WM_GETMINMAXINFO: {
      auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
      ++programLog.minMaxQueries;
      // A zero x leaves the system's default for the whole point, whatever y holds.
      if (programLog.maxSize.x) info->ptMaxSize = programLog.maxSize;
      if (programLog.minTrackSize.x) info->ptMinTrackSize = programLog.minTrackSize;
      return 0;
    }
    default:
      if (message >= WM_MOUSEMOVE && message <= WM_RBUTTONDBLCLK) {
        programLog.mouseMessages.push_back(message);
        return 0;
      }
      return DefWindowProc(window, message, wParam, lParam);
  }
}

}  // namespace
}  // namespace user_test

using user_test::programLog;

int PASCAL WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR, int show) {
  if (!previous) {
    WNDCLASS wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = user_test::TestWindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszMenuName = "TestMainMenu";
    wc.lpszClassName = "TestWindow";
    if (!RegisterClass(&wc)) return 0;
    ++programLog.classesRegistered;
  }
  HWND window =
      CreateWindow("TestWindow", "Test Window", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                   CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
  if (!window) return 0;
  // Set only once CreateWindow has returned, so messages sent during creation are logged while
  // this is still null.
  programLog.window = window;
  programLog.instance = instance;
  HACCEL keys = LoadAccelerators(instance, "TestKeys");
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0)) {
    // A translated key has already been sent as a command and must not be dispatched as a key too.
    if (TranslateAccelerator(window, keys, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  // WM_QUIT carries the code given to PostQuitMessage, 0 when the window was destroyed.
  dos::exit(msg.wParam);
}
