/* resources/ holds the program's resource script, module definition and icon, compiled in by
   tools/rc. Menu command and control ids, shared by the resource script and the program; this
   header includes nothing. */
#ifndef RESOURCES_RESOURCE_IDS_H
#define RESOURCES_RESOURCE_IDS_H

#define IDM_ABOUT 256
#define IDM_AUTHOR 336
#define IDM_MAKEPROGRAM 512
#define IDM_EXIT 768

#define IDC_PROGRAMNAME 1024
#define IDC_DIRECTORY 1025
#define IDC_OK 1028
#define IDC_CANCEL 1029
#define IDC_BUILDDIR 1280
#define IDC_BUILDSOURCE 1281
#define IDC_BUILDDEF 1282
#define IDC_BUILDRC 1283
#define IDC_DESCRIPTION 1536
#define IDC_FILENAME 1792
#define IDC_AUTHORNAME 2048

#endif
