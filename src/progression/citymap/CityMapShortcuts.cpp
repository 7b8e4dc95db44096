// The map's quick ways into a level (the continue button, the league badge
// on a street, the star-collect and chef-event play buttons, the no-burn
// switch) and its side of the weekly leagues: the profile name, the league
// level's badges and the demotion of a player who has been away too long.

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "contracts/Analytics.h"
#include "contracts/Leagues.h"
#include "contracts/Social.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SeasonalEvent.h"
#include "contracts/events/SuperChef.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "progression/citymap/CityMapDetail.h"
#include "progression/citymap/CitySelectionState.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

using namespace citymap_detail;
using engine::GameObject;

namespace {

// Picks a street and the mode to play it in, then hands over to SetStatScreen, or to OnSelectCity
// when the street is still locked. The mode travels in shared flags such as isPlayButtonClicked
// and the event flags in Global, which must be set before that call because the opening code reads
// them. The league half listens to events of contracts::Leagues, moves the badges and the continue
// button to the league's street, and asks for a demotion when the inactivity test matches.
// Listeners are added once under a flag and removed under the same flag.
constexpr int kSuperChefStreet = 16;
constexpr int kPelbinStreet = 3;
constexpr int kRamenStreet = 15;
constexpr int kTacoStreet = 16;
// The space street counts as finished for the star-collect button at this many stars.
constexpr int kSpaceStreetStars = 90;
// Leagues below this are never demoted.
constexpr int kLowestDemotableLeague = 2;

// A street without an entry in the unlock list counts as locked, which covers -1 and ids past the
// end.
bool Unlocked(int street) { return citymap::At(Global::citiesUnlocked, street).value_or(false); }

// An index that matches no picture, such as -1, hides them all. The position is cast to int so
// that a negative index is compared as a negative number.
void ShowOnly(std::vector<engine::Ref<engine::GameObject>>& pictures, int index) {
  for (size_t i = 0; i < pictures.size(); ++i)
    if (Alive(pictures[i].get())) pictures[i]->SetActive(static_cast<int>(i) == index);
}

}  // namespace

// --- The continue button ---------------------------------------------------------------------------------------

void CitySelectionState::LastPlayedCityNavigationButton() {
  if (!contracts::Get<contracts::Analytics>().RedirectToLastPlayedCity()) return;
  PlayTapSound();
  // The continue button plays the ordinary levels of the street played last.
  contracts::Get<contracts::SeasonalEvent>().set_IsSeasonalEventClicked(0);
  // A copy that the fallback below may change; -1 means that no street has been played yet.
  int last = LastPlayedCityID();
  contracts::Leagues& leagues = contracts::Get<contracts::Leagues>();
  // A running league outranks both chef events and the carnival, so one reading is used for all
  // the choices below.
  const bool leaguesRun = leagues.IsRunning();
  contracts::PelbinEvent& pelbin = contracts::Get<contracts::PelbinEvent>();
  contracts::SuperChef& superChef = contracts::Get<contracts::SuperChef>();

  // An event's own start is used when the last street is the event's street, the event is active
  // and no league runs.
  if (Global::PelbinEventCityIDFromServer() == last && pelbin.HasMaster() && pelbin.IsPelbinEventActivatedForplayer() &&
      !leaguesRun) {
    pelbin.TapOnGetStart();
  } else if (Global::superChefCityIDFromServer() == last && superChef.HasMaster() && !leaguesRun &&
             superChef.IsSuperChefEventActive()) {
    superChef.TapOnGetStart();
  } else {
    // With latestCityUnlocked at 5 the fallback is street 4; at 0 the max keeps it at street 0
    // instead of -1. The case of -1 is left out here because it has its own branch at the end.
    if (last != -1 && !Unlocked(last)) {
      // A street locked again (a restore) falls back to the street unlocked last.
      last = std::max(0, Global::latestCityUnlocked - 1);
      // Stored as well as used, so the next tap starts from the open street and the button's
      // picture agrees with it.
      set_LastPlayedCityID(last);
      ShowOnly(navigationButtonItemObjects, last);
    }
    const int carnival = Global::cityIDForEnableChallenge();
    const bool carnivalEntered = carnival != -1 && citymap::At(Global::isChallengeEnabled, carnival).value_or(false);
    if (carnivalEntered && last == carnival && !leaguesRun && MenuSystem::CheckInternetConnection()) {
      // False is what lets ChallengeConditionHolds pick the carnival panel; the branches for
      // ordinary levels set it to true.
      isPlayButtonClicked = false;
      SetStatScreen(last);
    } else if (leaguesRun) {
      const int leagueStreet = leagues.CityNumber();
      // A league can land on a street the player has not opened. That street goes to the selection
      // path instead of the stat screen, and a negative street opens nothing.
      if (Unlocked(leagueStreet)) {
        isPlayButtonClicked = true;
        SetStatScreen(leagueStreet);
      } else if (leagueStreet >= 0) {
        OnSelectCity(leagueStreet);
      }
    } else if (last >= 0) {
      isPlayButtonClicked = true;
      SetStatScreen(last);
    } else {
      // Nothing played yet: the first street, which is always open.
      isPlayButtonClicked = true;
      SetStatScreen(0);
    }
  }
  // Read again instead of using the local copy. A player who has not played any street sends no
  // event.
  if (LastPlayedCityID() != -1)
    contracts::Get<contracts::Analytics>().SendAnalyticsEvent(
        contracts::AnalyticsEventName::shortcut_play_button_tapped);
}

