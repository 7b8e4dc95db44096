#pragma once
// The tower's popups whose templates are built into the app, so they show
// before the tower's bundle exists: the download popup (the bundle's
// progress, or "no internet"), the announcement (the event is coming, with
// the phase's countdown), the locked popup (the player's level is below the
// one that opens the tower) and the two pages of rules. Each is made once per
// scene by ZadudUvAruziraUiManager and then only shown and hidden; each close
// button plays the tap and hides its popup, and is also the back key's
// handler. The announcement and the locked popup hide the map's menu HUD
// while open.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/kit/EventView.h"

enum class SoundState;

namespace events::tower {
class TowerManager;
}

namespace events::tower::ui {

// The tower's manager of the run's serving object; null without one.
TowerManager* Manager();

// The small steps every tower view takes; a missing part is passed over.
void ShowObject(engine::GameObject* go, bool show);
void Write(engine::ui::Text* label, const std::string& text);
void PlayTowerSound(SoundState sound);

// What every tower popup is: the events' popup base, closed by its own
// handler (the tap, then hidden).
class TowerView : public kit::EventView {
 public:
  virtual void OnCloseTap();
};

class TOFCommonPopup : public TowerView {
  TRV_COMPONENT(TOFCommonPopup, "Corvane.Tarvello.ZadudUvAruzira.Ui.TOFCommonPopup")

 public:
  engine::Ref<engine::ui::Image> progressBar;
  engine::Ref<engine::ui::Text> progressText;
  engine::Ref<engine::ui::Text> headerText;
  engine::Ref<engine::GameObject> downloadPopup;
  engine::Ref<engine::GameObject> noInternetPopup;

  void ShowDownloadPopup();
  void ShowNoInternetPopup();
  // progressVal from 0 to 1.
  void SetProgress(float progressVal);
  void SetHeader(const std::string& val);
  // Stops the bundle's download and closes.
  void OnCloseButtonTap();
  void OnCloseTap() override { OnCloseButtonTap(); }
  // Back in the app while the bundle is still missing: the download again.
  void OnApplicationFocus(bool focused) override;
};

class AnnouncementPopupScreen : public TowerView {
  TRV_COMPONENT(AnnouncementPopupScreen, "Corvane.Tarvello.ZadudUvAruzira.Ui.AnnouncementPopupScreen")

 public:
  engine::Ref<engine::ui::Text> comingsoonDescText;
  engine::Ref<engine::ui::Text> timerText;

  void OnEnable() override;
  void OnDisable() override;
  // Writes the description again when the language changed.
  void Update() override;
  void CloseAnnouncementPopupScreen() { OnCloseTap(); }

  // "TOF_ComingSoon_Text_1" with its colour marks: "[0]" opens the blue and
  // "[1]" closes it; then shaped for Arabic.
  static std::string DescriptionText();

 private:
  void WriteDescription();
  void OnTimer(int64_t secondsLeft);
  std::string writtenIn_;
};

class EventLockedPopupScreen : public TowerView {
  TRV_COMPONENT(EventLockedPopupScreen, "Corvane.Tarvello.ZadudUvAruzira.Ui.EventLockedPopupScreen")

 public:
  engine::Ref<engine::ui::Text> lockedText;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void CloseEventLockedPopup() { OnCloseTap(); }

  // "TOF_EventLocked_Text_1" with the level that opens the tower for "[N]".
  static std::string LockedText(int unlockXP);

 private:
  void WriteText();
  std::string writtenIn_;
};

class InfoPopupScreen : public TowerView {
  TRV_COMPONENT(InfoPopupScreen, "Corvane.Tarvello.ZadudUvAruzira.Ui.InfoPopupScreen")

 public:
  engine::Ref<engine::GameObject> infoScreen1;
  engine::Ref<engine::GameObject> infoScreen2;
  // The two page dots; their parents form the dot row.
  std::vector<engine::Ref<engine::GameObject>> circleIndicator;

  void OnEnable() override;
  void OnDisable() override;
  // Shows page 0 or 1 alone; any other index leaves both hidden.
  void OpenInfoScreen(int index);
  void PlaySFX();
  void CloseInfoPopupScreen() { OnCloseTap(); }
  // The page controls.
  void OnFirstPageTap();
  void OnSecondPageTap();

 private:
  void ShowDotRow(bool show);
  engine::Routine LightDotsLater();
};

}  // namespace events::tower::ui
