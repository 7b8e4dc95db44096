// The level map's friends (grouped by the level they reached, for the career
// screen), its non-repeating random pick, the league marker on the level the
// league asks for, and the festival pass's finished exterior installs.

#include <algorithm>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Social.h"
#include "contracts/events/Festival.h"
#include "engine/core/Log.h"
#include "engine/system/Random.h"
#include "progression/career/CareerState.h"
#include "progression/levelmap/LevelMapDetail.h"
#include "progression/levelmap/LevelMapRules.h"
#include "progression/levelmap/LevelSelection.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "state/global/Global.h"

using namespace levelmap_detail;

void LevelSelection::SetFriendUI() {
  for (auto& list : CareerState::levelPlayerList) list.clear();
  const int street = Global::cityID;
  if (street < 0 || street > levelmap::kLastStreet) return;
  for (const contracts::PlayerFbData& friendData : contracts::Get<contracts::Social>().CityFriends(street))
    SortPlayerListAccordingToLevelReached(friendData.levelReached, friendData);
}

void LevelSelection::SortPlayerListAccordingToLevelReached(int levelReached,
                                                           const contracts::PlayerFbData& playerFBData) {
  CareerState::SortPlayerListAccordingToLevelReached(levelReached, playerFBData);
}

void LevelSelection::SetLeaderboardIcon() {
  engine::GameObject* marker = leaderboardIcon.get();
  if (!marker) {
    engine::Log::Info("LB:: leaderboardIcon is missing!");
    return;
  }
  contracts::Leagues& leagues = Leagues();
  if (!leagues.IsRunning()) {
    engine::Log::Warning("<color=red>Leaderboard is not active!</color>");
    return;
  }
  const std::optional<int> level = leagues.LeagueLevelFor(Global::cityID);
  if (!level) {
    engine::Log::Warning("<color=red>Not in the selected city!</color>");
    marker->SetActive(false);
    return;
  }
  // Our own guard: a league level beyond the street's buttons has no place for the marker.
  const bool onRow = *level >= 0 && *level < static_cast<int>(levelDetails.size()) &&
                     levelDetails[*level].starsAchieved.size() > 1 && levelDetails[*level].starsAchieved[1];
  engine::GameObject* star = onRow ? levelDetails[*level].starsAchieved[1].get() : nullptr;
  engine::GameObject* holder = ParentOf(star);
  if (!holder) {
    engine::Log::Warning("LB:: the league level " + std::to_string(*level) + " has no button on this street");
    marker->SetActive(false);
    return;
  }
  marker->transform()->SetParent(holder->transform(), false);
  marker->transform()->set_localPosition({kLeagueMarkerX, kLeagueMarkerY, 0});
  marker->SetActive(true);
}

void LevelSelection::OnGoldenKeyPurchased() {
  const int street = Global::cityID;
  if (street < 0 || street > levelmap::kLastStreet) return;
  if (!contracts::Get<contracts::Festival>().IsInstantExteriorUpgradeOn()) return;
  std::vector<InteriorUpgrade>* items = UpgradeManager::Exteriors(street);
  if (!items) return;
  const engine::DateTime back = UpgradeManager::ExteriorClockNow().Add(engine::TimeSpan::FromDays(-kGoldenKeyDaysBack));
  // Only in memory: the upgrade module saves its records itself.
  for (InteriorUpgrade& item : *items)
    if (!item.startDate.empty()) item.startDate = UpgradeManager::ExteriorDateText(back);
}
