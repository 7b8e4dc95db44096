/*
 * Switches the level replay button between its locked countdown look and its open look, and sends
 * a tap to the screen that fits the moment. PostCardIcon listens to the service's timer while
 * enabled and asks IsEventStarted at each step, so the service and not the icon decides when the
 * countdown is over. PostCardIconHandler hides the button as long as the player has not unlocked
 * level replay.
 */
#include "events/levelreplay/ui/LevelReplayIcon.h"

#include <algorithm>
#include <string>

#include "app/sound/SoundManager.h"
#include "core/storage/Utility.h"
#include "engine/core/Engine.h"
#include "engine/text/TimeSpan.h"
#include "events/levelreplay/LevelReplayService.h"
#include "events/levelreplay/ui/LevelReplayViews.h"

namespace events::levelreplay::ui {

namespace {

using Vessik::Core::Utilities::Utility;

void ShowPart(engine::GameObject* go, bool show) {
  if (go) go->SetActive(show);
}

void PlayIconSound(SoundState sound) {
  if (SoundManager* player = SoundManager::instance()) player->PlaySFX(sound, false);
}

}  // namespace

// --- The icon ---

void PostCardIcon::OnEnable() {
  LevelReplayService* manager = Manager();
  if (!manager) return;
  // Added before the started check, so both paths leave a listener for OnDisable to remove.
  manager->LevelReplayabilityTimer.Add(engine::Delegate<int64_t>::Bind(this, &PostCardIcon::SetTimer));
  if (manager->IsEventStarted()) {
    DisableTimer();
    return;
  }
  ShowPart(postCardLocked.get(), true);
  ShowPart(postCardTimerObj.get(), true);
  ShowPart(postCardBgObj.get(), false);
  // Writes the time at once, so the label does not show old text until the next tick.
  SetTimer(manager->CountdownSecondsLeft());
}

void PostCardIcon::OnDisable() {
  if (LevelReplayService* manager = Manager())
    manager->LevelReplayabilityTimer.Remove(engine::Delegate<int64_t>::Bind(this, &PostCardIcon::SetTimer));
}

void PostCardIcon::SetTimer(int64_t secondsLeft) {
  LevelReplayService* manager = Manager();
  // The started state is asked before the seconds are used: a tick of 0 before the start still
  // shows a zero countdown, and a negative one is raised to 0.
  if (manager && manager->IsEventStarted()) {
    DisableTimer();
    return;
  }
  if (txtTimer)
    txtTimer->set_text(Utility::ToTimeFormatTwoDigit(
        engine::TimeSpan::FromSeconds(static_cast<double>(std::max<int64_t>(0, secondsLeft)))));
}

void PostCardIcon::DisableTimer() {
  ShowPart(postCardLocked.get(), false);
  ShowPart(postCardTimerObj.get(), false);
  if (txtTimer) txtTimer->set_text("");
  ShowPart(postCardBgObj.get(), true);
}

void PostCardIcon::OnTapIcon() {
  LevelReplayService* manager = Manager();
  if (!manager) return;
  LevelReplayabilityUiManager& ui = LevelReplayabilityUiManager::Instance();
  if (manager->IsEventStarted()) {
    bool anyOpen = false;
    // The search ends at the first street that shows star levels, as one is enough to open the
    // collection.
    for (int street = 0; street < kStreets && !anyOpen; ++street)
      anyOpen = manager->IsCityHasStarLevelDataAndActiveAndUnlocked(street);
    // Before any street shows star levels the announcement says how to get them.
    if (anyOpen)
      ui.OpenPostCardCollectionScreen();
    else
      ui.OpenStarLevelAnnouncementScreen();
    PlayIconSound(SoundState::SFX_BUTTON_TAP);
    return;
  }
  ui.OpenComingSoonAnnouncementScreen();
  PlayIconSound(SoundState::SFX_BUTTON_TAP_DISABLE);
}

// --- The handler ---

PostCardIconHandler* PostCardIconHandler::Instance() { return engine::FindObjectOfType<PostCardIconHandler>(true); }

bool PostCardIconHandler::ChecksNow() {
  if (MayShow()) return true;
  // A player who may not see the button has it hidden here, and false ends the check.
  Hide();
  return false;
}

bool PostCardIconHandler::MayShow() const {
  LevelReplayService* manager = Manager();
  return manager && manager->HasPlayerUnlockedLR();
}

}  // namespace events::levelreplay::ui
