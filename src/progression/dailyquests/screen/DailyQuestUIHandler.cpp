/*
 * Drives the quests screen: its opener, three tabs, claim buttons, notification dots, popups and
 * the tutorial steps that teach them. The manager's static quest list and the saved counters hold
 * the state; rows keep a slot number and a click guard and are redrawn from that list. OnEnable
 * subscribes to the manager, menu and achievements events that trigger the redraws. Opening builds
 * the pages, then SetSelectedPage fills the chosen tab. A claim goes to the manager first, and the
 * reward flight and redraw follow only when it pays. Lessons depend on Global's done flags
 * together with the tutorial's current step.
 */
#include "progression/dailyquests/screen/DailyQuestUIHandler.h"

#include <algorithm>
#include <string>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/Log.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "progression/dailyquests/manager/DailyQuestManager.h"
#include "progression/dailyquests/screen/QuestRows.h"
#include "progression/dailyquests/screen/QuestScreenKeys.h"
#include "state/global/Global.h"
#include "ui/rewards/GenerateCollectableCoins.h"

namespace dailyquests {

namespace {

using engine::GameObject;
using engine::SetShown;
using engine::ShownInHierarchy;
using Step = ::InGameBoardingIDs;
using Page = DailyQuestUIHandler::eQuestPage;

// Inclusive: with cityID 23 the lessons can still start, with 24 ShowOnBoardingForDailyQuest
// refuses them.
constexpr int kLastStreetWithQuests = 23;
constexpr float kToastSeconds = 2.5f;
constexpr float kOnboardingHandOverDelay = 0.5f;

void PlaySfx(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}
contracts::Tutorial& Tutorial() { return contracts::Get<contracts::Tutorial>(); }
bool TutorialPlaying() { return Tutorial().onBoardingPlaying(); }
bool StepIs(Step id) { return Tutorial().currentBoardingID() == id; }
// Shows a lesson step, which holds the player (`playing`) while its message
// shows; false when the tutorial could not show it: then nothing is held.
bool StartStep(Step id, bool playing = true) {
  // The flag goes up before the step is displayed and is taken back if the step did not appear.
  // With playing false it is left as the caller had it.
  if (playing) Tutorial().set_onBoardingPlaying(true);
  Tutorial().DisplayInGameOnBoarding(id);
  if (Tutorial().IsStepObjectShown(id)) return true;
  if (playing) Tutorial().set_onBoardingPlaying(false);
  return false;
}
// Leaves currentBoardingID alone. Code that ends a whole lesson also sets it to defaultID, or
// StepIs would go on matching the old step.
void EndStep(Step id) {
  Tutorial().set_onBoardingPlaying(false);
  Tutorial().HideInGameOnBoarding(id);
}
void Analytics(contracts::AnalyticsEventName name) { contracts::Get<contracts::Analytics>().SendAnalyticsEvent(name); }

// Without a menu system this is NullStateID, which matches none of the screens tested here, so the
// opener stays hidden.
StateID CurrentScreen() {
  MenuSystem* host = MenuSystem::instance();
  return host ? host->currentStateID : StateID::NullStateID;
}
bool InMainMenuScene() { return engine::SceneManager::GetActiveScene().name().find("MainMenu") != std::string::npos; }
bool Online() { return MenuSystem::CheckInternetConnection(); }
// Eligibility is stored as an int, and a missing value reads as 0, so the quests are off until a 1
// has been saved.
bool QuestsOnForPlayer() { return kQuestIsEligible.GetInt(0) == 1; }

void SetText(engine::ui::Text* label, const std::string& text) {
  if (label) label->set_text(text);
}
// The localised text of key, or `fallback` while the table has none; shaped for Arabic.
std::string Localised(const std::string& key, const std::string& fallback) {
  const std::string text = Localization::Exists(key) ? Localization::Get(key) : fallback;
  return Localization::IsArabicSelected() ? Localization::ArabicForLabel(text, false) : text;
}
// Only a MiddleLeft label is changed. Centred labels keep their place, and a second call on the
// same label does nothing.
void RightAlignForArabic(engine::ui::Text* label) {
  if (label && Localization::IsArabicSelected() && label->alignment() == engine::ui::TextAnchor::MiddleLeft)
    label->set_alignment(engine::ui::TextAnchor::MiddleRight);
}

// A city without a name key gives back the caller's text. A key that the table lacks is shown as
// the key itself, and the word for street is added only where the name asks for it.
std::string LocationName(int cityID, const std::string& unchanged) {
  std::optional<StreetNameKey> name = StreetNameKeyOf(cityID);
  if (!name) return unchanged;
  std::string text = Localised(name->key, name->key);
  if (name->withStreetWord) text += " " + Localised("street", "street");
  return text;
}

bool AnyCompletedUnclaimed() {
  return std::any_of(DailyQuestManager::list_DailyQuest.begin(), DailyQuestManager::list_DailyQuest.end(),
                     [](const DailyQuest& q) { return q.m_bIsCompleted && !q.m_bIsClaimed; });
}

// The claim lesson is over: the player claimed a quest, or none is left to claim.
void FinishClaimLesson() {
  // Both steps are ended because the lesson can finish during the hand-over from the opener step
  // to the claim step.
  EndStep(Step::dailyQuestClaimEnable);
  EndStep(Step::dailyQuestClaim);
  Tutorial().set_currentBoardingID(Step::defaultID);
  Global::set_isDailyQuestClaimOnBoardingDone(true);
  Global::set_showOnBoardingForDailyQuest(false);
}

// The slot is the quest's m_iQuestID, not its place in the list. The result is null when the list
// holds no such quest, as can happen when the quests change under a drawn row.
const DailyQuest* QuestInSlot(int slot) {
  for (const DailyQuest& q : DailyQuestManager::list_DailyQuest)
    if (q.m_iQuestID == slot) return &q;
  return nullptr;
}

// A missing or destroyed object gives a default Vector3, so a flight can still be started.
engine::Vector3 At(const GameObject* go) {
  return engine::IsAlive(go) ? go->transform()->position() : engine::Vector3{};
}

}  // namespace

DailyQuestUIHandler* DailyQuestUIHandler::Instance() { return instance_.get(); }

void DailyQuestUIHandler::ResetForTests() {
  instance_ = {};
  isDailyQuestAnimationPlaying = false;
}

// --- Life cycle ----------------------------------------------------------------------------------------------

void DailyQuestUIHandler::Awake() {
  // The first screen to wake keeps the place. OnEnable then makes any other one remove itself.
  if (!instance_) instance_ = this;
}

void DailyQuestUIHandler::OnEnable() {
  if (instance_ && instance_.get() != this) {
    engine::Log::Warning("A second quests screen removes itself");
    Destroy(this);
    return;
  }
  instance_ = this;
  // Guards against adding the same delegates twice, which would run each handler twice per event.
  if (!subscribed_) {
    DailyQuestManager::showToastEvent.Add(engine::Delegate<bool>::Bind(this, &DailyQuestUIHandler::OnShowToast));
    MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &DailyQuestUIHandler::OnScreenChanged));
    // Each game event the quests take may light or clear the button's dots.
    DailyQuestManager::questEventTaken.Add(
        engine::Delegate<>::Bind(this, &DailyQuestUIHandler::checkForEnablingNotificationBasedOnQuest));
    // The quest day's time left, once a second while the quests run.
    DailyQuestManager::refreshTimerText.Add(
        engine::Delegate<const std::string&>::Bind(this, &DailyQuestUIHandler::UpdateRefreshTimer));
    // The day's end, which claims what was left unclaimed, and a new day's quests.
    DailyQuestManager::questsClaimedAtDayEnd.Add(
        engine::Delegate<>::Bind(this, &DailyQuestUIHandler::OnQuestsClaimedAtDayEnd));
    DailyQuestManager::dailyQuestsChanged.Add(
        engine::Delegate<>::Bind(this, &DailyQuestUIHandler::OnDailyQuestsChanged));
    // A claim on the achievements screen shows here too.
    if (engine::Event<>* rows = contracts::Get<contracts::Achievements>().rowsChanged())
      rows->Add(engine::Delegate<>::Bind(this, &DailyQuestUIHandler::OnTabRowsChanged));
    subscribed_ = true;
  }
  // The day may have ended while no screen was subscribed. The manager's flag keeps that popup
  // waiting until a screen is enabled.
  DailyQuestManager* manager = DailyQuestManager::Instance();
  if (manager && manager->b_isShowUnlockedPopUp) ShowUnclaimedQuestUI();
}

