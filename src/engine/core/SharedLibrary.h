#pragma once
// An outside library opened the first time the program needs it, not by the
// dynamic loader at the program's start. Relocating a library and everything
// it pulls in is paid by every run that links it, also by the runs that never
// call it: a headless run plays no sound, and a run without a server sends
// nothing. The library stays loaded until the process ends (libraries that
// start threads or register handlers must not be unloaded under them).

#include <initializer_list>
#include <string>

namespace engine {

class SharedLibrary {
 public:
  // The first of `names` (sonames, tried in order) that loads; an empty
  // library, with `error` saying why, when none does.
  static SharedLibrary Open(std::initializer_list<const char*> names, std::string& error);

  explicit operator bool() const { return handle_ != nullptr; }

  // Points `function` at the library's `symbol`; false (and `function` null)
  // when the library has no such symbol.
  template <class F>
  bool Bind(F*& function, const char* symbol) const {
    function = reinterpret_cast<F*>(Find(symbol));
    return function != nullptr;
  }

  // Whether a library of that soname is already in the process (loaded by
  // anyone); never loads it.
  static bool IsLoaded(const char* name);

 private:
  void* Find(const char* symbol) const;
  void* handle_ = nullptr;
};

}  // namespace engine
