#include <windows.h>
#include <dos.h>

#include "settings/app_globals.h"
#include "shell/main_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR, int showCommand) {
  // A running instance has registered the class already; it serves this one too.
  if (previousInstance == nullptr && RegisterMainClass(instance) == 0) {
    return 0;
  }
  HWND window =
      CreateWindow("Skelmint", "Skelmint", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                   CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
  // Without a window nothing would ever post the quit message: end as a failed registration.
  if (window == nullptr) {
    return 0;
  }
  mainWindow = window;
  appInstance = instance;
  ShowWindow(mainWindow, showCommand);
  UpdateWindow(mainWindow);

  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  dos::exit(static_cast<int>(msg.wParam));
}
