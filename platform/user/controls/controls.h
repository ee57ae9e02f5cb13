// The controls room: one folder for each built-in control class, and the list that registers them
// (controls.cpp). A control is its folder, holding
//   NAME.h          its state record (a ClassState), its BuiltInClass and what other rooms may ask
//                   of it (a style's type, whether a window is one);
//   NAME_proc.cpp   its window procedure and the definition of its BuiltInClass;
//   NAME_painter.cpp  how it is drawn from its state, in cells, through the canvas.
// Adding one is adding that folder and one line to ControlClasses(); the class registry, the
// screen composer and the dialog manager then know it. A control's procedure finds its record
// with StateOf<ItsState>(window), made for every window of the class before WM_CREATE; messages
// it does not handle go to DefWindowProc; a change it makes while no message loop may run is
// shown through paint::ShowNow. Controls may include the base room (user/*.h),
// user/paint/ (the canvas and ShowNow), gdi/, handles/, kernel/ (an icon's image
// through kernel/icon.h) and res/resource_types.h (the system icons' numbers); never the
// resource formats, dialog/ or menu/.
#ifndef PLATFORM_USER_CONTROLS_CONTROLS_H
#define PLATFORM_USER_CONTROLS_CONTROLS_H

#include <span>

#include "user/window.h"

namespace platform::user::controls {

// Every built-in control class, in the order the registry registers them.
std::span<const BuiltInClass* const> ControlClasses();

}  // namespace platform::user::controls

#endif
