/*
 * Gathers the state of one frame, decides from it and then acts, in three separate steps. OnFrame
 * fills a Frame, Step decides from that and one remembered flag without touching the engine, and
 * OnFrame carries out the answer.
 */
#include "events/festival/FestivalBackKey.h"

#include <memory>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/events/Festival.h"
#include "core/net/LLServerDateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/system/Application.h"
#include "state/global/Global.h"

namespace events::festival {

FestivalBackKey::Answer FestivalBackKey::Step(const Frame& frame) {
  Answer answer;
  // With the festival off the remembered flag stays as it is, so a re-check marked earlier is
  // still due when the switch comes back on.
  if (!frame.festivalOn) return answer;
  if (!frame.online || !frame.serverTimeSet) {
    checkForRVFEventTime = true;
  } else if (checkForRVFEventTime) {
    // Cleared as the answer is given, so one outage causes one check: offline in frames 1 to 3 and
    // online from frame 4, the check falls in frame 4 and not in 5.
    checkForRVFEventTime = false;
    answer.checkEventTimings = true;
  }
  if (!frame.backKeyDown || frame.backDisabled) return answer;
  // A missing screen state does not block the key; the scene and street tests below still apply.
  if (frame.screen && (*frame.screen == StateID::PauseMenuState || *frame.screen == StateID::CitySelectionState ||
                       *frame.screen == StateID::InGameState))
    return answer;
  if (frame.sceneName == "Splash" || frame.cityId < kFestivalStreet) return answer;
  answer.closeTopPopup = true;
  return answer;
}

namespace {

void OnFrame(FestivalBackKey& keys) {
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  FestivalBackKey::Frame frame;
  frame.festivalOn = festival.IsRVFEnabled();
  if (!frame.festivalOn) return;
  frame.online = engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
  frame.serverTimeSet = LLUtilities::ServerDateTime::IsServerTimeSet();
  frame.backKeyDown = engine::Input::GetKeyDown(engine::KeyCode::Escape);
  if (frame.backKeyDown) {
    // Looked up only for a pressed key: most frames need none of it.
    frame.backDisabled = MenuSystem::isBackDisabled;
    if (MenuSystem* host = MenuSystem::instance()) frame.screen = host->CurrentStateID();
    frame.sceneName = engine::Engine::Current().activeScene().name();
    frame.cityId = Global::cityID;
  }
  const FestivalBackKey::Answer answer = keys.Step(frame);
  if (answer.checkEventTimings) festival.CheckEventTimings();
  if (answer.closeTopPopup) festival.OnBack();
}

}  // namespace

void InstallFestivalBackKeyForRun(engine::Engine& engine) {
  // Shared ownership by the callback keeps the flag alive after this function returns.
  auto keys = std::make_shared<FestivalBackKey>();
  engine.AddSystem(engine::FramePhase::Update, [keys] { OnFrame(*keys); });
}

}  // namespace events::festival
