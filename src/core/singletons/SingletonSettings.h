#pragma once
// Class settings of the in-house scene singletons: whether the object survives
// scene loads, whether it is filed under objects named after its namespace, and
// for template-made singletons the template's name. A class declares them in
// its own body, after TRV_COMPONENT:
//
//   class Schedular : public SingletonAuto<Schedular> {
//     TRV_COMPONENT(Schedular, "Corvane.Core.Automation.Scheduling.Schedular")
//     TRV_SINGLETON_SETTINGS(Schedular, PersistentSingletonSettings(true, true))
//     ...
//
// Settings belong to the class that declares them: a subclass does not inherit
// its base's settings (it has none unless it declares its own).

#include <string_view>
#include <type_traits>

namespace Vessik::Engine::Singleton {

struct PersistentSingletonSettings {
  bool isPersistent = true;
  bool isChangeHierarchy = false;

  constexpr PersistentSingletonSettings() = default;
  constexpr explicit PersistentSingletonSettings(bool isPersistent_, bool changeHierarchy = false)
      : isPersistent(isPersistent_), isChangeHierarchy(changeHierarchy) {}
};

struct SingletonPrefabSettings : PersistentSingletonSettings {
  // The template's name in the prefab registry.
  std::string_view name;

  constexpr explicit SingletonPrefabSettings(std::string_view name_, bool isPersistant = true,
                                             bool changeHierarchy = false)
      : PersistentSingletonSettings(isPersistant, changeHierarchy), name(name_) {}
};

// The settings as read for one object; both false for a class without settings.
struct PersitantInfo {
  bool isDoNotDestroy = false;
  bool changeHierarchy = false;
};

namespace detail {

struct NoSettings {};

template <class T>
concept DeclaresSettings = requires {
  T::TrvSingletonSettings(std::type_identity<T>{});
};

// The settings T declares itself, or NoSettings.
template <class T>
constexpr auto ClassSettings() {
  if constexpr (DeclaresSettings<T>)
    return T::TrvSingletonSettings(std::type_identity<T>{});
  else
    return NoSettings{};
}

template <class T>
constexpr PersitantInfo ReadPersitantInfo() {
  constexpr auto s = ClassSettings<T>();
  if constexpr (std::is_base_of_v<PersistentSingletonSettings, decltype(s)>)
    return PersitantInfo{s.isPersistent, s.isChangeHierarchy};
  else
    return PersitantInfo{};
}

}  // namespace detail
}  // namespace Vessik::Engine::Singleton

// Declares the class's settings; the first argument is the class itself. The
// parameter type pins the settings to that class, so subclasses do not see them.
#define TRV_SINGLETON_SETTINGS(Class, ...)                                \
 public:                                                                  \
  static constexpr auto TrvSingletonSettings(std::type_identity<Class>) { \
    using namespace ::Vessik::Engine::Singleton;                          \
    return __VA_ARGS__;                                                   \
  }                                                                       \
                                                                          \
 public:
