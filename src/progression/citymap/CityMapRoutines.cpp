// The map's small routines: the game-services sign-in flag kept fresh, the
// carnival challenge's first-time flag, the daily-quest and the
// carnival-participation popups queued, the super-chef and chef-challenge
// events' checks once the map has settled, and the one-copy rule of the
// map's countdowns.

#include <string>

#include "app/popups/PopUpManager.h"
#include "contracts/CloudSave.h"
#include "contracts/Quests.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SuperChef.h"
#include "engine/core/MethodRegistry.h"
#include "progression/citymap/CityMapDetail.h"
#include "progression/citymap/CitySelectionState.h"
#include "state/global/Global.h"

using namespace citymap_detail;

namespace {

// Runs the map's background checks as coroutines and keeps the table of its running countdowns.
// The carnival routines share the challenge street's id and the unlock test below, which fails for
// street -1 and for a street without an unlock entry. The event routine waits out popups and
// tutorials first, then asks the super-chef event and later the Pelbin event to check themselves.
// Countdowns go through one table keyed by name and street, so a second start is refused while the
// first still runs.
bool ChallengeOpenFor(int street) {
  return street != -1 && citymap::At(Global::isChallangeUnlocked, street).value_or(false);
}

}  // namespace

// Loops without an end of its own, so it runs until its coroutine is stopped. The wait counts real
// seconds, which keeps the flag fresh even while game time is scaled or paused.
engine::Routine CitySelectionState::CheckGPlayLogin() {
  const engine::WaitForSecondsRealtime second(1.0f);
  while (true) {
    Global::set_googleAutoLogin(contracts::Get<contracts::CloudSave>().IsSignedIn());
    co_yield second;
  }
}

engine::Routine CitySelectionState::DisableCityNameOnCityChallenge() {
  // Decided once, at the start.
  if (!ChallengeOpenFor(Global::cityIDForEnableChallenge())) co_return;
  // The flag is cleared after this yield and not at once, so code that runs before the routine
  // resumes still sees the first-time value.
  co_yield nullptr;
  Global::set_ChallengeFirstTime(false);
}

engine::Routine CitySelectionState::SurfacingCarnivalParticipationPopup() {
  const int street = Global::cityIDForEnableChallenge();
  // The popup is meant for a player who could join but has not: the carnival is on, its street is
  // unlocked and the challenge is not yet enabled there.
  if (Global::isCarnivalChallengeOn() && street != -1 &&
      !citymap::At(Global::isChallengeEnabled, street).value_or(false) && ChallengeOpenFor(street)) {
    // Set before the queue is told to read its details again, so that the reading finds the new
    // value.
    PopUpManager::set_IsCarnivalChallangeEnabledForUser(true);
    if (PopUpManager* queue = PopUpManager::Instance()) queue->ReadDetailsForcefully();
  }
  co_yield nullptr;
}

engine::Routine CitySelectionState::StartSuperCheffAndPelbinChallenge() {
  const engine::WaitForSecondsRealtime oneSecond(1.0f);
  const engine::WaitForSecondsRealtime twoSeconds(2.0f);
  while (!isAnyPopup) co_yield nullptr;
  while (TutorialPlaying()) co_yield nullptr;
  while (checkActiveChildInParent(TPelbincanvas.get())) co_yield nullptr;
  while (checkActiveChildInParent(TsuperChefcanva.get())) co_yield nullptr;
  contracts::SuperChef& superChef = contracts::Get<contracts::SuperChef>();
  // Without a master the event is left alone, and the routine still goes on to the Pelbin check.
  if (superChef.HasMaster()) {
    superChef.CheckForSuperChefEvent();
    // Offline the event cannot open its screen; its icon still says it runs.
    if (superChef.IsSuperChefEventActive() && !MenuSystem::CheckInternetConnection())
      SetShown(superChef.superChefIcon(), true);
  }
  co_yield oneSecond;
  while (checkActiveChildInParent(TsuperChefcanva.get())) co_yield nullptr;
  // Each wait above is passed once and not watched afterwards, so the tutorial and canvas tests
  // are repeated after the pauses.
  co_yield twoSeconds;
  while (TutorialPlaying()) co_yield nullptr;
  while (checkActiveChildInParent(TPelbincanvas.get())) co_yield nullptr;
  contracts::PelbinEvent& pelbin = contracts::Get<contracts::PelbinEvent>();
  if (pelbin.HasMaster()) pelbin.CheckForPelbinEvent();
}

// --- One copy per countdown ------------------------------------------------------------------------------------

bool CitySelectionState::StartCountdownOnce(const std::string& name, int street, engine::Routine routine) {
  // On a refusal the routine handed in is dropped and the running copy keeps its progress.
  if (IsCountdownRunning(name, street)) return false;
  // Assignment also replaces an entry whose routine has ended, so finished countdowns need no
  // clearing before a restart.
  countdowns_[{name, street}] = StartCoroutine(std::move(routine));
  return true;
}

bool CitySelectionState::IsCountdownRunning(const std::string& name, int street) const {
  const auto it = countdowns_.find({name, street});
  // An entry can outlast its routine, so finding the key is not enough.
  return it != countdowns_.end() && it->second.IsRunning();
}

void CitySelectionState::StopCountdown(const std::string& name, int street) {
  const auto it = countdowns_.find({name, street});
  if (it == countdowns_.end()) return;
  // Stopped before the erase, because the handle needed to stop it lives in the entry.
  if (it->second.IsRunning()) StopCoroutine(it->second);
  countdowns_.erase(it);
}

// --- Operations buttons and delayed calls reach by name ----------------------------------------------------------

void RegisterCityMapFeatureMethods() {
  using engine::MethodRegistry;
  using M = CitySelectionState;
  // The text is the lookup key and the compiler does not compare it with the method beside it, so
  // a renamed method must keep its key or have its callers changed too.
  MethodRegistry::Register<M>("SetAllLevelCompletePopUpGirlAnimation", &M::SetAllLevelCompletePopUpGirlAnimation);
  MethodRegistry::Register<M>("LastPlayedCityNavigationButton", &M::LastPlayedCityNavigationButton);
  MethodRegistry::Register<M>("StarCollectEventPlayButton", &M::StarCollectEventPlayButton);
  MethodRegistry::Register<M>("SelectNoBurnBooster", &M::SelectNoBurnBooster);
  MethodRegistry::Register<M>("OnClickCruiseRoyale", &M::OnClickCruiseRoyale);
  MethodRegistry::Register<M>("OnClickCruiseRoyaleInfo", &M::OnClickCruiseRoyaleInfo);
  MethodRegistry::Register<M>("OnClickCloseCruiseRoyale", &M::OnClickCloseCruiseRoyale);
  MethodRegistry::Register<M>("OnClickHotAirBalloon", &M::OnClickHotAirBalloon);
  MethodRegistry::Register<M>("DisableAllLevelComplete", &M::DisableAllLevelComplete);
  MethodRegistry::Register<M>("UIFlowInfoPopup", &M::UIFlowInfoPopup);
  MethodRegistry::Register<M>("ShowAllLevelsCompletePopUp", &M::ShowAllLevelsCompletePopUp);
}
