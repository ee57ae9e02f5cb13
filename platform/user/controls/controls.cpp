/*
 * Supplies the built-in control classes as one fixed table of pointers, from the static class to
 * the combo box.
 */
#include "user/controls/button/button.h"
#include "user/controls/combobox/combobox.h"
#include "user/controls/controls.h"
#include "user/controls/edit/edit.h"
#include "user/controls/listbox/listbox.h"
#include "user/controls/scrollbar/scrollbar.h"
#include "user/controls/static/static.h"

namespace platform::user::controls {

std::span<const BuiltInClass* const> ControlClasses() {
  // Static, since a span owns nothing and would dangle over a local array once the call returned.
  static const BuiltInClass* const kClasses[] = {&kStaticClass,    &kEditClass,    &kButtonClass,
                                                 &kScrollBarClass, &kListBoxClass, &kComboListClass,
                                                 &kComboBoxClass};
  return kClasses;
}

}  // namespace platform::user::controls
