// The classes windows are made of (class_registry.cpp): the built-in ones, registered at the first
// look-up, and those a program registers.
#ifndef PLATFORM_USER_CLASS_REGISTRY_H
#define PLATFORM_USER_CLASS_REGISTRY_H

#include <windows.h>

#include <memory>

#include "user/window.h"

namespace platform::user {

std::shared_ptr<WindowClass> FindClass(const char* name);
ATOM AtomOf(const WindowClass& windowClass);
void RegisterBuiltInClasses();

}  // namespace platform::user

#endif
