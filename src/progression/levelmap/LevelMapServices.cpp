// What the level map answers: contracts::LevelMapLive while it is the live
// instance (bound weakly, so a destroyed map answers with nothing), and
// contracts::LevelMapStatics for the whole run (it carries the static
// fromLevelResultState).

#include <memory>

#include "contracts/LevelMapLive.h"
#include "contracts/LevelMapStatics.h"
#include "engine/core/Engine.h"
#include "progression/levelmap/LevelMapDetail.h"
#include "progression/levelmap/LevelSelection.h"
#include "progression/levelmap/SeasonalTrack.h"

using engine::GameObject;

class LevelSelectionServices final : public contracts::LevelMapLive {
 public:
  explicit LevelSelectionServices(LevelSelection* map) : map_(map) {}

  // --- The quests panel and the tooltips, for the reward flights and the animation events ---
  GameObject* dailyQuestSystemScreen() override { return map_ ? map_->dailyQuestSystemScreen.get() : nullptr; }
  GameObject* spaceStreetToolTip() override { return map_ ? map_->spaceStreetToolTip.get() : nullptr; }
  GameObject* gems30() override { return map_ ? map_->gems30.get() : nullptr; }

  // --- contracts::LevelMapLive: the main menu presses the map's buttons ---
  void OnClickLevelSelectionEvents(int index) override {
    if (auto* m = map_.get()) m->OnClickLevelSelectionEvents(index);
  }

  // --- contracts::LevelMapLive: the level-up's close goes on to the map's kitchen prompt ---
  bool ShowKitchenPrompt() override {
    auto* m = map_.get();
    return m && m->ShowKitchenPrompt();
  }

  // --- contracts::LevelMapLive: the screens over the map start its countdowns ---
  void ShowLocationDiscountPopUp(int street) override {
    if (auto* m = map_.get()) m->ShowLocationDiscountPopUp(street);
  }
  void StartChallengeCountdowns() override {
    if (auto* m = map_.get()) m->StartChallengeCountdowns();
  }

 private:
  engine::Ref<LevelSelection> map_;
};

namespace {

// The map's statics and parts for the run: the live map's parts, or nothing.
class LevelSelectionRunStatics final : public contracts::LevelMapStatics {
 public:
  void SelectLevel(int levelNo) override {
    if (LevelSelection* map = LevelSelection::instance()) map->SelectLevel(levelNo);
  }
  void EnableOfferButton() override {
    if (LevelSelection* map = LevelSelection::instance()) map->EnableOfferButton();
  }
  GameObject* menuHUD() override { return Part(&LevelSelection::menuHUD); }
  GameObject* levelSelectScreen() override { return Part(&LevelSelection::levelSelectScreen); }
  GameObject* levelSelectChallangeScreen() override { return Part(&LevelSelection::levelSelectChallangeScreen); }
  void set_fromLevelResultState(bool value) override { LevelSelection::fromLevelResultState = value; }

 private:
  static GameObject* Part(engine::Ref<GameObject> LevelSelection::*field) {
    LevelSelection* map = LevelSelection::instance();
    return map ? (map->*field).get() : nullptr;
  }
};

}  // namespace

void LevelSelection::InstallRunLinks() {
  // For the run, beneath any service that answers instead.
  if (engine::Engine* e = engine::Engine::TryCurrent()) {
    e->SetStandIn<contracts::LevelMapStatics>(std::make_shared<LevelSelectionRunStatics>());
    levelmap::InstallSeasonalTrackAnswers(*e);
  }
}

namespace levelmap_detail {

std::shared_ptr<LevelSelectionServices> InstallServices(LevelSelection* map, engine::ServiceSet& installed) {
  auto s = std::make_shared<LevelSelectionServices>(map);
  installed.Install<contracts::LevelMapLive>(s);
  return s;
}

}  // namespace levelmap_detail
