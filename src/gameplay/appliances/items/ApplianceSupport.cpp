/*
 * Answers the appliances' questions about upgrades, tutorial, sound and scene objects by asking
 * the owning service afresh on each call, so nothing is cached here. Upgrade reads go from the
 * current street and an entry number to a record, then to a value at a level. Missing records, a
 * missing screen host or sound manager, and dead scene objects end in 0, false, null or no action,
 * so callers can chain these calls without checks of their own.
 */
#include "gameplay/appliances/items/ApplianceSupport.h"

#include <algorithm>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "contracts/TutorialSteps.h"
#include "contracts/UpgradeCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "state/global/Global.h"

namespace appliances {

namespace {
contracts::UpgradeCatalogue& Upgrades() { return contracts::Get<contracts::UpgradeCatalogue>(); }
}  // namespace

int Street() { return Global::cityID; }
bool SuperChef() { return Global::isSuperChefGameMode; }

// The street is read at call time, so the same entry number leads to another record once the
// street changes.
const IngredientUpgrade* Ingredient(int entry) { return Upgrades().ingredientUpgrade(Street(), entry); }
const ApplianceUpgrade* Appliance(int entry) { return Upgrades().applianceUpgrade(Street(), entry); }
const ProductUpgrade* Product(int entry) { return Upgrades().productUpgrade(Street(), entry); }
// A result of 0 means either no record or a record still at level 0; call Ingredient when the
// difference matters.
int IngredientSavedLevel(int entry) {
  const IngredientUpgrade* r = Ingredient(entry);
  return r ? r->upgradeLevel : 0;
}
int ApplianceSavedLevel(int entry) {
  const ApplianceUpgrade* r = Appliance(entry);
  return r ? r->upgradeLevel : 0;
}
int ProductSavedLevel(int entry) {
  const ProductUpgrade* r = Product(entry);
  return r ? r->upgradeLevel : 0;
}
// The caller chooses the level here, so a mode that plays at level 3 can read that value while the
// saved level stays lower.
int CapacityAt(int entry, int level) {
  const ApplianceUpgrade* r = Appliance(entry);
  return r ? ValueAtLevel(r->capacity, level) : 0;
}
int PreparationTimeAt(int entry, int level) {
  const ApplianceUpgrade* r = Appliance(entry);
  return r ? ValueAtLevel(r->preprationTime, level) : 0;
}
int IngredientPriceAt(int entry, int level) {
  const IngredientUpgrade* r = Ingredient(entry);
  return r ? ValueAtLevel(r->price, level) : 0;
}
int ProductPriceAt(int entry, int level) {
  const ProductUpgrade* r = Product(entry);
  return r ? ValueAtLevel(r->price, level) : 0;
}
// Uses the record's own saved level, so super-chef mode does not change this price;
// IngredientPriceAt takes another level.
int IngredientPrice(int entry) {
  const IngredientUpgrade* r = Ingredient(entry);
  return r ? ValueAtLevel(r->price, r->upgradeLevel) : 0;
}
int ProductPrice(int entry) {
  const ProductUpgrade* r = Product(entry);
  return r ? ValueAtLevel(r->price, r->upgradeLevel) : 0;
}

bool InGameScreen() {
  MenuSystem* host = MenuSystem::instance();
  return host && host->currentStateID == StateID::InGameState;
}

contracts::Tutorial& Tutorial() { return contracts::Get<contracts::Tutorial>(); }
bool TutorialPlaying() { return Tutorial().onBoardingPlaying(); }
InGameBoardingIDs CurrentStep() { return Tutorial().currentBoardingID(); }
bool DisableTimer() { return Tutorial().disableTimer(); }
bool OrderedPastaFirstTime() { return Tutorial().orderedPastaFirstTime(); }
void ShowStep(InGameBoardingIDs id) { Tutorial().DisplayInGameOnBoarding(id); }
void HideStep(InGameBoardingIDs id) { Tutorial().HideInGameOnBoarding(id); }
// An empty list matches no step and gives false.
bool StepIn(const std::vector<InGameBoardingIDs>& steps) {
  return std::find(steps.begin(), steps.end(), CurrentStep()) != steps.end();
}

void PlaySound(SoundState state, bool useCustomFtueTime) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, useCustomFtueTime);
}

engine::SpriteRenderer* RendererOf(engine::GameObject* go) {
  return engine::IsAlive(go) ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
}
void SetSprite(engine::GameObject* go, engine::SpritePtr sprite) {
  if (engine::SpriteRenderer* r = RendererOf(go)) r->set_sprite(std::move(sprite));
}
// Negative and too large indices both give null: with two children, only 0 and 1 reach GetChild.
engine::GameObject* ChildAt(engine::GameObject* go, int index) {
  if (!engine::IsAlive(go) || index < 0 || index >= go->transform()->childCount()) return nullptr;
  return go->transform()->GetChild(index)->gameObject();
}
// Searches direct children only, in child order, and needs an exact match of the name.
engine::GameObject* ChildNamed(engine::GameObject* go, std::string_view name) {
  if (!engine::IsAlive(go)) return nullptr;
  for (int i = 0; i < go->transform()->childCount(); ++i) {
    engine::GameObject* child = go->transform()->GetChild(i)->gameObject();
    if (child->name() == name) return child;
  }
  return nullptr;
}
// The object is switched on before Play, and StopAndHide stops before switching off, so both calls
// reach the effect while its own object is on.
void ShowAndPlay(engine::ParticleSystem* effect) {
  if (!engine::IsAlive(effect)) return;
  effect->gameObject()->SetActive(true);
  effect->Play(true);
}
void StopAndHide(engine::ParticleSystem* effect) {
  if (!engine::IsAlive(effect)) return;
  effect->Stop(true);
  effect->gameObject()->SetActive(false);
}

engine::SpritePtr SpriteAt(const std::vector<engine::SpritePtr>& table, int index) {
  // Must come before the clamp: an empty table would give it an upper bound of -1, below the lower
  // bound 0, which std::clamp does not allow. With three pictures, index 5 becomes 2 and index -1
  // becomes 0.
  if (table.empty()) return nullptr;
  index = std::clamp(index, 0, static_cast<int>(table.size()) - 1);
  return table[static_cast<size_t>(index)];
}

}  // namespace appliances
