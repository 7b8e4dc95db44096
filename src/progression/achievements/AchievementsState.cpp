/*
 * Runs the screen that lists achievements, missions and quests, as one state of the MenuSystem.
 * OnEnter remembers the state to go back to and opens the achievements tab; UpdateUI then has
 * progress checked, fills the rows from the catalogue and the Missions and Quests contracts, and
 * turns what can be claimed into badges. A claim is passed to its owner and followed by another
 * UpdateUI, so the rows are redrawn from the data rather than edited in place. Beside this, one
 * coroutine moves QuestClock forward and a second counts the quest period down and ends it. OnBack
 * and OnClickCloseButton leave for the remembered state and undo the pause made on entry.
 */
#include "progression/achievements/AchievementsState.h"

#include <algorithm>
#include <string>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/Quests.h"
#include "contracts/StreetIds.h"
#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/level/ingame/InGameState.h"
#include "progression/achievements/AchievementsDetail.h"
#include "progression/achievements/AchievementsService.h"
#include "progression/achievements/QuestClock.h"
#include "progression/citymap/CitySelectionState.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace achievements {

namespace {

// The festival's scenes are named "RVF" and a number.
bool InFestivalScene() { return engine::SceneManager::GetActiveScene().name().rfind("RVF", 0) == 0; }

using engine::GameObject;
using engine::SetShown;
using engine::ShownInHierarchy;

// A missing label is skipped, so a row can lack some of its parts.
void SetText(engine::ui::Text* label, const std::string& text) {
  if (label) label->set_text(text);
}
void SetFill(engine::ui::Image* image, float share) {
  if (image) image->set_fillAmount(std::clamp(share, 0.0f, 1.0f));
}
// A target of zero or less gives an empty bar instead of a division by zero. 3 of 4 gives 0.75; 12
// of 10 gives 1.2, which SetFill cuts to 1.
float Share(int progress, int target) { return target > 0 ? static_cast<float>(progress) / target : 0.0f; }

// The localised text of key, or `fallback` while the table has none;
// shaped for Arabic.
std::string Text(const std::string& key, const std::string& fallback) {
  const std::string text = Localization::Exists(key) ? Localization::Get(key) : fallback;
  return Localization::IsArabicSelected() ? Localization::ArabicForLabel(text, false) : text;
}
// Changes left-aligned labels and leaves centred ones as they are. A second call finds MiddleRight
// and does nothing, so refreshes can repeat it.
void RightAlignForArabic(engine::ui::Text* label) {
  if (label && Localization::IsArabicSelected() && label->alignment() == engine::ui::TextAnchor::MiddleLeft)
    label->set_alignment(engine::ui::TextAnchor::MiddleRight);
}

// Matches the exact name, while InMainMenuScenes below accepts any scene whose name contains it.
bool IsMainMenuScene() { return engine::SceneManager::GetActiveScene().name() == "MainMenu"; }
bool InMainMenuScenes() { return engine::SceneManager::GetActiveScene().name().find("MainMenu") != std::string::npos; }
bool TutorialPlaying() { return contracts::Get<contracts::Tutorial>().onBoardingPlaying(); }
contracts::Tutorial& Tutorial() { return contracts::Get<contracts::Tutorial>(); }

// LayOut places rows in sibling order, so moving a slot here decides where its row appears after
// the next layout.
void MoveSlot(GameObject* slot, bool front) {
  if (!engine::IsAlive(slot)) return;
  if (front)
    slot->transform()->SetAsFirstSibling();
  else
    slot->transform()->SetAsLastSibling();
}

// A claim row's state: a tick once claimed, else the reward and, while it can
// be claimed, the claim button; a claimable row moves to the front of its
// list and a claimed one to the back. The achievement and mission rows share
// these fields.
template <class Row>
void ShowClaimState(Row& row, GameObject* slot, bool claimed, bool claimable) {
  // Slots move one at a time while the caller walks the rows upwards, so later rows end up further
  // out. From the order 0 to 5, with 2 and 5 claimable and 1 and 4 claimed, the result is 5, 2, 0,
  // 3, 1, 4.
  if (claimed) {
    SetText(row.statusText.get(), Text("completed", "Completed"));
    SetShown(row.tickObject.get(), true);
    SetShown(row.claimInfoObject.get(), false);
    SetShown(row.claimButtonObject.get(), false);
    MoveSlot(slot, false);
  } else {
    SetText(row.statusText.get(), Text("reward", "Reward"));
    SetShown(row.tickObject.get(), false);
    SetShown(row.claimInfoObject.get(), true);
    SetShown(row.claimButtonObject.get(), claimable);
    // A row still in progress is not moved; it ends up between the claimable and the claimed ones.
    if (claimable) MoveSlot(slot, true);
  }
  RightAlignForArabic(row.statusText.get());
}

void SetBadge(GameObject* badge, bool shown, const char* text = nullptr) {
  if (!engine::IsAlive(badge)) return;
  SetShown(badge, shown);
  // Without a text the badge is shown or hidden and its label keeps what it had.
  if (!text) return;
  engine::Transform* t = badge->transform();
  if (t->childCount() == 0) return;
  // The label is looked for on the last child, so a child added after it in the badge would stop
  // the text from being set.
  if (auto* label = t->GetChild(t->childCount() - 1)->gameObject()->GetComponent<engine::ui::Text>())
    label->set_text(text);
}

// Null past the end, so a scene may hold fewer badges or tab buttons than the code addresses.
GameObject* At(std::vector<engine::Ref<GameObject>>& list, size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}

engine::Vector2 LocalXY(GameObject* go) {
  if (!engine::IsAlive(go)) return {};
  const engine::Vector3 p = go->transform()->localPosition();
  return {p.x, p.y};
}
// Keeps z, so a reset of the scroll position does not change the object's depth.
void SetLocalXY(GameObject* go, engine::Vector2 at) {
  if (!engine::IsAlive(go)) return;
  const engine::Vector3 p = go->transform()->localPosition();
  go->transform()->set_localPosition({at.x, at.y, p.z});
}

// Going through custom() means the first screen refresh may also be what builds the catalogue.
// Null when no service of this type is installed.
CustomAchievementsManager* Catalogue() {
  AchievementsService* service = AchievementsService::current();
  return service ? &service->custom() : nullptr;
}

bool QuestsOn() { return Global::shouldActivateQuestForPlayer(); }

}  // namespace

