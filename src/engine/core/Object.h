#pragma once
// Base of everything that lives in a scene, and Ref<T>, the weak handle the
// game uses to hold on to scene objects and components. A Ref reads as null
// once its target is destroyed; using it then throws MissingReferenceException
// (catchable), never undefined behaviour.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Object;
class GameObject;
class Component;
class Behaviour;
class Transform;

class MissingReferenceException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Change counters for the frame's caches (all on the main thread).
// A new, never repeated value for a stamp: caches remember the stamp they
// were filled at and compare.
uint64_t NextChangeStamp();
// Counts changes that may alter what a point on the screen hits in the UI:
// UI objects moved, resized, shown, hidden, added, removed, enabled or
// disabled, re-ordered, or their hit-test settings changed. The event system
// casts the pointer's ray again only when it moves or this count moves.
void NoteUiChange();
uint64_t UiChangeCount();
// Counts changes that may alter the size of a UI rect: re-parenting, a
// component added or removed anywhere, a rect's anchors, size or pivot. Rects
// keep their computed rect while this count stands still.
void NoteLayoutChange();
uint64_t LayoutChangeCount();
// Counts changes that may alter whether a behaviour is active and enabled:
// a behaviour enabled or disabled, objects shown or hidden, anything
// destroyed. Lists of the live members of a kind keep their members while
// this count stands still.
void NoteActivityChange();
uint64_t ActivityChangeCount();

namespace detail {
class RefBase;
// While an object tree is being copied, every Ref copied along is recorded so
// that the copy's references into its own tree can be pointed at the copies.
struct CloneContext {
  std::vector<RefBase*> refs;
  static CloneContext*& current();
};
}  // namespace detail

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  explicit Object(std::string name);
  Object(const Object& other);  // copies the name; a new identity
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  const std::string& name() const { return name_; }
  virtual void set_name(std::string n) { name_ = std::move(n); }
  int GetInstanceID() const { return instanceId_; }

  // What the object is, answered by each of the engine's own kinds for
  // itself: the engine's hot paths ask these instead of testing the type.
  virtual GameObject* AsGameObject() { return nullptr; }
  virtual Component* AsComponent() { return nullptr; }
  virtual Behaviour* AsBehaviour() { return nullptr; }
  virtual Transform* AsTransform() { return nullptr; }

  // False once the object has really been destroyed (not merely queued).
  bool alive() const { return !destroyed_; }
  // Queued for destruction at the end of this frame.
  bool pendingDestroy() const { return pendingDestroy_; }

 protected:
  friend class Engine;
  friend class GameObject;
  std::string name_;
  int instanceId_;
  bool destroyed_ = false;
  bool pendingDestroy_ = false;
};

namespace detail {
class RefBase {
 public:
  RefBase() = default;
  RefBase(const RefBase& o) : target_(o.target_), raw_(o.raw_) { record(); }
  RefBase& operator=(const RefBase& o) {
    target_ = o.target_;
    raw_ = o.raw_;
    return *this;
  }
  RefBase(RefBase&& o) noexcept : target_(std::move(o.target_)), raw_(o.raw_) { record(); }
  RefBase& operator=(RefBase&& o) noexcept {
    target_ = std::move(o.target_);
    raw_ = o.raw_;
    return *this;
  }
  ~RefBase() { forget(); }

  // Scene objects are released on the main thread only, so a target that has
  // not expired stays alive for this read: no lock (and no atomic increment
  // and release) is needed to look at its destroyed flag.
  Object* object() const {
    if (!raw_ || target_.expired()) return nullptr;
    return raw_->alive() ? raw_ : nullptr;
  }
  // Points this handle at another object (used by the copy step of Instantiate).
  void Retarget(Object* o) {
    raw_ = o;
    target_ = o ? o->weak_from_this() : std::weak_ptr<Object>{};
  }

 protected:
  void set(Object* o) { Retarget(o); }
  void record() {
    if (auto* c = CloneContext::current()) c->refs.push_back(this);
  }
  void forget() {
    if (auto* c = CloneContext::current()) std::erase(c->refs, this);
  }
  std::weak_ptr<Object> target_;
  Object* raw_ = nullptr;
};
}  // namespace detail

template <class T>
class Ref : public detail::RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { set(p); }
  Ref(const std::shared_ptr<T>& p) { set(p.get()); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : detail::RefBase(o) {
    // Re-point through the conversion so multiple inheritance stays correct.
    set(static_cast<T*>(o.get()));
  }

  T* get() const { return static_cast<T*>(object()); }
  T* operator->() const {
    T* p = get();
    if (!p)
      throw MissingReferenceException("The object of type " + std::string(typeid(T).name()) +
                                      " has been destroyed or was never set, but is still accessed.");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }
};

// The null test: absent or destroyed.
inline bool IsAlive(const Object* o) { return o && o->alive(); }
template <class T>
bool IsAlive(const Ref<T>& r) {
  return static_cast<bool>(r);
}

}  // namespace engine
