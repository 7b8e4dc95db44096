/*
 * Answers contracts::Achievements by passing catalogue and platform calls to the two managers it
 * owns, and screen calls to the AchievementsState object when one exists. The managers are reached
 * through custom() and platform(), and whichever is called first builds both, so calls must not
 * touch custom_ or platform_ directly unless the build is known to be done. The constructor ties
 * the two managers together with callbacks. A UI refresh and the catalogue's claimed callback both
 * fire rowsChanged_, which tells other lists of the same rows to read them again.
 */
#include "progression/achievements/AchievementsService.h"

#include <algorithm>

#include "core/storage/BasicUtilities.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Selectable.h"
#include "progression/achievements/AchievementsState.h"
#include "progression/achievements/QuestClock.h"

namespace achievements {

namespace {

// The downloaded file and the packaged resource are both looked up under this one name.
constexpr const char* kGameDataName = "ProductData/ServerData";

// The downloaded copy when it has a readable catalogue, else the packaged one.
bool BuildCatalogue(CustomAchievementsManager& custom) {
  if (Utilities::BasicUtilities::CheckIfFileExist(kGameDataName)) {
    // A downloaded copy that exists but does not parse falls through to the packaged one instead
    // of ending the search.
    if (custom.ParseAchievementData(Utilities::BasicUtilities::ReadTextFile(kGameDataName, true))) return true;
    engine::Log::Warning(std::string("The downloaded ") + kGameDataName +
                         " has no readable achievements; using the packaged one");
  }
  std::optional<std::string> packaged = engine::Resources::LoadText(kGameDataName);
  if (!packaged) {
    engine::Log::Error(std::string("Error: the packaged game data ") + kGameDataName + " is missing");
    // EnsureBuilt does not read this result: the service counts as built either way and does not
    // try the files a second time.
    return false;
  }
  return custom.ParseAchievementData(*packaged);
}

}  // namespace

// Nothing is parsed here; the texts are kept until EnsureBuilt, so the service can be created
// before storage is ready.
AchievementsService::AchievementsService(std::optional<std::string> gameData,
                                         std::optional<std::string> platformRecords)
    : gameData_(std::move(gameData)), platformRecords_(std::move(platformRecords)) {
  // The callbacks capture this, and platform_ keeps a pointer to custom_, so a service must stay
  // at one address once constructed. InstallAchievementsForRun holds it by shared_ptr for that
  // reason's sake.
  custom_.checkStorePlatform = [this](contracts::GPAchievementID id) { platform_.CheckGPAchievement(id); };
  // The claimed id is dropped, because listeners of rowsChanged_ are expected to read the whole
  // list again.
  custom_.claimed = [this](int) { rowsChanged_.Invoke(); };
  platform_.custom = &custom_;
}

// Null also when the installed service is some other implementation of the contract, since the
// cast then fails.
AchievementsService* AchievementsService::current() {
  return dynamic_cast<AchievementsService*>(engine::FindCurrentService<contracts::Achievements>());
}

// Before the build, this text replaces the one given to the constructor and the full build runs at
// once. After it, the catalogue alone is parsed again and the platform records stay as they were
// read.
void AchievementsService::TakeGameData(const std::string& gameData) {
  if (built_) {
    custom_.ParseAchievementData(gameData);
    return;
  }
  gameData_ = gameData;
  EnsureBuilt();
}

void AchievementsService::EnsureBuilt() {
  if (built_) return;
  // Set before the work starts, so a call that comes back through custom() or platform() during
  // the build gets the member instead of starting a second build.
  built_ = true;
  if (gameData_)
    custom_.ParseAchievementData(*gameData_);
  else
    BuildCatalogue(custom_);
  if (platformRecords_)
    platform_.ParseRecords(*platformRecords_);
  else
    platform_.LoadRecordsFromData();
  // Comes last, once the catalogue and the platform records have both been read.
  platform_.LoadGPAchievements();
}

CustomAchievementsManager& AchievementsService::custom() {
  EnsureBuilt();
  return custom_;
}

GPAchievementManager& AchievementsService::platform() {
  EnsureBuilt();
  return platform_;
}

// Ids without a record are left out, so a position in the list can differ from the achievement's
// id; the entry's first field carries the id.
std::vector<contracts::AchievementEntry> AchievementsService::achievementList() {
  CustomAchievementsManager& catalogue = custom();
  std::vector<contracts::AchievementEntry> list;
  for (int i = 0; i < catalogue.noOfAchievements; ++i) {
    CustomAchievements* r = catalogue.record(static_cast<contracts::CustomAchievementsIDs>(i));
    if (!r) continue;
    contracts::AchievementEntry e{i,        r->title, r->description, r->currentProgress, r->targetProgress,
                                  r->coins, r->xp,    r->isUnlocked,  r->isClaimed};
    // Two achievements count three-star levels as they stand now: all the
    // streets' (56) and the Asian street's (55), which also keeps the count.
    if (i == 55 || i == 56) {
      // An unlocked row shows its full target without counting. With a target of 30 and 34 stars,
      // a locked row 55 gives 30 and stores 30 in the record, while a locked row 56 gives 34 and
      // leaves its record alone. AchievementsState::AssignAchivementCity7 follows the same rule,
      // so change both together.
      const int count = r->isUnlocked ? r->targetProgress : catalogue.CalculateStarsPerCity(i == 55 ? 5 : -1);
      if (i == 55) r->currentProgress = std::min(count, r->targetProgress);
      e.currentProgress = i == 55 ? r->currentProgress : count;
    }
    list.push_back(std::move(e));
  }
  return list;
}

bool AchievementsService::ClaimAchievement(int id) { return custom().ClaimAchievements(id); }

void AchievementsService::CheckGPAchievement(contracts::GPAchievementID id) { platform().CheckGPAchievement(id); }
bool AchievementsService::isGPAchievementUnlocked(contracts::GPAchievementID id) { return platform().isUnlocked(id); }
void AchievementsService::LoadCustomAchievements() { custom().LoadCustomAchievements(); }
void AchievementsService::CheckLockedAchievements() { custom().CheckLockedAchievements(); }

void AchievementsService::UpdateAchievementsUI() { UpdateUI(); }

// This flag and the two set below are static members of the screen class, so they work before a
// screen object exists.
bool AchievementsService::isQuestOpenedOnce() { return AchievementsState::isQuestOpenedOnce; }
void AchievementsService::set_comefromLevelSelection(bool value) { AchievementsState::comefromLevelSelection = value; }
void AchievementsService::set_fromCitySelectionState(bool value) { AchievementsState::fromCitySelectionState = value; }
void AchievementsService::CheckAchievements(contracts::CustomAchievementsIDs id) { custom().CheckAchievements(id); }

// The result is true whatever the check finds; it does not say that the achievement was unlocked.
bool AchievementsService::CheckCustomerServedIn3Sec() {
  custom().CheckCustomerServedIn3Sec();
  return true;
}

bool AchievementsService::isUnlocked(contracts::CustomAchievementsIDs id) { return custom().isUnlocked(id); }
// An id without a record counts as not claimed.
bool AchievementsService::isClaimed(contracts::CustomAchievementsIDs id) {
  const CustomAchievements* r = custom().record(id);
  return r && r->isClaimed;
}

void AchievementsService::OnClickAchievementCategoryType(int category) {
  if (AchievementsState* screen = AchievementsState::instance()) screen->OnClickAchievementCategoryType(category);
}

// The achievements lesson leaves only its own pointer to claim with: the
// button inside each row's claim button stops taking taps. A claim button
// with no child, or a child with no button, has nothing to switch off.
void AchievementsService::SwitchOffClaimButtons() {
  AchievementsState* screen = AchievementsState::instance();
  if (!screen) return;
  for (const AchievementUI& row : screen->achievementUI) {
    engine::GameObject* claim = row.claimButtonObject.get();
    // A row may have no claim button, or one already destroyed, so this is tested before its
    // transform is used.
    if (!engine::IsAlive(claim) || claim->transform()->childCount() == 0) continue;
    if (auto* button = claim->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Button>())
      button->set_enabled(false);
  }
}

// Null for a row outside the list or with no screen, and also for a valid row that holds no
// button.
engine::GameObject* AchievementsService::achievementClaimButton(int row) {
  AchievementsState* screen = AchievementsState::instance();
  if (!screen || row < 0 || row >= static_cast<int>(screen->achievementUI.size())) return nullptr;
  return screen->achievementUI[static_cast<size_t>(row)].claimButtonObject.get();
}

std::optional<contracts::RewardsGrant> AchievementsService::achievement(contracts::CustomAchievementsIDs id) {
  const CustomAchievements* r = custom().record(id);
  if (!r) return std::nullopt;
  // A record with 50 coins, 10 XP and an empty title gives {50, 10, nullopt}, so callers can tell
  // a missing title from a text.
  return contracts::RewardsGrant{r->coins, r->xp, r->title.empty() ? std::nullopt : std::optional(r->title)};
}

std::vector<contracts::CustomAchievementsIDs> AchievementsService::achIDs() { return custom().achIDs; }

// Unlike achievement(), this gives an empty string both for an unknown id and for a record without
// a title.
std::string AchievementsService::title(contracts::CustomAchievementsIDs id) {
  const CustomAchievements* r = custom().record(id);
  return r ? r->title : std::string();
}

int AchievementsService::noOfAchievements() { return custom().noOfAchievements; }
float AchievementsService::achievementCompletedProgress() { return custom().achievementCompletedProgress; }
void AchievementsService::SaveCustomAchievements() { custom().SaveCustomAchievements(); }
// Goes through custom() like the getters, so even setting this flag can be the call that builds
// the catalogue.
void AchievementsService::set_isAchievementsLoaded(bool value) { custom().isAchievementsLoaded = value; }
void AchievementsService::ClearAchievementProgress() { custom().ClearAchievementProgress(); }

// The event is fired outside the check, so listeners hear of a refresh even when there is no
// screen.
void AchievementsService::UpdateUI() {
  if (AchievementsState* screen = AchievementsState::instance()) screen->UpdateUI();
  // The quests screen's own tabs list the same rows.
  rowsChanged_.Invoke();
}

// Setting true lets the quest clock start: AchievementsState::SetCurrentServerTimeForQuest waits
// for it, then clears it.
void AchievementsService::set_waitForInitialization(bool value) { QuestClock::waitForInitialization = value; }

void AchievementsService::set_currentServerDateTimeForQuest(engine::DateTime localDate) {
  QuestClock::currentServerDateTimeForQuest = localDate;
  QuestClock::serverTimeKnown = true;
}

// Made without texts, so the first use reads the files unless TakeGameData comes earlier.
void InstallAchievementsForRun(engine::Engine& engine) {
  engine.SetService<contracts::Achievements>(std::make_shared<AchievementsService>());
}

}  // namespace achievements