// --- The star-collect and chef-event play buttons -------------------------------------------------------------------

void CitySelectionState::StarCollectEventPlayButton() {
  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  // Decides which streets take part in the star search: unlocked, within the implemented count
  // and, for the ramen and taco streets, switched on in the analytics settings.
  auto counted = [&](int street) {
    if (street > Global::totalCitiesImplemented || !Unlocked(street)) return false;
    if (street == kRamenStreet && !analytics.ramenEnabled()) return false;
    if (street == kTacoStreet && !analytics.tacoEnabled()) return false;
    return true;
  };
  // Walks the list from its end, so of several unfinished streets the one placed last in cityArr
  // is opened.
  for (auto it = cityArr.rbegin(); it != cityArr.rend(); ++it) {
    const int street = *it;
    if (!counted(street)) continue;
    // Three stars a level: 40 levels make 120. A street without a level count gets 0, which no
    // star total is below, so it is passed over.
    const int most = street == citymap::kSpaceStreet ? kSpaceStreetStars
                                                     : citymap::At(Global::totalLevelsPerCity, street).value_or(0) * 3;
    if (CalculateStarsAchieved(street) < most) {
      isPlayButtonClicked = true;
      SetStatScreen(street);
      return;
    }
  }
  // Every counted street has all its stars: the next street for sale at the player's level.
  const int level = PlayerExperience::PL();
  for (auto it = cityArr.rbegin(); it != cityArr.rend(); ++it) {
    const int street = *it;
    // Streets not in the game yet are not offered.
    if (street > Global::totalCitiesImplemented || Unlocked(street)) continue;
    // A street with no known level requirement gets INT32_MAX, which keeps it from being offered
    // at ordinary player levels.
    if (level >= citymap::At(Global::unlockCityExperienceLevel, street).value_or(INT32_MAX)) {
      OnSelectCity(street);
      return;
    }
  }
}

// The mode flag has to be set before SetStatScreen, which reads it to let a locked street through
// and to take the event path instead of the ordinary stat screen. The ticket cost is stored for
// later; nothing is charged here.
void CitySelectionState::PlaySuperChef(int ticketCost) {
  Global::superChefCurrentTicketCost = ticketCost;
  Global::isSuperChefGameMode = true;
  Global::isGamePlayState = true;
  Global::cityID = kSuperChefStreet;
  SetPlainText(superChefLevelNo.get(), "PLAY LEVEL " + std::to_string(Global::superChefLevelNo()));
  SetStatScreen(kSuperChefStreet);
}