// Each delegate is bound to the same object and method as in OnEnable so that Remove finds it. A
// subscription added there needs its counterpart here, or the event keeps a binding to a disabled
// screen.
void DailyQuestUIHandler::OnDisable() {
  if (subscribed_) {
    DailyQuestManager::showToastEvent.Remove(engine::Delegate<bool>::Bind(this, &DailyQuestUIHandler::OnShowToast));
    MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &DailyQuestUIHandler::OnScreenChanged));
    DailyQuestManager::questEventTaken.Remove(
        engine::Delegate<>::Bind(this, &DailyQuestUIHandler::checkForEnablingNotificationBasedOnQuest));
    DailyQuestManager::refreshTimerText.Remove(
        engine::Delegate<const std::string&>::Bind(this, &DailyQuestUIHandler::UpdateRefreshTimer));
    DailyQuestManager::questsClaimedAtDayEnd.Remove(
        engine::Delegate<>::Bind(this, &DailyQuestUIHandler::OnQuestsClaimedAtDayEnd));
    DailyQuestManager::dailyQuestsChanged.Remove(
        engine::Delegate<>::Bind(this, &DailyQuestUIHandler::OnDailyQuestsChanged));
    if (engine::Event<>* rows = contracts::Get<contracts::Achievements>().rowsChanged())
      rows->Remove(engine::Delegate<>::Bind(this, &DailyQuestUIHandler::OnTabRowsChanged));
    subscribed_ = false;
  }
  // A duplicate that is removing itself must not clear the place of the screen that stays.
  if (instance_.get() == this) instance_ = {};
}

void DailyQuestUIHandler::OnDestroy() {
  if (instance_.get() == this) instance_ = {};
}

void DailyQuestUIHandler::Start() {
  EnableDailyQuest();
  checkForEnablingNotificationBasedOnQuest();
  // The tabs' dots from the achievements' and missions' state; their rows are
  // made when the screen first opens.
  checkForEnablingNotificationBasedOnAchievements();
  checkForEnablingNotificationBasedOnMissions();
}

void DailyQuestUIHandler::Update() {
  // Runs only on the city map, and only while a lesson is wanted there and none has been tried
  // since the last screen change.
  if (CurrentScreen() != StateID::CitySelectionState || OnBoardingShown || !showOnBoardingInCitySelection) return;
  // Unscaled time keeps the wait running when the game's time scale is 0. Close sets it to 3
  // seconds on the city map, so a lesson does not follow straight after the panel closes.
  _timer -= engine::Time::unscaledDeltaTime();
  if (_timer > 0.0f) return;
  _timer = 0.0f;
  // A popup of the queue (the daily reward, Zuze, an offer) has the screen:
  // the lesson waits until it closes.
  if (PopUpManager* queue = PopUpManager::Instance(); queue && queue->isAnyPopupActive) return;
  // When ShowOnBoardingForDailyQuest gets past its first checks it sets the flags that stop this
  // method. When it returns before that, for example offline before the first lesson, the next
  // frame tries again.
  if (!ShownInHierarchy(go_UnClaimedQuestUI.get())) ShowOnBoardingForDailyQuest();
}

// --- The quest system and its opener -------------------------------------------------------------------------

