/*
 * Drives a paused level from entry to one of its ways out. OnEnter freezes the game clock, raises
 * the pause view and sets isGamePause; OnExit takes the view down again. Button presses arrive as
 * indexes in OnClickPauseScreenEvents, while the back key comes through Update to OnBack, which
 * offers it to whatever is open over the pause before it resumes. Restart, Quit and LeaveStreet
 * first pass a chain of confirmations, any of which can stop them, and then clean up and report
 * the abandoned level. isGamePause has to be cleared before the next screen is asked for, because
 * OnExit reads it to decide about the sound.
 */
#include "app/pause/PauseMenuState.h"

#include <string>

#include "app/mainmenu/MainMenuLinks.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/popups/PopUpManager.h"
#include "app/popups/PopupLinks.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/CityMapStatics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/DailyChallenge.h"
#include "contracts/GenericUi.h"
#include "contracts/Leagues.h"
#include "contracts/LevelMapLive.h"
#include "contracts/LevelResult.h"
#include "contracts/LevelScreen.h"
#include "contracts/LevelSession.h"
#include "contracts/PauseScreen.h"
#include "contracts/Quests.h"
#include "contracts/Settings.h"
#include "contracts/Social.h"
#include "contracts/StreetIds.h"
#include "contracts/Tutorial.h"
#include "contracts/events/ChefEvent.h"
#include "contracts/events/Festival.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SeasonalEvent.h"
#include "contracts/events/StarCollectEvent.h"
#include "contracts/events/StreakEvent.h"
#include "contracts/events/SuperChef.h"
#include "contracts/events/TowerEvent.h"
#include "contracts/kitchens/FestivalKitchen.h"
#include "contracts/kitchens/TacoKitchen.h"
#include "core/net/NetworkSignals.h"
#include "core/signals/SignalManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"

using engine::GameObject;

namespace {

using Hub = Vessik::Core::SignalSystem::SignalManager;

using engine::ParentOf;
using engine::SetShown;
using engine::ShownInHierarchy;

// A view shown and hidden together with its parent.
void SetShownWithParent(GameObject* go, bool on) {
  // A missing or destroyed view leaves its parent untouched as well.
  if (!engine::IsAlive(go)) return;
  // The view needs both switches: an active object under an inactive parent still does not show.
  SetShown(ParentOf(go), on);
  go->SetActive(on);
}

void SetSortingOrder(GameObject* go, int order) {
  // An object without a canvas of its own is left as it is.
  if (!engine::IsAlive(go)) return;
  if (auto* canvas = go->GetComponent<engine::ui::Canvas>()) canvas->set_sortingOrder(order);
}

SoundManager* Sound() { return SoundManager::instance(); }

void PlaySfx(SoundState state) {
  if (SoundManager* sound = Sound()) sound->PlaySFX(state, false);
}
void PlayTap() { PlaySfx(SoundState::SFX_BUTTON_TAP); }
void PlayRefusal() { PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE); }

GameObject* QuestPanel() { return contracts::Get<contracts::LevelMapLive>().dailyQuestSystemScreen(); }

// True in either chef event mode. OnEnter then leaves out the whole quests part of the pause: the
// refresh, the panel and its tutorials.
bool ChefMode() { return Global::isSuperChefGameMode || Global::isPelbinEventGameMode; }

// Quit uses this to tell whether the level map can be opened directly. Empty slots in the host's
// list are skipped.
bool HostHasScreen(const MenuSystem& host, StateID id) {
  for (const auto& state : host.states)
    if (state && state->ID() == id) return true;
  return false;
}

bool TutorialPlaying() { return contracts::Get<contracts::Tutorial>().onBoardingPlaying(); }

// A street outside the list counts as off: with 3 flags, city 2 reads the last one, while city 3
// and city -1 give false without touching the vector.
bool StreetFlag(const std::vector<bool>& flags, int city) {
  return city >= 0 && city < static_cast<int>(flags.size()) && flags[static_cast<size_t>(city)];
}

// The street's challenge track is on and the level was not started from the
// city map's play button: a challenge level.
bool ChallengeLevel(int city) {
  // All three conditions must hold: the street's track enabled, the same track unlocked, and no
  // start from the play button. A street missing from either list is therefore no challenge level.
  const bool playButton = contracts::Get<contracts::CityMapStatics>().isPlayButtonClicked();
  return StreetFlag(Global::isChallengeEnabled, city) && StreetFlag(Global::isChallangeUnlocked, city) && !playButton;
}

void SendEvent(contracts::AnalyticsEventName eventName) {
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(eventName);
}

void SendFirebaseEvent(contracts::AnalyticsEventName eventName) {
  contracts::Get<contracts::Analytics>().SendFirebaseEvent(eventName);
}

}  // namespace

void RegisterPauseMenuStateMethods() {
  using engine::MethodRegistry;
  MethodRegistry::Register<PauseMenuState>("RVFExitOption", &PauseMenuState::RVFExitOption);
  MethodRegistry::Register<PauseMenuState>("RVFRestartOption", &PauseMenuState::RVFRestartOption);
  MethodRegistry::Register<PauseMenuState>("ShowQuestUIOnRefresh", &PauseMenuState::ShowQuestUIOnRefresh);
  MethodRegistry::Register<PauseMenuState>("OnBack", &PauseMenuState::OnBack);
}

void PauseMenuState::ResetForTests() { isGamePause = false; }

PauseMenuState::PauseMenuState() { stateID = StateID::PauseMenuState; }

// --- Life cycle -----------------------------------------------------------------------------------------

void PauseMenuState::Awake() {
  RegisterPauseMenuStateMethods();
  InstallPauseMenuStateLink();
  services_.Install<contracts::PauseScreen>(MakePauseScreenAnswer(this));
  // Update reads the back key only while the component is enabled, so it stays off until OnEnter
  // turns it on and goes off again in OnExit.
  set_enabled(false);
  stateID = StateID::PauseMenuState;
}

void PauseMenuState::Update() {
  // The press that paused the level (the level screen's back key, earlier in
  // the same frame) is not a second press that resumes it.
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && engine::Time::frameCount() != enteredFrame_) OnBack();
}

// The refresh event belongs to the quests feature and can outlive this screen, so the delegate
// bound to this object is taken out before the object goes.
void PauseMenuState::OnDestroy() {
  UnsubscribeQuestRefresh();
  services_.RemoveAll();
}

// The event may be null, in which case there is nothing to subscribe to and the pause works
// without refreshes.
void PauseMenuState::SubscribeQuestRefresh() {
  if (engine::Event<>* refreshed = contracts::Get<contracts::Quests>().showQuestUIOnRefresh())
    refreshed->Add(engine::Delegate<>::Bind(this, &PauseMenuState::ShowQuestUIOnRefresh));
}

// Binds the same object and method as the subscription, which is how the delegate to remove is
// identified.
void PauseMenuState::UnsubscribeQuestRefresh() {
  if (engine::Event<>* refreshed = contracts::Get<contracts::Quests>().showQuestUIOnRefresh())
    refreshed->Remove(engine::Delegate<>::Bind(this, &PauseMenuState::ShowQuestUIOnRefresh));
}

// Clearing the handle as well marks that no opening is waiting, so a second call finds nothing to
// stop.
void PauseMenuState::StopQuestRoutine() {
  if (dailyQuestCoroutine) StopCoroutine(dailyQuestCoroutine);
  dailyQuestCoroutine = {};
}

// --- Screen state -----------------------------------------------------------------------------------------

void PauseMenuState::OnEnter() {
  Hub::Me().Fire(OnPauseNetworkCheckSignal{true});
  contracts::Get<contracts::Leagues>().EnableIcon();

  if (!ChefMode()) {
    SubscribeQuestRefresh();
    // A refresh that came in before the pause is still flagged here, and the quests screen opens
    // for it after a short delay, given a connection. Any earlier wait is stopped first so that
    // only one runs.
    if (contracts::Get<contracts::Quests>().isShowDailyQuestUIOnRefresh() && MenuSystem::CheckInternetConnection()) {
      StopQuestRoutine();
      dailyQuestCoroutine = StartCoroutine(ShowQuestUIAfterDelay());
    }
  }

  set_enabled(true);
  // Update compares against this number: a level paused in frame 500 ignores Escape in frame 500
  // and accepts it from frame 501 on.
  enteredFrame_ = engine::Time::frameCount();
  Global::isGamePlayState = true;
  // OnExit does not start the clock again. Resume and LeaveLevelView do so before they hand over
  // to the next screen.
  engine::Time::set_timeScale(0.0f);

  SetShownWithParent(pauseMenu.get(), true);
  if (GameObject* view = pauseMenu.get()) {
    engine::ui::Canvas* canvas = view->GetComponent<engine::ui::Canvas>();
    // Destruction is deferred, so a quick second entry can still find the canvas that the last
    // exit condemned. It counts as absent and a fresh one is added; only an added canvas is
    // remembered for removal.
    if (!canvas || canvas->pendingDestroy()) {
      canvas = view->AddComponent<engine::ui::Canvas>();
      addedCanvas_ = canvas;
    }
    auto* raycaster = view->GetComponent<engine::ui::GraphicRaycaster>();
    if (!raycaster || raycaster->pendingDestroy()) addedRaycaster_ = view->AddComponent<engine::ui::GraphicRaycaster>();
    // Without the override the canvas would take its order from the canvas above it, and the layer
    // and order set next would have no effect.
    canvas->set_overrideSorting(true);
    canvas->set_sortingLayerName(kCanvasLayer);
    canvas->set_sortingOrder(kPauseMenuSortingOrder);
  }

  isGamePause = true;
  if (SoundManager* sound = Sound()) sound->MuteAllSFXFromList(true);

  SetShownWithParent(contracts::Get<contracts::CityMapLive>().menuHUD(), true);

  // Rewards in flight vanish while the level is paused.
  if (GameObject* flights = contracts::Get<contracts::LevelScreen>().parentObj();
      engine::IsAlive(flights) && flights->transform()->childCount() > 0)
    flights->SetActive(false);

  // One finished tutorial is enough to show the panel. Inside the block at most one of the two is
  // therefore still open, which the choice of lesson below relies on.
  const bool achievementDone = Global::isAchievementOnBoardingDone();
  const bool missionDone = Global::isMissionOnBoardingDone();
  if (MenuSystem::instance() && (achievementDone || missionDone) && !ChefMode()) {
    GameObject* panel = QuestPanel();
    SetShown(panel, true);
    SetSortingOrder(panel, kQuestPanelOverPauseOrder);

    // Exactly one of three things follows. With the achievement tutorial open, its lesson runs
    // only if the first achievement is unlocked and unclaimed; if it is already claimed, the
    // mission tutorial must be the finished one, so the choice falls through to the daily quest
    // lesson.
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    contracts::Achievements& achievements = contracts::Get<contracts::Achievements>();
    // A first achievement claimed before its lesson came (a restored saved
    // game) has nothing left for the lesson to point at.
    if (!achievementDone && achievements.isUnlocked(contracts::CustomAchievementsIDs::serveACustomers) &&
        !achievements.isClaimed(contracts::CustomAchievementsIDs::serveACustomers)) {
      tutorial.set_onBoardingPlaying(true);
      tutorial.DisplayInGameOnBoarding(InGameBoardingIDs::achievementTapOnMissionBtn);
    } else if (!missionDone && Global::showOnBoardingForMissions() && Global::isLetsStartCookingOnBoardingDone()) {
      tutorial.set_onBoardingPlaying(true);
      tutorial.DisplayInGameOnBoarding(InGameBoardingIDs::missionTapHereMsg1);
    } else {
      contracts::Get<contracts::Quests>().ShowOnBoardingForDailyQuest();
    }
  }

  if (MainMenuState* menu = MainMenuState::instance()) {
    MainMenuState::dontUpdateHUD = false;
    menu->UpdateTreasury();
  }
}

void PauseMenuState::OnExit() {
  // Done whether or not this entry subscribed, since the chef mode check is made only on the way
  // in.
  UnsubscribeQuestRefresh();
  set_enabled(false);
  Global::isGamePlayState = false;

  SetShownWithParent(pauseMenu.get(), false);
  // Both references are empty when the view brought its own components, and those stay on it. They
  // are cleared afterwards so that the next entry starts with nothing to remove.
  if (addedRaycaster_) engine::Destroy(addedRaycaster_);
  if (addedCanvas_) engine::Destroy(addedCanvas_);
  addedRaycaster_ = nullptr;
  addedCanvas_ = nullptr;
  if (GameObject* view = pauseMenu.get())
    if (auto* animator = view->GetComponent<engine::Animator>()) animator->Rebind();

  if (Global::isSfxOn() && !isGamePause)
    if (SoundManager* sound = Sound()) sound->MuteAllSFXFromList(false);

  // Undoes the lift from OnEnter: the panel is hidden and returns to its usual order for the level
  // map.
  if (MenuSystem::instance()) {
    GameObject* panel = QuestPanel();
    SetShown(panel, false);
    SetSortingOrder(panel, kQuestPanelOrder);
  }
}

// --- Quests refresh -----------------------------------------------------------------------------------------

engine::Routine PauseMenuState::ShowQuestUIAfterDelay() {
  // Real time: the game clock stands still while paused.
  co_yield engine::WaitForSecondsRealtime(kQuestRefreshDelay);
  // Calls the same method as the refresh event, so both paths obey the same checks.
  ShowQuestUIOnRefresh();
}

void PauseMenuState::ShowQuestUIOnRefresh() {
  // The event and the delayed routine both end here. Whichever comes first cancels the waiting
  // one, and clearing the flag below keeps the next pause from opening the screen for the same
  // refresh.
  StopQuestRoutine();
  contracts::Quests& quests = contracts::Get<contracts::Quests>();
  quests.set_isShowDailyQuestUIOnRefresh(false);
  // The button call is made only while the quests screen is closed, so a screen that is already up
  // is left alone.
  if (!quests.isUIActive() && Global::isDailyQuestGeneralOnBoardingDone()) quests.OnClickShowUIButton();
}

// --- Back key ---------------------------------------------------------------------------------------------

