// The quests screen's achievements and missions tabs: their rows, dots,
// claim-all buttons and claims.

#include "progression/dailyquests/screen/QuestTabs.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/Tutorial.h"
#include "engine/core/Log.h"
#include "engine/core/MissingLookup.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "progression/dailyquests/screen/DailyQuestUIHandler.h"
#include "state/global/Global.h"

namespace dailyquests {

namespace {

using engine::GameObject;
using engine::SetShown;
using engine::ShownInHierarchy;
using Page = DailyQuestUIHandler::eQuestPage;

// These two names are matched against Global::newScreenTab. The match picks whose rows a claim, a
// claim-all and the claim-all button's state work on, so a screen that switches tabs has to set
// newScreenTab before it calls them.
constexpr const char* kAchievementsTab = "AchievementsTab";
constexpr const char* kMissionsTab = "MissionsTab";
// Street indexes start at 0, so 23 admits 24 streets. Past it EnsureTabRows builds nothing and the
// missions tab shows its unlock text.
constexpr int kLastStreetWithMissions = 23;
// The gap under a tab row, before the next (the desktop's rows are 88 units
// high; a small window's, taller for a description in two lines).
constexpr float kTabRowSpacing = 8.0f;
// Above the first row, under the list's top edge.
constexpr float kTabRowGap = 6.0f;
constexpr engine::Color kClaimAllEnabled{0.30f, 0.69f, 0.31f, 1.0f};
constexpr engine::Color kClaimAllDisabled{0.50f, 0.52f, 0.56f, 1.0f};

void TabSfx(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}
contracts::Tutorial& TabTutorial() { return contracts::Get<contracts::Tutorial>(); }

// Without a menu system this gives NullStateID, so OnTheCityMap answers false and the street's
// missions count as reachable.
StateID TabScreen() {
  MenuSystem* host = MenuSystem::instance();
  return host ? host->currentStateID : StateID::NullStateID;
}
// The city map has no street and so no missions.
bool OnTheCityMap() { return TabScreen() == StateID::CitySelectionState; }
// An unset tab reads as empty text and matches neither name, which leaves the claim methods with
// no rows to work on.
bool ShowsTab(const char* tab) { return Global::newScreenTab.value_or("") == tab; }

void TabText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (label) label->set_text(text);
}
// The localised text of key, or `fallback` while the table has none; shaped
// for Arabic, a middle-left label then aligned middle-right.
void LocalisedInto(const engine::Ref<engine::ui::Text>& label, const std::string& key, const std::string& fallback) {
  if (!label) return;
  // The fallback keeps a row readable for entries the table does not know, such as an achievement
  // newer than the texts.
  const std::string text = Localization::Exists(key) ? Localization::Get(key) : fallback;
  if (!Localization::IsArabicSelected()) {
    label->set_text(text);
    return;
  }
  label->set_text(Localization::ArabicForLabel(text, false));
  // A label in another alignment keeps it. Once turned, the label no longer matches, so filling
  // the same row again changes nothing.
  if (label->alignment() == engine::ui::TextAnchor::MiddleLeft)
    label->set_alignment(engine::ui::TextAnchor::MiddleRight);
}
// The filled part of the progress bar: 3 of 4 gives 0.75, 7 of 5 is held at 1, and a target of 0
// gives an empty bar instead of a division by zero. The casts come before the division, which
// would otherwise drop the fraction.
float Share(int current, int target) {
  return target > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(target), 0.0f, 1.0f) : 0.0f;
}
// The claim button FillRow shows doubles as the record of what can be claimed, and the claim-all
// code reads it back here. Rows must therefore be filled before this is asked, and a hidden or
// null row counts as not claimable.
bool ClaimShown(const UIForAchievement* row) {
  return row && row->gameObject()->activeSelf() && ShownInHierarchy(row->achievementUI.claimButtonObject.get());
}
void SetClaimAll(const engine::Ref<engine::ui::Button>& button, bool live) {
  if (!button) return;
  button->set_interactable(live);
  if (auto* image = button->gameObject()->GetComponent<engine::ui::Image>())
    image->set_color(live ? kClaimAllEnabled : kClaimAllDisabled);
}
// A missing icon gives the zero position, so a mission can still be claimed when its row lacks
// one.
engine::Vector3 At(const engine::Ref<engine::Transform>& t) { return t ? t->position() : engine::Vector3{}; }

