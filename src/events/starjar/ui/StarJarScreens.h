#pragma once
// The star jar's screens, on one holder object of the menus: the event
// screen (the run's time left, the jar, the three milestone rows with their
// gems and ticks, the stars to the next reward), the info popup, the
// milestone reward popup and the end popup. Each screen is a panel inside a
// popup canvas of its own (its container): the back keys of the maps and of
// the result screen show and hide the two together. The event screen, the
// reward popup and the end popup carry the popup queue's entries of their
// kinds; their texts are written each time they show.
//
// StarJarHudButton is the jar's button in the events' column; its handler
// shows it on the city map while a run is open and writes the run's time left
// once a second. A tap opens the info popup.

#include <array>
#include <optional>

#include "app/menusystem/StateID.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/kit/EventIconHandler.h"
#include "events/starjar/StarJarViewsPort.h"

namespace events::starjar {
class StarJarService;
}

namespace events::starjar::ui {

class StarJarScreens : public engine::Behaviour, public StarJarViewsPort {
  TRV_COMPONENT(StarJarScreens, "StarJarScreens")

 public:
  // The four panels (each inside its container).
  engine::Ref<engine::GameObject> starCollectPanel;
  engine::Ref<engine::GameObject> infoPanel;
  engine::Ref<engine::GameObject> rewardPanel;
  engine::Ref<engine::GameObject> endPanel;

  // The event screen.
  engine::Ref<engine::ui::Text> txtEventTimer;
  engine::Ref<engine::ui::Image> imgJarFillStarCollectScreen;
  std::array<engine::Ref<engine::ui::Image>, 3> progressBars;
  std::array<engine::Ref<engine::ui::Text>, 3> milestoneGemRewards;
  std::array<engine::Ref<engine::GameObject>, 3> milestoneCollectedTicks;
  engine::Ref<engine::ui::Text> txtTotalStarsInProgressBar;
  engine::Ref<engine::ui::Text> txtNextRewardDesc;
  // Shown on the city map only: it opens a street with stars still to win.
  engine::Ref<engine::GameObject> btnPlay_Enabled;
  // The reward popup.
  engine::Ref<engine::ui::Text> txtRewardGemsToClaim;
  // The end popup.
  engine::Ref<engine::ui::Text> txtEventEndDesc;
  engine::Ref<engine::ui::Text> txtEventEndStarsCollected;
  engine::Ref<engine::ui::Text> txtEventEndGemsCollected;

  void Awake() override;
  void OnDestroy() override;

  // The controls.
  void OnInfoButtonTapped();
  void OnInfoScreenCloseButtonTapped();
  void OnStarCollectScreenCloseButtonTapped();
  void OnPlayButtonTapped();
  void OnClaimButtonTapped();
  void OnEventEndScreenCloseButtonTapped();

  // Writes a screen's texts as it shows (its panel's StarJarPanel asks).
  void Fill(engine::GameObject* panel);
  // The event screen asked for (the HUD button at once, a new run after a
  // second): after the wait and one frame its report goes out when due and
  // the stars' total is written.
  void ShowStarCollectPopUp(float wait);

  // --- StarJarViewsPort ---
  engine::GameObject* starCollectScreen() override { return starCollectPanel.get(); }
  engine::GameObject* infoScreen() override { return infoPanel.get(); }
  engine::GameObject* rewardScreen() override { return rewardPanel.get(); }
  engine::GameObject* eventEndScreen() override { return endPanel.get(); }
  void RunOpened() override;
  void MilestoneReached(int milestone) override;
  void RunEnded() override;
  void ShowEndPopup() override;
  void CloseAllEventPopup() override;
  void PaintEventArt() override;

  // The holder of the menus; null when none lives.
  static StarJarScreens* Instance();

 private:
  void FillEventScreen(StarJarService& jar);
  void WriteTimer(StarJarService& jar);
  engine::Routine TickTimer();
  engine::Routine ShowStarCollectPopUpRoutine(float wait);
  engine::Routine PaintEventArtRoutine();
  void RepaintEventArt();
  static StarJarService* Jar();
  static void Queue(int kind);

  int offered_ = 0;
};

// On each screen's panel: writes the screen's texts when it shows.
class StarJarPanel : public engine::Behaviour {
  TRV_COMPONENT(StarJarPanel, "StarJarPanel")

 public:
  engine::Ref<StarJarScreens> owner;
  void OnEnable() override;
};

class StarJarHudButton : public engine::Behaviour {
  TRV_COMPONENT(StarJarHudButton, "StarJarHudButton")

 public:
  engine::Ref<engine::ui::Text> txtJarButtonTimer;
  engine::Ref<engine::ui::Image> imgJarFill;
  void OnJarButtonTapped();
  // The run's time left and the jar's fill; the last result's stars, not yet
  // seen on the map, are replayed into the jar one by one first.
  void Refresh();
  bool replaying() const { return replaying_; }
  void OnDisable() override;
  void Awake() override;
  void OnDestroy() override;
  // Shown again (it is built hidden): the event's art, when it came, goes on it.
  void OnEnable() override;
  // The HUD's button while it lives.
  static StarJarHudButton* Instance();

 private:
  engine::Routine ReplayLastStars(int stars);
  bool replaying_ = false;
};

class StarJarHudHandler : public events::kit::EventIconHandler {
  TRV_COMPONENT(StarJarHudHandler, "StarJarHudHandler")

 public:
  StarJarHudHandler() : EventIconHandler(Clock::real) {}
  engine::Ref<engine::GameObject> jarIconObj;
  engine::Ref<StarJarHudButton> jarButton;

 private:
  engine::GameObject* IconObject() const override { return jarIconObj.get(); }
  engine::Event<>* EndedEvent() const override { return nullptr; }
  bool ChecksNow() override;
  void WalkPhasesAgain() override {}
  bool MayShow() const override;
  std::optional<bool> EventShows(StateID currentStateId) const override;
  void Decided(bool shown) override;
};

}  // namespace events::starjar::ui
