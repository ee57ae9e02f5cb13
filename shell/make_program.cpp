#include "shell/make_program.h"

#include "generator/generation_run.h"
#include "generator/icon_copy.h"
#include "generator/progress_box.h"
#include "settings/project_settings.h"
#include "shell/author_box.h"
#include "shell/build_instructions.h"
#include "shell/describe_box.h"
#include "shell/program_box.h"

// Cancel gives 0 and a dialog that could not be created -1; either ends the command, since
// after -1 the record holds nothing this command entered.
void MakeProgram(HWND window) {
  if (RunProgramBox(window) != IDOK) {
    return;
  }
  DeriveNameVariants();
  if (RunDescribeBox(window) != IDOK) {
    return;
  }
  if (projectSettings.authorName[0] == '\0' && RunAuthorBox(window) != IDOK) {
    return;
  }
  // From here every step runs: the generator reports its own failures and returns.
  BuildOutputPaths();
  OpenProgressBox(window);
  GenerateProjectFiles(window);
  CopyProjectIcon(window);
  CloseProgressBox();
  ShowBuildInstructions(window);
}