// One row's look for an entry: the texts, the progress and the claim state;
// an unlocked row to the front, a claimed one to the end. Whether it can be
// claimed.
bool FillRow(UIForAchievement& row, const std::string& titleKey, const std::string& title,
             const std::string& descriptionKey, const std::string& description, int xp, int coins, int current,
             int target, bool unlocked, bool claimed) {
  AchievementNewUI& ui = row.achievementUI;
  row.gameObject()->SetActive(true);
  LocalisedInto(ui.titleText, titleKey, title);
  LocalisedInto(ui.descriptionText, descriptionKey, description);
  TabText(ui.xpText, std::to_string(xp));
  TabText(ui.rewardText, std::to_string(coins));
  TabText(ui.currentProgressText, std::to_string(current) + "/" + std::to_string(target));
  if (ui.achievementProgressBar) ui.achievementProgressBar->set_fillAmount(Share(current, target));
  // Three states follow from the two flags. A claimed row shows the tick, an unlocked one the
  // claim button, a locked one the grey button, and the last two also show the claim info.
  const bool claimable = unlocked && !claimed;
  LocalisedInto(ui.statusText, claimed ? "completed" : "reward", claimed ? "Completed" : "Reward");
  SetShown(ui.tickObject.get(), claimed);
  SetShown(ui.claimInfoObject.get(), !claimed);
  SetShown(ui.claimButtonObject.get(), claimable);
  SetShown(ui.claimButtonGray.get(), !claimed && !unlocked);
  // Called in list order, this leaves unlocked rows in reverse order at the top: 2 and then 5
  // unlocked puts 5 above 2. Claimed rows gather at the end in list order. LayOutGrid places rows
  // by this sibling order, so it has to run afterwards.
  if (claimed)
    row.transform()->SetAsLastSibling();
  else if (unlocked)
    row.transform()->SetAsFirstSibling();
  return claimable;
}

// What an achievement or a mission of the street pays in coins (0 when it names none).
int AchievementCoins(int id) {
  const std::optional<contracts::RewardsGrant> grant =
      contracts::Get<contracts::Achievements>().achievement(static_cast<contracts::CustomAchievementsIDs>(id));
  return grant ? grant->coins : 0;
}
int MissionCoins(int street, int missionId) {
  for (const contracts::MissionEntry& m : contracts::Get<contracts::Missions>().missionList(street))
    if (m.missionId == missionId) return m.coins;
  return 0;
}

// A claim's experience may raise the player's level: the level-up shows
// over the screen then, as it does where a reward lands on the menus, and
// the claims it holds back take taps again once it is collected.
void PresentLevelUp() {
  // A level-up during the tutorial is not shown from here, so it does not cover the lesson. The
  // coroutine runs on the main menu and needs it to exist.
  if (!Global::isPlayerLevelUp() || TabTutorial().onBoardingPlaying()) return;
  if (MainMenuState* menu = MainMenuState::instance()) menu->StartCoroutine(menu->ShowPlayerLevelUp());
}

// The street's mission indexes that have no row.
bool SkippedMission(int street, int index) { return index == contracts::RowlessMission(street); }

}  // namespace

// --- The row ------------------------------------------------------------------------------------------------

void UIForAchievement::ShowTabIcon() {
  // Runs from OnEnable, so the icon follows the tab named at the moment the row is switched on,
  // not the one named when it was built. An empty sprite name leaves the icon as it is.
  if (!img_DisplayIcon) return;
  const std::string tab = Global::newScreenTab.value_or("");
  const std::string& sprite = achievementAndMissionsSprite[tab.empty() || tab == kAchievementsTab ? 0 : 1];
  if (!sprite.empty()) img_DisplayIcon->set_sprite(engine::Sprites::Get(sprite));
}