void PauseMenuState::OnBack() {
  // From here on the order decides who gets the key: each check that takes it returns, and the
  // level resumes only when none does. A new popup over the pause needs its own check above the
  // resume, or the key would resume the level beneath it.
  canPlayTapSound = false;
  if (MenuSystem::isBackDisabled) return;

  if (contracts::Get<contracts::DailyChallenge>().OnBack()) return;
  // The account screens and their questions (the logout's yes or no) open
  // over the settings from their buttons: the key closes the topmost of them
  // before the settings under it.
  if (contracts::Get<contracts::GenericUi>().OnBack()) return;
  if (contracts::Get<contracts::CloudSave>().OnBack()) return;
  if (contracts::Get<contracts::Social>().OnBack()) return;
  if (contracts::Get<contracts::StreakEvent>().OnBack()) return;
  // The festival popup is asked whether it is up, not whether it handled the key, so the key is
  // used up in either case.
  if (contracts::Get<contracts::Festival>().IsPauseMenuRVFPopUpActive()) {
    contracts::Get<contracts::Festival>().OnBack();
    return;
  }
  // Stands below the popup checks, so those popups can still be closed after a restart or leave
  // has begun. Everything further down, resuming included, is blocked.
  if (isMenuButtonClicked) return;

  contracts::Quests& questScreen = contracts::Get<contracts::Quests>();
  // While the quests screen refuses input or plays its animation, the key is swallowed and not
  // kept for later.
  if (!questScreen.isInputEnabled() || questScreen.isDailyQuestAnimationPlaying()) return;
  if (TutorialPlaying()) {
    // A tutorial step is recognised by its text name: any step with "dailyQuest" in it holds the
    // key until the step is over.
    const std::string step = InGameBoarding::ToString(contracts::Get<contracts::Tutorial>().currentBoardingID());
    if (step.find("dailyQuest") != std::string::npos) return;
  }

  MainMenuState* menu = MainMenuState::instance();
  if (menu && ShownInHierarchy(menu->notificationPopUp.get())) {
    menu->DisableNotificationPopUp();
    return;
  }
  // The settings open without a change of state, so this screen keeps receiving the key and has to
  // pass it on.
  if (contracts::Settings& settings = contracts::Get<contracts::Settings>(); settings.enabled()) {
    settings.OnSettingsBack();
    return;
  }
  GameObject* panel = QuestPanel();
  // The unclaimed quests view is closed before the quests screen under it. If the panel shows with
  // neither of them open, the key goes on towards the resume.
  if (ShownInHierarchy(panel)) {
    if (ShownInHierarchy(questScreen.go_UnClaimedQuestUI())) {
      questScreen.CloseUnlockedQuestUI();
      return;
    }
    if (questScreen.isUIActive()) {
      questScreen.OnBack();
      return;
    }
  }

  // A chef level's own confirmations over the pause (restart, quit, extra
  // life, tickets) take the key from the event's screens: the key closes
  // the popup and leaves the pause up, whichever of the two reads it first.
  contracts::SuperChef& superChef = contracts::Get<contracts::SuperChef>();
  contracts::PelbinEvent& pelbin = contracts::Get<contracts::PelbinEvent>();
  if (ChefPopupOverPause()) return;
  // A chef event keeps the pause for a moment after some of its popups
  // close: a present event's hold keeps it, whatever the other one says.
  const bool allowed =
      (!superChef.HasMaster() || superChef.shoudShowPause()) && (!pelbin.HasMaster() || pelbin.shoudShowPause());
  // With no chef event present both halves are true and the level resumes. If one holds the pause,
  // only a playing tutorial gets past it, and that resume makes no tap sound.
  if (allowed) {
    Resume();
    if (canPlayTapSound) PlayTap();
  } else if (TutorialPlaying()) {
    Resume();
  }
}

// The clock and the flag change before the state does: OnExit unmutes the effects only if
// isGamePause is already false.
void PauseMenuState::Resume() {
  engine::Time::set_timeScale(1.0f);
  isGamePause = false;
  canPlayTapSound = true;
  if (MenuSystem* host = MenuSystem::instance()) host->changeState(StateID::InGameState, false);
}

// --- Buttons ----------------------------------------------------------------------------------------------

void PauseMenuState::OnClickPauseScreenEvents(int buttonIndex) {
  // Callers from other features come through here too, so a second restart or quit is dropped once
  // the first is under way.
  if (isMenuButtonClicked) return;
  switch (buttonIndex) {
    case kResume:
      OnBack();
      if (isGamePause) break;  // the level did not resume: no ambient loop yet
      if (SoundManager* sound = Sound()) sound->PlayStreetPlayLoop(Global::cityID);
      break;
    case kRestart:
      Restart();
      break;
    case kSettings:
      OpenSettings();
      break;
    case kQuit:
      Quit();
      break;
    case kBack:
      OnBack();
      break;
    case kLeaveStreet:
      LeaveStreet();
      break;
    default:
      break;
  }
}

void PauseMenuState::OpenSettings() {
  if (ServerDataHandler::OpenDemoLevel()) {
    PlayRefusal();
    return;
  }
  SetShownWithParent(pauseMenu.get(), false);
  PlayTap();
  // Being enabled is also what makes OnBack hand the back key to the settings.
  contracts::Get<contracts::Settings>().set_enabled(true);
  if (MenuSystem::instance()) {
    GameObject* panel = QuestPanel();
    SetShown(panel, false);
    SetSortingOrder(panel, kQuestPanelOrder);
  }
}

