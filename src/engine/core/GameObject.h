#pragma once
// Scene objects. Create them with GameObject::Create (in the active scene),
// Instantiate (a copy of a live object or a registered prefab) or a scene
// builder. Hold on to them with Ref<GameObject>.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
 public:
  // A new empty object at the root of the active scene (or under parent).
  static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);

  GameObject(std::string name);  // use Create; public for make_shared
  ~GameObject() override;
  GameObject* AsGameObject() final { return this; }

  void set_name(std::string n) override;
  Transform* transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);

  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) {
    if (tag_ != t) NoteUiChange();  // the main camera is found by its tag
    tag_ = std::move(t);
  }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void set_layer(int l) { layer_ = l; }

  Scene* scene() const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  // Lookups by type are answered from a per-object table (type -> the live
  // components that are one, in component order), filled on first use and
  // emptied whenever the object's components change, so the type test runs
  // once per type and change, not once per call.
  template <class T>
  T* GetComponent() const {
    const std::vector<void*>& found = Lookup(typeid(T), &CastTo<T>);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    const std::vector<void*>& found = Lookup(typeid(T), &CastTo<T>);
    std::vector<T*> out;
    out.reserve(found.size());
    for (void* p : found) out.push_back(static_cast<T*>(p));
    return out;
  }
  // Calls fn(T*) for each live component that is a T, in component order,
  // without making a list. The table is looked at again for each one, as fn
  // may look up other types (which grows the table).
  template <class T, class F>
  void ForEachComponent(F&& fn) const {
    for (size_t i = 0;; ++i) {
      const std::vector<void*>& found = Lookup(typeid(T), &CastTo<T>);
      if (i >= found.size()) return;
      fn(static_cast<T*>(found[i]));
    }
  }
  // Appends the live components that are a T, in component order, to out,
  // from the table when it holds T and else without adding T to it: a
  // search of every scene object (FindObjectsOfType) would otherwise leave
  // an entry for T on each object, most of which have none.
  template <class T>
  void AppendComponents(std::vector<T*>& out) const {
    if (const std::vector<void*>* found = KnownLookup(typeid(T))) {
      for (void* p : *found) out.push_back(static_cast<T*>(p));
      return;
    }
    for (const auto& c : components_)
      if (void* p = CastTo<T>(c.get()); p && c->alive()) out.push_back(static_cast<T*>(p));
  }
  template <class T>
  bool HasComponent() const {
    return !Lookup(typeid(T), &CastTo<T>).empty();
  }
  // Changes whenever a component of this object is added, removed or
  // destroyed; caches keyed on an object's components compare it.
  uint64_t componentsStamp() const { return componentsStamp_; }
  template <class T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }
  // Self first, then children depth-first in sibling order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    WalkDepthFirst(includeInactive, [&](const GameObject& g) {
      found = g.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    WalkDepthFirst(includeInactive, [&](const GameObject& g) {
      for (auto* t : g.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // Self first, then each parent upward.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* g = this; g; g = g->parentObject())
      if (includeInactive || g->activeInHierarchy())
        if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // Calls the registered method of that name on every behaviour of this
  // object (SendMessage) or of its whole active subtree (BroadcastMessage).
  // A missing receiver is no error.
  void SendMessage(std::string_view methodName);
  void BroadcastMessage(std::string_view methodName);

  // Lookups across the loaded scenes. Find sees active objects only and takes a
  // name or a path "A/B/C" (a leading "/" means from a root).
  static GameObject* Find(std::string_view nameOrPath);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  static GameObject* FindWithTag(std::string_view tag);

  GameObject* parentObject() const;

  // Visits this object and its descendants depth-first in sibling order,
  // skipping inactive subtrees unless asked; the visitor returns false to stop.
  template <class F>
  bool WalkDepthFirst(bool includeInactive, F&& visit) const;

 private:
  friend class Engine;
  friend class Transform;
  friend class Component;
  void AttachComponent(std::shared_ptr<Component> c);
  void RecomputeActive(bool parentActive);
  // After any change to components_ or to a component's destroyed flag.
  void ComponentsChanged();

  // The engine's own kinds answer without a type test, a type nothing
  // derives from by comparing the exact type, and a behaviour type is tested
  // only against the object's behaviours.
  template <class T>
  static void* CastTo(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
      return c;
    } else if constexpr (std::is_same_v<T, Behaviour>) {
      return c->AsBehaviour();
    } else if constexpr (std::is_same_v<T, Transform>) {
      return c->AsTransform();
    } else if constexpr (std::is_final_v<T>) {
      // No type derives from T: it is T exactly or not at all.
      return typeid(*c) == typeid(T) ? static_cast<void*>(static_cast<T*>(c)) : nullptr;
    } else if constexpr (std::is_base_of_v<Behaviour, T>) {
      Behaviour* b = c->AsBehaviour();
      return b ? CastByConcreteType<T>(b) : nullptr;
    } else {
      return CastByConcreteType<T>(c);
    }
  }
  // dynamic_cast<T*>(from), cast once per concrete type: in every object of
  // one concrete type T sits at the same distance from its From part, or is
  // not there at all. A scene's first look-ups ask the same few hundred
  // types of thousands of components, and a cast through a deep hierarchy
  // costs several hundred instructions.
  template <class T, class From>
  static void* CastByConcreteType(From* from) {
    static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    constexpr std::ptrdiff_t kNotAT = PTRDIFF_MIN;
    const auto [at, fresh] = offsets.try_emplace(&typeid(*from), kNotAT);
    const char* base = reinterpret_cast<const char*>(static_cast<const void*>(from));
    if (fresh)
      if (const void* t = static_cast<const void*>(dynamic_cast<T*>(from)))
        at->second = reinterpret_cast<const char*>(t) - base;
    return at->second == kNotAT ? nullptr : const_cast<char*>(base) + at->second;
  }
  const std::vector<void*>& Lookup(const std::type_info& type, void* (*cast)(Component*)) const;
  // The table's entry for the type; null when it has none yet.
  const std::vector<void*>* KnownLookup(const std::type_info& type) const;

  struct LookupEntry {
    const std::type_info* type;
    std::vector<void*> found;
  };
  mutable std::vector<LookupEntry> lookups_;
  uint64_t componentsStamp_ = 0;

  std::vector<std::shared_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;  // scene of the root this object hangs under
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  std::string tag_ = "Untagged";
  int layer_ = 0;
};

// `go != null && go.activeInHierarchy` and its kin, for
// pointers that may be null or already destroyed: such an object counts as
// not shown and is left alone.
inline bool ShownInHierarchy(const GameObject* go) { return IsAlive(go) && go->activeInHierarchy(); }
inline bool ShownSelf(const GameObject* go) { return IsAlive(go) && go->activeSelf(); }
inline void SetShown(GameObject* go, bool on) {
  if (IsAlive(go)) go->SetActive(on);
}
// The object go hangs under: null for a root and for a null or destroyed go
// (a destroyed object still remembers its old parent until the frame ends).
inline GameObject* ParentOf(const GameObject* go) { return IsAlive(go) ? go->parentObject() : nullptr; }

template <class F>
bool GameObject::WalkDepthFirst(bool includeInactive, F&& visit) const {
  if (!alive()) return true;
  if (!includeInactive && !activeInHierarchy()) return true;
  if (!visit(*this)) return false;
  for (auto& child : transform_->childObjects())
    if (!child->WalkDepthFirst(includeInactive, visit)) return false;
  return true;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace engine
