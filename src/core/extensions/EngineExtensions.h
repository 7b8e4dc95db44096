#pragma once
// Helpers for scene objects: the engine-side null test (a destroyed object
// counts as absent), showing and hiding, destroying, colour texts, and
// clearing lists of components.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Vessik::Engine::Extensions {

class ObjectExtension {
 public:
  static bool IsNull(const engine::Object* obj) { return !engine::IsAlive(obj); }
  template <class T>
  static bool IsNull(const engine::Ref<T>& obj) {
    return !obj;
  }
  template <class T>
  static bool IsNotNull(const T& obj) {
    return !IsNull(obj);
  }
};

class SceneObjectExtensions {
 public:
  // Deactivate / activate the object (of the transform or component). A null
  // or destroyed one is left alone.
  static void Hide(engine::GameObject* x) { SetActive(x, false); }
  static void Hide(engine::Component* x) { SetActive(x ? x->gameObject() : nullptr, false); }
  static void Show(engine::GameObject* x) { SetActive(x, true); }
  static void Show(engine::Component* x) { SetActive(x ? x->gameObject() : nullptr, true); }

  static void Destroy(engine::GameObject* go) { engine::Destroy(go); }
  // The component's object and the component, both at the end of the frame.
  template <class T>
  requires std::is_base_of_v<engine::Component, T>
  static void Destroy(T* obj) {
    if (!engine::IsAlive(obj)) return;
    engine::Destroy(obj->gameObject());
    engine::Destroy(obj);
  }

 private:
  static void SetActive(engine::GameObject* go, bool on) {
    if (engine::IsAlive(go)) go->SetActive(on);
  }
};

class StringExtension {
 public:
  // "#RRGGBB": each channel times 255, truncated (clamped to 0..255); no alpha.
  static std::string ToHex(const engine::Color& color);
  // The rich-text form "<color=#RRGGBB>text</color>".
  static std::string ToColor(std::string_view text, const engine::Color& color);
};

class EngineComponentExtensions {
 public:
  // Destroys every live component of the list with its object, then empties
  // the list.
  template <class T>
  static void ClearItems(std::vector<T*>& items) {
    if (items.empty()) return;
    for (T* item : items)
      if (engine::IsAlive(item)) SceneObjectExtensions::Destroy(item);
    items.clear();
    items.shrink_to_fit();
  }
  template <class T>
  static void ClearItems(std::vector<engine::Ref<T>>& items) {
    if (items.empty()) return;
    for (auto& item : items)
      if (item) SceneObjectExtensions::Destroy(item.get());
    items.clear();
    items.shrink_to_fit();
  }
};

}  // namespace Vessik::Engine::Extensions
