#pragma once
// Small helpers shared by the dispensers' source files; not part of their
// interface.

#include <cstddef>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "contracts/TutorialSteps.h"
#include "contracts/events/Festival.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/items/ApplianceSupport.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/level/sprites/SpriteHolders.h"
#include "state/global/Global.h"

namespace beverage_detail {

// Street ids the dispensers branch on.
inline constexpr int kPasta = 0;
inline constexpr int kPizza = 1;
inline constexpr int kTexMex = 2;
inline constexpr int kBakery = 3;
inline constexpr int kSandwich = 4;
inline constexpr int kOriental = 5;
inline constexpr int kBarbecue = 6;
inline constexpr int kBreakfast = 7;
inline constexpr int kWaffle = 8;
inline constexpr int kIceCream = 9;
inline constexpr int kBubbleTea = 10;
inline constexpr int kFishAndChips = 11;
inline constexpr int kAlpine = 12;
inline constexpr int kTapas = 13;
inline constexpr int kSpace = 14;
inline constexpr int kRamen = 15;
inline constexpr int kTaco = 16;
inline constexpr int kTandoor = 17;
inline constexpr int kBrazil = 18;
inline constexpr int kPopcorn = 19;
inline constexpr int kDonut = 20;
inline constexpr int kFestival = 24;

// The street's records, the screen, tutorial and sound (items/ApplianceSupport.h).
using appliances::Appliance;
using appliances::InGameScreen;
using appliances::Ingredient;
using appliances::PlaySound;
using appliances::Product;
using appliances::Street;
using appliances::SuperChef;
using appliances::Tutorial;

// Entry i of a scene list, or null when the list does not reach it.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
  if (i < 0 || static_cast<size_t>(i) >= list.size()) return nullptr;
  T* p = list[static_cast<size_t>(i)].get();
  return engine::IsAlive(p) ? p : nullptr;
}
template <class T>
T* AtRecord(std::vector<T>& list, int i) {
  if (i < 0 || static_cast<size_t>(i) >= list.size()) return nullptr;
  return &list[static_cast<size_t>(i)];
}
inline void SetFlag(std::vector<bool>& flags, int i, bool value) {
  if (i >= 0 && static_cast<size_t>(i) < flags.size()) flags[static_cast<size_t>(i)] = value;
}
inline bool Flag(const std::vector<bool>& flags, int i) {
  return i >= 0 && static_cast<size_t>(i) < flags.size() && flags[static_cast<size_t>(i)];
}

using appliances::SetShown;
template <class C>
void SetShown(C* component, bool on) {
  if (engine::IsAlive(component)) component->gameObject()->SetActive(on);
}
// ShownSelf: the object's own active flag.
using appliances::ShownSelf;
template <class C>
bool ShownSelf(const C* component) {
  return engine::IsAlive(component) && component->gameObject()->activeSelf();
}

// Picture `part` of the cup record of `level` (0 the empty or filling cup,
// 1 the ready one), where the record has it.
inline void SetSprite(engine::SpriteRenderer* renderer, std::vector<ColaSprites>& records, int level, int part) {
  if (!renderer) return;
  ColaSprites* record = AtRecord(records, level);
  if (!record || part >= static_cast<int>(record->sprites.size())) return;
  renderer->set_sprite(record->sprites[static_cast<size_t>(part)]);
}

// A machine's ready (green) and busy (red) lamps of one level.
inline void SetBusyLights(const std::vector<engine::Ref<engine::GameObject>>& green,
                          const std::vector<engine::Ref<engine::GameObject>>& red, int level, bool busy) {
  SetShown(At(green, level), !busy);
  SetShown(At(red, level), busy);
}

// The cup's collider, which decides whether the cup can be picked up.
inline void SetColliderOn(engine::GameObject* cup, bool on) {
  if (!engine::IsAlive(cup)) return;
  if (auto* collider = cup->GetComponent<engine::Collider>()) collider->set_enabled(on);
}

// --- Upgrade tables of the current street, records as stored
template <class R>
int LevelOf(const R* record) {
  return record ? record->upgradeLevel : 0;
}
// The coins of an item at its own bought level; game modes do not change it.
template <class R>
int PriceOf(const R* record) {
  return record ? ValueAtLevel(record->price, record->upgradeLevel) : 0;
}
inline int PreparationTime(const ApplianceUpgrade* a) {
  return a ? ValueAtLevel(a->preprationTime, a->upgradeLevel) : 0;
}
inline int CapacityAt(const ApplianceUpgrade* a, int level) { return a ? ValueAtLevel(a->capacity, level) : 0; }

// A level read for a picture: 3 in super-chef mode.
inline int ShownLevel(int level) { return SuperChef() ? 3 : level; }
// The bakery reads the Pelbin challenge flag in place of super-chef mode.
inline int BakeryShownLevel(int level) { return Global::isPelbinEventGameMode ? 3 : level; }

// The fill wait of most drinks: the super-chef cooking time in super-chef
// mode, else the appliance's time at its level.
inline float FillSeconds(int appliance) {
  if (SuperChef()) return static_cast<float>(Global::superChefModeCookingTime);
  return static_cast<float>(PreparationTime(Appliance(appliance)));
}

// --- Festival truck
inline contracts::Festival& Festival() { return contracts::Get<contracts::Festival>(); }

// --- Screen, sound, tutorial
inline void PlayInGame(SoundState state, bool useCustomFtueTime = false) {
  if (InGameScreen()) PlaySound(state, useCustomFtueTime);
}
// The tutorial shows the coffee order, during which the first coffee fills
// in the tutorial's short cooking time.
inline bool CoffeeLessonShowing() {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  return tutorial.onBoardingPlaying() && tutorial.currentBoardingID() == InGameBoardingIDs::customerWantsCoffeeMsg;
}

}  // namespace beverage_detail