void DailyQuestUIHandler::EnableDailyQuest() {
  const StateID screen = CurrentScreen();
  bool shown = !(screen == StateID::CitySelectionState && !Global::isAchievementOnBoardingDone());
  if (!Global::isDailyQuestEnabledFromServer) shown = false;
  // The city map opens the screen from its side column's own quest icon: this
  // opener is the level map's and the pause screen's.
  if (screen != StateID::LevelSelectionState && screen != StateID::PauseMenuState) shown = false;
  SetShown(go_DailyQuestSystem.get(), shown);
  // Opens one half of Update's guard again on each screen change. The other half,
  // showOnBoardingInCitySelection, keeps its value.
  OnBoardingShown = false;
}

void DailyQuestUIHandler::OnScreenChanged(StateID screen) {
  // The opener follows the screens: shown where it belongs, hidden elsewhere.
  EnableDailyQuest();
  // The lessons that send the player to the quests' opener belong to the maps
  // that show it: left for another screen, the step ends and comes back with
  // the next visit (it is not marked done).
  if (screen != StateID::CitySelectionState && screen != StateID::LevelSelectionState && !isUIActive)
    for (Step opener : {Step::dailyQuestEnable, Step::dailyQuestClaimEnable, Step::dailyQuestProgressRewardClaimOpen})
      if (StepIs(opener)) {
        // The step is both hidden and reset to defaultID, so no later StepIs test takes the
        // abandoned lesson for a running one. With the panel open the opener steps are left alone.
        EndStep(opener);
        Tutorial().set_currentBoardingID(Step::defaultID);
      }
  // The missions' dot is the street's: none on the city map, the street's
  // own on its level map.
  checkForEnablingNotificationBasedOnMissions();
}

// Toggles the panel. A press is ignored during another toggle, during the map movement lesson,
// while input is off, or under the grand reward popup. OnBack closes the panel through here too,
// so the same guards hold for the back key.
void DailyQuestUIHandler::OnClickShowUIButton() {
  if (isDailyQuestAnimationPlaying) return;
  if (TutorialPlaying() && StepIs(Step::cityMapScreenMovement)) return;
  if (!isInputEnabled) return;
  if (ShownInHierarchy(go_GrandRewardPopUp.get())) return;
  const StateID screen = CurrentScreen();
  // A press that starts a lesson is used up by it and the panel stays closed. On the next press
  // the tutorial is already playing, so ShowOnBoardingForDailyQuest returns false and the panel
  // opens.
  if (!isUIActive &&
      (screen == StateID::CitySelectionState || (screen == StateID::PauseMenuState && Global::isSuperChefGameMode)) &&
      ShowOnBoardingForDailyQuest())
    return;

  // Raised around Open and Close, so a press that arrives from inside them returns at the first
  // check.
  isDailyQuestAnimationPlaying = true;
  isInputEnabled = false;
  DailyQuestManager::isShowDailyQuestUIOnRefresh = false;
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  Global::ui_button_click = std::string("DailyQuest");
  if (isUIActive)
    Close();
  else
    Open();
  isDailyQuestAnimationPlaying = false;
  // The panel has no slide of its own in this build: its completion is now.
  isInputEnabled = true;
}

void DailyQuestUIHandler::EnsureDailyPage() {
  if (!buildDailyPage) return;
  // The builder is moved out and the member emptied before the call, so the page is built once
  // even if building leads back here. The explicit null is needed because a moved-from callable is
  // not sure to be empty.
  auto build = std::move(buildDailyPage);
  buildDailyPage = nullptr;
  build(*this);
  ResetTopProgressBar();
}

void DailyQuestUIHandler::Open() {
  // The achievements lesson's hands point at the achievements screen's rows:
  // during it that screen takes the player.
  const bool achievementLesson = StepIs(Step::achievementTapOnMissionBtn) && !Global::isAchievementOnBoardingDone();
  if (achievementLesson) {
    HandOverToAchievementsScreen(static_cast<int>(Page::Achievements));
    return;
  }
  // The daily page and the tab rows have to exist before SetSelectedPage below fills them.
  EnsureDailyPage();
  EnsureTabRows();
  // Without the daily quests the achievements are the screen's first tab.
  mCurrentPage = QuestsOnForPlayer() ? Page::DailyQuest : Page::Achievements;
  // Set before any redraw. The milestone bar's refresh ends in SetGeneralNotification(true), which
  // keeps the opener's dot off only while this is true.
  isUIActive = true;
  SetShown(questBGScreen.get(), true);
  SetGeneralNotification(false);

  if (Global::showOnBoardingForDailyQuest()) {
    // At most one pair is chosen: the first lesson not yet done whose opener step is current. With
    // no match both stay at defaultID and no hand-over starts.
    Step from = Step::defaultID, to = Step::defaultID;
    if (!Global::isDailyQuestGeneralOnBoardingDone() && StepIs(Step::dailyQuestEnable)) {
      from = Step::dailyQuestEnable;
      to = Step::dailyQuestScroller;
    } else if (!Global::isDailyQuestClaimOnBoardingDone() && StepIs(Step::dailyQuestClaimEnable)) {
      from = Step::dailyQuestClaimEnable;
      to = Step::dailyQuestClaim;
    } else if (!Global::isDailyQuestClaimProgressReward() && StepIs(Step::dailyQuestProgressRewardClaimOpen)) {
      from = Step::dailyQuestProgressRewardClaimOpen;
      to = Step::dailyQuestProgressRewardClaim;
    }
    if (from != Step::defaultID) {
      Tutorial().HideInGameOnBoarding(from);
      // The coroutine takes its values as parameters because they are copied into its frame.
      // Captures would live in the temporary lambda, which is gone before the wait ends.
      StartCoroutine([](DailyQuestUIHandler* self, Step next) -> engine::Routine {
        co_yield engine::WaitForSecondsRealtime(kOnboardingHandOverDelay);
        // A quest claimed (or the screen closed) before the hand came: the
        // claim lesson would point at a button that is no longer there.
        if (next == Step::dailyQuestClaim && !AnyCompletedUnclaimed()) {
          FinishClaimLesson();
          co_return;
        }
        // Closed before the hand came: the lesson comes back with the next visit.
        if (next == Step::dailyQuestClaim && !self->isUIActive) {
          EndStep(Step::dailyQuestClaimEnable);
          Tutorial().set_currentBoardingID(Step::defaultID);
          co_return;
        }
        // Reached only if the claim lesson still has its target; the other two lessons start
        // without such a check.
        StartStep(next);
      }(this, to));
    }
  }
  SetSelectedPage();
}

