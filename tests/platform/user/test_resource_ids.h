/* Menu command and string ids of the window system tests' own resource script. */
#ifndef TESTS_PLATFORM_USER_TEST_RESOURCE_IDS_H
#define TESTS_PLATFORM_USER_TEST_RESOURCE_IDS_H

#define IDM_EXIT 101
#define IDM_ABOUT 102
#define IDM_MARK 201
#define IDM_ADDNOTE 202
#define IDM_UNLISTED 4711 /* an accelerator's command that no menu item has */

#define IDS_GREETING 1
#define IDS_LAST_OF_TABLE 15
#define IDS_NEXT_TABLE 16

#endif
