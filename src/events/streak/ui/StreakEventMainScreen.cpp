/*
 * Decides what the streak's main screen shows on opening, keeps its timer text current and sends
 * the player on to a playable level. Init either goes straight to the ladder or first flies a
 * trail, in which case the ladder stays hidden and the back key blocked until AfterTrail shows the
 * ladder or closes the screen. While enabled, the screen listens to the manager for timer ticks,
 * for status changes that set up the ladder again, and for the event's end, which closes it.
 */
#include "events/streak/ui/StreakEventMainScreen.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/PopUps.h"
#include "core/storage/Utility.h"
#include "engine/core/Log.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/ScreenRect.h"
#include "events/streak/StreakProgress.h"
#include "events/streak/StreakService.h"
#include "events/streak/ui/StreakEventUiManager.h"
#include "events/streak/ui/StreakEventWinTrail.h"
#include "events/streak/ui/StreakUiParts.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelSelection.h"
#include "state/global/Global.h"

namespace events::streak::ui {

namespace {

using K = contracts::StreakEventPopup;
using contracts::StreakStatus;

MenuSystem* Host() { return engine::FindObjectOfType<MenuSystem>(); }

StateID Screen() {
  MenuSystem* host = Host();
  return host ? host->CurrentStateID() : StateID::NullStateID;
}

// The range check comes first, so -1 or an id past the list counts as locked instead of indexing
// outside it.
bool Unlocked(int cityId) {
  return cityId >= 0 && cityId < static_cast<int>(Global::citiesUnlocked.size()) &&
         Global::citiesUnlocked[static_cast<size_t>(cityId)];
}

// The screen rectangle the win trail starts from: the played level's second
// star on the level map, else the middle of this screen.
engine::Rect TrailStart(const engine::GameObject* fallback) {
  if (LevelSelection* map = engine::FindObjectOfType<LevelSelection>(true)) {
    // Level numbers start at 1 and the list at 0: level 5 reads entry 4, and level 0 gives -1,
    // which the range check turns away.
    const int index = Global::levelNumber - 1;
    if (index >= 0 && index < static_cast<int>(map->levelDetails.size())) {
      const auto& stars = map->levelDetails[static_cast<size_t>(index)].starsAchieved;
      if (stars.size() > 1 && stars[1])
        if (std::optional<engine::Rect> rect = engine::ui::ScreenRectOf(stars[1].get())) return *rect;
    }
  }
  if (std::optional<engine::Rect> rect = engine::ui::ScreenRectOf(fallback)) return *rect;
  return {};
}

}  // namespace

// --- The main screen ---

void StreakEventMainScreen::OnEnable() {
  if (StreakManager* manager = ServingManager()) {
    manager->eventTimer.Add(engine::Delegate<int64_t>::Bind(this, &StreakEventMainScreen::OnEventTimerUpdate));
    manager->checkStreakStatus.Add(engine::Delegate<>::Bind(this, &StreakEventMainScreen::InitSlider));
    manager->eventEnded.Add(engine::Delegate<>::Bind(this, &StreakEventMainScreen::OnEventEnded));
    // Fills the timer at once instead of leaving the old text up until the next tick.
    OnEventTimerUpdate(manager->GetRemainingSeconds());
  }
  Init();
}

void StreakEventMainScreen::OnDisable() {
  if (StreakManager* manager = ServingManager()) {
    manager->eventTimer.Remove(engine::Delegate<int64_t>::Bind(this, &StreakEventMainScreen::OnEventTimerUpdate));
    manager->checkStreakStatus.Remove(engine::Delegate<>::Bind(this, &StreakEventMainScreen::InitSlider));
    manager->eventEnded.Remove(engine::Delegate<>::Bind(this, &StreakEventMainScreen::OnEventEnded));
  }
  // The block is lifted only if this screen's own trail set it, so one set elsewhere stays in
  // place.
  if (trailFlying_) {
    // Closed under a flying trail (a scene change): nothing stays blocked.
    trailFlying_ = false;
    MenuSystem::isBackDisabled = false;
  }
  EnableMenuHud(true);
}

void StreakEventMainScreen::Init() {
  EnableMenuHud(true);
  StreakEventProgressData progress = StreakProgress::Progress();
  if (!progress.isMainScreenSeenOnce) {
    // The flag is set in this local copy, which a later save in this method writes again, so it is
    // not lost there.
    progress.isMainScreenSeenOnce = true;
    StreakProgress::SetProgress(progress);
  }
  StreakManager* manager = ServingManager();
  const bool onLevelMap = Screen() == StateID::LevelSelectionState;
  // There are three ways to open. On the level map a won streak flies the trail and then shows the
  // ladder; status None with showTrailOnce set flies it and may then close the screen. Everything
  // else, including a win first seen away from the level map, goes to the ladder directly.
  if (onLevelMap && progress.streakStatus == StreakStatus::Won) {
    PlayTrail(true);
  } else if (onLevelMap && progress.streakStatus == StreakStatus::None && manager && manager->showTrailOnce) {
    // Cleared before the flight, so the next opening does not fly the same trail again.
    manager->showTrailOnce = false;
    PlayTrail(false);
  } else {
    if (progress.shouldShowFirstMileStonePopup && !progress.hasShownFirstMileStonePopup) {
      progress.hasShownFirstMileStonePopup = true;
      StreakProgress::SetProgress(progress);
    }
    EnableMenuHud(false);
    InitSlider();
  }
  contracts::Get<contracts::PopUps>().set_IsStreakEventPopupEnableForUser(false);
  if (StreakEventTooltip* tooltip = streakEventTooltip.get()) tooltip->gameObject()->SetActive(false);
}

void StreakEventMainScreen::PlayTrail(bool winTrail) {
  if (engine::GameObject* ladder = parentObj.get()) ladder->SetActive(false);
  engine::Log::Info("Global.levelNumber:" + std::to_string(Global::levelNumber));
  MenuSystem::isBackDisabled = true;
  trailFlying_ = true;
  if (StreakManager* manager = ServingManager()) {
    // The icon shows one win less until the trail lands on it.
    manager->waitTillTrailPlayed = true;
    manager->updateMileStoneNum.Invoke();
  }
  const engine::Ref<StreakEventMainScreen> self = this;
  // The screen can be closed or destroyed during the flight; the callback then does nothing, and
  // OnDisable has already lifted the block.
  StreakEventWinTrailEffectHandler::Instance().PlayTrailEffect(TrailStart(gameObject()), [self, winTrail] {
    if (StreakEventMainScreen* screen = self.get(); screen && screen->IsGameobjectActive())
      screen->AfterTrail(winTrail);
  });
}

void StreakEventMainScreen::AfterTrail(bool winTrail) {
  trailFlying_ = false;
  MenuSystem::isBackDisabled = false;
  EnableMenuHud(false);
  // Read afresh, since the saved progress may have changed during the flight.
  StreakEventProgressData progress = StreakProgress::Progress();
  const bool firstOfStreak = progress.shouldShowFirstMileStonePopup && !progress.hasShownFirstMileStonePopup;
  // A trail without a win leads to the ladder only while shouldShowFirstMileStonePopup is set and
  // not yet marked as shown; otherwise the screen closes without showing it.
  if (!winTrail && !firstOfStreak) {
    OnBack();
    return;
  }
  if (firstOfStreak) {
    progress.hasShownFirstMileStonePopup = true;
    StreakProgress::SetProgress(progress);
  }
  InitSlider();
}

void StreakEventMainScreen::InitSlider() {
  // PlayTrail may have hidden the ladder, so it is activated before SetSlider starts its replay.
  // checkStreakStatus also leads here while the screen is open.
  if (engine::GameObject* ladder = parentObj.get()) ladder->SetActive(true);
  if (StreakEventSlider* slider = streakEventSlider.get()) slider->SetSlider();
}

void StreakEventMainScreen::OnCloseButtonTap() {
  PlayTap();
  OnBack();
}

void StreakEventMainScreen::OnInfoButtonTap() {
  PlayTap();
  StreakEventUiManager::Instance().ShowPopup(K::infoScreen, nullptr);
}

void StreakEventMainScreen::OnEventTimerUpdate(int64_t secondsLeft) {
  // A remainder below zero is shown as zero.
  if (engine::ui::Text* text = txtEventTimer.get())
    text->set_text(Vessik::Core::Utilities::Utility::ToTimeFormatTwoDigit(
        engine::TimeSpan::FromSeconds(static_cast<double>(std::max<int64_t>(secondsLeft, 0)))));
}

void StreakEventMainScreen::OnEventEnded() { OnBack(); }

void StreakEventMainScreen::SetToolTip(const char* key) {
  StreakEventTooltip* tooltip = streakEventTooltip.get();
  if (!tooltip) return;
  tooltip->gameObject()->SetActive(true);
  tooltip->SetTooltipText(key);
}

void StreakEventMainScreen::OpenStatsScreen(int cityId) {
  engine::Log::Info("OnPlayButtonTap Trying to load Stats Screen");
  OnBack();
  CitySelectionState::isPlayButtonClicked = true;
  if (CitySelectionState* map = engine::FindObjectOfType<CitySelectionState>(true)) map->SetStatScreen(cityId);
}

void StreakEventMainScreen::OnPlayButtonTap() {
  PlayTap();
  if (MenuSystem::isBackDisabled) return;
  // The two refusals differ in what is left: with all cities open and finished nothing remains,
  // while with some still locked the tooltip points to unlocking.
  const bool allUnlocked = StreakManager::HasUnlockedAllCities();
  if (allUnlocked && StreakManager::HasCompletedAllCities()) {
    SetToolTip(kTooltipAllCompleted);
    return;
  }
  if (!allUnlocked && StreakManager::HasCompletedAllUnlockedCities()) {
    SetToolTip(kTooltipStreetsToUnlock);
    return;
  }
  const StateID screen = Screen();
  engine::Log::Info("OnPlayButtonTap CurrentStateID => " + std::to_string(static_cast<int>(screen)));
  if (screen == StateID::CitySelectionState) {
    const int lastPlayed = CitySelectionState::LastPlayedCityID();
    // A last played city that is locked or out of range is replaced by the newest unlocked one; -1
    // is left as it is. A latestCityUnlocked of 4 gives city 3, and the max keeps 0 from becoming
    // -1.
    if (lastPlayed != -1 && !Unlocked(lastPlayed)) {
      const int latest = std::max(0, Global::latestCityUnlocked - 1);
      CitySelectionState::set_LastPlayedCityID(latest);
      if (!StreakManager::HasLastLevelCompletedInCity(latest)) return OpenStatsScreen(latest);
    }
    const int latest = std::max(0, Global::latestCityUnlocked - 1);
    if (!StreakManager::HasLastLevelCompletedInCity(latest)) return OpenStatsScreen(latest);
    // The newest city is finished here, so the lowest unlocked id whose last level is still open
    // is taken.
    for (int city = 0; city < static_cast<int>(Global::citiesUnlocked.size()); ++city)
      if (Unlocked(city) && !StreakManager::HasLastLevelCompletedInCity(city)) return OpenStatsScreen(city);
    SetToolTip(kTooltipStreetsToUnlock);
    engine::Log::Info("OnPlayButtonTap Need to show tooltip here");
    return;
  }
  if (screen == StateID::LevelSelectionState) {
    // A negative result means there is no level to start in this city, and the screen stays open
    // with a tooltip.
    const int level = StreakManager::GetNextPlayableLevel(Global::cityID);
    if (level >= 0) {
      engine::Log::Info("OnPlayButtonTap Trying to load Level");
      OnBack();
      if (LevelSelection* map = engine::FindObjectOfType<LevelSelection>(true)) map->SelectLevel(level);
      return;
    }
    SetToolTip(kTooltipStreetsToUnlock);
    engine::Log::Info("OnPlayButtonTap Need to show tooltip here");
    return;
  }
  engine::Log::Info("OnPlayButtonTap Failed in all cases");
  // On any other screen there is no map to act on, so the tap just closes this one.
  OnBack();
}

// --- The info page ---

void StreakEventInfo::OnEnable() { EnableMenuHud(false); }

void StreakEventInfo::OnCloseButtonTap() {
  PlayTap();
  OnBack();
}

}  // namespace events::streak::ui
