#pragma once
// The game's scene singleton (no namespace): the T of the loaded scenes, or a
// new scene object with a T when there is none. No duplicate handling and no
// persistence; after a scene change the next read finds the new scene's T or
// makes one. Main thread only.
//
//   class StoresHandler : public Singleton<StoresHandler> {
//     TRV_COMPONENT(StoresHandler, "StoresHandler")
//     ...
//   StoresHandler::Instance()->Refresh();

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

template <class T>
class Singleton : public engine::Behaviour {
 public:
  static T* Instance() {
    if (!_instance) {
      _instance = engine::FindObjectOfType<T>();
      if (!_instance) {
        std::string_view full = T::StaticTypeName;
        const size_t dot = full.rfind('.');
        const std::string simple(dot == std::string_view::npos ? full : full.substr(dot + 1));
        _instance = engine::GameObject::Create(simple)->template AddComponent<T>();
      }
    }
    return _instance.get();
  }

  // A T that wakes takes over as the instance, replacing any earlier one.
  void Awake() override { _instance = static_cast<T*>(this); }

  static void ResetForTests() { _instance = nullptr; }

 private:
  static inline engine::Ref<T> _instance;
};
