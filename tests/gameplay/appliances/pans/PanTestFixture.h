#pragma once
// A frying-pan slot on the harness's station, put on and started the way the
// street kitchens do it. Holds no street kitchen: the pasta tests add the
// pasta kitchen, the street tests their kitchens' sprite holders.

#include <string>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "gameplay/appliances/harness/ApplianceHarness.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace pantest {

using appliancekit::Shown;
using appliancekit::Station;

// The burnt-sauce lesson, recorded as "burntSauceLesson:<slot id>".
// Over the harness's scripted tutorial: one object answers the whole tutorial.
class RecordingBurntSauceLesson : public appliancekit::RecordingTutorial {
 public:
  explicit RecordingBurntSauceLesson(appliancekit::CallLog& log) : RecordingTutorial(log), log_(log) {}
  void DisplayBurntSauceTutorial(int fryingPanID) override {
    log_.Add("burntSauceLesson:" + std::to_string(fryingPanID));
  }

 private:
  appliancekit::CallLog& log_;
};

class PanTest : public appliancekit::ApplianceTest {
 protected:
  void SetUp() override {
    ApplianceTest::SetUp();
    GameManager::canGoInside = true;
    UseScreen();
    UseSound();
    tutorial = std::make_shared<RecordingBurntSauceLesson>(calls);
    engine().SetService<contracts::Tutorial>(tutorial);
  }
  void TearDown() override {
    GameManager::canGoInside = true;
    ApplianceTest::TearDown();
  }

  // A slot as the scene holds it: idle, its component disabled.
  FryingPanDetails* MakePan(int id = 0, const appliancekit::StationBuilder::Options& options = {}) {
    station = stations.Slot("FryingPan_" + std::to_string(id), options);
    FryingPanDetails* pan = station.slot->AddComponent<FryingPanDetails>();
    pan->set_enabled(false);
    pan->ID = id;
    pan->fryingAnimation = station.animator;
    pan->fryingParticle = station.frying;
    pan->friedParticle = station.fried;
    pan->burntParticle = station.burnt;
    pan->flameParticle = station.flame;
    pan->panCollider = station.collider;
    pan->fryingPanRenderer = station.renderer;
    return pan;
  }

  // The kitchen's touch down on a raw ingredient.
  void PutOn(FryingPanDetails* pan, const std::string& rawName, engine::SpritePtr rawSprite = nullptr) {
    pan->set_IsEmpty(false);
    pan->set_enabled(true);
    station.item->SetActive(true);
    station.item->set_name(rawName);
    if (rawSprite) station.item->GetComponent<engine::SpriteRenderer>()->set_sprite(std::move(rawSprite));
    pan->startNow();
  }

  // Steps whole frames of one second until the item's name changes, at
  // most `limit` ticks; the number of frames it took, or -1.
  int TicksUntilRenamed(int limit = 30) {
    const std::string before = station.item->name();
    for (int i = 1; i <= limit; ++i) {
      Frame(1.0f);
      if (station.item->name() != before) return i;
    }
    return -1;
  }

  std::string ItemName() const { return station.item->name(); }
  engine::SpritePtr ItemSprite() const { return station.item->GetComponent<engine::SpriteRenderer>()->sprite(); }
  IngredientDetails* Details() const { return station.details; }

  Station station;
};

}  // namespace pantest