void UIForAchievement::ClaimAchievements() {
  if (DailyQuestUIHandler* screen = DailyQuestUIHandler::Instance()) screen->ClaimRow(*this);
}

// --- Building the rows --------------------------------------------------------------------------------------

void DailyQuestUIHandler::EnsureTabRows() {
  // Achievement rows are built once, while mission rows follow the street: coming from street 4 to
  // street 5 finds 4 stored and rebuilds. On the city map the expected value is -1, which is what
  // InitilaizeMissions leaves there, so the map does not rebuild on repeated calls.
  if (Global::cityID <= kLastStreetWithMissions) {
    if (_achievementsUI.empty()) InitilaizeAchievementsData();
    if (missionsStreet != (OnTheCityMap() ? -1 : Global::cityID)) InitilaizeMissions();
  }
}

void DailyQuestUIHandler::InitilaizeAchievementsData() {
  if (!makeTabRow || !go_AchievementsGrid) return;
  const bool arabic = Localization::IsArabicSelected();
  const int count = contracts::Get<contracts::Achievements>().noOfAchievements();
  // Counting starts at the rows already present, so a repeated call adds the missing ones without
  // duplicates. A row's place in the list equals its achievement id, which UpdateAchievementsUI
  // uses as an index. That is why a failed row ends the loop and leaves no gap.
  for (int i = static_cast<int>(_achievementsUI.size()); i < count; ++i) {
    UIForAchievement* row = makeTabRow(go_AchievementsGrid->transform(), arabic);
    if (!row) break;
    row->achievementUI.id = i;
    _achievementsUI.emplace_back(row);
  }
}

void DailyQuestUIHandler::InitilaizeMissions() {
  // The old street's rows are destroyed and the street is forgotten before the checks below, so an
  // early return leaves an empty list marked -1 instead of rows of another street.
  for (auto& row : _missionsUI)
    if (UIForAchievement* r = row.get()) Destroy(r->gameObject());
  _missionsUI.clear();
  missionsStreet = -1;
  isEnableMissionPage = !OnTheCityMap();
  SetShown(go_MissionsUnlockText.get(), !isEnableMissionPage);
  if (claimAllMissionBtn) claimAllMissionBtn->gameObject()->SetActive(isEnableMissionPage);
  // Reads isEnableMissionPage, so it has to follow the assignment above.
  SetMissionGrayImage();
  if (!isEnableMissionPage || !makeTabRow || !go_MissionsGrid || Global::cityID < 0 ||
      Global::cityID > kLastStreetWithMissions)
    return;
  missionsStreet = Global::cityID;
  const bool arabic = Localization::IsArabicSelected();
  // An unknown count is taken as no missions, which leaves the list empty.
  const int count = contracts::Get<contracts::Missions>().missionCount(missionsStreet).value_or(0);
  for (int j = 0; j < count; ++j) {
    if (SkippedMission(missionsStreet, j)) {
      // An empty slot keeps the list's index equal to the mission's index. With mission 2 rowless
      // the slots are 0, 1, empty, 3. Without the empty one, mission 3 would be looked up past its
      // row. Code that walks the list has to test for null.
      _missionsUI.emplace_back();
      continue;
    }
    UIForAchievement* row = makeTabRow(go_MissionsGrid->transform(), arabic);
    if (!row) break;
    row->achievementUI.id = j;
    _missionsUI.emplace_back(row);
  }
}

void DailyQuestUIHandler::LayOutGrid(GameObject* grid) {
  if (!engine::IsAlive(grid)) return;
  engine::Transform* t = grid->transform();
  // Each row as high as the screen laid it out, from the list's top.
  float top = kTabRowGap;
  // Children are taken in sibling order, so what FillRow moved to the front comes first. Two rows
  // 88 high land at 6 and 102 below the top, and the grid becomes 198 high.
  for (int i = 0; i < t->childCount(); ++i) {
    GameObject* slot = t->GetChild(i)->gameObject();
    // Hidden rows take no room, so the rows after them close up.
    if (!slot->activeSelf()) continue;
    if (auto* rect = engine::ui::RectTransform::Of(slot)) {
      rect->set_anchoredPosition({0.0f, -top});
      top += rect->sizeDelta().y + kTabRowSpacing;
    }
  }
  // The height now covers the rows placed above, and the vertical offset of 0 takes the list back
  // to its top, also after a claim.
  if (auto* rect = engine::ui::RectTransform::Of(grid)) {
    rect->set_sizeDelta({rect->sizeDelta().x, top});
    rect->set_anchoredPosition({rect->anchoredPosition().x, 0.0f});
  }
}