void DailyQuestUIHandler::Close() {
  // Has to come before SetGeneralNotification at the end, which shows no dot while the panel
  // counts as open.
  isUIActive = false;
  if (CurrentScreen() == StateID::CitySelectionState) _timer = 3.0f;
  SetShown(questBGScreen.get(), false);
  SetShown(go_DailyQuest.get(), false);
  SetShown(go_Achievements.get(), false);
  SetShown(go_Missions.get(), false);
  SetGeneralNotification(true);
}

// Sends the player to the full achievements screen with a tab already chosen, 2 being the missions
// and any other number the achievements. An open panel is closed first.
void DailyQuestUIHandler::HandOverToAchievementsScreen(int tab) {
  if (isUIActive) Close();
  Global::newScreenTab = std::string(tab == 2 ? "MissionsTab" : "AchievementsTab");
  contracts::Achievements& achievements = contracts::Get<contracts::Achievements>();
  MenuSystem* host = MenuSystem::instance();
  // Read before changeState, which would otherwise leave AchievementState here and make both
  // origin flags false.
  const StateID from = CurrentScreen();
  achievements.set_comefromLevelSelection(from == StateID::LevelSelectionState);
  achievements.set_fromCitySelectionState(from == StateID::CitySelectionState);
  // Skipped when that screen is already current; then only the tab is switched.
  if (host && host->currentStateID != StateID::AchievementState) host->changeState(StateID::AchievementState, true);
  achievements.OnClickAchievementCategoryType(tab);
  Analytics(contracts::AnalyticsEventName::missions_and_achievements_shown);
}

// --- Tabs ----------------------------------------------------------------------------------------------------

void DailyQuestUIHandler::OnClickQuest() {
  // A tap on the tab that is already showing does nothing, not even a sound. If the page is
  // selected but hidden, the tap goes through and shows it. The other two tabs follow the same
  // rule.
  if (mCurrentPage == Page::DailyQuest && ShownInHierarchy(go_DailyQuest.get())) return;
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  mCurrentPage = Page::DailyQuest;
  SetSelectedPage();
}

void DailyQuestUIHandler::OnClickAchievements() {
  if (mCurrentPage == Page::Achievements && ShownInHierarchy(go_Achievements.get())) return;
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  mCurrentPage = Page::Achievements;
  SetSelectedPage();
}

void DailyQuestUIHandler::OnClickMissions() {
  if (mCurrentPage == Page::Missions && ShownInHierarchy(go_Missions.get())) return;
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  mCurrentPage = Page::Missions;
  SetSelectedPage();
}

// The one place that shows a tab's content; both Open and the tab buttons end here. selectedTabs
// is matched by the number of the page, so its order must be that of eQuestPage.
void DailyQuestUIHandler::SetSelectedPage() {
  for (size_t i = 0; i < selectedTabs.size(); ++i)
    SetShown(selectedTabs[i].get(), static_cast<int>(i) == static_cast<int>(mCurrentPage));
  // All three pages are hidden first, so the branches below need to show just their own.
  SetShown(go_DailyQuest.get(), false);
  SetShown(go_Achievements.get(), false);
  SetShown(go_Missions.get(), false);
  if (mCurrentPage == Page::Achievements || mCurrentPage == Page::Missions) {
    const bool missions = mCurrentPage == Page::Missions;
    Global::newScreenTab = std::string(missions ? "MissionsTab" : "AchievementsTab");
    // The tab's rows are walked right below, so they are made here if Open did not get to it.
    EnsureTabRows();
    SetShown((missions ? go_Missions : go_Achievements).get(), true);
    // The rows' icons follow the tab.
    for (auto& row : missions ? _missionsUI : _achievementsUI)
      if (UIForAchievement* r = row.get()) r->ShowTabIcon();
    if (missions)
      EnableMissions();
    else
      EnableAchievementsUI();
    CheckClaimAllStatus();
    Analytics(contracts::AnalyticsEventName::missions_and_achievements_shown);
    return;
  }
  SetShown(go_DailyQuest.get(), true);
  ResetTopProgressBar();
  // Asked to bring the day's quests up to date before EnableQuestUI draws from the list.
  if (DailyQuestManager* manager = DailyQuestManager::Instance()) manager->SetQuestDataOnGameStart();
  EnableQuestUI();
  // The tab value is set before the event is sent, and the onboarding mark is cleared after, so it
  // counts for one opening only.
  Global::newScreenTab = std::string(isOpenedByOnboarding ? "True" : "False");
  Analytics(contracts::AnalyticsEventName::quest_ui_list_opened);
  isOpenedByOnboarding = false;
}

// --- Back key and the unclaimed-quest popup ------------------------------------------------------------------

bool DailyQuestUIHandler::OnBack() {
  // Returns true when the key was used here and false when nothing of this screen is open, which
  // leaves it to others. One press closes one thing: the unclaimed popup first, then the grand
  // reward, then the panel.
  const bool unclaimedOpen = ShownInHierarchy(go_UnClaimedQuestUI.get());
  const bool grandOpen = ShownInHierarchy(go_GrandRewardPopUp.get());
  if (!unclaimedOpen && !grandOpen && !isUIActive) return false;
  // During a lesson in the main menu the key is swallowed, so the player cannot close what the
  // lesson points at.
  if (TutorialPlaying() && InMainMenuScene()) return true;
  if (unclaimedOpen) {
    CloseUnlockedQuestUI();
  } else if (grandOpen) {
    OnGrandRewardOkClick();
  } else {
    OnClickShowUIButton();
  }
  return true;
}

void DailyQuestUIHandler::ShowUnclaimedQuestUI() {
  // Cleared as the popup appears, or the next OnEnable would show it again.
  if (DailyQuestManager* manager = DailyQuestManager::Instance()) manager->b_isShowUnlockedPopUp = false;
  SetShown(go_UnClaimedQuestUI.get(), true);
}

