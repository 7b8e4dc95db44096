/*
 * Decides whether a campaign popup may open now by running a list of small checks over the game's
 * state. The gate builds its list on construction and asks each check in turn until one fails. The
 * last check runs a second list of event conditions with the opposite sense: there, a true answer
 * blocks the popup. Three of those conditions call functions held in the shared Probes() object,
 * so they depend on what was installed there.
 */
#include "services/campaigns/PopupConditions.h"

#include <string>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "state/global/Global.h"

namespace campaigns {

EventPopupProbes& Probes() {
  // Built on the first call and shared from then on. The event conditions fetch it for each
  // question and keep no copy, so probes installed after the gate was built still take effect.
  static EventPopupProbes probes;
  return probes;
}

}  // namespace campaigns

namespace Corvane::Tarvello::KinoaClient::PopupHandler::ConditionChecker {
namespace {

bool ActiveSceneNameHas(std::string_view part) {
  // Without an engine there is no scene to ask, so no name matches. The match is a case-sensitive
  // substring: "Merge" is found in "MergeBoard" but not in "merge".
  if (!engine::Engine::TryCurrent()) return false;
  return engine::SceneManager::GetActiveScene().name().find(part) != std::string::npos;
}

// Calling an empty std::function throws, so the probe is tested before it is called.
bool Ask(const std::function<bool()>& probe) { return probe && probe(); }

}  // namespace

bool InGamePlayConditionChecker::IsConditionMet() {
  MenuSystem* menus = MenuSystem::instance();
  // With no menu system the screen is unknown, and the popup is held back.
  if (!menus) return false;
  const StateID state = menus->CurrentStateID();
  return state != StateID::InGameState && state != StateID::PauseMenuState;
}
// The names are string literals, so the returned view stays valid for the whole run.
std::string_view InGamePlayConditionChecker::TypeName() const {
  return "Corvane.Tarvello.KinoaClient.PopupHandler.ConditionChecker.InGamePlayConditionChecker";
}

bool SplashSceneConditionChecker::IsConditionMet() {
  return !ActiveSceneNameHas("Splash") && Global::IsGameLoadedFromSplash;
}
std::string_view SplashSceneConditionChecker::TypeName() const {
  return "Corvane.Tarvello.KinoaClient.PopupHandler.ConditionChecker.SplashSceneConditionChecker";
}

bool FTUEConditionChecker::IsConditionMet() {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  // No lesson host in the scene counts as no lesson playing.
  return !(tutorial.Exists() && tutorial.onBoardingPlaying());
}
std::string_view FTUEConditionChecker::TypeName() const {
  return "Corvane.Tarvello.KinoaClient.PopupHandler.ConditionChecker.FTUEConditionChecker";
}

bool AnimationConditionChecker::IsConditionMet() { return !MenuSystem::isBackDisabled; }
std::string_view AnimationConditionChecker::TypeName() const {
  return "Corvane.Tarvello.KinoaClient.PopupHandler.ConditionChecker.AnimationConditionChecker";
}

bool VoredEventCondition::IsConditionActive() { return Ask(campaigns::Probes().voredEventPopupShown); }
bool RollingOffersCondition::IsConditionActive() { return Ask(campaigns::Probes().rollingOffersPopupShown); }
bool RaceEventCondition::IsConditionActive() { return Ask(campaigns::Probes().raceEventPopupShown); }
bool MergeEventCondition::IsConditionActive() { return ActiveSceneNameHas("Merge"); }

EventsConditionChecker::EventsConditionChecker() {
  if (!eventConditions.empty()) return;
  eventConditions.push_back(std::make_unique<VoredEventCondition>());
  eventConditions.push_back(std::make_unique<RollingOffersCondition>());
  eventConditions.push_back(std::make_unique<RaceEventCondition>());
  eventConditions.push_back(std::make_unique<MergeEventCondition>());
}

bool EventsConditionChecker::IsConditionMet() {
  // One active event is enough to block, and the conditions after it are not asked.
  for (const std::unique_ptr<IEventCondition>& condition : eventConditions)
    if (condition->IsConditionActive()) return false;
  return true;
}
std::string_view EventsConditionChecker::TypeName() const {
  return "Corvane.Tarvello.KinoaClient.PopupHandler.ConditionChecker.EventsConditionChecker";
}

}  // namespace Corvane::Tarvello::KinoaClient::PopupHandler::ConditionChecker

namespace campaigns {

namespace CC = Corvane::Tarvello::KinoaClient::PopupHandler::ConditionChecker;

void KinoaPopupConditionChecker::InitCheckers() {
  // The constructor already calls this, so a further call must not add the five checks a second
  // time.
  if (!conditionCheckers.empty()) return;
  conditionCheckers.push_back(std::make_unique<CC::InGamePlayConditionChecker>());
  conditionCheckers.push_back(std::make_unique<CC::SplashSceneConditionChecker>());
  conditionCheckers.push_back(std::make_unique<CC::FTUEConditionChecker>());
  conditionCheckers.push_back(std::make_unique<CC::AnimationConditionChecker>());
  conditionCheckers.push_back(std::make_unique<CC::EventsConditionChecker>());
}

bool KinoaPopupConditionChecker::IsShowPopupConditionMet() {
  // The order decides which name is logged when several checks would fail: during a level with
  // back disabled, the log names InGamePlayConditionChecker and the animation check is never
  // asked.
  for (const std::unique_ptr<CC::IConditionChecker>& checker : conditionCheckers) {
    if (!checker->IsConditionMet()) {
      engine::Log::Info("[Kinoa] Show Popup conditon not met. Failed conditon check of - " +
                        std::string(checker->TypeName()));
      return false;
    }
  }
  engine::Log::Info("[Kinoa] Show Popup condition met");
  return true;
}

}  // namespace campaigns