// --- The achievements tab -----------------------------------------------------------------------------------

void DailyQuestUIHandler::EnableAchievementsUI() {
  // Filling comes first because it activates and reorders the rows that the layout then measures.
  UpdateAchievementsUI();
  LayOutGrid(go_AchievementsGrid.get());
}

void DailyQuestUIHandler::UpdateAchievementsUI() {
  bool notify = false;
  for (const contracts::AchievementEntry& e : contracts::Get<contracts::Achievements>().achievementList()) {
    // Entries whose id has no built row are passed over and do not light the dot either.
    if (e.id < 0 || e.id >= static_cast<int>(_achievementsUI.size())) continue;
    UIForAchievement* row = _achievementsUI[static_cast<size_t>(e.id)].get();
    if (!row) continue;
    // Text keys count from 1 while ids count from 0: id 0 reads "ach1" and "achDesc1".
    const std::string n = std::to_string(e.id + 1);
    if (FillRow(*row, "ach" + n, e.title, "achDesc" + n, e.description, e.xp, e.coins, e.currentProgress,
                e.targetProgress, e.isUnlocked, e.isClaimed))
      notify = true;
  }
  ShowAchievementsDot(notify);
}

void DailyQuestUIHandler::checkForEnablingNotificationBasedOnAchievements() {
  // Asks the achievement data and not the rows, so the dot can be right before the rows have been
  // built.
  const std::vector<contracts::AchievementEntry> list = contracts::Get<contracts::Achievements>().achievementList();
  ShowAchievementsDot(std::any_of(list.begin(), list.end(),
                                  [](const contracts::AchievementEntry& e) { return e.isUnlocked && !e.isClaimed; }));
}

// The tab's dots and its flag change together, and the screen's general notification is then
// refreshed, also when this dot goes out.
void DailyQuestUIHandler::ShowAchievementsDot(bool on) {
  for (auto& dot : go_AchievementsNotification) SetShown(dot.get(), on);
  isAchievementNotify = on;
  SetGeneralNotification(true);
}

// --- The missions tab ---------------------------------------------------------------------------------------

void DailyQuestUIHandler::EnableMissions() {
  // Without missions to show, rows left from a street are hidden and not destroyed. The unlock
  // text takes their place and the dot goes out.
  if (OnTheCityMap() || Global::cityID > kLastStreetWithMissions) {
    for (auto& row : _missionsUI)
      if (UIForAchievement* r = row.get()) r->gameObject()->SetActive(false);
    SetShown(go_MissionsUnlockText.get(), true);
    if (claimAllMissionBtn) claimAllMissionBtn->gameObject()->SetActive(false);
    ShowMissionsDot(false);
    return;
  }
  contracts::Tutorial& tutorial = TabTutorial();
  // Reaching the missions tab is what this lesson step asked for, so it ends here. Clearing
  // onBoardingPlaying also lets ClaimAll work again, since it refuses taps during a lesson.
  if (tutorial.onBoardingPlaying() && tutorial.currentBoardingID() == InGameBoardingIDs::missionTapHereMsg2) {
    tutorial.set_onBoardingPlaying(false);
    tutorial.HideInGameOnBoarding(InGameBoardingIDs::missionTapHereMsg2);
    Global::set_isMissionOnBoardingDone(true);
  }
  contracts::Missions& missions = contracts::Get<contracts::Missions>();
  // Runs before the list is read, so the rows are filled from missions that have just been
  // checked.
  missions.CheckMissions();
  bool notify = false;
  // Uses the street the rows were built for, not Global::cityID, so a mission's index and its row
  // belong to the same street.
  for (const contracts::MissionEntry& m : missions.missionList(missionsStreet)) {
    if (m.missionId < 0 || m.missionId >= static_cast<int>(_missionsUI.size())) continue;
    UIForAchievement* row = _missionsUI[static_cast<size_t>(m.missionId)].get();
    if (!row) continue;
    // For street 0 and mission 2 the keys are "city1mission3" and "city1missionDesc3". An entry
    // without a title falls back to "Mission 3".
    const std::string city = "city" + std::to_string(missionsStreet + 1);
    const std::string n = std::to_string(m.missionId + 1);
    if (FillRow(*row, city + "mission" + n, m.title.empty() ? "Mission " + n : m.title, city + "missionDesc" + n,
                m.description, m.xp, m.coins, m.currentProgress, m.targetProgress, m.isUnlocked, m.isClaimed))
      notify = true;
  }
  ShowMissionsDot(notify);
  LayOutGrid(go_MissionsGrid.get());
}