// ------------------------------------------------------------------ the object

AchievementsState* AchievementsState::instance(const engine::SourceLocation& caller) {
  // Covers callers that come before Awake has registered the object; the one found is kept for
  // later calls. Without a running engine there is no scene to search.
  if (!_instance && engine::Engine::TryCurrent())
    if (AchievementsState* found = engine::FindObjectOfType<AchievementsState>(true)) _instance = found;
  return engine::NoteIfMissing<AchievementsState>(_instance.get(), "AchievementsState::instance", caller);
}

// These values are static and outlive the screen's object, so a test has to clear them along with
// the quest clock.
void AchievementsState::ResetForTests() {
  _instance = nullptr;
  comefromLevelSelection = false;
  fromCitySelectionState = false;
  isQuestOpenedOnce = false;
  QuestClock::ResetForTests();
}

void AchievementsState::Awake() {
  // A second screen object does not take the place of one already registered.
  if (!_instance) _instance = this;
  // Stays off until OnEnter, so Update does not take the Escape key while another state is
  // showing.
  set_enabled(false);
  stateID = StateID::AchievementState;
  // Back from the festival, the screens read the street the player came
  // from; a screen host built with a festival scene keeps the festival's.
  if (Global::cityID >= contracts::kFestivalStreet && !InFestivalScene()) Global::cityID = Global::TempCityID();
  // Follows the street correction above, because the grid's starting place depends on
  // Global::cityID.
  TakeGridPlaces();
  // UpdateUI and OnClickClaimMission use the first set of mission rows, so there has to be one,
  // even if it is empty.
  if (missionUI.empty()) missionUI.emplace_back();
}

void AchievementsState::TakeGridPlaces() {
  // Set before the positions are read, so that ResetScrollPosition later returns the mission grid
  // to this adjusted place.
  SetMissionScollPosition(Global::cityID);
  achievementGridPos = LocalXY(achievementGrid.get());
  missionGridPos = LocalXY(missionGrid.get());
}

// The quest clock runs for as long as the screen's object lives.
void AchievementsState::Start() {
  // OnEnter makes the same check, so whichever comes first starts the clock and there is one
  // coroutine for it.
  if (!clock_) clock_ = StartCoroutine(SetCurrentServerTimeForQuest());
}

void AchievementsState::OnDestroy() {
  // The test keeps an unregistered second object from clearing the registered one as it goes.
  if (_instance.get() == this) _instance = nullptr;
}

void AchievementsState::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBack();
}

// ------------------------------------------------------------------ entering and leaving

void AchievementsState::OnEnter() {
  if (InGameState::isPlayerPlaying) SetShown(FakeBG.get(), false);
  // Copied on entry and used until the screen closes. It has to be set before OpenedOnAStreet is
  // asked below, because that reads it.
  backStateID = backID;
  CitySelectionState* map = CitySelectionState::instance();
  if (map) map->SetCurrentCityMapScreen(false, false);
  // From the city map there is no street to list missions for, so the cover is shown; from a
  // street's level map it is not.
  SetShown(missionHideObject.get(), IsMainMenuScene() && !OpenedOnAStreet());
  // Slot 0 is the quests tab; hiding the parent of its button removes the tab from the row when
  // quests are off.
  if (!QuestsOn()) SetShown(engine::ParentOf(At(enableButtons, 0)), false);
  switch (backStateID) {
    case StateID::LevelResultState:
      Global::invokedFromState = "GameOverScreen";
      break;
    case StateID::InGameState:
      Global::invokedFromState = "GamePlayScreen";
      // Pauses the level under the screen. OnBack and OnClickCloseButton set the scale back to 1
      // and handle the muted sounds.
      engine::Time::set_timeScale(0.0f);
      if (SoundManager* sound = SoundManager::instance()) sound->MuteAllSFXFromList(true);
      break;
    default:
      Global::invokedFromState = "LevelSelectScreen";
      break;
  }
  set_enabled(true);
  SetShown(engine::ParentOf(achievementScreen.get()), true);
  SetShown(achievementScreen.get(), true);
  if (map) {
    SetShown(engine::ParentOf(map->menuHUD.get()), true);
    SetShown(map->menuHUD.get(), true);
  }
  if (MenuSystem* host = MenuSystem::instance())
    if (auto* level = host->gameObject()->GetComponent<InGameState>()) {
      SetShown(level->inGameHUD.get(), false);
    }
  ResetScrollPosition();
  // Runs after backStateID and the scroll position are set, since it decides from the former
  // whether mission rows are filled.
  UpdateUI();
  Global::newScreenTab = std::string(kAchievementsTab);
  // Called directly rather than through OnClickAchievementCategoryType, so opening the screen
  // plays no tap sound and is not refused by the level-up screen.
  SelectCategory(1);

  // These states have a level or its result behind the screen, so the gameplay objects stay
  // visible and the level maps are hidden. From level selection the gameplay is hidden; from other
  // states these objects are left as they are.
  const bool overGameplay = backStateID == StateID::InGameState || backStateID == StateID::LevelResultState ||
                            backStateID == StateID::SuperChefUIState || backStateID == StateID::PelbinEventUIState;
  if (overGameplay) {
    SetShown(levelSelectionScreen.get(), false);
    SetShown(challangelevelSelectionScreen.get(), false);
    SetShown(gameplay.get(), true);
  } else if (backStateID == StateID::LevelSelectionState) {
    SetShown(gameplay.get(), false);
  }
  if (Global::isPlayerLevelUp())
    if (MainMenuState* menu = MainMenuState::instance()) StartCoroutine(menu->ShowPlayerLevelUp());
  Global::set_autoEnableQuestPopup(false);
  if (!clock_) clock_ = StartCoroutine(SetCurrentServerTimeForQuest());
  // StartQuestTimer will not run while time stands still, so a paused level gets a single
  // countdown step here instead.
  if (QuestsOn() && !isQuestTimerRunning && engine::Time::timeScale() == 0.0f) runTimerWhenTimeScaleZero();
}

