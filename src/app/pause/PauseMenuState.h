#pragma once
// The pause screen of a level (StateID 5). The level screen's pause button
// switches to it; leaving it returns to the level, goes to the level map or
// leaves the street through the cloud curtain.
//
// While it is current the game clock stands still (time scale 0), the listed
// effect sounds are muted, the menu HUD shows over the level and, once the
// achievement or mission tutorial is done, the quests panel of the level map
// is lifted over the pause screen. The settings screen opens over it (the
// pause state stays current) and brings pauseMenu back when it closes.
//
// Other features call OnClickPauseScreenEvents(1) (restart) and (3) (quit to
// the level map) after their own confirmation, on the component that sits on
// the host object next to MainMenuState; the partner daily challenge, the
// festival's exit and restart popups and the chef events rely on the exact
// sequences of those two indexes.
//
// Everything it asks of later features goes through their contracts, whose
// defaults answer while they are absent. It serves contracts::PauseScreen while it exists,
// and the screen's statics for the rest of the run (InstallPauseMenuStateLink).
//
// Deliberate choices:
//   - the resume button restarts the street's ambient loop (barbecue grill,
//     ramen broth pot) only when the level did resume: a back key taken by
//     another feature's popup, or refused by a chef event, leaves the level
//     paused, and the loop must not run then;
//   - the back key that paused the level (read by the level screen earlier in
//     the same frame) does not also resume it;
//   - quit to the level map goes through the cloud curtain when the street
//     scene has no level map of its own (it lives in the menu scene);
//   - the canvas and touch receiver given to pauseMenu on entry are the ones
//     removed on exit: a canvas the view carries itself is kept (and used),
//     and a second entry does not stack a second canvas.

#include <memory>

#include "app/menusystem/MenuState.h"
#include "contracts/PauseScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"
#include "engine/ui/Canvas.h"

namespace contracts {
class PauseScreen;
}

class PauseMenuState : public MenuState {
  TRV_COMPONENT(PauseMenuState, "PauseMenuState")

  // Button indexes of OnClickPauseScreenEvents.
  static constexpr int kResume = 0;
  static constexpr int kRestart = 1;
  static constexpr int kSettings = 2;
  static constexpr int kQuit = 3;
  static constexpr int kBack = 4;
  static constexpr int kLeaveStreet = 5;

  // Streets with something of their own on the pause screen.
  static constexpr int kTacoStreet = 16;
  // The last street id with the attempt event and the limited-level rules.
  static constexpr int kLastCareerStreet = 23;

  // Sorting of the canvas given to pauseMenu, and of the quests panel over
  // the pause screen and back under it.
  static constexpr const char* kCanvasLayer = "CanvasLayer";
  static constexpr int kPauseMenuSortingOrder = 51;
  static constexpr int kQuestPanelOverPauseOrder = 75;
  static constexpr int kQuestPanelOrder = 55;
  // Real seconds before a quests refresh opens the quests screen.
  static constexpr float kQuestRefreshDelay = 0.5f;

  // --- Statics -------------------------------------------------------------------------
  // A level is paused: set on entry, cleared by every way out of the pause,
  // by the chef events' own restart and quit handlers and by the resets of
  // the settings. Opening the settings keeps it set.
  static inline bool isGamePause = false;
  static void ResetForTests();

  PauseMenuState();

  // --- Fields ----------------------------------------------------------------------------
  // The pause screen's view; always shown and hidden with its parent.
  engine::Ref<engine::GameObject> pauseMenu;
  // Restart or leave has been carried out: every button index and the back
  // key are ignored from then on (the scene is replaced). Only ever set here;
  // the chef events' own handlers set it too.
  bool isMenuButtonClicked = false;
  // Whether OnBack ends with the tap sound; cleared at the start of every
  // OnBack, set by a resume.
  bool canPlayTapSound = false;

  // The delayed opening of the quests screen; empty when none runs.
  engine::Coroutine dailyQuestCoroutine;

  // --- Life cycle ------------------------------------------------------------------------
  void Awake() override;
  // The back key, once a frame while enabled.
  void Update() override;
  void OnDestroy() override;

  // --- Screen state ----------------------------------------------------------------------
  void OnEnter() override;
  void OnExit() override;
  // The back key; also the buttons 0 and 4.
  void OnBack() override;

  // --- Buttons ----------------------------------------------------------------------------
  // 0 resume, 1 restart, 2 settings, 3 quit to the level map, 4 back, 5 leave
  // the street; any other index does nothing.
  void OnClickPauseScreenEvents(int buttonIndex);
  // The festival street's exit and restart buttons.
  void RVFExitOption();
  void RVFRestartOption();
  // Opens the quests screen after a refresh of the day's quests.
  void ShowQuestUIOnRefresh();

 private:
  engine::Routine ShowQuestUIAfterDelay();
  void Resume();
  void Restart();
  void Quit();
  void LeaveStreet();
  void OpenSettings();
  // The partner's confirmation before restart (restart true) or quit; true
  // when its popup was opened and the caller stops.
  bool AskPartnerConfirmation(bool restart);
  void HideTutorialStep();
  // In a chef event mode: tap sound and the mode's confirmation; true when
  // the caller stops.
  bool ChefModeConfirmation(bool restart);
  // In a chef event mode: one of the level's own popups is up over the pause.
  bool ChefPopupOverPause();
  void ResetLevelAnalytics();
  void LeaveLevelView();
  void SendAttemptEvent();
  void SendAbandonReport(const char* logLine, bool withLevelComplete);
  void SendTowerReport(int isReplayed);
  void SubscribeQuestRefresh();
  void UnsubscribeQuestRefresh();
  void StopQuestRoutine();

  // The frame of the last OnEnter: its back key was the one that paused.
  int enteredFrame_ = -1;
  // The canvas and touch receiver this state put on pauseMenu, removed on exit.
  engine::Ref<engine::ui::Canvas> addedCanvas_;
  engine::Ref<engine::ui::GraphicRaycaster> addedRaycaster_;
  // contracts::PauseScreen while this screen exists: the settings, the wipe and the
  // level session (was the level left from here) read it.
  engine::ComponentServices services_;
};

// Registers the pause screen's operations that buttons and animation events
// call by name ("RVFExitOption", "RVFRestartOption", "ShowQuestUIOnRefresh",
// "OnBack"). The state also calls it when it wakes; calling it again is harmless.
void RegisterPauseMenuStateMethods();

// What a pause screen answers as contracts::PauseScreen while it exists;
// with no owner, the statics alone.
std::shared_ptr<contracts::PauseScreen> MakePauseScreenAnswer(PauseMenuState* owner);

// Installs the pause screen's statics (contracts::PauseScreen) as the
// stand-in for the whole run, beneath any service that answers instead.
void InstallPauseMenuStateLink();