void DailyQuestUIHandler::CloseUnlockedQuestUI() {
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  // Hidden before the lesson is asked for: ShowOnBoardingForDailyQuest clears the request flag
  // while this popup is still visible.
  SetShown(go_UnClaimedQuestUI.get(), false);
  // The milestone lesson is started only if its reward was never claimed through the lesson and
  // the total has reached the target: 10 claims against a target of 10 qualify, 9 do not.
  if (!Global::isDailyQuestClaimProgressReward() &&
      kQuestClaimedTotal.GetInt(0) >= kQuestTotalMilestone.GetInt(kDefaultMilestoneTarget)) {
    Global::set_showOnBoardingForDailyQuest(true);
    ShowOnBoardingForDailyQuest();
  }
}

// --- Notification dots ---------------------------------------------------------------------------------------

void DailyQuestUIHandler::checkForEnablingNotificationBasedOnQuest() {
  SetNotificationVisibility(AnyCompletedUnclaimed());
}

// The pause menu ignores the argument and looks at the quests. The main menu and level map show
// the dot if either says so, and other screens follow the argument alone. Players without quests
// get no dot.
void DailyQuestUIHandler::SetNotificationVisibility(bool isVisible) {
  bool dot = false;
  if (QuestsOnForPlayer()) {
    const StateID screen = CurrentScreen();
    if (screen == StateID::PauseMenuState)
      dot = AnyCompletedUnclaimed();
    else if (screen == StateID::MainMenuState || screen == StateID::LevelSelectionState)
      dot = isVisible || AnyCompletedUnclaimed();
    else
      dot = isVisible;
  }
  for (auto& go : go_NotificationOnQuestButton) SetShown(go.get(), dot);
  // Remembered because SetGeneralNotification combines it with the missions' and achievements'
  // flags for the opener's dot.
  isQuestNotify = dot;
  SetGeneralNotification(true);
}

// True only permits the dot: it still needs a closed panel and at least one tab with something to
// report. False hides it in any case.
void DailyQuestUIHandler::SetGeneralNotification(bool isVisible) {
  SetShown(go_NotificationMain.get(),
           isVisible && !isUIActive && (isQuestNotify || isMissionNotifiy || isAchievementNotify));
}

// --- The daily-quest lessons ---------------------------------------------------------------------------------

bool DailyQuestUIHandler::ShowOnBoardingForDailyQuest() {
  // Returns true only when a step was really put on screen, and OnClickShowUIButton relies on that
  // to decide whether the press is used up. The returns before showOnBoardingInCitySelection is
  // cleared leave Update free to try again.
  if (!QuestsOnForPlayer() || !Global::isDailyQuestEnabledFromSwrve) return false;
  // The first lesson needs a connection; the later ones do not.
  if (!Global::isDailyQuestGeneralOnBoardingDone() && !Online()) return false;
  DailyQuestManager* manager = DailyQuestManager::Instance();
  if (manager && manager->isDisableOnboardingAfterDataConflict) return false;
  // From here the attempt counts as made, whatever the result, and Update stops asking.
  showOnBoardingInCitySelection = false;
  // With the unclaimed popup visible the request is withdrawn, which makes the check below return
  // false. Only the first lesson, while not done, puts the request back on the next lines.
  if (ShownInHierarchy(go_UnClaimedQuestUI.get())) Global::set_showOnBoardingForDailyQuest(false);
  OnBoardingShown = true;
  if (!Global::isDailyQuestGeneralOnBoardingDone()) Global::set_showOnBoardingForDailyQuest(true);
  // On the city map the side column's quest icon is the quest system.
  const bool systemShown =
      CurrentScreen() == StateID::CitySelectionState || ShownInHierarchy(go_DailyQuestSystem.get());
  if (TutorialPlaying() || Global::cityID > kLastStreetWithQuests || !Global::showOnBoardingForDailyQuest() ||
      !systemShown)
    return false;
  // A lesson the tutorial cannot show is not started: the opener then opens
  // the screen as it does for a player who has seen the lessons.
  if (!Global::isDailyQuestGeneralOnBoardingDone()) {
    // The first lesson points at the opener, so it cannot start with the panel open.
    if (isUIActive || !StartStep(Step::dailyQuestEnable)) return false;
    // A mirrored value: through the manager, so the quests' record carries it.
    if (manager)
      manager->set_iDailyQuestPartyBusReward(1);
    else
      kPartyBusReward.SetInt(1);
    return true;
  }
  if (!Global::isDailyQuestClaimOnBoardingDone()) {
    // The claim lesson is only for a quest waiting to be claimed.
    if (!AnyCompletedUnclaimed()) return false;
    // The done flag is not set here but by the claim itself, so a lesson broken off can be shown
    // again.
    return StartStep(Step::dailyQuestClaimEnable);
  }
  // With the panel open the lesson goes straight to the milestone's claim step; otherwise it
  // begins at the opener and Open hands over.
  if (!Global::isDailyQuestClaimProgressReward())
    return StartStep(isUIActive ? Step::dailyQuestProgressRewardClaim : Step::dailyQuestProgressRewardClaimOpen);
  return false;
}

