/*
 * Switches a group of icons on or off to suit the current screen. Enabling subscribes to screen
 * changes and also feeds in the screen already showing, which raises no event of its own. Each
 * change is queued for the next frame, where ApplyIcons works out every icon afresh.
 */
#include "ui/hud/EnableDisableIcons.h"

#include <algorithm>

#include "app/menusystem/MenuSystem.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "state/global/Global.h"
#include "ui/sidehud/HUDScrollItem.h"

void EnableDisableIcons::OnEnable() {
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &EnableDisableIcons::OnStateChanged));
  // Without a screen host there is no current screen to show the icons for.
  if (MenuSystem* host = MenuSystem::instance()) OnStateChanged(host->currentStateID);
}

void EnableDisableIcons::OnDisable() {
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &EnableDisableIcons::OnStateChanged));
  // Until the achievement onboarding is done, the icons keep the state they had when this
  // component was disabled.
  if (!Global::isAchievementOnBoardingDone() || !iconsList) return;
  for (const auto& icon : *iconsList)
    if (engine::GameObject* go = icon.get()) go->SetActive(false);
}

void EnableDisableIcons::OnStateChanged(StateID s) {
  if (!iconsList) {
    engine::Log::Error("Error: iconsList shouldn't be null.");
    return;
  }
  // The component may be gone by the next frame, so the queued call holds a Ref and checks it
  // instead of using a raw this. The screen is copied, so the call applies the one that caused it.
  CoroutineScheduler::RunInNextFrame([self = engine::Ref<EnableDisableIcons>(this), s] {
    if (EnableDisableIcons* icons = self.get()) icons->ApplyIcons(s);
  });
}

void EnableDisableIcons::ApplyIcons(StateID s) {
  if (!iconsList) return;
  const bool allowed = std::find(allowedStates.begin(), allowedStates.end(), s) != allowedStates.end();
  for (const auto& icon : *iconsList) {
    engine::GameObject* go = icon.get();
    if (!go) {
      engine::Log::Error("Error: iconsList has empty fields");
      continue;
    }
    // The screen list alone decides for icons without a rule below and for objects without a
    // HUDScrollItem; an empty list hides them.
    bool shown = allowed;
    if (auto* item = go->GetComponent<HUDScrollItem>()) {
      switch (item->HUDId) {
        case HUDItems::FriendRefer:
          // The special rules can only narrow the list: on an allowed screen the icon still stays
          // hidden while IsFriendReferFeatureOn is false.
          shown = Global::IsFriendReferFeatureOn && Global::canEnableFriendsRefIcon() && allowed;
          break;
        case HUDItems::ResturantOffer:
          shown = false;
          engine::Log::Info("[OldLTD-Restaurant] EnableDisableIcons: ResturantOffer HUD icon forced inactive");
          break;
        case HUDItems::DailyQuest:
          shown = Global::canEnableDailyQuestIcon() && allowed;
          break;
        default:
          break;
      }
    } else {
      engine::Log::Error("Error: HUDScrollItem is not attached to " + go->name());
    }
    go->SetActive(shown);
  }
}
