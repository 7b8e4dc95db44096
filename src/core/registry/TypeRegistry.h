#pragma once
// The machinery both service registries share: a map from a registered type to
// the factory of its implementation, and a map from a registered type to the
// one object that serves it. The fronts (DependencyResolver.h and
// VessikDependencyResolver.h) give it the game's typed operations.
//
// How an implementation is built without run-time reflection: Register<T, U>()
// captures a factory that constructs U from its constructor dependencies, each
// resolved by type from the same registry. U names them once, in constructor
// order:
//
//   class CvLoginHandler {
//    public:
//     using Dependencies = std::tuple<ILocalDataStore, IMasterLogger>;
//     CvLoginHandler(std::shared_ptr<ILocalDataStore> store, std::shared_ptr<IMasterLogger> log);
//   };
//
// A class without `Dependencies` is default-constructed. A class that cannot be
// edited names them by specialising ConstructorDependencies. A dependency the
// registry does not know arrives as a null pointer and the build goes on.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/MissingLookup.h"
#include "engine/core/SourceLocation.h"

namespace registrydetail {

// The constructor dependencies of an implementation type, as a std::tuple of
// the types whose objects its constructor takes as std::shared_ptr, in order.
template <class T>
struct ConstructorDependencies {
  using type = std::tuple<>;
};
template <class T>
requires requires { typename T::Dependencies; }
struct ConstructorDependencies<T> {
  using type = typename T::Dependencies;
};

class TypeRegistry {
 public:
  using Factory = std::function<std::shared_ptr<void>(TypeRegistry&)>;
  struct Mapping {
    std::type_index implementation;
    Factory build;
  };

  // Replaces an earlier mapping of type; an object already built for it stays.
  void Map(std::type_index type, std::type_index implementation, Factory build);
  // Stores object (which may be null) as the one object of type.
  void Store(std::type_index type, std::shared_ptr<void> object);
  // The object of type, built on the first request; null when the type is
  // neither stored nor mapped. A constructor's exception reaches the caller and
  // nothing is cached. A type that needs itself while it is being built throws
  // std::logic_error instead of recursing without end.
  std::shared_ptr<void> Resolve(std::type_index type);
  // Drops the stored object of type, then its mapping, each when present.
  void Unregister(std::type_index type);
  // Drops the stored object of type only when it is object; the mapping stays.
  void Release(std::type_index type, const void* object);

  const std::unordered_map<std::type_index, Mapping>& types() const { return types_; }
  const std::unordered_map<std::type_index, std::shared_ptr<void>>& instances() const { return instances_; }
  // Takes a new value (never repeated in the process, by any registry) at
  // every change of either map: an answer worked out from them holds while
  // it stands still.
  uint64_t changeStamp() const { return stamp_; }

  // Empties both maps. Objects are released after the maps are empty, so a
  // destructor that reaches back into the registry finds it consistent.
  void Clear();

 private:
  std::unordered_map<std::type_index, Mapping> types_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> instances_;
  std::vector<std::type_index> building_;
  uint64_t stamp_;
  void Changed();

 public:
  TypeRegistry();
};

// A readable name of a type, for error texts.
std::string TypeName(std::type_index type);

template <class T>
std::shared_ptr<T> ResolveAs(TypeRegistry& registry) {
  return std::static_pointer_cast<T>(registry.Resolve(std::type_index(typeid(T))));
}

template <class TType, class TImplementation, class... D>
std::shared_ptr<void> BuildWith(TypeRegistry& registry, std::tuple<D...>*) {
  // A braced list resolves the dependencies left to right, in constructor order.
  std::tuple<std::shared_ptr<D>...> arguments{ResolveAs<D>(registry)...};
  std::shared_ptr<TType> built =
      std::apply([](auto&&... a) { return std::make_shared<TImplementation>(std::move(a)...); }, std::move(arguments));
  return built;
}

template <class TType, class TImplementation>
std::shared_ptr<void> Build(TypeRegistry& registry) {
  using Deps = typename ConstructorDependencies<TImplementation>::type;
  // Qualified, so no argument-dependent lookup instantiates the tuple of
  // (possibly abstract) dependency types.
  return registrydetail::BuildWith<TType, TImplementation>(registry, static_cast<Deps*>(nullptr));
}

template <class TImplementation, class Tuple>
struct BuildableFrom : std::false_type {};
template <class TImplementation, class... D>
struct BuildableFrom<TImplementation, std::tuple<D...>>
    : std::bool_constant<!std::is_abstract_v<TImplementation> &&
                         std::is_constructible_v<TImplementation, std::shared_ptr<D>...>> {};

// The typed operations both registries offer, over one TypeRegistry per Tag.
template <class Tag>
class ResolverFront {
 public:
  // Maps TType to TImplementation, which must be TType or derive from it and be
  // constructible from its declared dependencies. Replaces an earlier mapping;
  // an object already built for TType stays in use.
  template <class TType, class TImplementation = TType>
  static void Register() {
    static_assert(std::is_base_of_v<TType, TImplementation> || std::is_same_v<TType, TImplementation>,
                  "the implementation must be the registered type or derive from it");
    static_assert(BuildableFrom<TImplementation, typename ConstructorDependencies<TImplementation>::type>::value,
                  "the implementation must be constructible from std::shared_ptr of each of its Dependencies");
    registry().Map(std::type_index(typeid(TType)), std::type_index(typeid(TImplementation)),
                   &Build<TType, TImplementation>);
  }

  // Stores t as the object of TType, replacing any earlier object (a ready-made
  // object wins over a mapping).
  template <class TType>
  static void Register(std::shared_ptr<TType> t) {
    registry().Store(std::type_index(typeid(TType)), std::static_pointer_cast<void>(std::move(t)));
  }
  // The same for an object the registry does not own, such as one that
  // registers itself from its constructor; it must stay alive while it is
  // registered (see Release in the in-house registry).
  template <class TType>
  static void Register(TType* t) {
    Register<TType>(std::shared_ptr<TType>(std::shared_ptr<TType>(), t));
  }

  // The object of T, built on the first request; null when T is neither
  // stored nor mapped (noted once in the log with the caller's place). Only
  // the very type registered is found, never a base.
  template <class T>
  static std::shared_ptr<T> Resolve(const engine::SourceLocation& caller = engine::SourceLocation::current()) {
    std::shared_ptr<T> found = ResolveAs<T>(registry());
    if (!found) engine::NoteMissingLookup(typeid(T), caller);
    return found;
  }

  // Read-only views of the two maps (for checks and tools).
  static const auto& types() { return registry().types(); }
  static const auto& instances() { return registry().instances(); }
  static uint64_t changeStamp() { return registry().changeStamp(); }

  static void ResetForTests() { registry().Clear(); }

 protected:
  static TypeRegistry& registry() {
    // Never destroyed: services live until the process ends, and a service's
    // destructor running during static teardown must not find the maps gone.
    static TypeRegistry* const r = new TypeRegistry();
    return *r;
  }
};

}  // namespace registrydetail