void DailyQuestUIHandler::checkForEnablingNotificationBasedOnMissions() {
  // The current street is used because this may run before mission rows exist. Off the valid range
  // there is nothing to claim and the dot goes out.
  if (OnTheCityMap() || Global::cityID < 0 || Global::cityID > kLastStreetWithMissions) {
    ShowMissionsDot(false);
    return;
  }
  const std::vector<contracts::MissionEntry> list = contracts::Get<contracts::Missions>().missionList(Global::cityID);
  ShowMissionsDot(std::any_of(list.begin(), list.end(),
                              [](const contracts::MissionEntry& m) { return m.isUnlocked && !m.isClaimed; }));
}

void DailyQuestUIHandler::ShowMissionsDot(bool on) {
  for (auto& dot : go_MissionsNotification) SetShown(dot.get(), on);
  isMissionNotifiy = on;
  SetGeneralNotification(true);
}

void DailyQuestUIHandler::SetMissionGrayImage() {
  for (auto& go : go_MissionsGrayButton) SetShown(go.get(), !isEnableMissionPage);
}

// --- Claims ---------------------------------------------------------------------------------------------------

void DailyQuestUIHandler::CheckClaimAllStatus() {
  if (ShowsTab(kAchievementsTab)) {
    SetClaimAll(claimAllAchievementBtn,
                std::any_of(_achievementsUI.begin(), _achievementsUI.end(),
                            [](const engine::Ref<UIForAchievement>& row) { return ClaimShown(row.get()); }));
  } else if (ShowsTab(kMissionsTab)) {
    bool any = false;
    for (const auto& row : _missionsUI) {
      if (!row) {
        engine::Log::Error("Error : Mission is null in the List");
        continue;
      }
      any = any || ClaimShown(row.get());
    }
    SetClaimAll(claimAllMissionBtn, any);
  }
}

void DailyQuestUIHandler::ClaimAll() {
  if (TabTutorial().onBoardingPlaying()) return;
  TabSfx(SoundState::SFX_BUTTON_TAP);
  int claimed = 0;
  // While drawingTabs_ is set, OnTabRowsChanged returns at once, so a change reported by a claim
  // cannot redraw and reorder rows in the middle of this loop. Keeping the old value lets a nested
  // use restore it correctly.
  const bool wasDrawing = std::exchange(drawingTabs_, true);
  if (ShowsTab(kAchievementsTab)) {
    contracts::Achievements& achievements = contracts::Get<contracts::Achievements>();
    for (const auto& row : _achievementsUI) {
      if (!ClaimShown(row.get())) continue;
      // The coins are looked up before the claim, so the flight shows what the entry offered at
      // the time of the tap.
      const int coins = AchievementCoins(row->achievementUI.id);
      // A refused claim is neither counted nor flown, and the loop goes on with the next row.
      if (!achievements.ClaimAchievement(row->achievementUI.id)) continue;
      ++claimed;
      FlyRowReward(*row, coins);
    }
    // Redrawn once after the loop, because the loop decides by the buttons that this changes.
    UpdateAchievementsUI();
    LayOutGrid(go_AchievementsGrid.get());
  } else if (ShowsTab(kMissionsTab)) {
    contracts::Missions& missions = contracts::Get<contracts::Missions>();
    for (const auto& row : _missionsUI) {
      if (!row) {
        engine::Log::Error("Error : Mission is null in the List");
        continue;
      }
      if (!ClaimShown(row.get())) continue;
      const int coins = MissionCoins(missionsStreet, row->achievementUI.id);
      // The mission claim also gets the positions of the row's coin and experience icons, which
      // the achievement claim does not need.
      if (!missions.ClaimMissionReward(row->achievementUI.id, At(row->achievementUI.coin), At(row->achievementUI.xp)))
        continue;
      ++claimed;
      FlyRowReward(*row, coins);
    }
    EnableMissions();
  }
  drawingTabs_ = wasDrawing;
  engine::Log::Info("Quests screen: claim-all took " + std::to_string(claimed) + " rows");
  CheckClaimAllStatus();
  // Several claims share a single level-up check, made after the tab is in its new state.
  if (claimed > 0) PresentLevelUp();
}

