#pragma once
// What the dispensers ask of features outside their folder, each looked up at
// call time with engine::FindCurrentService and skipped when absent (as the
// dispensers skip a kitchen that is not in the scene). Tests install
// recording implementations.
//
// Also used, declared elsewhere for the same features:
//  - KitchenUpgradeLink (gameplay/kitchen/pasta/KitchenLinks.h): every street's
//    upgrade tables; missing: level 0, no price, preparation time 0, capacity 0;
//  - KitchenOnBoardingLink (the same header): what the coffee reads of the
//    tutorial; missing: no tutorial is running;
//  - contracts::Festival (gameplay/customers/orders): the festival phase;
//    missing: phase 0;
//  - AnalyticsManagerLink (state/experience): the first-coffee event;
//  - SoundManager::instance() and MenuSystem::instance() for sounds and the
//    screen state; ServerDataHandler::OpenDemoLevel() for the demo level.

#include "gameplay/kitchen/catalogue/UpgradeRecords.h"

class BeverageManager;
namespace engine {
class SpriteRenderer;
}

// The tapas street's kitchen (TapasKitchenManager.instance). Missing: no
// fresca manager is known (the fresca paths change no cup) and the sound's
// clip length is not stored.
class BeverageTapasKitchenLink {
 public:
  virtual ~BeverageTapasKitchenLink() = default;
  // cucumberFrescaManager, pineappleFrescaManager, tamarindFrescaManager,
  // watermelonFrescaManager for 0 to 3; null otherwise.
  virtual BeverageManager* frescaManager(int frescaID) = 0;
  // Stores fresca frescaID's preparation time for its filling sound.
  virtual void CalculateClipLengthForFresca(int frescaID) = 0;
};

// The fish-and-chips kitchen's cider tap knobs
// (FishAndChipsKitchenManager.instance.nobOffBeverage / nobOnBeverage).
// Missing, or a null entry: that knob is left as it is.
class BeverageFishAndChipsKitchenLink {
 public:
  virtual ~BeverageFishAndChipsKitchenLink() = default;
  virtual engine::SpriteRenderer* nobOffBeverage(int dispenserID) = 0;
  virtual engine::SpriteRenderer* nobOnBeverage(int dispenserID) = 0;
};