// Works as PlaySuperChef does, with the Pelbin flag, cost and street.
void CitySelectionState::PlayPelbinEvent(int ticketCost) {
  Global::pelbinEventCurrentTicketCost = ticketCost;
  Global::isPelbinEventGameMode = true;
  Global::isGamePlayState = true;
  Global::cityID = kPelbinStreet;
  SetPlainText(pelbinEventLevelNo.get(), "PLAY LEVEL " + std::to_string(Global::PelbinEventLevelNo()));
  SetStatScreen(kPelbinStreet);
}

void CitySelectionState::SelectNoBurnBooster() {
  // The old state is kept because the text below is chosen after the switch has been flipped.
  const bool wasOn = Global::isNoBurnBoosterOn;
  Global::isNoBurnBoosterOn = !wasOn;
  SetPlainText(noBurnBoosterStatue.get(), wasOn ? "Booster Deavtivated" : "Booster Activated");
}

// --- The leagues --------------------------------------------------------------------------------------------------

void CitySelectionState::SyncProfileNameToLeaderboard() {
  contracts::Social& profile = contracts::Get<contracts::Social>();
  // A name already synced ends the call, so repeated calls send no further update once one has
  // succeeded.
  if (profile.isNameSyncedToLB()) return;
  contracts::Get<contracts::Leagues>().UpdatePlayerProfileToLeague(
      profile.currentPlayerName(), profile.currentAvatarSelected(),
      [](bool status, const std::string& result) { ResultCallBack(status, result); });
}

void CitySelectionState::ResultCallBack(bool status, const std::string& result) {
  // A failure leaves the synced flag unset, so the next SyncProfileNameToLeaderboard sends the
  // name again.
  if (!status) {
    engine::Log::Info("[Player Profile] Leaderboard name not synced");
    return;
  }
  contracts::Social& profile = contracts::Get<contracts::Social>();
  contracts::Get<contracts::Leagues>().set_DisplayName(profile.currentPlayerName());
  // Set on the success path alone; this is the flag that stops later syncs.
  profile.SetNameSyncedToLB(true);
  engine::Log::Info(
      engine::Format("[Player Profile] LlApi:: status  : {0}\tresult  : {1}", status ? "True" : "False", result));
}

void CitySelectionState::LeaderboardSetup() { contracts::Get<contracts::Leagues>().GetLeaderboardStatus(); }

// Bound to the leagues' event of the same name by StartLeagueListeners. It passes the news on by
// having the leagues set their level.
void CitySelectionState::LeaderboardStatusUpdated() { SetLeaderboardLevel(); }

void CitySelectionState::SetLeaderboardLevel() { contracts::Get<contracts::Leagues>().SetLevel(); }

void CitySelectionState::LeaderboardLevelPicked() {
  contracts::Leagues& leagues = contracts::Get<contracts::Leagues>();
  engine::Log::Warning(engine::Format("Leaderboard level {0} is picked for city {1}  >> IsRandom  : {2}",
                                      leagues.LevelNumber(),
                                      contracts::Get<contracts::Analytics>().GetCityNameBasedOnID(leagues.CityNumber()),
                                      leagues.HasRandomLevelAssigned() ? "True" : "False"));
  // The badge and the continue button are moved together so that both point at the league's
  // street.
  SetupPlaybuttonForLB(leagues.CityNumber());
  SetUpContinueButton();
}

// Every street's badge is visited, so the one shown for an earlier league street goes off in the
// same pass. A negative id turns them all off.
void CitySelectionState::SetupPlaybuttonForLB(int cityID) {
  for (size_t i = 0; i < cities.size(); ++i)
    if (GameObject* badge = cities[i].LB_playbutton.get(); Alive(badge))
      badge->SetActive(static_cast<int>(i) == cityID);
}