// Restores the HUD and background but not the time scale or the sound. OnBack and
// OnClickCloseButton do that before they change state, so a new way out of a paused level must do
// it as well.
void AchievementsState::OnExit() {
  if (CitySelectionState* map = CitySelectionState::instance()) map->SetCurrentCityMapScreen(true, false);
  SetShown(FakeBG.get(), true);
  SetShown(achievementScreen.get(), false);
  SetShown(engine::ParentOf(achievementScreen.get()), false);
  set_enabled(false);
  fromCitySelectionState = false;
  // The flag holds for one visit. If it was set and the player is eligible for quests, leaving the
  // screen marks the quest onboarding as done, even if the quests tab was not opened.
  if (comefromLevelSelection) {
    if (contracts::Get<contracts::Quests>().isEligibleForQuest() && !Global::IsQuestActivatedOnBoardingDone())
      Global::set_IsQuestActivatedOnBoardingDone(true);
    comefromLevelSelection = false;
  }
  if (MenuSystem* host = MenuSystem::instance())
    if (auto* level = host->gameObject()->GetComponent<InGameState>()) SetShown(level->inGameHUD.get(), true);
}

// Closes one layer per press: level-up screen, notification, text popup, then the gift box help.
// With a notification over an open help popup, the third press is the one that leaves the screen.
void AchievementsState::OnBack() {
  if (TutorialPlaying()) return;
  MainMenuState* menu = MainMenuState::instance();
  if (menu && Global::isPlayerLevelUp() && menu->IsLevelUpScreenShown()) {
    PlaySfx(SoundState::SFX_BUTTON_TAP);
    menu->DisableLevelUpScreen();
    return;
  }
  if (menu && ShownInHierarchy(menu->notificationPopUp.get())) {
    menu->DisableNotificationPopUp();
    return;
  }
  if (menu && ShownInHierarchy(menu->textPopUp.get())) {
    menu->DisableTextPopUp();
    return;
  }
  // While the gift box animation shows, the press is swallowed, so the screen cannot be left in
  // the middle of it.
  if (ShownInHierarchy(giftBoxAnimation.get())) return;
  if (ShownInHierarchy(giftBoxHelpPopup.get())) {
    CloseGiftboxHelpPopup();
    return;
  }
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  if (Global::isPlayerLevelUp() && menu) StartCoroutine(menu->ShowPlayerLevelUp());
  if (backStateID == StateID::InGameState) {
    SetShown(FakeBG.get(), true);
    engine::Time::set_timeScale(1.0f);
    // With sound effects switched off in the settings, the sounds stay muted after the level
    // resumes.
    if (Global::isSfxOn())
      if (SoundManager* sound = SoundManager::instance()) sound->MuteAllSFXFromList(false);
  }
  if (MenuSystem* host = MenuSystem::instance()) host->changeState(backStateID, false);
}

