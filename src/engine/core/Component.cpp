#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"

namespace engine {

namespace {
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

Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}
Behaviour::~Behaviour() = default;

void Behaviour::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (auto* e = Engine::TryCurrent()) e->OnBehaviourEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && alive();
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
  return Engine::Current().StartRoutine(this, std::move(routine), {});
}
Coroutine Behaviour::StartCoroutine(std::string name, Routine routine) {
  return Engine::Current().StartRoutine(this, std::move(routine), std::move(name));
}
void Behaviour::StopCoroutine(const Coroutine& handle) { Engine::Current().StopRoutine(handle); }
void Behaviour::StopCoroutine(std::string_view name) { Engine::Current().StopRoutines(this, name); }
void Behaviour::StopAllCoroutines() { Engine::Current().StopAllRoutines(this); }

void Behaviour::Invoke(std::string_view methodName, float delay) {
  Engine::Current().AddInvoke(this, std::string(methodName), delay, -1.0f);
}
void Behaviour::InvokeRepeating(std::string_view methodName, float delay, float repeatRate) {
  Engine::Current().AddInvoke(this, std::string(methodName), delay, repeatRate);
}
bool Behaviour::IsInvoking(std::string_view methodName) const { return Engine::Current().HasInvoke(this, methodName); }
bool Behaviour::IsInvoking() const { return Engine::Current().HasInvoke(this, {}); }
void Behaviour::CancelInvoke(std::string_view methodName) { Engine::Current().CancelInvokes(this, methodName, false); }
void Behaviour::CancelInvoke() { Engine::Current().CancelInvokes(this, {}, true); }

bool Behaviour::CallMethod(std::string_view methodName) { return MethodRegistry::Call(this, methodName); }

}  // namespace engine
