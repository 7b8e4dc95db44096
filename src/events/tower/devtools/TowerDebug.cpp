/*
 * Reads the live tower manager and the tower's saved game record to fill a page of text labels,
 * and writes test states back through the same two. ReadClock and RefreshMore fill the labels, and
 * the two methods that change the record end with Refresh so that the page reads the new state.
 * The manager is looked up anew for each use and may be null, in which case a method leaves its
 * manager part out.
 */
#include "events/tower/devtools/TowerDebug.h"

#include <set>

#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "contracts/events/TowerEvent.h"
#include "core/registry/DependencyResolver.h"
#include "core/storage/Utility.h"
#include "engine/system/Application.h"
#include "engine/text/TimeSpan.h"
#include "events/tower/TowerService.h"

namespace events::tower {

namespace {

// The cast gives null when the tower contract is served by something other than a TowerService, so
// callers have to test the result.
TowerManager* Manager() {
  auto* service = dynamic_cast<TowerService*>(&contracts::Get<contracts::TowerEvent>());
  return service ? &service->manager() : nullptr;
}

const char* PhaseText(TowerPhase phase) {
  switch (phase) {
    case TowerPhase::Idle:
      return "Idle";
    case TowerPhase::Announcement:
      return "Announcement";
    case TowerPhase::Running:
      return "Running";
  }
  return "Idle";
}

std::string TypeName(contracts::RewardDataType type) {
  switch (type) {
    case contracts::RewardDataType::Coins:
      return "Coins";
    case contracts::RewardDataType::Gems:
      return "Gems";
    default:
      return "kind " + std::to_string(static_cast<int>(type));
  }
}

}  // namespace

std::string RewardGroupsText(const ZadudUvAruziraFirebaseData& config) {
  // The vector keeps the order in which ids first appear, while the set only tells whether an id
  // was met before. Stages naming rg_1, rg_2, rg_1 and a final reward naming rg_2 give two lines,
  // rg_1 then rg_2.
  std::vector<std::string> ids;
  std::set<std::string> seen;
  auto add = [&](const StageReward& row) {
    for (const std::string& id : row.stageRewards)
      if (seen.insert(id).second) ids.push_back(id);
  };
  for (const StageReward& row : config.stageRewards) add(row);
  add(config.finalReward);
  contracts::Rewards& rewards = contracts::Get<contracts::Rewards>();
  std::string text;
  for (const std::string& id : ids) {
    std::string paid;
    for (const contracts::RewardsData& r : rewards.GetRewardData(id))
      paid += (paid.empty() ? "" : ", ") + std::to_string(r.rewardValue) + " " + TypeName(r.rewardType);
    text += (text.empty() ? "" : "\n") + id + ": " + (paid.empty() ? "nothing (unknown id)" : paid);
  }
  return text;
}

kit::EventDevPage::Clock TOFDebugTool::ReadClock() const {
  Clock clock;
  TowerManager* manager = Manager();
  if (!manager) {
    clock.state = "no reward tower";
    return clock;
  }
  const TowerPhase phase = manager->Phase();
  clock.state = PhaseText(phase);
  clock.startTime = manager->EventStart();
  // Idle has no time to count, so timeLeft keeps its default.
  if (phase != TowerPhase::Idle) {
    clock.timeLeft = Vessik::Core::Utilities::Utility::ToTimeFormatThreeDigit(
        engine::TimeSpan::FromSeconds(static_cast<double>(manager->PhaseSecondsLeft())));
  }
  return clock;
}

void TOFDebugTool::RefreshMore() {
  TowerManager* manager = Manager();
  if (!manager) return;
  const ZadudUvAruziraGameData data = TowerManager::GameData();
  SetText(skillets, std::to_string(data.skilletCollected) + " of " + std::to_string(manager->GetRequiredSkillet()));
  // The saved index counts from 0, the label from 1.
  SetText(stage, std::to_string(data.miniGameData.currentStageIndex + 1));
}

void TOFDebugTool::LoadRewardData() {
  SetText(tOFRewardData, RewardGroupsText(ZadudUvAruziraFirebaseDataHandler::Current()));
}

void TOFDebugTool::GetSkillet() {
  // Passes the full required count, not the part still missing: with 4 held and 10 required it
  // passes 10.
  if (TowerManager* manager = Manager()) manager->SetSkilletCollected(manager->GetRequiredSkillet(), false);
  Refresh();
}

void TOFDebugTool::ResetLocal() {
  // The record is copied, changed and stored whole, so the fields not named here go back as they
  // were read.
  ZadudUvAruziraGameData data = TowerManager::GameData();
  data.miniGameData.currentStageIndex = 0;
  data.miniGameData.rewardsCollected.clear();
  data.miniGameData.gotBurntFoodForFirstTime = false;
  data.eventPlayedCount = 0;
  TowerManager::SetGameData(data);
  Refresh();
}

void TOFDebugTool::GetFireBaseJson() {
  const auto handler = std::dynamic_pointer_cast<ZadudUvAruziraFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::ZadudUvAruziraFirebaseDataHandler>());
  // With no handler of this type the clipboard gets an empty text.
  engine::GUIUtility::set_systemCopyBuffer(handler ? handler->FirebaseZadudUvAruziraData() : std::string());
}

}  // namespace events::tower
