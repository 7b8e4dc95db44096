/*
 * Implements the shared support for appliance tests: table setters, a logging tutorial, a builder
 * of cooking stations and the fixture's set-up. The fixture installs its sinks as engine services,
 * so appliance code reaches them through the contracts while the test scripts and reads the same
 * objects through its own pointers. The tutorial and progress recorders write to one call log,
 * which keeps the order of calls across both.
 */
#include "gameplay/appliances/harness/ApplianceHarness.h"

#include <utility>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/Missions.h"
#include "contracts/Tutorial.h"
#include "engine/core/Time.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"

namespace appliancekit {

// ------------------------------------------------------------------ upgrades
// The kit's rows, at the appliance tests' level, prices and times.

void UpgradeTables::SetIngredient(int street, int entry, int level, std::vector<int> prices) {
  Ingredient(street, entry, level, /*unlockLevel*/ 0, std::move(prices));
}

// The kit takes capacity before preparation times, the reverse of this signature, so the two lists
// swap places in the call. The highest level is then written into the record that the kit returns.
void UpgradeTables::SetAppliance(int street, int entry, int level, std::vector<int> prepTimes, int maxLevel,
                                 std::vector<int> capacity) {
  Appliance(street, entry, level, std::move(capacity), /*unlockLevel*/ 0, std::move(prepTimes)).maxUpgradeLevel =
      maxLevel;
}

void UpgradeTables::SetProduct(int street, int entry, int level, std::vector<int> prices) {
  Product(street, entry, level, /*unlockLevel*/ 0, std::move(prices));
}

// ------------------------------------------------------------------ tutorial

void RecordingTutorial::DisplayInGameOnBoarding(InGameBoardingIDs id) {
  step = id;
  log_.Add("show:" + InGameBoarding::ToString(id));
}

void RecordingTutorial::HideInGameOnBoarding(InGameBoardingIDs id) {
  // Hiding a step that is not the current one leaves the current step alone, but the call is
  // logged either way.
  if (step == id) step = InGameBoardingIDs::defaultID;
  log_.Add("hide:" + InGameBoarding::ToString(id));
}

// ------------------------------------------------------------------ stations

engine::ParticleSystem* StationBuilder::Effect(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
  auto* effect = go->AddComponent<engine::ParticleSystem>();
  effect->main().playOnAwake = false;
  return effect;
}

engine::GameObject* StationBuilder::Sprite(const std::string& name, engine::GameObject* parent,
                                           engine::SpritePtr sprite) {
  engine::GameObject* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
  go->AddComponent<engine::SpriteRenderer>()->set_sprite(std::move(sprite));
  return go;
}

engine::SpritePtr StationBuilder::Art(const std::string& name) {
  // Sprites are cached by name, so asking twice yields the same object and tests can compare
  // sprites by identity.
  auto it = art_.find(name);
  if (it != art_.end()) return it->second;
  return art_[name] = engine::Sprite::Placeholder(name);
}

Station StationBuilder::Slot(const std::string& name, const Options& options) {
  Station s;
  s.slot = engine::GameObject::Create(name);
  s.renderer = s.slot->AddComponent<engine::SpriteRenderer>();
  s.collider = s.slot->AddComponent<engine::BoxCollider>();
  s.animator = s.slot->AddComponent<engine::Animator>();
  // The item is created before the effects because it has to be the slot's first child.
  s.item = Sprite("Cooking Ingredient", s.slot);
  s.item->AddComponent<engine::BoxCollider>();
  s.details = s.item->AddComponent<IngredientDetails>();
  // -1 means that the station holds no ingredient yet.
  s.details->ID = -1;
  for (const std::string& part : options.itemParts) Sprite(part, s.item);
  s.frying = Effect("FryingParticle", s.slot);
  s.fried = Effect("FriedParticle", s.slot);
  s.burnt = Effect("BurntParticle", s.slot);
  if (options.flame) s.flame = Effect("FlameParticle", s.slot);
  // `flame` is null unless the options ask for it, hence the check. The frying effect is left out
  // of this list and its object stays active.
  for (engine::ParticleSystem* effect : {s.fried, s.burnt, s.flame})
    if (effect) effect->gameObject()->SetActive(false);
  s.item->SetActive(false);
  return s;
}

// A null or destroyed object counts as hidden. Only the object's own flag is read, so an inactive
// parent does not matter.
bool Shown(const engine::GameObject* go) { return engine::IsAlive(go) && go->activeSelf(); }
bool Playing(const engine::ParticleSystem* effect) { return engine::IsAlive(effect) && effect->isEmitting(); }

// ------------------------------------------------------------------ fixture

void ApplianceTest::SetUp() {
  // The base set-up comes first because it creates the engine that the services below are
  // installed on.
  KitchenTest::SetUp();
  upgrades = std::make_shared<UpgradeTables>();
  tutorial = std::make_shared<RecordingTutorial>(calls);
  progress = std::make_shared<RecordingProgress>(calls);
  engine().SetService<contracts::UpgradeCatalogue>(upgrades);
  engine().SetService<contracts::Tutorial>(tutorial);
  engine().SetService<contracts::Achievements>(progress);
  engine().SetService<contracts::Achievements>(progress);
  engine().SetService<contracts::Analytics>(progress);
  engine().SetService<contracts::Missions>(progress);
}

void ApplianceTest::SetScreen(StateID state) {
  // Without a screen host, which `UseScreen` provides, this does nothing.
  if (screenHost) screenHost->currentStateID = state;
}

float ApplianceTest::Now() { return engine::Time::time(); }

}  // namespace appliancekit
