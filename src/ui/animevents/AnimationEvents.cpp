/*
 * Carries out what animation events ask for at their frames. Events arrive by name through the
 * table filled by RegisterAnimationEventsMethods, and a receiver then either changes its own scene
 * objects, sets a flag in Global or MenuSystem, or passes the call to another feature through
 * contracts::Get. Several receivers first ask whether the city map is the current screen and leave
 * early if it is. MenuSystem::isBackDisabled is shared among them: LoadCityForDemoLevel sets it,
 * and the receivers that end a curtain or the level result clear it.
 */
#include "ui/animevents/AnimationEvents.h"

#include <string>

#include "app/localisation/Languages.h"
#include "app/localisation/ScriptLocalize.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/LevelMapLive.h"
#include "contracts/LevelResult.h"
#include "contracts/MainMenu.h"
#include "contracts/ScreenHost.h"
#include "contracts/Social.h"
#include "contracts/Tutorial.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Selectable.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"

namespace {

using engine::SetShown;
// Takes the Ref fields of the component; the raw pointers that contracts hand out go to
// engine::SetShown through the using line above.
void SetShown(const engine::Ref<engine::GameObject>& go, bool on) { engine::SetShown(go.get(), on); }

// The current screen is the city map; without a host no screen shows.
bool OnCityMap() {
  // The contract gives the state as a plain int, hence the cast of the enum.
  return contracts::Get<contracts::ScreenHost>().currentStateID() == static_cast<int>(StateID::CitySelectionState);
}

// Without a SoundManager the sound is skipped and the animation goes on.
void PlaySfx(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

// ServerDataHandler.OpenDemoLevel, read by its saved key: the loading scene
// owns the flag and this layer sits below it.
bool OpenDemoLevel() { return Global::OpenDemoLevel(); }

// The settings screen's picked language; the saved name's when the settings
// screen has not said.
Languages LanguageSelected() {
  // languageSelected is a hook that may be unset, so it is tested before it is called.
  if (ScriptLocalize::languageSelected) return ScriptLocalize::languageSelected();
  // A saved name that matches no language counts as English.
  return LanguageFromSavedName(Global::oldLanguageSelected()).value_or(Languages::ENGLISH);
}

// Whether the level result may bring the city map's menu HUD back without
// covering a rate-us popup.
bool RateUsLetsMenuHudShow() {
  // The variant decides who is asked about the popup: the main menu in the old flow, Social in the
  // others.
  if (contracts::Get<contracts::Analytics>().rateUsVariant() == contracts::RateUsVariantNew::var_rate_us_old_flow) {
    // The old flow's rate-us popup stands on the first street's main menu alone.
    if (Global::cityID != 0) return true;
    // Without a main menu there is no rate-us popup of it in the way.
    return !engine::ShownInHierarchy(contracts::Get<contracts::MainMenu>().rateUspopup());
  }
  return !contracts::Get<contracts::Social>().IsRateUsPopupShown();
}

}  // namespace

// The animator sits on the tooltip's first child, not on the tooltip itself, so the child count is
// checked before GetChild(0). The tooltip stays visible; just its animation stops.
void AnimationEvents::DisableToolTipAnimator() {
  engine::GameObject* toolTip = contracts::Get<contracts::LevelMapLive>().spaceStreetToolTip();
  if (!engine::IsAlive(toolTip) || toolTip->transform()->childCount() == 0) return;
  if (auto* animator = toolTip->transform()->GetChild(0)->gameObject()->GetComponent<engine::Animator>())
    animator->set_enabled(false);
}

void AnimationEvents::LevelResultAnimationEnd() {
  // Cleared ahead of the early returns, so back works again even when the HUD is left alone.
  MenuSystem::isBackDisabled = false;
  if (OnCityMap()) return;
  engine::GameObject* hud = contracts::Get<contracts::CityMapLive>().menuHUD();
  if (!engine::IsAlive(hud) || !RateUsLetsMenuHudShow()) return;
  SetShown(hud, true);
  // The parent is switched on too, since an object under a hidden parent does not show.
  SetShown(engine::ParentOf(hud), true);
}

void AnimationEvents::Disable30Gems() { SetShown(contracts::Get<contracts::LevelMapLive>().gems30(), false); }

// Does nothing on the city map or when no level-up is pending. The pending flag is only read here,
// not cleared.
void AnimationEvents::ShowPlayerLevelUp() {
  if (OnCityMap() || !Global::isPlayerLevelUp()) return;
  contracts::Get<contracts::MainMenu>().ShowPlayerLevelUp();
}

// Frees the buttons of the result screen, each one only if it is alive. The next button gets its
// component enabled, while the mission button gets its interactable flag set, and that one is left
// as it was during the demo level.
void AnimationEvents::ShowMissionOrAchievementOnBoarding() {
  if (OnCityMap()) return;
  contracts::LevelResult& result = contracts::Get<contracts::LevelResult>();
  if (engine::ui::Button* next = result.resultScreenNextButton(); engine::IsAlive(next)) next->set_enabled(true);
  if (!OpenDemoLevel())
    if (engine::ui::Button* mission = result.missionButton(); engine::IsAlive(mission)) mission->set_interactable(true);
}

void AnimationEvents::PlayHUDCoinAddSound() { PlaySfx(SoundState::SFX_COIN_ADD_HUD); }
void AnimationEvents::PlayHUDGemAddSound() { PlaySfx(SoundState::SFX_GEM_ADD_HUD); }
void AnimationEvents::PlayHUDXPAddSound() { PlaySfx(SoundState::SFX_XP_ADD_HUD); }

void AnimationEvents::StartStateTransition() { contracts::Get<contracts::ScreenHost>().StartStateTransition(); }

// Releases back first, then has the screen host take the curtain away.
void AnimationEvents::DisableCloudObject() {
  MenuSystem::isBackDisabled = false;
  contracts::Get<contracts::ScreenHost>().HideCloud();
}

void AnimationEvents::EnableLoading() {
  SetShown(loadingObject, true);
  // Both checks count. LanguageSelected falls back to English for a name it does not know, so with
  // the hook unset and an empty saved name the first check passes, and the second keeps the tips
  // hidden.
  if (LanguageSelected() == Languages::ENGLISH && Global::oldLanguageSelected() == "English")
    SetShown(tipsObject, true);
}

// Hides both without asking the language, which also covers tips that were shown before the
// language changed.
void AnimationEvents::DisableLoading() {
  SetShown(tipsObject, false);
  SetShown(loadingObject, false);
}

void AnimationEvents::HideHourGlass() { SetShown(contracts::Get<contracts::Tutorial>().hourGlassObject(), false); }

// Only leaves a mark; code that waits for the quest animation has to look at this flag.
void AnimationEvents::QuestAnimationOver() { Global::dailyQuestAnimationOver = true; }

void AnimationEvents::DisableBackDisabledFlag() { MenuSystem::isBackDisabled = false; }

// The open animation lets taps through a moment before the curtain goes.
void AnimationEvents::FewSecondsBeforeDisableCloud() { MenuSystem::isBackDisabled = false; }

// The flags, the previous scene name and the load time are all set before LoadScene, so they are
// in place when the new scene starts. Back stays disabled from here until another receiver or
// screen clears the flag.
void AnimationEvents::LoadCityForDemoLevel() {
  Global::isGamePlayState = true;
  MenuSystem::isBackDisabled = true;
  // The flag is set along with the first send, so running this receiver again does not send the
  // event twice while the flag stays set.
  if (!Global::IsFTUEGoaLShownEventRegistered()) {
    Global::set_IsFTUEGoaLShownEventRegistered(true);
    contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::ftue_l1_level_start);
  }
  Global::previousSceneName = "MainMenu";
  Global::loadTime = engine::Time::realtimeSinceStartup();
  engine::SceneManager::LoadScene(kDemoLevelSceneName);
}

// The player, the clip and the player's audio source are each optional; if one is missing the
// curtain moves without its sound.
void AnimationEvents::PlayCloudSound() {
  if (!soundManagerForSplashObj || !cloudWoosh) return;
  if (soundManagerForSplashObj->sfxSource) soundManagerForSplashObj->sfxSource->PlayOneShot(cloudWoosh);
}

// Counts calls, not time: the first and second only raise count, the third stops the animator.
// Count goes back to 0, so an animator that is enabled again runs another three passes.
void AnimationEvents::DisableAnimation() {
  if (++count < kDisableAnimationPasses) return;
  count = 0;
  if (auto* animator = GetComponent<engine::Animator>()) animator->set_enabled(false);
}

// The strings are what animations use to find a receiver. When a method is renamed its string has
// to stay, or events that carry the old name no longer reach it.
void RegisterAnimationEventsMethods() {
  using engine::MethodRegistry;
  MethodRegistry::Register<AnimationEvents>("DisableToolTipAnimator", &AnimationEvents::DisableToolTipAnimator);
  MethodRegistry::Register<AnimationEvents>("LevelResultAnimationEnd", &AnimationEvents::LevelResultAnimationEnd);
  MethodRegistry::Register<AnimationEvents>("Disable30Gems", &AnimationEvents::Disable30Gems);
  // Registered although its body is empty, so that animations which still send this name find a
  // receiver.
  MethodRegistry::Register<AnimationEvents>("ShowOnBoardingOfHand", &AnimationEvents::ShowOnBoardingOfHand);
  MethodRegistry::Register<AnimationEvents>("ShowPlayerLevelUp", &AnimationEvents::ShowPlayerLevelUp);
  MethodRegistry::Register<AnimationEvents>("ShowMissionOrAchievementOnBoarding",
                                            &AnimationEvents::ShowMissionOrAchievementOnBoarding);
  MethodRegistry::Register<AnimationEvents>("PlayHUDCoinAddSound", &AnimationEvents::PlayHUDCoinAddSound);
  MethodRegistry::Register<AnimationEvents>("PlayHUDGemAddSound", &AnimationEvents::PlayHUDGemAddSound);
  MethodRegistry::Register<AnimationEvents>("PlayHUDXPAddSound", &AnimationEvents::PlayHUDXPAddSound);
  MethodRegistry::Register<AnimationEvents>("StartStateTransition", &AnimationEvents::StartStateTransition);
  MethodRegistry::Register<AnimationEvents>("DisableCloudObject", &AnimationEvents::DisableCloudObject);
  MethodRegistry::Register<AnimationEvents>("EnableLoading", &AnimationEvents::EnableLoading);
  MethodRegistry::Register<AnimationEvents>("DisableLoading", &AnimationEvents::DisableLoading);
  MethodRegistry::Register<AnimationEvents>("HideHourGlass", &AnimationEvents::HideHourGlass);
  MethodRegistry::Register<AnimationEvents>("QuestAnimationOver", &AnimationEvents::QuestAnimationOver);
  MethodRegistry::Register<AnimationEvents>("DisableBackDisabledFlag", &AnimationEvents::DisableBackDisabledFlag);
  MethodRegistry::Register<AnimationEvents>("FewSecondsBeforeDisableCloud",
                                            &AnimationEvents::FewSecondsBeforeDisableCloud);
  MethodRegistry::Register<AnimationEvents>("LoadCityForDemoLevel", &AnimationEvents::LoadCityForDemoLevel);
  MethodRegistry::Register<AnimationEvents>("PlayCloudSound", &AnimationEvents::PlayCloudSound);
  MethodRegistry::Register<AnimationEvents>("DisableAnimation", &AnimationEvents::DisableAnimation);
}
