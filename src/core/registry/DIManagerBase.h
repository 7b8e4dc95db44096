#pragma once
// Per-module dependency managers. Both fronts forward to the in-house registry
// unchanged; modules derive from them and add their own Register/Resolve steps.

#include <memory>

#include "core/registry/VessikDependencyResolver.h"

namespace Corvane::Core::Abstraction {

class DIManagerBase {
 public:
  template <class T, class U = T>
  static void Register() {
    Vessik::Core::Dependency::DependencyResolver::Register<T, U>();
  }
  template <class T>
  static void Register(std::shared_ptr<T> obj) {
    Vessik::Core::Dependency::DependencyResolver::Register<T>(std::move(obj));
  }
  template <class T>
  static std::shared_ptr<T> Resolve() {
    return Vessik::Core::Dependency::DependencyResolver::Resolve<T>();
  }
};

}  // namespace Corvane::Core::Abstraction

namespace Corvane::Games::Abstraction {

// The games' copy of the same front.
using DIManagerBase = Corvane::Core::Abstraction::DIManagerBase;

}  // namespace Corvane::Games::Abstraction

namespace Corvane::Core::Automation::Abstraction {

// The ticker module registers nothing of its own.
class DIManager : public Corvane::Core::Abstraction::DIManagerBase {
 public:
  using DIManagerBase::Register;
  static void Register() {}
};

}  // namespace Corvane::Core::Automation::Abstraction
