/* Menu command ids of the window system tests' own resource script. */
#ifndef TESTS_PLATFORM_USER_TEST_RESOURCE_IDS_H
#define TESTS_PLATFORM_USER_TEST_RESOURCE_IDS_H

#define IDM_EXIT 101
#define IDM_ABOUT 102
#define IDM_MARK 201
#define IDM_ADDNOTE 202

#endif
