#pragma once
// Level replay's page of the developer panel (developer builds only): the
// feature's state (off, closed by its data, waiting, the unlock countdown
// with its time left, open), a street's progress, what its star level asks
// and what its card pays; the edits a tester needs on the street and level
// typed in (best stars, a random unused piece, all ten star levels with three
// stars and ten different pieces, the red dot, the map's truck back at the
// start, an empty progress or countdown record), the street's reward screen
// and the remote switch flipped for this run (not saved). Below, one status
// line per bundle: the event bundle's and the typed street's postcard
// bundle's, each with whether its file is on the device and whether it is
// loaded. Everything it saves goes through the manager's records, cloud copy
// included. Its library exists only in the builds that carry the developer
// tools.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "events/kit/EventDevPage.h"

namespace events::levelreplay {

class LevelReplayService;

// One bundle's status line: its name ("Event Asset", or the street's name
// with " (City_<n>)"), whether its file is on the device and whether the
// bundle is loaded. Written each time it is shown or asked to.
class LRAssetBundleDebugStatus : public engine::Behaviour {
  TRV_COMPONENT(LRAssetBundleDebugStatus, "LRAssetBundleDebugStatus")

 public:
  engine::Ref<engine::ui::Text> fileName;
  engine::Ref<engine::ui::Text> Local;
  engine::Ref<engine::ui::Text> status;
  bool isEventAsset = false;
  int StateID = 0;

  void OnEnable() override { Show(); }
  void Show();
};

class DebugLevelReplay : public kit::EventDevPage {
  TRV_COMPONENT(DebugLevelReplay, "DebugLevelReplay")

 public:
  engine::Ref<engine::ui::InputField> cityId;
  engine::Ref<engine::ui::InputField> levelId;
  engine::Ref<engine::ui::InputField> stars;
  // The street's saved progress, and its level's requirement with the card's reward.
  engine::Ref<engine::ui::Text> levelReplayabilityGameData;
  engine::Ref<engine::ui::Text> levelReplayabilityRewardData;
  engine::Ref<engine::GameObject> eventAssetStatus;
  engine::Ref<engine::GameObject> postCardAssetStatus;
  bool isFeatureEnabled = false;

  void DisplayData();
  void SetStars();
  void ResetData();
  void ShowRewardScreen();
  void ResetTrucklastPos();
  void ResetLRTimerData();
  void SetPostCardClaimed();
  void SetStarLevelCompletedInCity();
  void SetNewNotification();
  void ToggleLRFeature();

  // The typed street (0 when the field holds no street number) and level (a
  // street's first star level when it holds no number).
  int Street() const;
  int Level() const;

 protected:
  void OnOpened() override;
  Clock ReadClock() const override;
  void RefreshMore() override;
};

}  // namespace events::levelreplay