// Moves the current lesson on by one step per tap. Steps without a case here, such as the opener
// and claim steps, do not react, because they wait for their own button.
bool DailyQuestUIHandler::OnBoardingClick() {
  const Step current = Tutorial().currentBoardingID();
  // Hides the old step before the next is started, leaving one message on screen at a time.
  auto move = [](Step from, Step to, bool playing = true) {
    Tutorial().HideInGameOnBoarding(from);
    StartStep(to, playing);
  };
  switch (current) {
    // The first lesson runs scroller, reward section, grand reward section, timer, and each tap
    // hides one and shows the next.
    case Step::dailyQuestScroller:
      move(current, Step::dailyQuestRewardSection);
      break;
    case Step::dailyQuestRewardSection:
      move(current, Step::dailyQuestGrandRewardSection);
      break;
    case Step::dailyQuestGrandRewardSection:
      move(current, Step::dailyQuestTimer);
      break;
    case Step::dailyQuestTimer:
      EndStep(current);
      // Only the last tap marks the lesson done, so one that was interrupted earlier is still
      // open. EnableQuestUI shows the quest rows once this flag is set, even with no tutorial
      // playing.
      Global::set_isDailyQuestGeneralOnBoardingDone(true);
      Global::set_showOnBoardingForDailyQuest(false);
      engine::Log::Info("Daily quests: the quests lesson is done; quests count from now on");
      Tutorial().set_currentBoardingID(Step::defaultID);
      break;
    case Step::dailyQuestClaim_ins1:
      move(current, Step::dailyQuestClaim_ins2);
      break;
    case Step::dailyQuestClaim_ins2:
    case Step::dailyQuestGrandRewardIns_2:
      EndStep(current);
      break;
    case Step::dailyQuestGrandRewardInstruction:
      // Passing false means StartStep does not raise the playing flag for the follow-up message.
      move(current, Step::dailyQuestGrandRewardIns_2, false);
      break;
    case Step::dailyQuestProgressRewardClaim:
      Tutorial().HideInGameOnBoarding(Step::dailyQuestClaim);
      StartStep(Step::dailyQuestClaim_ins1);
      break;
    default:
      break;
  }
  return true;
}

// --- The daily tab -------------------------------------------------------------------------------------------

void DailyQuestUIHandler::EnableQuestUI() {
  // Every pane is hidden first and the chain below then shows what fits. The order of its tests is
  // the priority: quests switched off, player not eligible, nothing picked while offline, then the
  // quests themselves.
  for (GameObject* go : {go_QuestDisabled.get(), go_NoInternet.get(), go_AllQuestCompleted.get(),
                         go_QuestABTesting_Disabled.get(), go_QuestDescription.get(), go_QuestUI.get()})
    SetShown(go, false);
  SetShown(milestoneParent.get(), true);
  SetShown(timerParent.get(), true);

  const int quests = static_cast<int>(DailyQuestManager::list_DailyQuest.size());
  if (!Global::isDailyQuestEnabledFromSwrve) {
    SetShown(milestoneParent.get(), false);
    SetShown(go_QuestABTesting_Disabled.get(), true);
  } else if (!QuestsOnForPlayer()) {
    SetShown(milestoneParent.get(), false);
    SetShown(go_QuestDisabled.get(), true);
  } else if (kQuestPickedAfterRefresh.GetInt(0) == 0 && !Online()) {
    SetShown(go_NoInternet.get(), true);
  } else if (Global::isDailyQuestGeneralOnBoardingDone() || TutorialPlaying()) {
    // With 3 quests, 2 claimed today still show the rows. The third claim makes 3 < 3 false and
    // switches to the completed pane.
    if (kQuestClaimedToday.GetInt(0) < quests) {
      SetShown(go_QuestDescription.get(), true);
      SetShown(go_QuestUI.get(), true);
      // Row i shows list entry i and spare rows are hidden: 5 rows with 3 quests hide the last
      // two. Quests beyond the rows are not drawn.
      for (size_t i = 0; i < questUIObjects.size(); ++i) {
        UIForDailyQuest& row = questUIObjects[i];
        const bool has = static_cast<int>(i) < quests;
        SetShown(row.row.get(), has);
        if (has) SetDailyQuestDatas(row, DailyQuestManager::list_DailyQuest[i]);
      }
    } else {
      SetShown(timerParent.get(), false);
      SetShown(go_AllQuestCompleted.get(), true);
    }
  } else {
    SetShown(go_NoInternet.get(), true);
  }
}

// Fills a row entirely from the quest, so a reused row keeps nothing of the quest it showed
// before. A claimed quest shows the claimed mark, a completed one the claim button, and any other
// the grey button.
void DailyQuestUIHandler::SetDailyQuestDatas(UIForDailyQuest& row, const DailyQuest& quest) {
  // The claim and go-to handlers find the quest again through this number, so it must be set on
  // each redraw.
  row.slot = quest.m_iQuestID;
  // Releases the click guard that OnClaimQuestButtonClick raised.
  row.isButtonClicked = false;
  SetShown(row.claimButton.get(), !quest.m_bIsClaimed && quest.m_bIsCompleted);
  SetShown(row.claimedButton.get(), quest.m_bIsClaimed);
  SetShown(row.claimButton_gray.get(), !quest.m_bIsClaimed && !quest.m_bIsCompleted);
  SetShown(row.go_LockSection.get(), quest.m_bIsLocked);
  SetShown(row.go_RewardBar.get(), true);

  // No icon for this type hides all the images, because the comparison below then fails for each
  // of them.
  const std::optional<int> icon = QuestIconIndex(quest.mDailyQuestType, quest.mDailyQuestSubType);
  for (size_t i = 0; i < row.questImageType.size(); ++i)
    SetShown(row.questImageType[i].get(), icon && static_cast<int>(i) == *icon);
  SetText(row.iconText.get(), IconShowsTarget(quest.mDailyQuestType) ? std::to_string(quest.m_iTarget) : "");

  const QuestProgress progress = ProgressOf(quest);
  SetText(row.questProgressValue.get(), progress.text);
  // The bar is used directly here, so it needs its own null check; the helpers used for labels and
  // objects bring theirs.
  if (row.questProgressBar) row.questProgressBar->set_fillAmount(progress.fill);

  // One label carries the amount, and exactly one of the two icons tells whether it is coins or
  // gems.
  const QuestReward reward = RewardOf(quest);
  SetText(row.questRewardAmount.get(), reward.text);
  SetShown(row.coinIcon.get(), reward.coins);
  SetShown(row.gemIcon.get(), !reward.coins);

  const std::string location = LocationName(quest.m_cityID, "");
  SetText(row.questTitle.get(), Localised(quest.m_strTitleKey, quest.m_strTitleKey));
  // The key doubles as the fallback text, so a missing translation shows up as its key. Target and
  // location are filled in after the lookup, since the translation holds their places.
  const std::string key = DescriptionKeyOf(quest);
  SetText(row.questDescription.get(), FillDescription(Localised(key, key), quest.m_iTarget, location));
  RightAlignForArabic(row.questTitle.get());
  RightAlignForArabic(row.questDescription.get());
}