// Restart and quit each have their own flag. The first restart sets its flag, opens the popup and
// returns true; the confirmed second call finds the flag and returns false, so the restart goes
// on. A quit after that is still asked about separately.
bool PauseMenuState::AskPartnerConfirmation(bool restart) {
  contracts::DailyChallenge& partner = contracts::Get<contracts::DailyChallenge>();
  if (!partner.IsUnlockConditionMet() || !partner.IsBonusKcashWithdrawn()) return false;
  // Once asked, the partner's views call again with the same index: the flag lets that call through.
  if (restart ? partner.isRestartCalledFromPause() : partner.isQuitCalledFromPause()) return false;
  if (restart)
    partner.set_isRestartCalledFromPause(true);
  else
    partner.set_isQuitCalledFromPause(true);
  partner.ShowPopup(contracts::DailyChallengePopup::ConfirmationScreen, nullptr);
  return true;
}

// Does nothing when no tutorial is playing, so callers need no check of their own.
void PauseMenuState::HideTutorialStep() {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  if (!tutorial.onBoardingPlaying()) return;
  tutorial.HideInGameOnBoarding(tutorial.currentBoardingID());
  tutorial.set_onBoardingPlaying(false);
}

bool PauseMenuState::ChefPopupOverPause() {
  contracts::ChefEvent* mode = nullptr;
  if (Global::isSuperChefGameMode)
    mode = &contracts::Get<contracts::SuperChef>();
  else if (Global::isPelbinEventGameMode)
    mode = &contracts::Get<contracts::PelbinEvent>();
  // Without a master the event has no popups to ask about. If both mode flags were set, the super
  // chef would be the one consulted.
  if (!mode || !mode->HasMaster()) return false;
  using Popup = contracts::ChefEventPopUp;
  for (Popup popup : {Popup::LevelRestart, Popup::LevelQuit, Popup::ExtraLifePurchase, Popup::TicketBuying})
    if (mode->IsPopUpShown(popup)) return true;
  return false;
}

// A true result stops the caller before its own saving, resets and reports; carrying out the
// restart or quit is then up to the event.
bool PauseMenuState::ChefModeConfirmation(bool restart) {
  contracts::ChefEvent* mode = nullptr;
  if (Global::isSuperChefGameMode)
    mode = &contracts::Get<contracts::SuperChef>();
  else if (Global::isPelbinEventGameMode)
    mode = &contracts::Get<contracts::PelbinEvent>();
  else
    return false;
  PlayTap();
  if (restart)
    mode->SetLevelRestartPopUp();
  else
    mode->SetGotoMainMenuPopUp();
  return true;
}

void PauseMenuState::Restart() {
  if (AskPartnerConfirmation(true)) return;

  contracts::StreakEvent& streak = contracts::Get<contracts::StreakEvent>();
  if (streak.currentState() == contracts::StreakEventState::Running &&
      streak.streakStatus() == contracts::StreakStatus::Lost) {
    PopUpManager::set_IsStreakEventPopupEnableForUser(false);
    // The popup can outlast this screen. The reference then yields null and the callback does
    // nothing, where a plain pointer would dangle.
    engine::Ref<PauseMenuState> self(this);
    // The callback starts the restart again from the top, so the partner's question and the streak
    // check are both passed through once more.
    streak.ShowPopup(contracts::StreakEventPopup::mainScreen, [self] {
      if (PauseMenuState* pause = self.get()) pause->OnClickPauseScreenEvents(kRestart);
    });
    return;
  }

  HideTutorialStep();
  if (ChefModeConfirmation(true)) return;

  isGamePause = false;
  SetShownWithParent(pauseMenu.get(), false);
  // Set only after every confirmation has let the restart through. Set any earlier, the repeated
  // call from a popup would be turned away at the button entry.
  isMenuButtonClicked = true;
  // The attempt given up is over: its counters are saved now.
  engine::PlayerPrefs::Save();
  contracts::Get<contracts::LevelResult>().Retry();
  SendAbandonReport("<color=cyan> [VIZ] Level Abandoned 2", false);
  SendTowerReport(1);
}

