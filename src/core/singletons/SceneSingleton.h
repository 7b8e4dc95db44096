#pragma once
// The in-house scene singletons. A class derives from one of three bases, each
// with its own reading of Me:
//   Singleton<T>        the woken instance, or null; never creates one
//   SingletonAuto<T>    creates a scene object with a T on demand
//   SingletonPrefeb<T>  instantiates T's template (SingletonPrefabSettings) on demand
// The first T to wake becomes the instance; later copies remove themselves.
// From the application-quit callback on, Me is null for the rest of that
// engine's run (and once no engine is left), so late callers during shutdown
// create nothing; a later engine in the same process (a test's next program)
// makes its own instance again.
//
// T puts TRV_COMPONENT first (its dotted name places it in the hierarchy) and
// may add TRV_SINGLETON_SETTINGS. A subclass that overrides Awake, OnDestroy or
// OnApplicationQuit calls the base's first.

#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/singletons/SingletonSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Vessik::Engine::Singleton {

enum class SingletonTypes { Precreated = 0, AutoCreate = 1, AutoCreateWithPrefab = 2 };

namespace detail {

// Survive scene loads, or be filed under the namespace objects (see
// PlaceInHierarchy), as the settings say.
void ApplyPersistence(engine::GameObject* go, std::string_view fullName, PersitantInfo info);
// Names go after the last part of fullName and files it under one object per
// namespace part ("Corvane/Games/ZQ"), made where missing; the first of them
// survives scene loads. A name without namespace is detached and survives.
void PlaceInHierarchy(engine::GameObject* go, std::string_view fullName);

std::string QuitWarning(std::string_view fullName);
std::string NoPrefabSettingsError(std::string_view fullName);
std::string EmptyPrefabNameError(std::string_view fullName);
std::string MissingPrefabError(std::string_view prefabName, std::string_view fullName);
std::string MissingComponentWarning(std::string_view fullName, std::string_view prefabName);

}  // namespace detail

template <class T>
class Singleton : public engine::Behaviour {
 public:
  // The instance, or null; never creates one.
  static T* Me() { return Get(SingletonTypes::Precreated); }

  // The wake-up step: a second copy removes itself (at the end of the frame);
  // the first becomes the instance.
  void Awake() override {
    if (_isObjectPresent) {
      engine::Destroy(gameObject());
      return;
    }
    _isObjectPresent = true;
    Set(static_cast<T*>(this));
  }
  void OnDestroy() override {
    if (_me.get() == static_cast<T*>(this)) {
      _isObjectPresent = false;
      _me = nullptr;
    }
  }
  void OnApplicationQuit() override {
    if (const engine::Engine* current = engine::Engine::TryCurrent()) quitEngine = current->serial();
  }

  static void ResetForTests() {
    _isObjectPresent = false;
    _me = nullptr;
    quitEngine = 0;
  }

 protected:
  static void set_Me(T* value) { Set(value); }

  static T* Get() { return Get(SingletonTypes::Precreated); }
  static T* Get(SingletonTypes sType) {
    if (Quitting()) {
      engine::Log::Warning(detail::QuitWarning(T::StaticTypeName));
      return nullptr;
    }
    std::lock_guard lock(locked);
    if (!_me) {
      switch (sType) {
        case SingletonTypes::Precreated:
          return nullptr;
        case SingletonTypes::AutoCreateWithPrefab:
          CreateFromTemplate();
          break;
        case SingletonTypes::AutoCreate:
          Set(engine::GameObject::Create()->AddComponent<T>());
          break;
      }
      if (T* me = _me.get()) detail::ApplyPersistence(me->gameObject(), T::StaticTypeName, Settings());
    }
    return _me.get();
  }

  // The mode argument is not used.
  static void Set(T* value, SingletonTypes sType = SingletonTypes::Precreated) {
    if (!value) {
      if (T* me = _me.get()) engine::Destroy(me->gameObject());
      _me = nullptr;
      // The instance is gone for good: the next T to wake takes its place
      // instead of removing itself as a duplicate of an instance that no longer
      // exists.
      _isObjectPresent = false;
      return;
    }
    _me = value;
    detail::ApplyPersistence(value->gameObject(), T::StaticTypeName, Settings());
  }

 private:
  static constexpr PersitantInfo Settings() { return detail::ReadPersitantInfo<T>(); }

  // The engine whose quit this T has seen is still the current one, or none
  // is left after it.
  static bool Quitting() {
    if (quitEngine == 0) return false;
    const engine::Engine* current = engine::Engine::TryCurrent();
    return !current || current->serial() == quitEngine;
  }

  static void CreateFromTemplate() {
    constexpr auto settings = detail::ClassSettings<T>();
    if constexpr (!std::is_same_v<std::remove_const_t<decltype(settings)>, SingletonPrefabSettings>) {
      throw std::runtime_error(detail::NoPrefabSettingsError(T::StaticTypeName));
    } else {
      if (settings.name.empty()) throw std::runtime_error(detail::EmptyPrefabNameError(T::StaticTypeName));
      engine::GameObject* source = engine::LoadPrefab(settings.name);
      engine::GameObject* go = source ? engine::Instantiate(source) : nullptr;
      if (!go) throw std::runtime_error(detail::MissingPrefabError(settings.name, T::StaticTypeName));
      go->set_name(std::string(settings.name));
      if (T* found = go->GetComponent<T>()) {
        // It registered itself when it woke, unless its waking is deferred (a
        // construction scope is open); then it is made the instance here.
        if (!_me) Set(found);
        return;
      }
      engine::Log::Warning(detail::MissingComponentWarning(T::StaticTypeName, settings.name));
      Set(go->AddComponent<T>());
    }
  }

  static inline bool _isObjectPresent = false;
  static inline engine::Ref<T> _me;
  // Recursive: creating the instance wakes it, and its Awake may read Me.
  static inline std::recursive_mutex locked;
  // The serial of the engine that delivered the quit callback (0: none).
  static inline unsigned long long quitEngine = 0;
};

template <class T>
class SingletonAuto : public Singleton<T> {
 public:
  // The instance, created on demand.
  static T* Me() { return Singleton<T>::Get(SingletonTypes::AutoCreate); }

 protected:
  static void set_Me(T* value) { Singleton<T>::Set(value); }
};

template <class T>
class SingletonPrefeb : public Singleton<T> {
 public:
  // The instance, instantiated from T's template on demand. Throws
  // std::runtime_error when T has no template settings, an empty template name,
  // or a name the prefab registry does not know.
  static T* Me() { return Singleton<T>::Get(SingletonTypes::AutoCreateWithPrefab); }

 protected:
  static void set_Me(T* value) { Singleton<T>::Set(value); }
};

}  // namespace Vessik::Engine::Singleton
