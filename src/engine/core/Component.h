#pragma once
// Components and behaviours: the game's code lives in subclasses of Behaviour.
//
// Life cycle (see docs/ARCHITECTURE.md for the order inside one frame):
//   Awake      once, when created on an active object (inside AddComponent or
//              Instantiate), else when the object is first active in hierarchy
//   OnEnable   on every change to "enabled and active in hierarchy"
//   Start      once, before the behaviour's first Update
//   Update, LateUpdate, FixedUpdate   while enabled and active in hierarchy
//   OnDisable  on every change away from it
//   OnDestroy  once, when destroyed (only if Awake ran)
//
// Every concrete component class puts TRV_COMPONENT(Class, "Dotted.Type.Name")
// in its body: it gives the copy step of Instantiate and the type name.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Collider2D;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  ~Component() override;
  Component* AsComponent() final { return this; }

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;
  void set_name(std::string n) override;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // The full, namespace-qualified type name (dots between the parts).
  virtual std::string_view TypeName() const = 0;
  virtual std::shared_ptr<Component> Clone() const = 0;

 protected:
  friend class GameObject;
  friend class Engine;
  // Right after the component joined its object, before Awake; for engine
  // components that keep per-object state (a rect marks its transform).
  virtual void Attached() {}
  GameObject* gameObject_ = nullptr;  // the owner outlives its components
};

class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other);
  ~Behaviour() override;
  Behaviour* AsBehaviour() final { return this; }

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Routines on this host. They die when the host's object is deactivated or
  // the host is destroyed; disabling the component alone does not stop them.
  Coroutine StartCoroutine(Routine routine);
  // The name is what StopCoroutine(name) matches.
  Coroutine StartCoroutine(std::string name, Routine routine);
  void StopCoroutine(const Coroutine& handle);
  void StopCoroutine(std::string_view name);
  void StopAllCoroutines();

  // Calls a method by name (registered in MethodRegistry) after scaled seconds.
  void Invoke(std::string_view methodName, float delay);
  void InvokeRepeating(std::string_view methodName, float delay, float repeatRate);
  bool IsInvoking(std::string_view methodName) const;
  bool IsInvoking() const;
  void CancelInvoke(std::string_view methodName);
  void CancelInvoke();

  // Calls a registered method by name on this behaviour; false when there is none.
  bool CallMethod(std::string_view methodName);

  // Callbacks. Defaults do nothing.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The frame visits a behaviour for a phase only when its class overrides
  // that phase's method (see PhasesOverridden).
  virtual void Update();
  virtual void LateUpdate();
  virtual void FixedUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}
  // Pointer on this object's collider (delivered by the input system): down on
  // the nearest collider under the pointer, drag every frame while held, up to
  // the pressed object wherever the pointer is released.
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}
  // Triggers (delivered by the physics system).
  virtual void OnTriggerEnter(Collider* other) {}
  virtual void OnTriggerExit(Collider* other) {}
  virtual void OnTriggerEnter2D(Collider2D* other) {}
  virtual void OnTriggerExit2D(Collider2D* other) {}
  virtual void OnCollisionEnter2D(Collider2D* other) {}
  virtual void OnParticleCollision(GameObject* other) {}
  // A UI rect of this object changed size.
  virtual void OnRectTransformDimensionsChange() {}

  // For the frame loop.
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  enum Phase : unsigned { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };
  // Which of Update, LateUpdate and FixedUpdate this object's class (or a
  // class between it and Behaviour) overrides. Where the compiler cannot
  // tell, all three.
  unsigned PhasesOverridden() const;

 private:
  friend class Engine;
  friend class GameObject;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enableState_ = false;  // OnEnable delivered and no OnDisable since
};

}  // namespace engine

#define TRV_COMPONENT(Class, DottedName)                                                                 \
 public:                                                                                                 \
  static constexpr std::string_view StaticTypeName = DottedName;                                         \
  std::string_view TypeName() const override { return DottedName; }                                      \
  std::shared_ptr<::engine::Component> Clone() const override { return std::make_shared<Class>(*this); } \
                                                                                                         \
 public:
