// The cloud curtain that covers every scene change, and the transition that
// loads the next scene once the curtain is closed.

#include <functional>
#include <string>

#include "app/menusystem/Curtain.h"
#include "app/menusystem/LevelScenes.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemDetail.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/sound/SoundManager.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/LevelMapStatics.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "state/global/Global.h"

using engine::ParentOf;
using engine::SetShown;
using menusystem::StreetSceneName;
using menusystem_detail::SetShownWithParent;

namespace {

void FireCurtain(engine::Animator* animator, const char* trigger) {
  if (engine::IsAlive(animator)) animator->SetTrigger(trigger);
}

}  // namespace

namespace curtain {

bool Up() {
  MenuSystem* host = MenuSystem::instance();
  return host && engine::ShownInHierarchy(host->cloudObject.get());
}

bool HandedTapsOver() {
  MenuSystem* host = MenuSystem::instance();
  if (!host || MenuSystem::isBackDisabled || !engine::IsAlive(host->cloudAnimator.get())) return false;
  const engine::AnimatorStateInfo state = host->cloudAnimator->GetCurrentAnimatorStateInfo(0);
  return state.IsName("CloudOpen") || state.IsName("CloudZoomOpen");
}

engine::Routine UntilHandedOver() {
  // Shown while the curtain opens, a panel would sit under its "Loading...";
  // shown once it has gone, a tap made in the curtain's last moment would
  // meet a screen that changes under it. So what waits comes as the taps are
  // handed over, and the curtain goes with it.
  const float until = engine::Time::realtimeSinceStartup() + kWaitSeconds;
  const std::function<bool()> handedOver = [until] {
    return !Up() || HandedTapsOver() || engine::Time::realtimeSinceStartup() >= until;
  };
  co_yield engine::WaitUntil(handedOver);
  if (HandedTapsOver()) {
    if (MenuSystem* host = MenuSystem::instance()) SetShownWithParent(host->cloudObject.get(), false);
  }
}

}  // namespace curtain

void MenuSystem::CloudStateTransition(int stateIndex) {
  // The game forced a full memory collection here, hidden by the curtain. Our
  // memory is released deterministically, so there is nothing to collect.
  switch (stateIndex) {
    case 2:
      SetShown(closedCloudObject.get(), false);
      FireCurtain(cloudAnimator.get(), "CloudOpen");
      menusystem_detail::PlaySfx(SoundState::SFX_CLOUD_WOOSH);
      break;
    case 1:
      SetShown(closedCloudObject.get(), false);
      FireCurtain(cloudAnimator.get(), "CloudZoomOpen");
      menusystem_detail::PlaySfx(SoundState::SFX_CLOUD_WOOSH);
      break;
    case 0:
      if (cloudAnimator) cloudAnimator->Rebind();
      SetShown(ParentOf(cloudObject.get()), true);
      SetShown(cloudObject.get(), true);
      FireCurtain(cloudAnimator.get(), "CloudClose");
      menusystem_detail::PlaySfx(SoundState::SFX_CLOUD_WOOSH);
      break;
    default:
      break;
  }
  if (!(Global::isSuperChefGameMode && Global::isPelbinEventGameMode)) isBackDisabled = true;
}

void MenuSystem::OpenCloud() { CloudStateTransition(2); }

void MenuSystem::StartStateTransition() { StartCoroutine("StateTransitionInProgress", StateTransitionInProgress()); }

engine::Routine MenuSystem::StateTransitionInProgress() {
  if (SoundManager* sound = SoundManager::instance()) {
    sound->RemoveAllSFXFromList();
    if (sound->bgMusicSource) sound->StopBGSound();
  }
  co_yield engine::WaitForSeconds(1.0f);

  switch (currentStateID) {
    case StateID::PauseMenuState:
    case StateID::LevelResultState:
    case StateID::UpgradeMenuState:
    case StateID::ExteriorUpgradeState:
    case StateID::SuperChefUIState:
    case StateID::PelbinEventUIState:
      Global::loadCitySelectionState = true;
      if (currentStateID == StateID::LevelResultState) {
        Global::previousSceneName = "City" + std::to_string(Global::cityID + 1);
        Global::loadTime = engine::Time::realtimeSinceStartup();
        contracts::Get<contracts::LevelMapStatics>().set_fromLevelResultState(true);
      } else {
        Global::previousSceneName = "";
      }
      engine::SceneManager::LoadScene("MainMenu");
      break;

    case StateID::CitySelectionState:
      if (switchingMaps) break;
      if (Global::loadInteriorUpgradeScreen || Global::loadExteriorUpgradeScreen) {
        // The stat screen's kitchen and restaurant buttons: the upgrade
        // screens live in the menu scene, not in the street's, whose host
        // would start a level in their place. The menu starts again on the
        // screen its load flag names.
        engine::SceneManager::LoadScene("MainMenu");
        break;
      }
      contracts::Get<contracts::CityMapLive>().LoadNextScene(Global::cityID);
      break;

    case StateID::LevelSelectionState:
      if (!Global::isGamePlayState) {
        if (Global::loadLevelSelectionScreen) {
          // The city map closed the curtain on its way into this level map
          // and asked for it on the next menu load: start the menu again on
          // the level map instead of bouncing back to the city map. The
          // flag is cleared when the menu uses it, so leaving the level map
          // later still goes to the city map.
          Global::previousSceneName = "";
          engine::SceneManager::LoadScene("MainMenu");
          break;
        }
        // Leaving the street for the city map.
        Global::loadCitySelectionState = true;
        Global::loadInteriorUpgradeScreen = false;
        Global::loadExteriorUpgradeScreen = false;
        Global::loadLevelSelectionScreen = false;
        Global::previousSceneName = "";
        engine::SceneManager::LoadScene("MainMenu");
        break;
      }
      if (Global::isBGMusicOn()) {
        // The level map started the music's fade-out when the level was chosen.
        const std::function<bool()> faded = [] {
          SoundManager* sound = SoundManager::instance();
          return !sound || !sound->bgMusicSource || sound->bgMusicSource->volume() <= 0.0f;
        };
        co_yield engine::WaitUntil(faded);
      }
      {
        contracts::LevelMapStatics& levelMap = contracts::Get<contracts::LevelMapStatics>();
        SetShownWithParent(levelMap.menuHUD(), false);
        SetShownWithParent(levelMap.levelSelectScreen(), false);
        SetShownWithParent(levelMap.levelSelectChallangeScreen(), false);
      }
      Global::previousSceneName = "";
      engine::SceneManager::LoadScene(StreetSceneName(Global::cityID));
      break;

    default:
      // The other screens have no scene to go to: a screen opened while the
      // curtain was closing (the level map's quests screen, say) is shown
      // again, or the closed curtain would hold the player for good.
      CloudStateTransition(2);
      break;
  }
}
