/*
 * Ties the control IDC_DESCRIPTION to the record's description; running the dialog and handling
 * its messages is left to the shared text entry functions.
 */
#include "shell/describe_box.h"

#include "resources/resource_ids.h"
#include "settings/project_settings.h"
#include "shell/text_entry_box.h"

INT_PTR RunDescribeBox(HWND owner) {
  return RunTextEntryBox("DescribeBox", owner, DESCRIBEBOXFUNC);
}

extern "C" INT_PTR CALLBACK DESCRIBEBOXFUNC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  return HandleTextEntryMessage(dialog, message, wParam, IDC_DESCRIPTION,
                                projectSettings.description);
}
