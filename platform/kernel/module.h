// kernel/ is the platform's process side: the module and its resources, instances and procedure
// instances, icons, the 8-bit character set and the process's exit steps. It may include res/
// and include/.
//
// The running module: its instance handles, its embedded resources and its module record.
#ifndef PLATFORM_KERNEL_MODULE_H
#define PLATFORM_KERNEL_MODULE_H

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "res/resource_format.h"

// What the build embeds in an executable (generated from the resource script and the module
// definition). Declared weak by the kernel: a program built without resources has none.
extern "C" {
extern const unsigned char platform_module_resources[];
extern const std::size_t platform_module_resources_size;
extern const char platform_module_name[];
extern const char platform_module_description[];
}

namespace platform::kernel {

// A new instance of the module, as the start-up makes one for each run of the program.
HINSTANCE CreateInstance();
// True while the instance exists.
bool IsInstance(HINSTANCE instance);
void DestroyInstance(HINSTANCE instance);
// The oldest live instance, which stands for the module itself; nullptr when none is running.
HINSTANCE ModuleInstance();

const char* ModuleName();         // "" when the build embedded no module record
const char* ModuleDescription();  // likewise

// Puts another resource image in place of the embedded one (nullptr: back to the embedded one).
// Tests use it for templates of their own. The bytes must outlive their use.
bool UseResourceImage(const uint8_t* bytes, std::size_t size);

// The number a resource name stands for: a MAKEINTRESOURCE value, or "#number"; false for a name.
bool ResourceNumber(const char* name, uint16_t& number);

// The number a resource type is stored under: as ResourceNumber, or a type the script named
// itself, ignoring case; false for a type the image does not have.
bool ResourceType(const char* type, uint16_t& number);

// The resource of that type whose name matches, ignoring case, through the name table; a name
// made with MAKEINTRESOURCE, or written "#number", is taken as the number itself.
const res::Resource* FindModuleResource(uint16_t type, const char* name);
// True when the pointer is a resource of the image now in use (a handle from an earlier image,
// or a made-up one, is not).
bool IsModuleResource(const res::Resource* resource);
// Changes each time UseResourceImage puts another image in place.
unsigned ResourceImageGeneration();

}  // namespace platform::kernel

#endif
