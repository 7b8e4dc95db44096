#pragma once
// The league level's extra-time offer: when a league level ends with a star
// but short of its top target, the level holds (time scale 0) and offers 30
// more seconds and three more customers for the remote record's league gem
// price ("leaderboardGemCost"), with the coins collected and the stars
// earned. Its close asks again on a quit confirmation (the same coins and
// stars): continue reopens the offer, quit goes on to the level's result.
// Short of gems the store opens over it. The league answers
// contracts::Leagues' offer members from the scene's one.
//
// Deliberate choices, as the ordinary extra-time offer's: the buy button
// buys only while the offer is open, and the booster is looked for before
// the gems are taken (with none in the scene nothing is bought).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class LeagueExtraTimeOffer : public engine::Behaviour {
  TRV_COMPONENT(LeagueExtraTimeOffer, "LeaderBoardExtraTimeBooster")

 public:
  engine::Ref<engine::GameObject> ExtraTimeboosterPopup;
  engine::Ref<engine::GameObject> QuitPopup;
  engine::Ref<engine::ui::Text> CoinTextExtratime;
  engine::Ref<engine::ui::Text> CoinTextQuit;
  engine::Ref<engine::ui::Text> Gemvalue;
  // The star marks of each view, in order.
  std::vector<engine::Ref<engine::GameObject>> GoldStarExtratime;
  std::vector<engine::Ref<engine::GameObject>> GoldStarQuit;
  int LBgemCost = 15;
  // The stars the level has earned.
  int Starcount = 0;

  // The scene's offer (kept as it wakes, where a search of every scene
  // object at each of the level's frames found it); null when the scene has none.
  static LeagueExtraTimeOffer* InScene();

  void Awake() override;
  void OnDestroy() override;

  void EnableExtratimeBooster(int stars);
  // The offer's close (and the back key): the quit confirmation.
  void DisableExtratimeBooster();
  void EnableQuitePopup();
  // The confirmation's continue: the offer again, its price read again.
  void ContinueQuitePopup();
  // The confirmation's quit (and the back key): the level's result.
  void DisableQuitePopup();
  // The offer's buy button.
  void UseLBextratimebooster();

 private:
  static inline engine::Ref<LeagueExtraTimeOffer> scenes_;
};
