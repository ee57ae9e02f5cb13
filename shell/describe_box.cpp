#include "shell/describe_box.h"

#include "resources/resource_ids.h"
#include "settings/project_settings.h"
#include "shell/text_entry_box.h"

int RunDescribeBox(HWND owner) {
  return RunTextEntryBox("DescribeBox", owner, DESCRIBEBOXFUNC);
}

extern "C" BOOL FAR PASCAL DESCRIBEBOXFUNC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  return HandleTextEntryMessage(dialog, message, wParam, IDC_DESCRIPTION,
                                projectSettings.description);
}
