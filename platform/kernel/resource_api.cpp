// The KERNEL calls over the module's resources. Every instance of the module shares its one
// resource image, so the instance handle given to these calls selects nothing. A resource handle
// is the resource record itself; loading and locking give its bytes in place, since the image
// stays in memory for the whole run.
#include <windows.h>

#include "kernel/module.h"

namespace {

using platform::res::Resource;

const Resource* FromHandle(const void* handle) {
  const Resource* resource = static_cast<const Resource*>(handle);
  return platform::kernel::IsModuleResource(resource) ? resource : nullptr;
}

}  // namespace

extern "C" {

HRSRC WINAPI FindResource(HINSTANCE, LPCSTR name, LPCSTR type) {
  uint16_t typeNumber;
  if (!platform::kernel::ResourceType(type, typeNumber)) return nullptr;
  const Resource* found = platform::kernel::FindModuleResource(typeNumber, name);
  return reinterpret_cast<HRSRC>(const_cast<Resource*>(found));
}

HGLOBAL WINAPI LoadResource(HINSTANCE, HRSRC resource) {
  return reinterpret_cast<HGLOBAL>(const_cast<Resource*>(FromHandle(resource)));
}

LPVOID WINAPI LockResource(HGLOBAL resource) {
  const Resource* r = FromHandle(resource);
  return r ? const_cast<uint8_t*>(r->data.data()) : nullptr;
}

BOOL WINAPI FreeResource(HGLOBAL) {
  // Nothing was copied for the load, so nothing is released; FALSE reports success.
  return FALSE;
}

DWORD WINAPI SizeofResource(HINSTANCE, HRSRC resource) {
  const Resource* r = FromHandle(resource);
  return r ? static_cast<DWORD>(r->data.size()) : 0;
}

}  // extern "C"
