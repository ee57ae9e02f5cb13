// Icons for the window system's renderer: what an HICON from LoadIcon shows.
#ifndef PLATFORM_KERNEL_ICON_H
#define PLATFORM_KERNEL_ICON_H

#include <windows.h>

#include "res/resource_format.h"

namespace platform::kernel {

// The image behind an icon handle; nullptr for a handle that LoadIcon did not give. The image
// lives as long as the process, also after the resource image it came from is replaced.
const res::IconImage* GetIconImage(HICON icon);
// The number of the system icon (IDI_HAND's 32513 to IDI_ASTERISK's 32516) behind a handle that
// LoadIcon gave for one of them, which the window system draws in cells; 0 for any other handle.
uint16_t SystemIconNumber(HICON icon);

}  // namespace platform::kernel

#endif
