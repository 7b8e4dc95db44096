/*
 * Runs one timed baking batch as a coroutine and turns the result into priced pretzels on the
 * scene's slots. StartingPretzelOven checks canStartpretzelOven and starts PreparePretzel, which
 * closes that gate, swaps the doors, shows the raw pretzels, waits, then undoes all this and calls
 * FillSlots. GlowPretzelOven runs beside it and is tied to it only through ismaking.
 * ChangeSpriteAccordingToUpgrade has to come before the first batch, because PreparePretzel shows
 * the level's model without hiding the others.
 */
#include "gameplay/appliances/ovens/PretzelOvenMaker.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MissingLookup.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/ovens/OvensDetail.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"

using namespace ovens;

namespace {

constexpr float kPretzelGlowStartAlpha = 0.5f;
constexpr float kPretzelGlowPeak = 0.8f;
constexpr float kPretzelGlowTrough = 0.3f;
constexpr float kPretzelReadyPause = 0.35f;

}  // namespace

// ------------------------------------------------------------------ instance

PretzelOvenMaker* PretzelOvenMaker::instance(const engine::SourceLocation& caller) {
  // The search runs only while no oven is held; a search that finds nothing is repeated at the
  // next call.
  if (!_instance)
    if (auto* found = engine::FindObjectOfType<PretzelOvenMaker>()) _instance = found;
  return engine::NoteIfMissing<PretzelOvenMaker>(_instance.get(), "PretzelOvenMaker::instance", caller);
}

void PretzelOvenMaker::Awake() {
  if (!_instance) _instance = this;
}

void PretzelOvenMaker::OnDestroy() {
  // Only the held oven clears the reference, so destroying a second oven leaves the first one
  // registered.
  if (_instance.get() == this) _instance = nullptr;
}

void PretzelOvenMaker::OnApplicationQuit() { _instance = nullptr; }

void PretzelOvenMaker::ResetForTests() { _instance = nullptr; }

void PretzelOvenMaker::Start() {
  canStartpretzelOven = true;
  ChangeSpriteAccordingToUpgrade();
}

// ------------------------------------------------------------------ set-up and reset

engine::GameObject* PretzelOvenMaker::ModelFor(int level) const {
  // An empty list has to leave here: the upper bound below would be -1, and std::clamp needs it to
  // be no lower than the lower bound. With three models, levels 0 and 1 give index 0, level 2
  // gives 1, and level 5 is cut from 4 to 2.
  if (pretzelOvenMakerUpgrade.empty()) return nullptr;
  // Model 0 serves levels 0 and 1; model L-1 level L from 2 up.
  const int index = std::clamp(level < 2 ? 0 : level - 1, 0, static_cast<int>(pretzelOvenMakerUpgrade.size()) - 1);
  return pretzelOvenMakerUpgrade[static_cast<size_t>(index)].get();
}

void PretzelOvenMaker::ShowModel(int level, bool withRawPretzels) {
  engine::GameObject* model = ModelFor(level);
  SetShown(model, true);
  for (engine::GameObject* child : Children(model))
    if (child->name() == "Raw_Pretzel") SetShown(child, withRawPretzels);
}

void PretzelOvenMaker::ChangeSpriteAccordingToUpgrade() {
  const int pictureLevel = ProductSavedLevel(kPretzelProductEntry);
  for (const auto& slot : pretzel) SetPicture(slot.get(), pretzelSprite, pictureLevel);
  const int level = ApplianceSavedLevel(kApplianceEntry);
  // The models are alternatives: only the level's own is shown.
  engine::GameObject* model = ModelFor(level);
  for (const auto& other : pretzelOvenMakerUpgrade)
    if (other.get() != model) SetShown(other.get(), false);
  ShowModel(level, false);
  SetShown(pretzelOvenOpen.get(), true);
  SetShown(pretzelOvenClose.get(), false);
  SetShown(ovenGlow.get(), false);
}

void PretzelOvenMaker::ResetpretzelOven() { ShowModel(ApplianceSavedLevel(kApplianceEntry), false); }