void PauseMenuState::Quit() {
  if (AskPartnerConfirmation(false)) return;
  contracts::Get<contracts::Quests>().SetNotificationVisibility(false);
  if (ServerDataHandler::OpenDemoLevel()) {
    PlayRefusal();
    return;
  }
  HideTutorialStep();
  if (ChefModeConfirmation(false)) return;

  // Nothing has been reset or reported up to this point, so a quit stopped by a refusal or a
  // confirmation leaves the level's figures as they were.
  ResetLevelAnalytics();
  contracts::LevelSession& session = contracts::Get<contracts::LevelSession>();
  session.ClearCurrentCustomerDetails();
  session.ResetCoinLabel();
  if (SoundManager* sound = Sound()) sound->RemoveAllSFXFromList();
  PlayTap();
  // The id counts from 0 and the scene names from 1: cityID 4 gives "City5".
  Global::previousSceneName = "City" + std::to_string(Global::cityID + 1);
  // Has to come before the change of state, since it clears isGamePause for OnExit and restarts
  // the clock.
  LeaveLevelView();
  Global::loadLevelSelectionScreen = true;
  SendAttemptEvent();
  SendAbandonReport("<color=cyan> [VIZ] Level Abandoned 4", true);
  SendTowerReport(1);
  MenuSystem* host = MenuSystem::instance();
  if (!host) return;
  if (HostHasScreen(*host, StateID::LevelSelectionState)) {
    host->changeState(StateID::LevelSelectionState, false);
    return;
  }
  // A street scene without the level map: it lives in the menu scene, which
  // the curtain loads and opens on it (loadLevelSelectionScreen). The level
  // is over as the pause is left, and the scene goes, so nothing on this
  // screen may be pressed meanwhile.
  Global::isGamePlayState = false;
  isMenuButtonClicked = true;
  host->CloudStateTransition(0);
}

void PauseMenuState::LeaveStreet() {
  if (ServerDataHandler::OpenDemoLevel()) {
    PlayRefusal();
    return;
  }
  HideTutorialStep();
  if (ChefModeConfirmation(false)) return;

  PlayTap();
  // Set once no confirmation can stop the leaving any more, so a declined question keeps the
  // buttons working while the curtain can no longer be started twice.
  isMenuButtonClicked = true;
  ResetLevelAnalytics();
  SendAttemptEvent();
  SendAbandonReport("<color=cyan> [VIZ] Level Abandoned 3", true);
  LeaveLevelView();
  Global::loadCitySelectionStateFromIngame = true;
  Global::isGamePlayState = false;
  // These two streets drop their kitchen's progress when the street is left. Quit does not do
  // this.
  if (Global::cityID == kTacoStreet) {
    contracts::Get<contracts::TacoKitchen>().ResetProgress();
  } else if (Global::cityID == contracts::kFestivalStreet) {
    contracts::Get<contracts::FestivalKitchen>().ResetProgress();
  }
  SendTowerReport(0);
  if (MenuSystem* host = MenuSystem::instance()) host->CloudStateTransition(0);
}

void PauseMenuState::RVFExitOption() {
  contracts::Get<contracts::Festival>().OpenLevelExitScreenPopup(false);
  PlayTap();
}

void PauseMenuState::RVFRestartOption() {
  contracts::Get<contracts::Festival>().OpenRestartLevelScreenPopup();
  PlayTap();
}

// --- Shared steps of quit, leave and restart ----------------------------------------------------------------