void DailyQuestUIHandler::OnRetryInternetConnection() {
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  // The Ref is checked after the waits because the screen may be destroyed meanwhile. The page is
  // redrawn even if the connection is still missing, which brings the matching pane back.
  StartCoroutine([](engine::Ref<DailyQuestUIHandler> self) -> engine::Routine {
    co_yield engine::WaitForSecondsRealtime(0.1f);
    DailyQuestManager* manager = DailyQuestManager::Instance();
    if (Online() && manager) manager->SetQuestDataOnGameStart();
    co_yield engine::WaitForSecondsRealtime(0.5f);
    if (DailyQuestUIHandler* s = self.get()) s->EnableQuestUI();
  }(engine::Ref<DailyQuestUIHandler>(this)));
}

// Redraws the milestone bar from the two saved counters. A full bar swaps the grey claim button
// for the green one and shows the gift box.
void DailyQuestUIHandler::ResetTopProgressBar() {
  const MilestoneBar bar =
      MilestoneBarOf(kQuestClaimedTotal.GetInt(0), kQuestTotalMilestone.GetInt(kDefaultMilestoneTarget));
  if (img_HUDProgressBar) img_HUDProgressBar->set_fillAmount(bar.fill);
  SetShown(go_HUDClaimButton_Gray.get(), !bar.full);
  SetShown(go_HUDClaimButton_Green.get(), bar.full);
  SetShown(anim_GiftBoxInTopBar.get(), bar.full);
  SetText(txt_TopRewardProgression.get(), bar.text);
  std::string description = Localised("questRewardText1", "Claim [N] quests to win the milestone reward");
  // Replaces each "[N]", 3 characters long, with the target: for 10 the fallback reads "Claim 10
  // quests to win the milestone reward". Digits cannot form a new "[N]", so the loop ends.
  for (size_t at = description.find("[N]"); at != std::string::npos; at = description.find("[N]"))
    description.replace(at, 3, std::to_string(bar.target));
  SetText(txt_HudDescription.get(), description);
  // Most callers come here after a claim or a change of quests, so the dots are refreshed with the
  // bar.
  checkForEnablingNotificationBasedOnQuest();
}

void DailyQuestUIHandler::UpdateRefreshTimer(const std::string& remainingTime) {
  // EnableQuestUI hides timerParent once all quests are claimed, so the time is written to both
  // labels and whichever pane is visible stays current.
  SetText(txt_QuestRefreshTimer.get(), remainingTime);
  SetText(txt_TimerAllQuestComplete.get(), remainingTime);
}

void DailyQuestUIHandler::OnQuestsClaimedAtDayEnd() {
  // The player is told what the day's end claimed for them, and the rows,
  // the milestone bar and the dots stop offering those claims.
  ShowUnclaimedQuestUI();
  ResetTopProgressBar();
  RedrawDailyPage();
}

void DailyQuestUIHandler::OnDailyQuestsChanged() {
  RedrawDailyPage();
  checkForEnablingNotificationBasedOnQuest();
}

void DailyQuestUIHandler::RedrawDailyPage() {
  // A closed panel or another tab needs no drawing, as SetSelectedPage draws the daily page afresh
  // when it is next chosen.
  if (isUIActive && mCurrentPage == Page::DailyQuest && ShownInHierarchy(go_DailyQuest.get())) EnableQuestUI();
}

// rowIndex is the row on screen, not a quest position. The quest is looked up by the row's slot,
// so a row whose quest has gone from the list claims nothing.
void DailyQuestUIHandler::OnClaimQuestButtonClick(int rowIndex) {
  if (rowIndex < 0 || rowIndex >= static_cast<int>(questUIObjects.size())) return;
  UIForDailyQuest& row = questUIObjects[static_cast<size_t>(rowIndex)];
  const DailyQuest* quest = QuestInSlot(row.slot);
  // Stops a second tap, a vanished quest and a quest already claimed before any lesson is ended or
  // sound played.
  if (row.isButtonClicked || !quest || quest->m_bIsClaimed) return;
  if (TutorialPlaying() && StepIs(Step::dailyQuestClaim)) {
    EndStep(Step::dailyQuestClaim);
    OnBoardingClick();
    Global::set_isDailyQuestClaimOnBoardingDone(true);
    Global::set_showOnBoardingForDailyQuest(false);
  } else if (!Global::isDailyQuestClaimOnBoardingDone() && StepIs(Step::dailyQuestClaimEnable)) {
    // Claimed while the lesson was handing over to its claim step: the
    // player has done what it teaches.
    FinishClaimLesson();
  }
  DailyQuestManager* manager = DailyQuestManager::Instance();
  if (!manager) return;
  // Raised before the claim and lowered if the manager refuses it, so the player can try again.
  // After a successful claim the redraw through SetDailyQuestDatas lowers it.
  row.isButtonClicked = true;
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  // Copied before the claim, so the flight does not depend on the quest pointer once the manager
  // has worked on its list.
  const int coins = quest->m_iCoinRewards, gems = quest->m_iGemRewards;
  const auto& quests = DailyQuestManager::list_DailyQuest;
  // ClaimQuestReward takes a list position, so the slot is turned into one: a quest with ID 3 at
  // the front of the list gives 0. QuestInSlot has already found the quest, so the search cannot
  // run past the end.
  const auto index =
      std::find_if(quests.begin(), quests.end(), [&row](const DailyQuest& q) { return q.m_iQuestID == row.slot; }) -
      quests.begin();
  if (!manager->ClaimQuestReward(static_cast<int>(index))) {
    row.isButtonClicked = false;
    return;
  }
  FlyReward(row.go_RewardBar.get(), coins, gems);
  OnClaimAfterAddingCoins(rowIndex);
}

