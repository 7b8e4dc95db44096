/*
 * Bakes potatoes in batches and puts the finished portions on the free plate slots.
 * StartingPotatoOven launches the coroutine PreparePotato, which closes the oven, lights a lamp
 * for each third of the baking time, then opens up and calls FillSlots. Two flags tie this
 * together: canStartPotatoOven bars a second batch while one runs, and ismaking is watched by the
 * glow that pulses beside it. The oven's level sets the racks, the number of portions and, outside
 * super-chef mode, the baking time. Start must have run before the first batch, as it allows
 * baking and sets up the pictures.
 */
#include "gameplay/appliances/ovens/PotatoOven.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MissingLookup.h"
#include "gameplay/appliances/ovens/OvensDetail.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/level/sprites/AlpineKitchenManagerSprites.h"
#include "state/global/Global.h"

using namespace ovens;

namespace {

constexpr float kPotatoGlowStartAlpha = 0.3f;
constexpr float kPotatoGlowPeak = 1.0f;
constexpr float kPotatoGlowTrough = 0.1f;
constexpr int kStages = 3;
// The ring before the oven opens, in game seconds.
constexpr float kPotatoReadyPause = 0.35f;
// Child 3 of a plated portion is the potato on the plate.
constexpr int kPlatePotatoChild = 3;

AlpineKitchenManagerSprites* AlpineSprites() { return engine::FindObjectOfType<AlpineKitchenManagerSprites>(); }

}  // namespace

// ------------------------------------------------------------------ instance

PotatoOven* PotatoOven::instance(const engine::SourceLocation& caller) {
  // The search result is kept for later calls. If nothing is found, the next call searches again.
  if (!_instance)
    if (auto* found = engine::FindObjectOfType<PotatoOven>()) _instance = found;
  return engine::NoteIfMissing<PotatoOven>(_instance.get(), "PotatoOven::instance", caller);
}

void PotatoOven::Awake() {
  if (!_instance) _instance = this;
}

void PotatoOven::OnDestroy() {
  // Only the registered oven clears the entry, so destroying a second one does not unhook the
  // first.
  if (_instance.get() == this) _instance = nullptr;
}

void PotatoOven::OnApplicationQuit() { _instance = nullptr; }

void PotatoOven::ResetForTests() { _instance = nullptr; }

void PotatoOven::Start() {
  canStartPotatoOven = true;
  ChangeSpriteAccordingToUpgrade();
}

// ------------------------------------------------------------------ set-up and reset

int PotatoOven::OvenLevel() { return Global::isSuperChefGameMode ? 3 : ApplianceSavedLevel(kApplianceEntry); }

void PotatoOven::ShowRacks(int level, bool withRawPotatoes) {
  // The racks add up: one at levels 0 and 1, then one more per level.
  const int shown = std::max(1, level);
  // The loop runs over the racks that exist, so a level beyond them simply shows them all. Child 0
  // of a rack is its raw potatoes, shown here for a new batch and hidden when PreparePotato ends.
  for (int k = 0; k < static_cast<int>(potatoOvenUpgrade.size()); ++k) {
    engine::GameObject* rack = potatoOvenUpgrade[static_cast<size_t>(k)].get();
    SetShown(rack, k < shown);
    if (withRawPotatoes && k < shown) SetShown(ChildAt(rack, 0), true);
  }
}

void PotatoOven::ChangeSpriteAccordingToUpgrade() {
  const int level = OvenLevel();
  ShowRacks(level, false);
  const int capacity = CapacityAt(kApplianceEntry, level);
  for (size_t i = 0; i < potatoPlate.size(); ++i) SetShown(potatoPlate[i].get(), static_cast<int>(i) < capacity);
  if (AlpineKitchenManagerSprites* sprites = AlpineSprites()) {
    const int pictureLevel = Global::isSuperChefGameMode ? 3 : IngredientSavedLevel(kPotatoSkinsEntry);
    for (const auto& p : potato) SetPicture(p.get(), sprites->potatoSkinsSprite, pictureLevel);
  }
  // The idle look: open and switched off. PreparePotato reverses these four for a batch and
  // restores them afterwards.
  SetShown(potatoOvenOpen.get(), true);
  SetShown(potatoSwitchOff.get(), true);
  SetShown(potatoOvenClose.get(), false);
  SetShown(potatoSwitchOn.get(), false);
  SetShown(ovenGlow.get(), false);
}

void PotatoOven::ResetpotatoOven() {
  const int level = OvenLevel();
  // Finds the highest rack of the level: levels 0 and 1 give rack 0, level 2 gives rack 1, level 3
  // gives rack 2. A level without a rack leaves the scene as it is.
  const int index = level < 2 ? 0 : level - 1;
  if (index >= static_cast<int>(potatoOvenUpgrade.size())) return;
  engine::GameObject* rack = potatoOvenUpgrade[static_cast<size_t>(index)].get();
  SetShown(rack, true);
  for (engine::GameObject* child : Children(rack))
    if (child->name() == "Raw_Potato") SetShown(child, false);
}

