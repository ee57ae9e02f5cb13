// This test program links the platform but not the program, so no resources are embedded in it:
// the kernel's weak references to them stay unresolved, and every lookup simply finds nothing.
#include <windows.h>

#include <gtest/gtest.h>

#include "kernel/module.h"

TEST(NoEmbeddedResources, ProgramWithoutResourcesLinksAndHasNone) {
  EXPECT_STREQ(platform::kernel::ModuleName(), "");
  EXPECT_STREQ(platform::kernel::ModuleDescription(), "");
  EXPECT_EQ(platform::kernel::FindModuleResource(RT_DIALOG_ID, "About"), nullptr);
  EXPECT_EQ(FindResource(nullptr, MAKEINTRESOURCE(1), RT_DIALOG), nullptr);
  EXPECT_EQ(LoadIcon(nullptr, "Skelmint"), nullptr);
  EXPECT_NE(LoadIcon(nullptr, IDI_APPLICATION), nullptr);
}
