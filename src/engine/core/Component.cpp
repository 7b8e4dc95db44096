/*
 * Implements what components and behaviours share. Name, tag and transform are forwarded to the
 * owning object, while routines and delayed calls are forwarded to the current engine with this
 * behaviour as their host. The code also works out which frame methods a class overrides and
 * announces changes of the enabled flag.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/UiMarks.h"

namespace engine {

namespace {
// Lets name() and tag() return a reference that stays valid even when the component has no object.
const std::string& emptyString() {
  static const std::string s;
  return s;
}
}  // namespace

// A copy belongs to no object yet and has run no callbacks.
Component::Component(const Component& other) : Object(other) {}
Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : emptyString(); }
void Component::set_name(std::string n) {
  if (gameObject_) gameObject_->set_name(std::move(n));
}
const std::string& Component::tag() const { return gameObject_ ? gameObject_->tag() : emptyString(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_ && gameObject_->CompareTag(t); }

// Only the enabled flag is carried over. The awoken, started, queued and enable-state flags keep
// their false defaults, so a clone of a running behaviour goes through its own life cycle.
Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}
Behaviour::~Behaviour() = default;

// Out of line, so each has one address for PhasesOverridden to compare with.
void Behaviour::Update() {}
void Behaviour::LateUpdate() {}
void Behaviour::FixedUpdate() {}

#if defined(__GNUC__) && !defined(__clang__)
namespace {
// A behaviour that overrides nothing: what the base's methods look like in a
// virtual table.
class PlainBehaviour final : public Behaviour {
  TRV_COMPONENT(PlainBehaviour, "Engine.PlainBehaviour")
};
}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
// GCC's bound member function extraction: the function a virtual call on
// this object would reach, read from its virtual table.
using PhaseSlot = void (*)(Behaviour*);
// Nothing is called here; the address is only looked up. The const_cast is needed because the
// phase methods are not const.
static PhaseSlot SlotOf(const Behaviour* b, void (Behaviour::*method)()) {
  Behaviour* target = const_cast<Behaviour*>(b);
  return (PhaseSlot)(target->*method);
}
#pragma GCC diagnostic pop

// A slot that differs from the plain behaviour's means an override, even one with an empty body. A
// class that overrides Update and FixedUpdate gives 1 | 4 = 5.
unsigned Behaviour::PhasesOverridden() const {
  static const PlainBehaviour plain;
  unsigned phases = 0;
  if (SlotOf(this, &Behaviour::Update) != SlotOf(&plain, &Behaviour::Update)) phases |= kUpdate;
  if (SlotOf(this, &Behaviour::LateUpdate) != SlotOf(&plain, &Behaviour::LateUpdate)) phases |= kLateUpdate;
  if (SlotOf(this, &Behaviour::FixedUpdate) != SlotOf(&plain, &Behaviour::FixedUpdate)) phases |= kFixedUpdate;
  return phases;
}
#else
// Claiming all three is the answer that loses nothing: a visit to a method that was not overridden
// reaches the empty default, whereas a missing bit would leave an override uncalled.
unsigned Behaviour::PhasesOverridden() const { return kUpdate | kLateUpdate | kFixedUpdate; }
#endif

// Setting the same value again does nothing, so listeners hear of real changes only. The flag is
// stored before the notices go out, so code they reach reads the new state. A behaviour without an
// object or a current engine can still be switched; the steps that need them are skipped.
void Behaviour::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  NoteUiChange();
  NoteActivityChange();
  if (gameObject_) MarkForUi(gameObject_->transform(), false);
  if (gameObject_ && gameObject_->transform() && gameObject_->transform()->uiWatched()) NoteUiStructureChange();
  if (auto* e = Engine::TryCurrent()) e->OnBehaviourEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && alive();
}

// Passes an empty name, so the routine is started without one to match in StopCoroutine(name).
Coroutine Behaviour::StartCoroutine(Routine routine) {
  return Engine::Current().StartRoutine(this, std::move(routine), {});
}
Coroutine Behaviour::StartCoroutine(std::string name, Routine routine) {
  return Engine::Current().StartRoutine(this, std::move(routine), std::move(name));
}
void Behaviour::StopCoroutine(const Coroutine& handle) { Engine::Current().StopRoutine(handle); }
void Behaviour::StopCoroutine(std::string_view name) { Engine::Current().StopRoutines(this, name); }
void Behaviour::StopAllCoroutines() { Engine::Current().StopAllRoutines(this); }

// The -1 stands where InvokeRepeating passes its repeat rate and marks a call that happens once.
void Behaviour::Invoke(std::string_view methodName, float delay) {
  Engine::Current().AddInvoke(this, std::string(methodName), delay, -1.0f);
}
void Behaviour::InvokeRepeating(std::string_view methodName, float delay, float repeatRate) {
  Engine::Current().AddInvoke(this, std::string(methodName), delay, repeatRate);
}
bool Behaviour::IsInvoking(std::string_view methodName) const { return Engine::Current().HasInvoke(this, methodName); }
bool Behaviour::IsInvoking() const { return Engine::Current().HasInvoke(this, {}); }
void Behaviour::CancelInvoke(std::string_view methodName) { Engine::Current().CancelInvokes(this, methodName, false); }
// The final true asks for all of this behaviour's pending calls; the overload with a name passes
// false to limit it to that method.
void Behaviour::CancelInvoke() { Engine::Current().CancelInvokes(this, {}, true); }

bool Behaviour::CallMethod(std::string_view methodName) { return MethodRegistry::Call(this, methodName); }

}  // namespace engine