void PretzelOvenMaker::SetBlenderOffLight() { SetShown(ovenGlow.get(), false); }

// ------------------------------------------------------------------ a batch

void PretzelOvenMaker::StartingPretzelOven() {
  if (!canStartpretzelOven) return;
  StartCoroutine(PreparePretzel());
}

engine::Routine PretzelOvenMaker::PreparePretzel() {
  SetGlowAlpha(ovenGlow.get(), kPretzelGlowStartAlpha);
  canStartpretzelOven = false;
  // Set before GlowPretzelOven starts, since the pulse watches this flag through a pointer and
  // lasts only while it holds.
  ismaking = true;
  SetShown(pretzelOvenOpen.get(), false);
  SetShown(pretzelOvenClose.get(), true);
  StartCoroutine(GlowPretzelOven());
  // Level and capacity are read once, before the wait, so a batch ends with the values it began
  // with.
  const int level = ApplianceSavedLevel(kApplianceEntry);
  ShowModel(level, true);
  const int capacity = CapacityAt(kApplianceEntry, level);
  if (InGameScreen()) PlaySound(SoundState::SFX_CANDYFLOSS_MAKING);
  co_yield engine::WaitForSeconds(static_cast<float>(PreparationTimeAt(kApplianceEntry, level)));
  // The screen is asked again because it may have changed during the wait; only the sound depends
  // on it, the batch finishes either way.
  if (InGameScreen()) PlaySound(SoundState::SFX_ITEM_READY);
  co_yield engine::WaitForSeconds(kPretzelReadyPause);

  canStartpretzelOven = true;
  SetShown(pretzelOvenOpen.get(), true);
  SetShown(pretzelOvenClose.get(), false);
  SetBlenderOffLight();
  ismaking = false;
  ShowModel(level, false);
  FillSlots(capacity);
  canStartpretzelOven = true;
}

void PretzelOvenMaker::FillSlots(int capacity) {
  // An occupied slot uses up its share of the capacity: with capacity 2 and slot 0 still full, the
  // batch adds one pretzel in slot 1 and leaves slot 2 alone.
  const int slots = static_cast<int>(pretzel.size());
  if (capacity > slots)
    engine::Log::Warning("[PretzelOvenMaker] capacity " + std::to_string(capacity) + " is more than the " +
                         std::to_string(slots) + " pretzel slots; the extra pretzels are not made");
  const int productLevel = ProductSavedLevel(kPretzelProductEntry);
  const ProductUpgrade* product = Product(kPretzelProductEntry);
  const int price = product ? ValueAtLevel(product->price, productLevel) : 0;
  for (int i = 0; i < std::min(capacity, slots); ++i) {
    engine::GameObject* slot = pretzel[static_cast<size_t>(i)].get();
    if (!engine::IsAlive(slot)) continue;
    engine::SpriteRenderer* renderer = RendererOf(slot);
    // A slot without a renderer is free only when inactive; a disabled renderer also frees a slot
    // that is still active, which is why both are switched on again below.
    const bool free = !slot->activeInHierarchy() || (renderer && !renderer->enabled());
    if (!free) continue;
    engine::GameObject* piece = ChildAt(slot, 0);
    SetShown(piece, true);
    SetColliderEnabled(piece, true);
    SetShown(slot, true);
    if (renderer) renderer->set_enabled(true);
    SetPicture(slot, pretzelSprite, productLevel);
    if (ProductDetails* details = engine::IsAlive(piece) ? piece->GetComponent<ProductDetails>() : nullptr) {
      details->ID = Products::Pretzel;
      details->isPreparedItem = true;
      details->price = price;
      details->XP = Products::PretzelXP;
    }
    SetColliderEnabled(piece, true);
  }
}

engine::Routine PretzelOvenMaker::GlowPretzelOven() {
  return PulseGlow(ovenGlow, &ismaking, &fadeIn, &fadeOut, kPretzelGlowPeak, kPretzelGlowTrough);
}
