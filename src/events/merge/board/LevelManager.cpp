/*
 * Holds a pointer to the level being played and answers parameter questions from it. Construction
 * and CompleteLevel both end in GetCurrentLevelData, which reads the saved level number and picks
 * the level and its lesson afresh. The getters work from that pick, so a change to nextLevel made
 * elsewhere reaches them after the next GetCurrentLevelData. With no current level they fall back
 * to the event's values or to empty_.
 */
#include "events/merge/board/LevelManager.h"

namespace Corvane::Modules::MergeEvent {

LevelManager::LevelManager(const EventMeta& event, Progression& progression, std::vector<LevelFtueInfo> levelFtues,
                           std::function<void(bool)> save, engine::RandomGenerator random)
    : event_(event),
      progression_(&progression),
      levelFtues_(std::move(levelFtues)),
      save_(std::move(save)),
      random_(random) {
  // A false result needs no handling here: it leaves current_ null, which the getters accept.
  Level* ignored = nullptr;
  GetCurrentLevelData(ignored);
}

bool LevelManager::GetCurrentLevelData(Level*& level) {
  auto* running = progression_->GetCurrentEventProgression();
  const int n = running ? running->nextLevel : 0;
  // Sorting comes first because back() must be the highest number and because moving levels later
  // would make current_ point at the wrong one.
  event_.levels.Sort();
  auto& levels = event_.levels.Levels();
  const int last = levels.empty() ? 0 : levels.back().levelNo;
  // With levels 1 to 10 and nextLevel 11, 10 < 11 ends the event. The empty test covers n = 0,
  // where 0 < 0 would let an empty list through.
  if (last < n || levels.empty()) {
    current_ = nullptr;
    levelFtue_ = nullptr;
    level = nullptr;
    return false;
  }
  // True does not promise a level: when no entry carries the number n, the pointer handed out is
  // null.
  if (!current_ || current_->levelNo != n) current_ = GetLevelDataByLevelNumber(n);
  levelFtue_ = nullptr;
  if (current_)
    for (const auto& ftue : levelFtues_)
      if (ftue.levelNo == current_->levelNo && ftue.isActive) {
        levelFtue_ = &ftue;
        break;
      }
  level = current_;
  return true;
}

Level* LevelManager::GetLevelDataByLevelNumber(int n) {
  for (auto& level : event_.levels.Levels())
    if (level.levelNo == n) return &level;
  return nullptr;
}

void LevelManager::CompleteLevel() {
  // The pointer moves before the save, so the save holds the new level; picking again afterwards
  // brings current_ into line.
  if (auto* running = progression_->GetCurrentEventProgression()) running->UpdateLevelFinished();
  if (save_) save_(false);
  Level* ignored = nullptr;
  GetCurrentLevelData(ignored);
}

const LevelFtueStep* LevelManager::GetFtueStep() const {
  if (!levelFtue_ || !levelFtue_->isActive) return nullptr;
  // The number of finished steps serves as the index of the next one: after 2 steps, index 2 is
  // the third.
  const size_t done = progression_->completedGPFtueStepId;
  if (done >= levelFtue_->ftueSteps.size()) return nullptr;
  return &levelFtue_->ftueSteps[done];
}

void LevelManager::IncreaseFtueStepForLevel() {
  if (levelFtue_ && levelFtue_->isActive) ++progression_->completedGPFtueStepId;
}

// The level keeps its first nonzero draw, so asking again gives the same base. Extra customers are
// added outside it: 12 drawn and 3 added make 15.
int LevelManager::GetMaxCustomerForLevel() {
  const int drawn = current_ ? current_->GetMaxCustomerToServe(random_) : 0;
  return drawn + additionalCustomers_;
}

const CustomerWaitTime* LevelManager::GetCustomerWaitTimeByType(CustomerTypes type) const {
  if (!current_) return nullptr;
  for (const auto& wait : current_->customerWaitTime)
    if (wait.type == type) return &wait;
  return nullptr;
}

// The caller gets the level's own list, so edits stay with the level.
std::vector<DishProbability>& LevelManager::GetOrderDishAskProbability() {
  return current_ ? current_->askProbability : empty_.askProbability;
}
int64_t LevelManager::GetMaxDishCountToVerify() const { return current_ ? current_->maxDishCount : 0; }
std::vector<OrderCountProbability>& LevelManager::GetOrderCountProbability() {
  return current_ ? current_->orderCountProbability : empty_.orderCountProbability;
}

// Both arms of the choice are lvalues, so no temporary is made and the reference stays valid after
// the return.
const DishDisappearSetting& LevelManager::GetDishDisappearSettings() const {
  return Overridden(event_.disappearInfo, current_ ? current_->disappearInfo : empty_.disappearInfo);
}
const DishGenerationSettings& LevelManager::GetDishGenerationInfo() const {
  return Overridden(event_.generationInfo, current_ ? current_->generationInfo : empty_.generationInfo);
}
const DishGenerationProbability& LevelManager::GetDishGenerationProbability() const {
  return Overridden(event_.generationProbability,
                    current_ ? current_->generationProbability : empty_.generationProbability);
}
const std::vector<CustomerProbability>& LevelManager::GetCustomerProbability() const {
  return Overridden(event_.customerProbability, current_ ? current_->customerProbability : empty_.customerProbability);
}
const MinMax& LevelManager::GetCustomerSpawnInterval() const {
  return Overridden(event_.customerSpawnInterval,
                    current_ ? current_->customerSpawnInterval : empty_.customerSpawnInterval);
}
uint8_t LevelManager::GetMaxCustomerAtTime() const {
  return Overridden(event_.maxCustomerAtTime, current_ ? current_->maxCustomerAtTime : empty_.maxCustomerAtTime);
}
uint8_t LevelManager::GetTokenPerCustomer() const {
  return Overridden(event_.tokenPerCustomer, current_ ? current_->tokenPerCustomer : empty_.tokenPerCustomer);
}
GridSize LevelManager::GetGridSize() const { return current_ ? BoardSizeOf(event_, *current_) : event_.gridSize; }

}  // namespace Corvane::Modules::MergeEvent
