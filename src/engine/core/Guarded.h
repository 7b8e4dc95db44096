#pragma once
// The engine's rule for whatever leaves a callback (Awake, Update, a system, a
// physics message, a draw): it is logged as an exception and the frame goes on.

#include <exception>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

// Runs f; what it throws is logged under the context object's name (read after
// the failure), or with no context when it is null.
template <class F>
void Guarded(const Object* context, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Exception(e, context ? context->name() : std::string_view{});
  } catch (...) {
    Log::Write(LogType::Exception, "unknown exception", context ? context->name() : std::string_view{});
  }
}

template <class F>
void Guarded(F&& f) {
  Guarded(nullptr, std::forward<F>(f));
}

}  // namespace engine
