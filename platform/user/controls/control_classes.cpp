/*
 * Hands out a view of a fixed table that points to the static, edit and button classes, in that
 * order.
 */
#include "user/controls/button/button.h"
#include "user/controls/controls.h"
#include "user/controls/edit/edit.h"
#include "user/controls/static/static.h"

namespace platform::user::controls {

std::span<const BuiltInClass* const> ControlClasses() {
  static const BuiltInClass* const kClasses[] = {&kStaticClass, &kEditClass, &kButtonClass};
  return kClasses;
}

}  // namespace platform::user::controls
