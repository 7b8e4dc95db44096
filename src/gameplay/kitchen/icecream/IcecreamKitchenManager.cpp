// The ice-cream kitchen's life cycle: the single instance, the per-frame
// sizing of a picked item, item unlocking by level, the stations for the
// bought levels (or the super-chef levels'), the pictures by level, the
// source item shown again, the particle switches, the reset after a level,
// the audio stop when the result screen opens, the timed mission checks, and
// the links through which the level screen, the result screen, the
// customers, the trays and the street's makers reach the live kitchen.

#include "gameplay/kitchen/icecream/IcecreamKitchenManager.h"

#include <memory>

#include "contracts/Contract.h"
#include "contracts/kitchens/IceCreamKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "gameplay/kitchen/shared/StreetKitchenAnswers.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "progression/results/ResultsLinks.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

using K = IcecreamKitchenManager;

// --- The kitchen as other features ask it -------------------------------------------------

// "The current street's kitchen", the street makers' questions and the
// result screen's unlock, answered by the live ice-cream kitchen. Held
// weakly: once the kitchen is gone every call is skipped.
class IcecreamKitchenServices : public streetkitchen::StreetKitchenAnswers<IcecreamKitchenManager>,
                                public contracts::IceCreamKitchen,
                                public ResultsKitchenUnlockLink {
 public:
  explicit IcecreamKitchenServices(IcecreamKitchenManager* kitchen)
      : StreetKitchenAnswers(kitchen, contracts::StreetKitchenId::IcecreamKitchenManager) {}

  // --- contracts::StreetKitchen, beyond every kitchen's answers
  void StartCandyFlossMaker() override {
    if (auto* k = kitchen()) k->StartCandyFlossMaker();
  }
  void ResetIcecreamAudio() override {
    if (auto* k = kitchen()) k->ResetIcecreamAudio();
  }
  engine::GameObject* refillSpecialItem() override {
    return Ask([](K& k) { return k.refillSpecialItem.get(); }, nullptr);
  }
  engine::GameObject* itemSelected() override { return StreetKitchenAnswers::itemSelected(); }

  // --- contracts::IceCreamKitchen
  bool startCandyFlossMaker() override { return K::startCandyFlossMaker; }
  void set_startCandyFlossMaker(bool value) override { K::startCandyFlossMaker = value; }
  engine::GameObject* storageSlot(int index) override {
    return Ask(
        [index](K& k) -> engine::GameObject* {
          if (index < 0 || index >= static_cast<int>(k.storageSlot.size())) return nullptr;
          return k.storageSlot[static_cast<size_t>(index)].get();
        },
        nullptr);
  }
  void ReleaseSelection() override {
    if (auto* k = kitchen()) k->ReleaseSelection();
  }

  // --- ResultsKitchenUnlockLink
  void CheckForItemUnlocking(int levelNo) override {
    if (auto* k = kitchen()) k->CheckForItemUnlocking(levelNo);
  }
};

// --- Construction -----------------------------------------------------------------------------

IcecreamKitchenManager::IcecreamKitchenManager() {
  // The binding fills these entry by entry: four levels of each, one melt
  // picture per flavour and twelve dispensers (four levels of one, two and
  // three smoothies).
  for (auto* table : {&candyFlossMakerSprite, &candyFlossConeSprite, &IcecreamMakerTwoUnlockUpgradeSprite,
                      &IcecreamMakerThreeUnlockUpgradeSprite, &IcecreamMakerFourUnlockUpgradeSprite,
                      &overflowIcecreamSprites, &lavenderIcecreamSprite, &raspberryIcecreamSprite,
                      &matchaIcecreamSprite, &caramelIcecreamSprite, &sourPatchSprite, &toffeePopcornSprite,
                      &waferCigarSprite, &crystalizedFlowerSprite, &chocotaleCandySprite, &spearmintSmoothieSprite,
                      &forestBerrySmoothieSprite, &roseSmoothieSprite, &cakepopDeliverySprite})
    table->resize(4);
  smoothiDispneser.resize(12);
}

// --- Life cycle -------------------------------------------------------------------------------

void IcecreamKitchenManager::OnClaimed() {
  services_.Install<contracts::StreetKitchen, contracts::IceCreamKitchen, ResultsKitchenUnlockLink>(
      std::make_shared<IcecreamKitchenServices>(this));
}

// Only our own entries: a later kitchen may have replaced them already.
void IcecreamKitchenManager::OnReleased() { services_.RemoveAll(); }

void IcecreamKitchenManager::OnStarting() { PlayerExperience::SetHUDValue(); }

void IcecreamKitchenManager::ResetForTests() {
  ForgetLiveKitchen();
  startCandyFlossMaker = false;
  selectedSlab = -1;
  ingredientSetOnPlate = false;
  Index = 0;
  streetkitchen::StreetLevels::ResetForTests();
}

void IcecreamKitchenManager::CheckForItemUnlocking(int levelNo) {}
void IcecreamKitchenManager::StartGameplay() {}
void IcecreamKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {}
void IcecreamKitchenManager::IcecreamKitchenManagerUpdate() {}
void IcecreamKitchenManager::ResetIcecreamAudio() {}
void IcecreamKitchenManager::EnableItem() {}
void IcecreamKitchenManager::EnablePlateParticle() {}
void IcecreamKitchenManager::DisableAllParticles() {}
void IcecreamKitchenManager::ResetProgress() {}
void IcecreamKitchenManager::StartCandyFlossMaker() {}
void IcecreamKitchenManager::Serve3SmoothiesIn15Sec() {}
void IcecreamKitchenManager::ServeAllYourFlavoursOfIceCreamIn10Seconds() {}
void IcecreamKitchenManager::CheckAllCoinsCollected() {}
void IcecreamKitchenManager::DropSelection() {}
void IcecreamKitchenManager::ReleaseSelection() {}
int IcecreamKitchenManager::FlavourOf(int productId) { return -1; }
void IcecreamKitchenManager::ResetIceCremCone(engine::Transform* item) {}