// The part that follows a paid claim: the one-time instruction, the success sound and the redraw
// of the row and bar.
void DailyQuestUIHandler::OnClaimAfterAddingCoins(int rowIndex) {
  if (rowIndex < 0 || rowIndex >= static_cast<int>(questUIObjects.size())) return;
  UIForDailyQuest& row = questUIObjects[static_cast<size_t>(rowIndex)];
  if (!Global::isDailyQuestAfterClaimInstructionOnBoardingDone()) {
    // Marked before the step is shown, so a further claim during the short wait does not start the
    // instruction again.
    Global::set_isDailyQuestAfterClaimInstructionOnBoardingDone(true);
    StartCoroutine([]() -> engine::Routine {
      co_yield engine::WaitForSecondsRealtime(0.01f);
      StartStep(Step::dailyQuestClaim_ins1);
    }());
  }
  PlaySfx(SoundState::SFX_ITEM_PURCHASE_SUCCESS);
  // Looked up again so that the row shows the quest as the claim left it.
  if (const DailyQuest* quest = QuestInSlot(row.slot)) SetDailyQuestDatas(row, *quest);
  ResetTopProgressBar();
}

void DailyQuestUIHandler::OnGoToButtonClick(int rowIndex) {
  if (rowIndex < 0 || rowIndex >= static_cast<int>(questUIObjects.size())) return;
  const DailyQuest* quest = QuestInSlot(questUIObjects[static_cast<size_t>(rowIndex)].slot);
  // A negative city means that the quest belongs to no single street, and the selected city stays
  // as it is.
  if (!quest || quest->m_cityID < 0) return;
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  Global::cityID = quest->m_cityID;
}

// Shows the reward flying to the counters and pays nothing. A flyToHud callback, when set,
// replaces the standard flights. Without callback and generator nothing is shown and the claim
// still stands.
void DailyQuestUIHandler::FlyReward(const GameObject* from, int coins, int gems) {
  if (coins <= 0 && gems <= 0) return;
  if (flyToHud) {
    flyToHud(from, coins, gems);
    return;
  }
  GenerateCollectableCoins* flights = GenerateCollectableCoins::instance();
  if (!flights) return;
  // Paid already: the flights only show where the reward went.
  if (coins > 0) flights->GenerateCoins(10, At(from), At(trans_coinPos.get()));
  if (gems > 0) flights->GenerateGolds(10, At(from), At(trans_germPos.get()));
}

// --- The milestone -------------------------------------------------------------------------------------------

void DailyQuestUIHandler::OnHUDClaim() {
  // While the popup is open a further claim is refused, so the amounts kept for its OK button are
  // not overwritten.
  if (ShownInHierarchy(go_GrandRewardPopUp.get())) return;
  DailyQuestManager* manager = DailyQuestManager::Instance();
  if (!manager) return;
  const std::optional<DailyQuestManager::MilestoneReward> paid = manager->ClaimMilestoneReward();
  // The manager decides whether the milestone is due. An empty result means nothing was paid, so
  // the lesson, the popup and the bar stay as they are.
  if (!paid) return;
  // The lesson is marked done only after a paid claim, and only if its step was showing.
  if (TutorialPlaying() && StepIs(Step::dailyQuestProgressRewardClaim)) {
    EndStep(Step::dailyQuestProgressRewardClaim);
    Global::set_showOnBoardingForDailyQuest(false);
    Global::set_isDailyQuestClaimProgressReward(true);
  }
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  // The popup shows what the claim paid.
  grandRewardCoins = paid->coins;
  // Both amounts are kept until OnGrandRewardOkClick, which needs them for the flight.
  grandRewardGems = paid->gems;
  SetText(txt_grandRewardCoin.get(), std::to_string(paid->coins));
  SetText(txt_grandRewardGem.get(), std::to_string(paid->gems));
  SetShown(grandRewardCoinBox.get(), paid->coins != 0);
  // The gem box is hidden only for a reward of coins alone: 500 coins and 0 gems show one box, 500
  // and 5 show both, and 0 and 0 show the gem box with "0".
  SetShown(grandRewardGemBox.get(), paid->coins == 0 || paid->gems != 0);
  SetShown(go_GrandRewardPopUp.get(), true);
  // The claim may have changed the counters, so the bar and the page are redrawn behind the popup.
  ResetTopProgressBar();
  EnableQuestUI();
}

void DailyQuestUIHandler::OnGrandRewardOkClick() {
  // A second tap, or a back key after the popup has closed, ends here, so the reward flies once.
  if (!ShownInHierarchy(go_GrandRewardPopUp.get())) return;
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  PlaySfx(SoundState::SFX_ITEM_PURCHASE_SUCCESS);
  SetShown(go_GrandRewardPopUp.get(), false);
  FlyReward(go_HUDClaimButton_Green.get(), grandRewardCoins, grandRewardGems);
  // Cleared after the flight has read them, so no later flight can show this reward again.
  grandRewardCoins = grandRewardGems = 0;
  ResetTopProgressBar();
  if (!Global::isDailyQuestGrandRewardInstruction()) {
    // Marked first, so the instruction is tried once, even if the tutorial cannot show it.
    Global::set_isDailyQuestGrandRewardInstruction(true);
    StartStep(Step::dailyQuestGrandRewardInstruction);
  }
}

// --- The toast -----------------------------------------------------------------------------------------------

void DailyQuestUIHandler::OnShowToast(bool isShow) {
  SetShown(toast.get(), isShow);
  // Hiding is done at once and needs no timer; only showing starts the wait below.
  if (!isShow) return;
  StartCoroutine([](engine::Ref<DailyQuestUIHandler> self) -> engine::Routine {
    co_yield engine::WaitForSecondsRealtime(kToastSeconds);
    // The screen may be destroyed during the 2.5 seconds, so it is reached through the Ref and not
    // through a raw pointer.
    if (DailyQuestUIHandler* s = self.get()) SetShown(s->toast.get(), false);
  }(engine::Ref<DailyQuestUIHandler>(this)));
}

}  // namespace dailyquests