void CitySelectionState::SetUpContinueButton() {
  contracts::Leagues& leagues = contracts::Get<contracts::Leagues>();
  // Outside a league the button keeps the picture and state it has.
  if (!leagues.IsRunning()) return;
  SetShown(leaderboardIconOnNavigationButton.get(), true);
  ShowOnly(navigationButtonItemObjects, leagues.CityNumber());
  GameObject* button = navigationButton.get();
  if (!Alive(button)) return;
  // The button's look holds its animated part two levels down.
  engine::Transform* holder = button->transform()->childCount() > 0 ? button->transform()->GetChild(0) : nullptr;
  // Each step down yields null when a level is missing, and the animation is then skipped while
  // the button is still shown.
  holder = holder && holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
  if (engine::Transform* animated = holder ? holder->Find("Continue_Button") : nullptr)
    if (auto* animator = animated->gameObject()->GetComponent<engine::Animator>()) animator->set_enabled(true);
  button->SetActive(true);
}

void CitySelectionState::ResetLbPlayButton() {
  for (Cities& city : cities) SetShown(city.LB_playbutton.get(), false);
}

// Bound to the end of the league together with ResetLbPlayButton, so the badges and this icon go
// away on the same event.
void CitySelectionState::ResetContinutButtonLbIcon() { SetShown(leaderboardIconOnNavigationButton.get(), false); }

void CitySelectionState::StartLeagueListeners() {
  // A second call would add each handler twice, and each event would then run them twice.
  if (listeningToLeagues_) return;
  listeningToLeagues_ = true;
  contracts::Leagues& leagues = contracts::Get<contracts::Leagues>();
  using Handler = engine::Delegate<>;
  // The leagues may offer no event object, in which case there is nothing to add to.
  if (auto* e = leagues.LeaderboardStatusUpdated())
    e->Add(Handler::Bind(this, &CitySelectionState::LeaderboardStatusUpdated));
  if (auto* e = leagues.LeaderboardLevelPicked())
    e->Add(Handler::Bind(this, &CitySelectionState::LeaderboardLevelPicked));
  if (auto* e = leagues.LeaderboardEnded()) {
    e->Add(Handler::Bind(this, &CitySelectionState::ResetLbPlayButton));
    e->Add(Handler::Bind(this, &CitySelectionState::ResetContinutButtonLbIcon));
  }
}

void CitySelectionState::AddLeagueDemotionCheck() {
  // The demotion check has a flag of its own, so it can be listened for with or without the other
  // league events.
  if (listeningToDemotion_) return;
  listeningToDemotion_ = true;
  using Handler = engine::Delegate<>;
  if (auto* e = contracts::Get<contracts::Leagues>().CheckDemoteCriteria())
    e->Add(Handler::Bind(this, &CitySelectionState::CheckForLbDemotionOnInactiveDays));
}

void CitySelectionState::StopLeagueListeners() {
  contracts::Leagues& leagues = contracts::Get<contracts::Leagues>();
  using Handler = engine::Delegate<>;
  // Each group is removed under its own flag, so a group that was not added is left alone. Removal
  // names the same object and method as the matching Add; a handler added there must also be
  // listed here, or it stays bound to this map.
  if (listeningToLeagues_) {
    listeningToLeagues_ = false;
    if (auto* e = leagues.LeaderboardStatusUpdated())
      e->Remove(Handler::Bind(this, &CitySelectionState::LeaderboardStatusUpdated));
    if (auto* e = leagues.LeaderboardLevelPicked())
      e->Remove(Handler::Bind(this, &CitySelectionState::LeaderboardLevelPicked));
    if (auto* e = leagues.LeaderboardEnded()) {
      e->Remove(Handler::Bind(this, &CitySelectionState::ResetLbPlayButton));
      e->Remove(Handler::Bind(this, &CitySelectionState::ResetContinutButtonLbIcon));
    }
  }
  if (listeningToDemotion_) {
    listeningToDemotion_ = false;
    if (auto* e = leagues.CheckDemoteCriteria())
      e->Remove(Handler::Bind(this, &CitySelectionState::CheckForLbDemotionOnInactiveDays));
  }
}

