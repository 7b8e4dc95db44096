#pragma once
// The application services in the game's registry. The session handler's
// dependency registration calls Initialize first of all.

#include <memory>

#include "core/app/ApplicationHandler.h"
#include "core/registry/DependencyResolver.h"

namespace Corvane::Tarvello::Utilities {

class AppDependencies {
 public:
  AppDependencies() = delete;  // a static class

  // Maps ApplicationHandler to itself; the registry builds it on first use.
  static void Initialize();

  // Null before Initialize.
  static std::shared_ptr<::Corvane::Tarvello::Utilities::ApplicationHandler> ApplicationHandler() {
    return Get<::Corvane::Tarvello::Utilities::ApplicationHandler>();
  }

  template <class T>
  static std::shared_ptr<T> Get() {
    return ::DependencyResolver::Resolve<T>();
  }
};

}  // namespace Corvane::Tarvello::Utilities
