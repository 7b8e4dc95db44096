/*
 * Reads level replay's live records for the developer page and writes a tester's edits back
 * through the same service. Street() and Level() turn the typed fields into the target of an edit,
 * with fallbacks when a field holds no number. The edits that save go through the service's
 * setters and then DisplayData, which reads the records again and ends with Refresh, so the labels
 * show what the service now holds. Manager() is asked anew in each method, and without a service
 * the edits save nothing.
 */
#include "events/levelreplay/devtools/LevelReplayDebug.h"

#include <filesystem>
#include <optional>

#include "app/localisation/Localization.h"
#include "contracts/Contract.h"
#include "contracts/LevelReplay.h"
#include "core/storage/Utility.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Paths.h"
#include "engine/text/TimeSpan.h"
#include "events/levelreplay/LevelReplayConfig.h"
#include "events/levelreplay/LevelReplayService.h"
#include "events/levelreplay/ui/LevelReplayViews.h"
#include "progression/citymap/CityMapTables.h"

namespace events::levelreplay {

namespace {

// The contract returns the interface, so the cast gives null when another implementation is
// registered; callers test the result before using it.
LevelReplayService* Manager() { return dynamic_cast<LevelReplayService*>(&contracts::Get<contracts::LevelReplay>()); }

const char* YesNo(bool value) { return value ? "yes" : "no"; }

// The error_code overload makes a failed lookup count as "not on the device" instead of throwing.
bool OnDevice(const char* localFile) {
  std::error_code unused;
  return std::filesystem::exists(std::filesystem::path(engine::Paths::persistentDataPath()) / localFile, unused);
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (text && text->text() != value) text->set_text(value);
}

// Amounts of zero or less are skipped: 100 coins, 0 gems and 5 no-burn read "100 Coins, 5 No
// burn". A list in which nothing is left reads the same as a missing one.
std::string RewardText(const std::vector<contracts::RewardsData>* rewards) {
  if (!rewards || rewards->empty()) return "no reward";
  std::string text;
  for (const contracts::RewardsData& r : *rewards) {
    if (r.rewardValue <= 0) continue;
    const char* kind = r.rewardType == contracts::RewardDataType::Coins    ? "Coins"
                       : r.rewardType == contracts::RewardDataType::Gems   ? "Gems"
                       : r.rewardType == contracts::RewardDataType::NoBurn ? "No burn"
                                                                           : "Juke box";
    text += (text.empty() ? "" : ", ") + std::to_string(r.rewardValue) + " " + kind;
  }
  return text.empty() ? "no reward" : text;
}

}  // namespace

// Both status labels are cleared first, so a street without a bundle does not keep the lines of
// the street shown before it.
void LRAssetBundleDebugStatus::Show() {
  SetText(Local, "");
  SetText(status, "");
  LevelReplayService* manager = Manager();
  if (isEventAsset) {
    SetText(fileName, "Event Asset");
    SetText(Local, std::string("file ") + YesNo(OnDevice(EventBundleMember().localFile)));
    SetText(status, std::string("loaded ") + YesNo(manager && manager->bundles().IsEventAssetLoaded()));
    return;
  }
  // The early return also keeps a StateID without a bundle from reaching the kCityKeys index
  // below.
  const events::bundles::EventBundleMember* member = PostCardBundleMember(StateID);
  if (!member) {
    SetText(fileName, "no street " + std::to_string(StateID));
    return;
  }
  SetText(fileName, Localization::Get(citymap::kCityKeys[static_cast<size_t>(StateID)]) + " (City_" +
                        std::to_string(StateID) + ")");
  SetText(Local, std::string("file ") + YesNo(OnDevice(member->localFile)));
  SetText(status, std::string("loaded ") + YesNo(manager && manager->bundles().IsPostCardAssetLoaded(StateID)));
}

int DebugLevelReplay::Street() const {
  const std::optional<int> street = cityId ? kit::Decimal(cityId->text()) : std::nullopt;
  return street && *street >= 0 && *street < kStreets ? *street : 0;
}

// A typed number is returned as it is, without a check that the street has such a level. The
// fallback is the level after the normal ones: 41 on a street with 40.
int DebugLevelReplay::Level() const {
  const std::optional<int> level = levelId ? kit::Decimal(levelId->text()) : std::nullopt;
  return level ? *level : NormalLevelsOf(Street()) + 1;
}

// Fills an empty field only, so a level typed earlier stays.
void DebugLevelReplay::OnOpened() {
  if (levelId && levelId->text().empty()) levelId->set_text(std::to_string(Level()));
}

// The first case that holds names the state: a switched-off feature reads "off" even if its data
// is at fault or a countdown runs. The time left is filled in only during the countdown.
kit::EventDevPage::Clock DebugLevelReplay::ReadClock() const {
  Clock clock;
  LevelReplayService* manager = Manager();
  if (!manager) {
    clock.state = "no level replay";
    return clock;
  }
  const LevelReplayabilityTimerData timer = manager->TimerData();
  // The saved start counts in units a thousand times finer than the page's clock, so 5000 becomes
  // 5.
  clock.startTime = timer.startTime / 1000;
  if (!LevelReplayabilityFirebaseDataHandler::Current().enableFeature) {
    clock.state = "off";
  } else if (manager->dataFault()) {
    clock.state = "closed by its data";
  } else if (manager->countdownRunning()) {
    clock.state = "countdown";
    clock.timeLeft = Vessik::Core::Utilities::Utility::ToTimeFormatThreeDigit(
        engine::TimeSpan::FromSeconds(static_cast<double>(manager->CountdownSecondsLeft())));
  } else {
    clock.state = manager->IsEventActive() ? "open" : "waiting";
  }
  return clock;
}

void DebugLevelReplay::RefreshMore() {
  isFeatureEnabled = LevelReplayabilityFirebaseDataHandler::Current().enableFeature;
  for (const engine::Ref<engine::GameObject>& line : {eventAssetStatus, postCardAssetStatus})
    if (auto* s = line ? line->GetComponent<LRAssetBundleDebugStatus>() : nullptr) {
      // The postcard line takes the typed street just before it is shown, so it follows the input
      // field on every refresh.
      if (line == postCardAssetStatus) s->StateID = Street();
      s->Show();
    }
}

void DebugLevelReplay::DisplayData() {
  LevelReplayService* manager = Manager();
  if (!manager) return;
  const int street = Street();
  const int level = Level();
  const LevelReplayabilityGameData data = manager->GameData();
  // The pointer leads into the local copy above, so that copy must live until the text is built.
  // It is null for a street with no record, which reads "unpaid".
  const StarLevelCityData* city = data.FindCity(street);
  SetText(levelReplayabilityGameData, "Street " + std::to_string(street) + ": star levels " +
                                          std::to_string(manager->GetLevelProgress(street)) + "/10, stars " +
                                          std::to_string(manager->GetTotalStarsEarned(street)) + ", pieces " +
                                          std::to_string(manager->GetPostCardProgress(street)) + "/10, reward " +
                                          (city && city->isRewardClaimed ? "paid" : "unpaid") + ", truck " +
                                          std::to_string(manager->GetTruckLastPos(street)));
  // An empty result means the level has no requirement, which the text tells apart from a
  // requirement of 0 stars.
  const std::optional<int> needs = manager->GetRequiredStars(street, level);
  SetText(levelReplayabilityRewardData, "Level " + std::to_string(level) + " needs " +
                                            (needs ? std::to_string(*needs) + " stars" : std::string("nothing")) +
                                            "; the card pays " + RewardText(manager->GetRewardDataForCity(street)));
  Refresh();
}

void DebugLevelReplay::SetStars() {
  LevelReplayService* manager = Manager();
  const std::optional<int> count = stars ? kit::Decimal(stars->text()) : std::nullopt;
  if (!manager || !count) return;
  manager->SetStarsEarned(Street(), Level(), *count);
  DisplayData();
}

void DebugLevelReplay::ResetData() {
  if (LevelReplayService* manager = Manager()) manager->SetGameData(LevelReplayabilityGameData{});
  DisplayData();
}

// Takes the same path as the claim button on a stamp, so it books the reward through
// ClaimPostCardReward and shows nothing when that claim is refused.
void DebugLevelReplay::ShowRewardScreen() {
  ui::LevelReplayabilityUiManager::Instance().OpenStarLevelRewardScreen(Street());
}

void DebugLevelReplay::ResetTrucklastPos() {
  if (LevelReplayService* manager = Manager()) manager->SetTruckLastPos(0, 1);
  DisplayData();
}

void DebugLevelReplay::ResetLRTimerData() {
  if (LevelReplayService* manager = Manager()) manager->SetTimerData(LevelReplayabilityTimerData{});
  DisplayData();
}

void DebugLevelReplay::SetPostCardClaimed() {
  LevelReplayService* manager = Manager();
  if (!manager) return;
  const int street = Street();
  // A normal level has no piece to carry, so the edit stops here and leaves the labels as they
  // were.
  if (!manager->IsStarLevel(street, Level())) return;
  LevelReplayabilityGameData data = manager->GameData();
  manager->SetPostCardCollected(street, Level(), data.GetUnusedRandomPostCardID(street, manager->randomBelow));
  DisplayData();
}

void DebugLevelReplay::SetStarLevelCompletedInCity() {
  LevelReplayService* manager = Manager();
  if (!manager) return;
  const int street = Street();
  // The street's own star levels, after however many normal levels it has.
  const int first = NormalLevelsOf(street) + 1;
  for (int level = first; level < first + kStarLevelsPerStreet; ++level) {
    // The record is read again on each pass so that the piece saved by the pass before counts as
    // used; one copy kept for the whole loop could draw the same piece twice.
    LevelReplayabilityGameData data = manager->GameData();
    manager->SetPostCardCollected(street, level, data.GetUnusedRandomPostCardID(street, manager->randomBelow));
    manager->SetStarsEarned(street, level, 3);
  }
  DisplayData();
}

void DebugLevelReplay::SetNewNotification() {
  LevelReplayService* manager = Manager();
  if (!manager) return;
  LevelReplayabilityGameData data = manager->GameData();
  // This changes the local copy; the dot reaches the saved record with SetGameData below.
  data.GetStartLevelCityData(Street()).hasNotification = true;
  manager->SetGameData(data);
  DisplayData();
}

void DebugLevelReplay::ToggleLRFeature() {
  LevelReplayabilityFirebaseDataHandler::FlipFeatureForRun();
  Refresh();
}

}  // namespace events::levelreplay