void PauseMenuState::ResetLevelAnalytics() {
  // Can run again without harm, since the experience is worked out from totals: 1250 now and 1200
  // at the level's start give 50 each time.
  Global::gcSourced = "0";
  Global::pcSourced = "0";
  // What the level earned: the lifetime total less the total at its start
  // (the field itself may already hold a difference, so it is no start value).
  Global::earnedXP = Global::totalXPEarned() - Global::totalXPAtLevelStart;
  Global::earnedStars = 0;
}

void PauseMenuState::LeaveLevelView() {
  // The level is over: the counters its frames left waiting are saved now.
  engine::PlayerPrefs::Save();
  engine::Time::set_timeScale(1.0f);
  isGamePause = false;
  contracts::LevelScreen& level = contracts::Get<contracts::LevelScreen>();
  SetShownWithParent(level.inGameHUD(), false);
  SetShownWithParent(level.gamePlay(), false);
}

void PauseMenuState::SendAttemptEvent() {
  const int city = Global::cityID;
  // The limit is inclusive: street 23 still sends an attempt, street 24 sends none.
  if (city > kLastCareerStreet) return;
  contracts::SeasonalEvent& seasonal = contracts::Get<contracts::SeasonalEvent>();
  // A seasonal event counts only if it is running and was also clicked; one of the two alone
  // leaves the level an ordinary attempt.
  const bool seasonalLevel = seasonal.isSeasonalEventRunning() && seasonal.IsSeasonalEventClicked() == 1;
  SendEvent(ChallengeLevel(city) || seasonalLevel ? MenuAnalyticsEvent::challenge_level_attempt
                                                  : MenuAnalyticsEvent::level_attempt);
}

// The first event goes out for every abandoned level; what follows depends on its kind. On street
// 10 a challenge level with the star timer running reports as Carnival only, because the challenge
// is tested first. On street 24 the timer does not count, and the ordinary report is sent.
void PauseMenuState::SendAbandonReport(const char* logLine, bool withLevelComplete) {
  SendEvent(MenuAnalyticsEvent::swrve_Level_Abandoned);
  engine::Log::Info(logLine);

  const int city = Global::cityID;
  contracts::StarCollectEvent& stars = contracts::Get<contracts::StarCollectEvent>();
  const bool starTimer = stars.IsStarCollectEventTimerStarted();
  const bool challenge = city <= kLastCareerStreet && ChallengeLevel(city);
  const bool limited = city <= kLastCareerStreet && (challenge || Global::isSuperChefGameMode || starTimer);
  contracts::LevelSession& session = contracts::Get<contracts::LevelSession>();

  if (limited) {
    if (challenge) {
      // The level number is shifted by one for the report: 4 is sent as 5.
      MenuSystem::SendLimitedEventAbandon(Global::LimitedTypeEventName::Carnival, 0,
                                          session.challangeLevelNumber() + 1);
    } else if (starTimer) {
      MenuSystem::SendLimitedEventAbandon(Global::LimitedTypeEventName::StarHaul,
                                          MenuSystem::StarCollectMilestone(stars), Global::levelNoForAnalytics());
    }
    // A super-chef level alone reports nothing here.
    return;
  }

  // The result and the coins are stored in the globals before the event is sent, so that they
  // already describe this attempt when it goes out.
  Global::levelResultValue = Global::LevelResultValue::Abandon;
  Global::coinsEarned_LevelResult = session.coinsCollected();
  SendFirebaseEvent(MenuAnalyticsEvent::n_level);
  // An abandoned level paid nothing.
  if (withLevelComplete) contracts::Get<contracts::Analytics>().Track_LevelComplete_Event(0);
}

// Sends nothing unless the tower event allows tracking. The stage index is reported counting from
// 1, so index 0 becomes stage 1.
void PauseMenuState::SendTowerReport(int isReplayed) {
  contracts::TowerEvent& tower = contracts::Get<contracts::TowerEvent>();
  if (!tower.CanTrackTOFAnalytics()) return;
  tower.TrackTOFLevelAttempt(0, 0, 0, contracts::TowerAttemptResult::LevelAbandoned, tower.tofID(), isReplayed,
                             tower.CurrentStageIndex() + 1);
}
