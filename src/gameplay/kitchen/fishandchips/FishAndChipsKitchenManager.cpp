// The fish-and-chips kitchen's life cycle: the single instance, the per-frame
// sizing of a picked item, item unlocking by level, the stations for the
// bought levels (or the super-chef levels'), the pictures by level, the
// dispensers' steam, the reset after a level, and the links through which
// the level screen, the result screen, the customers, the trays and the
// street's makers reach the live kitchen.

#include "gameplay/kitchen/fishandchips/FishAndChipsKitchenManager.h"

#include <memory>

#include "contracts/kitchens/FishAndChipsKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetKitchenAnswers.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "progression/results/ResultsLinks.h"
#include "state/experience/PlayerExperience.h"

namespace {

using K = FishAndChipsKitchenManager;

}  // namespace

// --- The kitchen as other features ask it -------------------------------------------------

// "The current street's kitchen", the deep fryer's and cider taps' questions
// and the result screen's unlock, answered by the live fish-and-chips
// kitchen. Held weakly: once the kitchen is gone every call is skipped.
class FishAndChipsKitchenServices
    : public streetkitchen::DessertStreetAnswers<FishAndChipsKitchenManager, &K::cherryTratTray>,
      public contracts::FishAndChipsKitchen,
      public ResultsKitchenUnlockLink {
 public:
  explicit FishAndChipsKitchenServices(FishAndChipsKitchenManager* kitchen)
      : DessertStreetAnswers(kitchen, contracts::StreetKitchenId::FishAndChipsKitchenManager) {}

  // --- contracts::FishAndChipsKitchen
  engine::GameObject* handCutChipsTissue(int index) override {
    return Ask([index](K& k) { return streetkitchen::At(k.handCutChipsTissue, index); }, nullptr);
  }
  engine::SpriteRenderer* nobOffBeverage(int dispenserID) override {
    return Ask([dispenserID](K& k) { return streetkitchen::At(k.nobOffBeverage, dispenserID); }, nullptr);
  }
  engine::SpriteRenderer* nobOnBeverage(int dispenserID) override {
    return Ask([dispenserID](K& k) { return streetkitchen::At(k.nobOnBeverage, dispenserID); }, nullptr);
  }

  // --- ResultsKitchenUnlockLink
  void CheckForItemUnlocking(int levelNo) override {
    if (auto* k = kitchen()) k->CheckForItemUnlocking(levelNo);
  }
};

// --- Construction -----------------------------------------------------------------------------

FishAndChipsKitchenManager::FishAndChipsKitchenManager() {
  scaleOnDrag = 1.07f;
  deliveryItemOrignalScale.assign(4, 1.0f);
}

// --- Life cycle -------------------------------------------------------------------------------

void FishAndChipsKitchenManager::OnClaimed() {
  services_.Install<contracts::StreetKitchen, contracts::FishAndChipsKitchen, ResultsKitchenUnlockLink>(
      std::make_shared<FishAndChipsKitchenServices>(this));
}

// Only our own entries: a later kitchen may have replaced them already.
void FishAndChipsKitchenManager::OnReleased() { services_.RemoveAll(); }

void FishAndChipsKitchenManager::OnStarting() { PlayerExperience::SetHUDValue(); }

void FishAndChipsKitchenManager::ResetForTests() {
  ForgetLiveKitchen();
  streetkitchen::StreetLevels::ResetForTests();
}

engine::SpritePtr FishAndChipsKitchenManager::CherryTartDeliverySprite(int level) const { return nullptr; }

void FishAndChipsKitchenManager::CheckForItemUnlocking(int) {}
void FishAndChipsKitchenManager::StartGameplay() {}
void FishAndChipsKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {}
void FishAndChipsKitchenManager::FishAndChipsKitchenManagerUpdate() {}
void FishAndChipsKitchenManager::ResetProgress() {}
engine::Routine FishAndChipsKitchenManager::StopParticle(int) { return {}; }
void FishAndChipsKitchenManager::EnablePlateParticle() {}
void FishAndChipsKitchenManager::DisableAllParticles() {}
void FishAndChipsKitchenManager::DropSelection() { streetkitchen::Hand::Of(*this).Drop(); }