// Unlike OnBack, this does not stop at an open popup: it hides and empties the notification and
// the text popup and leaves in the same press. A tutorial or a visible level-up screen still holds
// the player here.
void AchievementsState::OnClickCloseButton() {
  if (TutorialPlaying()) return;
  MainMenuState* menu = MainMenuState::instance();
  if (menu && Global::isPlayerLevelUp() && ShownInHierarchy(menu->playerLevelUpScreen.get())) {
    PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  if (menu && ShownInHierarchy(menu->notificationPopUp.get())) {
    SetShown(menu->notificationPopUp.get(), false);
    SetText(menu->notificationText.get(), "");
    SetText(menu->notificationTitleText.get(), "");
  }
  if (menu && ShownInHierarchy(menu->textPopUp.get())) {
    SetShown(menu->textPopUp.get(), false);
    SetText(menu->popupText.get(), "");
  }
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  if (backStateID == StateID::InGameState) {
    engine::Time::set_timeScale(1.0f);
    if (Global::isSfxOn())
      if (SoundManager* sound = SoundManager::instance()) sound->MuteAllSFXFromList(false);
  }
  if (MenuSystem* host = MenuSystem::instance()) host->changeState(backStateID, false);
  if (Global::isPlayerLevelUp() && menu) StartCoroutine(menu->ShowPlayerLevelUp());
}

// ------------------------------------------------------------------ refresh

void AchievementsState::UpdateUI() {
  // These work as flags, not counts: SetAchievementUI sets 1 and SetMissionsUI sets 2 when at
  // least one row can be claimed. Clearing them first makes a badge go out after the last claim.
  // The quest indicator is not cleared here.
  achievementClaimIndicator = 0;
  missionClaimIndicator = 0;
  // Brings mission progress up to date before the rows below read it.
  contracts::Get<contracts::Missions>().CheckMissions();
  // Rows made when the screen first opens are filled as it opens.
  if ((!InMainMenuScenes() || OpenedOnAStreet()) && !missionUI.empty() && built())
    SetMissionsUI(missionUI[0].missionUIItems, Global::cityID);
  if (CustomAchievementsManager* catalogue = Catalogue()) {
    for (int i = 0; i < catalogue->noOfAchievements; ++i) {
      const auto id = static_cast<contracts::CustomAchievementsIDs>(i);
      // Unlocked achievements are skipped, so the check runs for those that can still change.
      if (!catalogue->isUnlocked(id)) catalogue->CheckAchievements(id);
    }
    // Saved before loading, so the load reads back the progress the checks have just made.
    catalogue->SaveCustomAchievements();
    catalogue->LoadCustomAchievements();
  }
  SetAchievementUI();
  SetQuestRows();
  if (QuestsOn()) Global::SaveQuestData();

  MenuSystem* host = MenuSystem::instance();
  const StateID current = host ? host->currentStateID : StateID::NullStateID;
  if (current == StateID::CitySelectionState) {
    // The city map has no current street, so missions are left out of its badge.
    buttonIndicator = achievementClaimIndicator + questClaimIndicator;
    SetBadge(At(claimIndicators, 3), buttonIndicator > 0, "!");
  } else if (current != StateID::AchievementState && claimIndicators.size() >= 4 && !IsMainMenuScene()) {
    // With an achievement and a mission claimable this is 1 + 2 plus the quest part. The sum is
    // compared with zero and not shown; the badge reads "!".
    buttonIndicator = achievementClaimIndicator + missionClaimIndicator + questClaimIndicator;
    for (size_t i = 3; i < claimIndicators.size(); ++i) SetBadge(claimIndicators[i].get(), buttonIndicator > 0, "!");
  }
  SetBadge(At(claimIndicators, 0), achievementClaimIndicator != 0);
  SetBadge(At(claimIndicators, 1), missionClaimIndicator != 0);
  SetBadge(At(claimIndicators, 2), missionClaimIndicator != 0);
  // Has to follow the loop above, which also writes badge 9 when the list is that long; here it
  // ends up showing quests alone.
  SetBadge(At(claimIndicators, 9), questClaimIndicator != 0);
}

// A shorter refresh than UpdateUI: missions and quest rows are not touched.
void AchievementsState::UpdateUIForCityMap() {
  // Nothing below sets this again, so the sum used for the map's badge comes from achievements
  // alone and is 0 or 1.
  questClaimIndicator = 0;
  achievementClaimIndicator = 0;
  if (CustomAchievementsManager* catalogue = Catalogue()) {
    for (int i = 0; i < catalogue->noOfAchievements; ++i) {
      const auto id = static_cast<contracts::CustomAchievementsIDs>(i);
      if (!catalogue->isUnlocked(id)) catalogue->CheckAchievements(id);
    }
    catalogue->SaveCustomAchievements();
    catalogue->LoadCustomAchievements();
  }
  SetAchievementUI();
  MenuSystem* host = MenuSystem::instance();
  if (host && host->currentStateID == StateID::CitySelectionState) {
    buttonIndicator = achievementClaimIndicator + questClaimIndicator;
    SetBadge(At(claimIndicators, 3), buttonIndicator > 0, "!");
  }
}

void AchievementsState::SetAchievementUI() {
  CustomAchievementsManager* catalogue = Catalogue();
  if (!catalogue) return;
  // Catalogue and screen may differ in length; the shorter one limits the loop, and rows beyond it
  // keep their state.
  const int count = std::min<int>(catalogue->noOfAchievements, static_cast<int>(achievementUI.size()));
  int firstClaimable = -1;
  for (int i = 0; i < count; ++i) {
    AchievementUI& row = achievementUI[static_cast<size_t>(i)];
    CustomAchievements* r = catalogue->record(static_cast<contracts::CustomAchievementsIDs>(i));
    if (!r) {
      SetShown(row.achievementUIObject.get(), false);
      continue;
    }
    SetShown(row.achievementUIObject.get(), true);
    // Text keys count from 1 while ids count from 0: id 0 reads "ach1" and "achDesc1". The
    // record's own text is used when a key is missing.
    const std::string n = std::to_string(i + 1);
    SetText(row.titleText.get(), Text("ach" + n, r->title));
    SetText(row.descriptionText.get(), Text("achDesc" + n, r->description));
    RightAlignForArabic(row.titleText.get());
    RightAlignForArabic(row.descriptionText.get());
    SetText(row.xpText.get(), std::to_string(r->xp));
    SetText(row.rewardText.get(), std::to_string(r->coins));
    // These two take their progress from a star count made now, not from the stored number.
    if (i == 55 || i == 56) {
      AssignAchivementCity7(i);
    } else {
      SetText(row.currentProgressText.get(),
              std::to_string(r->currentProgress) + "/" + std::to_string(r->targetProgress));
      SetFill(row.achievementProgressBar.get(), Share(r->currentProgress, r->targetProgress));
    }
    const bool claimable = r->isUnlocked && !r->isClaimed;
    ShowClaimState(row, row.achievementUIObject.get(), r->isClaimed, claimable);
    // The index matters no further than being set or not; it marks that at least one row can be
    // claimed.
    if (claimable && firstClaimable < 0) firstClaimable = i;
  }
  if (firstClaimable >= 0) {
    achievementClaimIndicator = 1;
    SetBadge(At(claimIndicators, 0), true, "!");
  }
  // Done once after the loop, because hiding rows and moving slots both change the places of the
  // others.
  LayOut(achievementGrid.get());
  ResetScrollPosition();
}

void AchievementsState::AssignAchivementCity7(int id) {
  CustomAchievementsManager* catalogue = Catalogue();
  if (!catalogue || id < 0 || id >= static_cast<int>(achievementUI.size())) return;
  CustomAchievements* r = catalogue->record(static_cast<contracts::CustomAchievementsIDs>(id));
  if (!r) return;
  AchievementUI& row = achievementUI[static_cast<size_t>(id)];
  if (id == 55) {
    const int count = r->isUnlocked ? r->targetProgress : catalogue->CalculateStarsPerCity(5);
    // Writes the capped count back into the catalogue's record, so later readers of row 55 see the
    // same number as the screen.
    r->currentProgress = std::min(count, r->targetProgress);
    SetText(row.currentProgressText.get(),
            std::to_string(r->currentProgress) + "/" + std::to_string(r->targetProgress));
    SetFill(row.achievementProgressBar.get(), Share(count, r->targetProgress));
  } else if (id == 56) {
    // Not capped and not stored: 170 stars against a target of 150 reads "170/150", while SetFill
    // keeps the bar at full.
    const int count = r->isUnlocked ? r->targetProgress : catalogue->CalculateStarsPerCity(-1);
    SetText(row.currentProgressText.get(), std::to_string(count) + "/" + std::to_string(r->targetProgress));
    SetFill(row.achievementProgressBar.get(), Share(count, r->targetProgress));
  }
}

void AchievementsState::ResetScrollPosition() {
  SetLocalXY(achievementGrid.get(), achievementGridPos);
  SetLocalXY(missionGrid.get(), missionGridPos);
}

// The rows in their slot order, from the top, the hidden ones left out.
void AchievementsState::LayOut(GameObject* grid) {
  // With a row height of 100 and the second of three slots hidden, the first sits at 0, the third
  // at -100, and the grid becomes 200 high.
  if (!engine::IsAlive(grid)) return;
  engine::Transform* t = grid->transform();
  int shown = 0;
  for (int i = 0; i < t->childCount(); ++i) {
    GameObject* slot = t->GetChild(i)->gameObject();
    // Looks at the slot's own flag, not its parents', so the layout is also right while the screen
    // itself is hidden.
    if (!slot->activeSelf()) continue;
    if (auto* rect = engine::ui::RectTransform::Of(slot))
      rect->set_anchoredPosition({0.0f, -rowHeight * static_cast<float>(shown)});
    ++shown;
  }
  if (auto* rect = engine::ui::RectTransform::Of(grid)) {
    // The width is kept; the height follows the visible rows, down to zero when there are none.
    const engine::Vector2 size = rect->sizeDelta();
    rect->set_sizeDelta({size.x, rowHeight * static_cast<float>(shown)});
  }
}

// The main menu's scene holds both the city map and a street's level map:
// opened from the level map, the screen is on that street and lists its
// missions as a street's scene does; from the city map there is no street.
bool AchievementsState::OpenedOnAStreet() const {
  // Reads the state stored by OnEnter, so the answer belongs to the latest visit, not to the state
  // showing now.
  return backStateID == StateID::LevelSelectionState && Global::cityID >= 0 && Global::cityID <= 20;
}

void AchievementsState::SetMissionScollPosition(int cityID) {
  // Streets outside 0 to 13 keep the grid where the scene placed it; for the others, y is set and
  // x is kept.
  if (cityID < 0 || cityID > 13 || !engine::IsAlive(missionGrid.get())) return;
  const engine::Vector2 at = LocalXY(missionGrid.get());
  SetLocalXY(missionGrid.get(), {at.x, missionGridYPosition});
}

// missionUISetIndex is the street's id: it selects the mission list and forms the text keys.
void AchievementsState::SetMissionsUI(std::vector<MissionsUIItems>& missionUIItems, int missionUISetIndex) {
  if (missionUIItems.empty()) {
    engine::Log::Error("MissionUI is Null");
    return;
  }
  // Hides the rows first, so those beyond the street's missions do not keep showing an earlier
  // street's.
  for (MissionsUIItems& row : missionUIItems) SetShown(row.missionUIObject.get(), false);
  contracts::Missions& missions = contracts::Get<contracts::Missions>();
  const std::vector<contracts::MissionEntry> list = missions.missionList(missionUISetIndex);
  const int count = std::min(static_cast<int>(list.size()), static_cast<int>(missionUIItems.size()));
  int firstClaimable = -1;
  for (int i = 0; i < count; ++i) {
    // Points into the local list, so it must not be kept after this method returns.
    const contracts::MissionEntry* m = &list[static_cast<size_t>(i)];
    MissionsUIItems& row = missionUIItems[static_cast<size_t>(i)];
    SetShown(row.missionUIObject.get(), true);
    // Keys count from 1 on both parts: street 0 and row 2 read "city1mission3". Without that text
    // or a title, the row says "Mission 3".
    const std::string city = "city" + std::to_string(missionUISetIndex + 1);
    const std::string n = std::to_string(i + 1);
    SetText(row.titleText.get(), Text(city + "mission" + n, m->title.empty() ? "Mission " + n : m->title));
    SetText(row.descriptionText.get(), Text(city + "missionDesc" + n, m->description));
    RightAlignForArabic(row.titleText.get());
    RightAlignForArabic(row.descriptionText.get());
    SetText(row.xpText.get(), std::to_string(m->xp));
    SetText(row.rewardText.get(), std::to_string(m->coins));
    SetText(row.currentProgressText.get(),
            std::to_string(m->currentProgress) + "/" + std::to_string(m->targetProgress));
    const bool claimable = m->isUnlocked && !m->isClaimed;
    ShowClaimState(row, row.missionUIObject.get(), m->isClaimed, claimable);
    SetFill(row.achievementProgressBar.get(), Share(m->currentProgress, m->targetProgress));
    if (claimable && firstClaimable < 0) firstClaimable = i;
  }
  if (firstClaimable >= 0) {
    // A different value from the achievements' 1, so the two stay distinct when UpdateUI adds them
    // up.
    missionClaimIndicator = 2;
    SetBadge(At(claimIndicators, 1), true, "!");
    SetBadge(At(claimIndicators, 2), true, "!");
  }
  LayOut(missionGrid.get());
}

void AchievementsState::SetQuestRows() {
  // With quests off the list is empty, and the loop below then hides the rows instead of leaving
  // old ones on show.
  const std::vector<contracts::CustomQuestEntry> running =
      QuestsOn() ? contracts::Get<contracts::Quests>().customQuests() : std::vector<contracts::CustomQuestEntry>{};
  for (size_t i = 0; i < questUI.size(); ++i) {
    QuestUIItems& row = questUI[i];
    const contracts::CustomQuestEntry* q = i < running.size() ? &running[i] : nullptr;
    SetShown(row.questUIObject.get(), q != nullptr);
    if (!q) continue;
    SetText(row.titleText.get(), q->name);
    SetText(row.descriptionText.get(), q->description);
    // A quest pays coins, or gems when it pays no coins.
    const bool coins = q->coins > 0;
    // With 0 coins and 5 gems the row shows 5 beside the gem picture; with 20 coins and 5 gems it
    // shows 20 beside the coins.
    SetText(row.rewardText.get(), std::to_string(coins ? q->coins : q->gems));
    SetShown(row.gemsObject.get(), !coins);
    SetShown(row.coinsObject.get(), coins);
    SetText(row.currentProgressText.get(),
            std::to_string(q->currentProgress) + "/" + std::to_string(q->targetProgress));
    SetFill(row.achievementProgressBar.get(), Share(q->currentProgress, q->targetProgress));
    // Set here rather than through ShowClaimState, because quest rows keep their places and are
    // not laid out again.
    SetShown(row.tickObject.get(), q->isClaimed);
    SetShown(row.claimButtonObject.get(), q->isUnlocked && !q->isClaimed);
    SetShown(row.claimInfoObject.get(), !q->isClaimed);
    SetText(row.statusText.get(), q->isClaimed ? Text("completed", "Completed") : Text("reward", "Reward"));
  }
}

// ------------------------------------------------------------------ tabs and claims

void AchievementsState::SelectCategory(int index) {
  // Opening a tab is what this tutorial hint asks for, so the hint is taken down here, whether a
  // tap or OnEnter led to it.
  contracts::Tutorial& tutorial = Tutorial();
  if (tutorial.onBoardingPlaying() && !Global::isMissionOnBoardingDone() &&
      tutorial.currentBoardingID() == InGameBoardingIDs::missionTapHereMsg1)
    tutorial.HideInGameOnBoarding(InGameBoardingIDs::missionTapHereMsg1);
  if (index == 0) ResetScrollPosition();
  // One pass switches a tab's content and both looks of its button together. An index outside 0 to
  // 2 matches no tab, so the three contents are hidden.
  for (size_t t = 0; t < 3; ++t) {
    const bool on = static_cast<int>(t) == index;
    SetShown(At(categories, t), on);
    SetShown(At(enableButtons, t), on);
    SetShown(At(disableButtons, t), !on);
  }
  selectedTab = index;
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(
      contracts::AnalyticsEventName::missions_and_achievements_shown);
}

// A visible level-up screen blocks the tabs, except during a tutorial, whose steps need the taps
// to get through.
bool AchievementsState::Refused() {
  MainMenuState* menu = MainMenuState::instance();
  return Global::isPlayerLevelUp() && !TutorialPlaying() && menu && ShownInHierarchy(menu->playerLevelUpScreen.get());
}

void AchievementsState::OnClickAchievementCategoryType(int buttonIndex) {
  if (Refused()) {
    PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  contracts::Tutorial& tutorial = Tutorial();
  switch (buttonIndex) {
    case 0:
      Global::newScreenTab = std::string(kQuestsTab);
      UpdateUI();
      // The quest introduction needs a connection, an eligible player who came from level
      // selection, and an onboarding not yet marked as done; OnExit marks it.
      if (MenuSystem::CheckInternetConnection() && contracts::Get<contracts::Quests>().isEligibleForQuest() &&
          comefromLevelSelection && !Global::IsQuestActivatedOnBoardingDone()) {
        tutorial.set_onBoardingPlaying(true);
        tutorial.DisplayInGameOnBoarding(InGameBoardingIDs::EachQuestBarShows);
      }
      break;
    case 1:
      Global::newScreenTab = std::string(kAchievementsTab);
      // Moving to the achievements tab drops a mission claim still marked as clicked; the missions
      // tab does the same for achievements.
      contracts::Get<contracts::Missions>().set_claimMissionRewardClicked(false);
      UpdateUI();
      break;
    case 2:
      if (CustomAchievementsManager* catalogue = Catalogue()) catalogue->claimAchievementClicked = false;
      // Opening the missions tab is the last step of this lesson, so the tutorial ends and is
      // recorded as done before the rows are refreshed.
      if (tutorial.onBoardingPlaying() && tutorial.currentBoardingID() == InGameBoardingIDs::missionTapHereMsg2) {
        tutorial.HideInGameOnBoarding(InGameBoardingIDs::missionTapHereMsg2);
        tutorial.set_onBoardingPlaying(false);
        if (!Global::isMissionOnBoardingDone()) Global::set_isMissionOnBoardingDone(true);
      }
      Global::newScreenTab = std::string(kMissionsTab);
      UpdateUI();
      break;
    default:
      UpdateUI();
      break;
  }
  SelectCategory(buttonIndex);
}

// The row number is the achievement's id, not its place on screen, which changes as slots move. A
// refused claim leaves the screen as it is.
void AchievementsState::OnClickClaimAchievement(int row) {
  CustomAchievementsManager* catalogue = Catalogue();
  if (!catalogue) return;
  if (catalogue->ClaimAchievements(row)) UpdateUI();
}

void AchievementsState::OnClickClaimMission(int row) {
  // Ignored unless the missions tab was the last one opened.
  if (Global::newScreenTab.value_or("") != kMissionsTab) return;
  contracts::Missions& missions = contracts::Get<contracts::Missions>();
  // Read again at the tap, from the same street the rows were filled for, so the row number still
  // finds its mission.
  const std::vector<contracts::MissionEntry> list = missions.missionList(Global::cityID);
  if (row < 0 || row >= static_cast<int>(list.size())) {
    PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  // The reward flies from the row's claim button; the missions refuse a
  // mission not complete or claimed already. The flight is in the scene's
  // world (a level's, under its camera), so it starts at the world point
  // where the button shows, not at the button's canvas position, which
  // there lies far outside the view.
  engine::Vector3 from;
  if (!missionUI.empty() && static_cast<size_t>(row) < missionUI[0].missionUIItems.size())
    if (GameObject* button = missionUI[0].missionUIItems[static_cast<size_t>(row)].claimButtonObject.get();
        engine::IsAlive(button)) {
      // Stands as the starting point when there is no main camera or the button has no
      // RectTransform.
      from = button->transform()->position();
      const engine::Camera* camera = engine::Camera::main();
      if (const engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(button); camera && rect) {
        const engine::Rect shown = engine::ui::RectTransformUtility::ScreenBounds(rect, nullptr);
        // Takes the middle of the button on the screen: bounds at 100, 40 with size 80 by 20 give
        // 140, 50.
        from = camera->ScreenToWorldPoint({shown.x + shown.width * 0.5f, shown.y + shown.height * 0.5f, 0.0f});
      }
    }
  // Claims by the mission's own id, since the row number has meaning only within this street's
  // list.
  missions.ClaimMissionReward(list[static_cast<size_t>(row)].missionId, from, from);
  UpdateUI();
}

// Quest claims go through the achievements catalogue, not through the Quests contract that
// supplies the rows.
void AchievementsState::OnClickClaimQuest(int row) {
  CustomAchievementsManager* catalogue = Catalogue();
  if (catalogue && catalogue->ClaimQuests(row)) UpdateUI();
}

void AchievementsState::OpenGiftboxHelpPopup() {
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  SetShown(giftBoxHelpPopup.get(), true);
}

void AchievementsState::CloseGiftboxHelpPopup() {
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  SetShown(giftBoxHelpPopup.get(), false);
}

// ------------------------------------------------------------------ the quest countdown

void AchievementsState::ShowTimeLeft(const std::string& text) {
  MenuSystem* host = MenuSystem::instance();
  // The countdown can go on after the player has left, so the labels are written only while this
  // screen is the current state.
  if (!host || host->currentStateID != StateID::AchievementState) return;
  SetText(questTimerText.get(), text);
  std::string line = Text("questGiftboxPopupText1", "The gift box opens in $");
  const size_t at = line.find('$');
  // Replaces the first "$" with the time; a translation without one is shown unchanged instead of
  // failing.
  if (at != std::string::npos) line.replace(at, 1, text);
  SetText(giftBoxTimerText.get(), line);
}

// Waits first for the server's time text, then for the signal that the clock may start. Both have
// to arrive, or the loop below does not begin.
engine::Routine AchievementsState::SetCurrentServerTimeForQuest() {
  const engine::WaitUntil serverTimeKnown([] { return !Global::serverTimeForQuest.empty(); });
  co_yield serverTimeKnown;
  const engine::WaitUntil clockStarting([] { return QuestClock::waitForInitialization; });
  co_yield clockStarting;
  // Cleared once seen, so a later run of this coroutine waits for a new signal.
  QuestClock::waitForInitialization = false;
  if (!isQuestTimerRunning && contracts::Get<contracts::Quests>().isQuestStarted()) StartCoroutine(StartQuestTimer());
  for (;;) {
    // Moves the known time on by one second per pass, so no further server request is made here.
    QuestClock::Advance(1.0);
    co_yield engine::WaitForSeconds(1.0f);
  }
}

// One tick of the countdown, shared by the timer coroutine and the paused case. True means the
// period is still open; false means it has just been ended and paid.
bool AchievementsState::CountdownStep(bool showLoading) {
  const bool online = MenuSystem::CheckInternetConnection();
  const std::optional<engine::TimeSpan> left = QuestClock::TimeLeft();
  // Without a connection or a known time the period is neither shown nor ended, even if it has run
  // out meanwhile; a later tick decides. The no-internet notice appears only for a missing
  // connection.
  if (!online || !left) {
    if (!online) SetShown(noInternetObject.get(), true);
    return true;
  }
  SetShown(noInternetObject.get(), false);
  if (!QuestClock::Over(*left)) {
    ShowTimeLeft(QuestClock::Format(*left));
    return true;
  }
  ShowTimeLeft(QuestClock::Format(engine::TimeSpan()));
  if (showLoading) SetShown(loadingObject.get(), true);
  // Read before the bar is emptied below, because EndQuestCycle needs to know whether the gift box
  // was full.
  const bool full = giftBoxFillAmount && giftBoxFillAmount->fillAmount() >= 1.0f;
  const contracts::QuestCyclePayout paid = contracts::Get<contracts::Quests>().EndQuestCycle(full);
  // The gift box goes back to its empty look only if it was part of the payout.
  if (paid.giftBox) {
    SetFill(giftBoxFillAmount.get(), 0.0f);
    SetShown(giftBoxOpenButton.get(), false);
    SetShown(giftBoxProgressParent.get(), true);
    SetShown(giftBoxAnimation.get(), false);
  }
  // Closes the old period on screen: no quest row can be claimed from here until the rows are
  // filled again.
  for (QuestUIItems& row : questUI) {
    SetShown(row.claimButtonObject.get(), false);
    SetFill(row.achievementProgressBar.get(), 0.0f);
  }
  PayPeriodEnd(paid.coins, paid.gems);
  SetShown(questCompletedToolTip.get(), false);
  SetShown(loadingObject.get(), false);
  // Lets a later start of the countdown pass the checks in OnEnter and
  // SetCurrentServerTimeForQuest.
  isQuestTimerRunning = false;
  return false;
}

// The amounts serve only for the message here, and both at zero give no popup. Away from this
// screen it returns early, without the experience sync.
void AchievementsState::PayPeriodEnd(int coins, int gems) {
  MenuSystem* host = MenuSystem::instance();
  MainMenuState* menu = MainMenuState::instance();
  if (!host || host->currentStateID != StateID::AchievementState) return;
  PlayerExperience::IncreaseXPForSourceAndSync();
  if ((coins > 0 || gems > 0) && menu)
    menu->DisplayNotificationPopUp(true, Text("hurray", "Hurray!"),
                                   Text("questClaimed", "Quests claimed") + "\n" + Text("youEarned", "You earned") +
                                       " " + std::to_string(coins) + " " + Text("coins", "coins") + ", " +
                                       std::to_string(gems) + " " + Text("gems", "gems"));
}

engine::Routine AchievementsState::StartQuestTimer() {
  // Does not start while time stands still; OnEnter covers a paused level with
  // runTimerWhenTimeScaleZero.
  if (!QuestsOn() || engine::Time::timeScale() == 0.0f) co_return;
  // Set before the first tick, so OnEnter and the clock coroutine can tell that a countdown
  // exists.
  isQuestTimerRunning = true;
  for (;;) {
    // Asked again on each pass, so the countdown stops when the quests are no longer running.
    if (!contracts::Get<contracts::Quests>().isQuestStarted()) co_return;
    if (!CountdownStep(true)) {
      co_yield engine::WaitForSeconds(2.0f);
      co_return;
    }
    co_yield engine::WaitForSeconds(1.0f);
  }
}

// A single step without the loading picture; it can still end the period and pay it out if the
// time is over.
void AchievementsState::runTimerWhenTimeScaleZero() {
  if (!QuestsOn()) return;
  CountdownStep(false);
}

// Redraws the text and nothing more: even with no time left it does not end the period, which is
// left to CountdownStep.
void AchievementsState::UpdateTimer() {
  if (!QuestsOn()) return;
  if (const std::optional<engine::TimeSpan> left = QuestClock::TimeLeft()) ShowTimeLeft(QuestClock::Format(*left));
}

// Online, the quests give a running cycle that started offline its start.
void AchievementsState::AssignServerTime() {
  if (MenuSystem::CheckInternetConnection()) contracts::Get<contracts::Quests>().CheckQuestUnlockCondition();
}

}  // namespace achievements
