#include "shell/main_window.h"

#include <cstdint>

#include "shell/command_dispatch.h"

namespace {

// A fresh brush at every erase, so the client area follows the system's window colour as it is
// set at that moment.
void EraseClientArea(HWND window, HDC dc) {
  RECT client;
  GetClientRect(window, &client);
  HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
  HGDIOBJ kept = SelectObject(dc, brush);
  FillRect(dc, &client, brush);
  SelectObject(dc, kept);
  DeleteObject(brush);
}

}  // namespace

int RegisterMainClass(HINSTANCE instance) {
  WNDCLASS windowClass = {};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = SKELMINTWNDPROC;
  windowClass.cbClsExtra = 0;
  windowClass.cbWndExtra = 0;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIcon(instance, "Skelmint");
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = nullptr;  // WM_ERASEBKGND does the erasing
  windowClass.lpszMenuName = "MainMenu";
  windowClass.lpszClassName = "Skelmint";
  return RegisterClass(&windowClass) != 0 ? 1 : 0;
}

extern "C" LRESULT CALLBACK SKELMINTWNDPROC(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  switch (message) {
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      // The device context travels in wParam: as its handle number in the 16-bit one.
      EraseClientArea(window, reinterpret_cast<HDC>(static_cast<std::uintptr_t>(wParam)));
      return 0;
    case WM_COMMAND:
      DoCommand(window, LOWORD(wParam));
      return 0;
    default:
      if (message >= WM_MOUSEMOVE && message <= WM_RBUTTONDBLCLK) {
        return 0;  // the client area takes no mouse input
      }
      return DefWindowProc(window, message, wParam, lParam);
  }
}
