/*
 * Plays a booster use as a burst, trails and blasts, and hides the burst and the blasts again
 * after a second. A blast object's active flag is the pool's only bookkeeping: Start clears it,
 * PlayCustomerBlastParticle takes the first inactive one, and DisablePartcle clears the flag
 * later, which makes the blast free again. The button's burst ends through the same routine, whose
 * id also decides whether moveCustomer is emptied. Objects are held as Refs and resolved at use,
 * and a null one is skipped.
 */
#include "events/chef/ChefParticles.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Transform.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "ui/views/SmallViews.h"

namespace events::chef {

namespace {

void ShowAndPlay(engine::GameObject* particle) {
  particle->SetActive(true);
  if (auto* system = particle->GetComponent<engine::ParticleSystem>()) system->Play();
}

}  // namespace

void ChefParticleHandler::Start() {
  for (const engine::Ref<engine::GameObject>& blast : vedazaPastryPlayerParticle)
    if (engine::GameObject* b = blast.get()) b->SetActive(false);
}

// The tests stop at the first failure: the list must be non-empty before entry 0 is read, and that
// entry non-null before IsOrdered is called. Later entries are not looked at.
bool ChefParticleHandler::Reaches(const MoveCustomer& customer) {
  return !customer.isComing && !customer.isGoing && !customer.customerDetail.empty() && customer.customerDetail[0] &&
         customer.customerDetail[0]->IsOrdered();
}

int ChefParticleHandler::SetTastyPastryButtonClickParticle() {
  return SetTastyPastryButtonClickParticle(engine::FindObjectsOfType<MoveCustomer>(false));
}

int ChefParticleHandler::SetTastyPastryButtonClickParticle(const std::vector<MoveCustomer*>& customers) {
  if (vedazaPastryButtonClickParticle) StartCoroutine(EnableAndPlayParticle(vedazaPastryButtonClickParticle, 0.0f));
  moveCustomer.clear();
  int trails = 0;
  for (MoveCustomer* customer : customers) {
    if (!customer) continue;
    // Recorded before the Reaches test, so the list also holds customers without a trail: of three
    // given, one leaving and two waiting with orders, it gets three entries and the return value
    // is 2.
    moveCustomer.emplace_back(customer);
    if (!Reaches(*customer)) continue;
    SetTastyPastryTrailParticle(customer->transform());
    ++trails;
  }
  StartCoroutine(DisablePartcle(vedazaPastryButtonClickParticle, 1.0f, 1));
  return trails;
}

void ChefParticleHandler::SetTastyPastryTrailParticle(engine::Transform* target) {
  engine::GameObject* source = vedazaPastryFlowParticle.get();
  engine::Transform* from = trailStartPosition.get();
  if (!source || !from || !target) return;
  engine::GameObject* trail = engine::Instantiate(source, from->position(), engine::Quaternion::identity());
  if (!trail) return;
  // The template may stand hidden in the layout; its copies fly.
  trail->SetActive(true);
  if (auto* movement = trail->GetComponent<::TrailMovement>()) movement->targetTransform = target;
}

bool ChefParticleHandler::PlayCustomerBlastParticle(engine::Transform* target) {
  if (!target) return false;
  for (const engine::Ref<engine::GameObject>& blast : vedazaPastryPlayerParticle) {
    engine::GameObject* b = blast.get();
    if (!b || b->activeSelf()) continue;
    b->transform()->set_position(target->position());
    ShowAndPlay(b);
    StartCoroutine(DisablePartcle(blast, 1.0f, 2));
    return true;
  }
  return false;
}

// Taken by value because the routine outlives the call: the copy lives in its frame across the
// wait, where a reference could dangle.
engine::Routine ChefParticleHandler::EnableAndPlayParticle(engine::Ref<engine::GameObject> particle, float seconds) {
  co_yield engine::WaitForSecondsRealtime(seconds);
  if (engine::GameObject* p = particle.get()) ShowAndPlay(p);
}

engine::Routine ChefParticleHandler::DisablePartcle(engine::Ref<engine::GameObject> particle, float seconds,
                                                    int particleid) {
  // Any other id ends here, before the wait, and hides nothing.
  if (particleid != 1 && particleid != 2) co_return;
  co_yield engine::WaitForSecondsRealtime(seconds);
  if (engine::GameObject* p = particle.get()) p->SetActive(false);
  if (particleid == 1) moveCustomer.clear();
}

void DisableAnimObject::DisableThisAnimatorObject() {
  auto* animator = GetComponent<engine::Animator>();
  if (!animator) return;
  animator->Rebind();
  animator->set_enabled(false);
}

void RegisterChefParticleMethods() {
  engine::MethodRegistry::Register<DisableAnimObject>("DisableThisAnimatorObject",
                                                      &DisableAnimObject::DisableThisAnimatorObject);
}

}  // namespace events::chef
