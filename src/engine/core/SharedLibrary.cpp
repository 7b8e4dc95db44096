#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary SharedLibrary::Open(std::initializer_list<const char*> names, std::string& error) {
  SharedLibrary library;
  error.clear();
  for (const char* name : names) {
    // Lazy binding: the library's own calls are resolved as they are first
    // made, as they were when the program linked it.
    if (void* handle = dlopen(name, RTLD_LAZY | RTLD_LOCAL)) {
      library.handle_ = handle;
      error.clear();
      return library;
    }
    const char* why = dlerror();
    if (!error.empty()) error += "; ";
    error += why ? why : name;
  }
  if (error.empty()) error = "no library named";
  return library;
}

bool SharedLibrary::IsLoaded(const char* name) {
  void* handle = dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
  if (!handle) return false;
  dlclose(handle);  // drops only the reference RTLD_NOLOAD took
  return true;
}

void* SharedLibrary::Find(const char* symbol) const {
  if (!handle_) return nullptr;
  return dlsym(handle_, symbol);
}

}  // namespace engine
