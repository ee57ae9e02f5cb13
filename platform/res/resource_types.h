// The numbers under which resources of each type are stored, and the numbers of the system's own
// cursors and icons. The API header spells these only as resource names (RT_DIALOG, IDC_ARROW);
// the formats, the kernel and the resource compiler need them as plain numbers.
#ifndef PLATFORM_RES_RESOURCE_TYPES_H
#define PLATFORM_RES_RESOURCE_TYPES_H

#define RT_CURSOR_ID 1
#define RT_BITMAP_ID 2
#define RT_ICON_ID 3
#define RT_MENU_ID 4
#define RT_DIALOG_ID 5
#define RT_STRING_ID 6
#define RT_FONTDIR_ID 7
#define RT_FONT_ID 8
#define RT_ACCELERATOR_ID 9
#define RT_RCDATA_ID 10
#define RT_GROUP_CURSOR_ID 12
#define RT_GROUP_ICON_ID 14
#define RT_NAMETABLE_ID 15

#define IDC_ARROW_ID 32512
#define IDC_IBEAM_ID 32513
#define IDC_WAIT_ID 32514
#define IDI_APPLICATION_ID 32512
#define IDI_HAND_ID 32513
#define IDI_QUESTION_ID 32514
#define IDI_EXCLAMATION_ID 32515
#define IDI_ASTERISK_ID 32516

#endif