// ------------------------------------------------------------------ a batch

void PotatoOven::StartingPotatoOven() {
  if (!canStartPotatoOven) return;
  StartCoroutine(PreparePotato());
}

engine::Routine PotatoOven::PreparePotato() {
  SetGlowAlpha(ovenGlow.get(), kPotatoGlowStartAlpha);
  canStartPotatoOven = false;
  // Raised before GlowPotatoOven starts, because that pulse is given this flag to watch.
  ismaking = true;
  SetShown(potatoOvenOpen.get(), false);
  SetShown(potatoOvenClose.get(), true);
  SetShown(potatoSwitchOn.get(), true);
  SetShown(potatoSwitchOff.get(), false);
  StartCoroutine(GlowPotatoOven());
  const int level = OvenLevel();
  ShowRacks(level, true);
  // Read once at the start and kept across the waits, so an upgrade bought during baking changes
  // neither the time nor the portions of this batch.
  const int capacity = CapacityAt(kApplianceEntry, level);
  if (InGameScreen()) PlaySound(SoundState::SFX_OVEN);
  const float seconds = Global::isSuperChefGameMode ? static_cast<float>(Global::superChefModeCookingTime)
                                                    : static_cast<float>(PreparationTimeAt(kApplianceEntry, level));
  // For 9 seconds each stage takes 3: lamps light at 0, 3 and 6, and the oven opens at 9.35 after
  // the ring. A missing lamp skips the light but not the wait.
  const float stage = seconds / static_cast<float>(kStages);
  for (int k = 0; k < kStages; ++k) {
    if (k < static_cast<int>(ovenLights.size())) SetShown(ovenLights[static_cast<size_t>(k)].get(), true);
    co_yield engine::WaitForSeconds(stage);
  }
  if (InGameScreen()) PlaySound(SoundState::SFX_ITEM_READY);
  co_yield engine::WaitForSeconds(kPotatoReadyPause);

  canStartPotatoOven = true;
  SetShown(potatoOvenOpen.get(), true);
  SetShown(potatoSwitchOff.get(), true);
  SetShown(potatoOvenClose.get(), false);
  SetShown(potatoSwitchOn.get(), false);
  ismaking = false;
  for (const auto& light : ovenLights) SetShown(light.get(), false);
  for (const auto& rack : potatoOvenUpgrade) SetShown(ChildAt(rack.get(), 0), false);
  FillSlots(capacity);
  canStartPotatoOven = true;
}

// Fills the first slots up to the capacity, passing over those still taken. With capacity 3 and
// slot 0 occupied, only slots 1 and 2 get a portion; the third is not moved elsewhere.
void PotatoOven::FillSlots(int capacity) {
  const int slots = static_cast<int>(potatoPlate.size());
  if (capacity > slots)
    engine::Log::Warning("[PotatoOven] capacity " + std::to_string(capacity) + " is more than the " +
                         std::to_string(slots) + " plate slots; the extra portions are not made");
  AlpineKitchenManagerSprites* sprites = AlpineSprites();
  // The finished potatoes show the ingredient's own level, in super-chef mode too.
  const int pictureLevel = IngredientSavedLevel(kPotatoSkinsEntry);
  for (int i = 0; i < std::min(capacity, slots); ++i) {
    engine::GameObject* slot = potatoPlate[static_cast<size_t>(i)].get();
    engine::GameObject* portion = ChildAt(slot, 0);
    engine::GameObject* onPlate = ChildAt(portion, kPlatePotatoChild);
    // The potato tells whether the slot is taken. It must be active along with all its parents, so
    // hiding the portion or the slot frees the place too. Slots beyond the potato list use the
    // plate's own child.
    engine::GameObject* marker = i < static_cast<int>(potato.size()) ? potato[static_cast<size_t>(i)].get() : onPlate;
    if (ActiveInHierarchy(marker)) continue;
    SetShown(portion, true);
    SetColliderEnabled(portion, true);
    SetShown(slot, true);
    if (engine::SpriteRenderer* r = RendererOf(portion)) {
      r->set_enabled(true);
      if (sprites && sprites->potatoSkinsPlateSprite) r->set_sprite(sprites->potatoSkinsPlateSprite);
    }
    SetShown(onPlate, true);
    if (sprites) SetPicture(onPlate, sprites->potatoSkinsSprite, pictureLevel);
    // The pictures alone make no dish: the record has to name potato skins as the plate's content.
    // The portion is checked first because a slot may have no child.
    if (ProductManager* record = engine::IsAlive(portion) ? portion->GetComponent<ProductManager>() : nullptr)
      PlateComposition::SetPlateItemsForAlpineStreet(*record, Ingredients::Ingredient_PotatoSkins);
  }
}

engine::Routine PotatoOven::GlowPotatoOven() {
  // Receives the addresses of the flags, not copies, so clearing ismaking in PreparePotato reaches
  // the running pulse. The flags must outlive the routine.
  return PulseGlow(ovenGlow, &ismaking, &fadeIn, &fadeOut, kPotatoGlowPeak, kPotatoGlowTrough);
}