namespace {

// One place the player's league id is kept.
struct LeagueIdPlace {
  const char* name;
  // An empty answer means this place holds no league id and the search moves on to the next one.
  std::optional<int> (contracts::Leagues::*read)();
  void (contracts::Leagues::*write)(int);
};

// The order matters: CheckForLbDemotionOnInactiveDays uses the first place that has an id.
constexpr LeagueIdPlace kLeagueIdPlaces[] = {
    {"PlayerInfo", &contracts::Leagues::PlayerInfoLeagueId, &contracts::Leagues::set_PlayerInfoLeagueId},
    {"LeaderboardData", &contracts::Leagues::LeaderboardDataLeagueId, &contracts::Leagues::set_LeaderboardDataLeagueId},
    {"LeagueLeaderboardData", &contracts::Leagues::LeagueLeaderboardDataLeagueId,
     &contracts::Leagues::set_LeagueLeaderboardDataLeagueId},
};

// The demotion's answer for one place, made once per place and reused. It
// reads the leagues at the moment of the answer: an answer that arrives after
// the map was left still lowers the league.
const std::function<void(bool, const std::string&)>& DemotionCallback(size_t place) {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid while the answer is awaited.
  static const auto callbacks = [] {
    std::array<std::function<void(bool, const std::string&)>, std::size(kLeagueIdPlaces)> made;
    for (size_t i = 0; i < made.size(); ++i) {
      // The place's index is captured by value because the loop variable is gone when the answer
      // comes.
      made[i] = [i](bool status, const std::string& result) {
        const LeagueIdPlace& p = kLeagueIdPlaces[i];
        engine::Log::Info(engine::Format("LLAPI.DemoteInactivePlayer from {0}  >>> {1}  >>> {2}", p.name,
                                         status ? "True" : "False", result));
        if (!status) return;
        contracts::Leagues& leagues = contracts::Get<contracts::Leagues>();
        // The id is read afresh, so the step down starts from the value at the time of the answer:
        // 4 becomes 3. Only the place the request was made for is written, and an id that has
        // vanished meanwhile is left alone.
        if (const std::optional<int> id = (leagues.*p.read)()) (leagues.*p.write)(*id - 1);
      };
    }
    return made;
  }();
  return callbacks[place];
}

}  // namespace

// Runs when the leagues raise their demotion event. The league id is not changed here; the
// callback lowers it once the request has succeeded.
void CitySelectionState::CheckForLbDemotionOnInactiveDays() {
  contracts::Leagues& leagues = contracts::Get<contracts::Leagues>();
  if (!leagues.IsPlayerMatchedDemoteCriterea()) return;
  engine::Log::Info("LB:: Demote criteria matched! Going to demote player.");
  // The first place with an id settles the matter, either by ending the check or by sending one
  // request. With no id in the first place and 3 in the second, the request is made for the
  // second.
  for (size_t i = 0; i < std::size(kLeagueIdPlaces); ++i) {
    const LeagueIdPlace& place = kLeagueIdPlaces[i];
    const std::optional<int> id = (leagues.*place.read)();
    if (!id) continue;
    // The lowest leagues are never demoted.
    if (*id < kLowestDemotableLeague) return;
    engine::Log::Info(std::string("LB:: Demoting from ") + place.name);
    // The position goes along so that the answer writes back to the place the id was read from.
    leagues.DemoteInactivePlayer(DemotionCallback(i));
    return;
  }
}