// Claims the tapped row and leaves it to the service to accept or refuse. The tab is redrawn in
// both cases, so a refused row also shows its present state, and the sound tells the player which
// it was.
void DailyQuestUIHandler::ClaimRow(const UIForAchievement& row) {
  bool taken = false;
  const bool wasDrawing = std::exchange(drawingTabs_, true);
  if (ShowsTab(kAchievementsTab)) {
    // The achievements lesson points at the first achievement's claim.
    const int id = TabTutorial().onBoardingPlaying() ? 0 : row.achievementUI.id;
    const int coins = AchievementCoins(id);
    taken = contracts::Get<contracts::Achievements>().ClaimAchievement(id);
    if (taken) FlyRowReward(row, coins);
    UpdateAchievementsUI();
    LayOutGrid(go_AchievementsGrid.get());
  } else if (ShowsTab(kMissionsTab)) {
    const int coins = MissionCoins(missionsStreet, row.achievementUI.id);
    taken = contracts::Get<contracts::Missions>().ClaimMissionReward(row.achievementUI.id, At(row.achievementUI.coin),
                                                                     At(row.achievementUI.xp));
    if (taken) FlyRowReward(row, coins);
    // EnableMissions lays the grid out itself, unlike UpdateAchievementsUI above.
    EnableMissions();
  }
  drawingTabs_ = wasDrawing;
  // With neither tab named nothing was tried, so there is no sound and no button to update.
  if (!ShowsTab(kAchievementsTab) && !ShowsTab(kMissionsTab)) return;
  TabSfx(taken ? SoundState::SFX_ITEM_PURCHASE_SUCCESS : SoundState::SFX_BUTTON_TAP_DISABLE);
  CheckClaimAllStatus();
  if (taken) PresentLevelUp();
}

void DailyQuestUIHandler::FlyRowReward(const UIForAchievement& row, int coins) {
  // The flight starts at the coin icon, or at the row itself when it has none.
  const engine::Transform* from = row.achievementUI.coin.get();
  FlyReward(from ? from->gameObject() : row.gameObject(), coins, 0);
}

void DailyQuestUIHandler::OnTabRowsChanged() {
  // A notice that arrives while this screen is claiming or redrawing is dropped, since those paths
  // redraw the tab themselves. Without the guard a notice raised by the redraw below would start
  // it over.
  if (drawingTabs_) return;
  drawingTabs_ = true;
  checkForEnablingNotificationBasedOnAchievements();
  checkForEnablingNotificationBasedOnMissions();
  // The dots were refreshed above whatever page is open, while rows are redrawn just for the page
  // in view. With no achievement rows built, the redraw would find nothing claimable and put the
  // dot out again.
  if (isUIActive && mCurrentPage == Page::Achievements && !_achievementsUI.empty()) {
    EnableAchievementsUI();
    CheckClaimAllStatus();
  } else if (isUIActive && mCurrentPage == Page::Missions) {
    EnableMissions();
    CheckClaimAllStatus();
  }
  drawingTabs_ = false;
}

}  // namespace dailyquests
