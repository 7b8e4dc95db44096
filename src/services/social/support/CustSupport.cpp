/*
 * Turns a claimed support gift into one saved text and later replays that text on the player's
 * state. StoreSupportGift builds the text, reads it once as a check and keeps it in
 * Global::FirebaseMessage; SavePlayerLostData reads it again and hands the steps to Apply. Apply
 * runs the steps in message order, leaves achievements until after them, and then empties the
 * text. CheckSavePlayerLostData can only raise canGo_, and SavePlayerLostData does not test it, so
 * the caller looks at it first, as StoreSupportGift does. ApplyPush writes stars and latest levels
 * before it calls the street unlock pass, because that pass reads them back.
 */
#include "services/social/support/CustSupport.h"

#include <algorithm>
#include <array>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/LevelReplay.h"
#include "contracts/MainMenu.h"
#include "contracts/Offers.h"
#include "contracts/Quests.h"
#include "contracts/events/SeasonalEvent.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/DateTime.h"
#include "progression/achievements/AchievementsService.h"
#include "progression/levelmap/LevelMapRules.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "services/social/support/StreetRepair.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace social::support {
namespace {

constexpr const char* kTag = "[Customer Support] ";
constexpr const char* kSplashScene = "Splash";
constexpr contracts::CurrencySource kPushSource{"CS push as Source"};

// The three saved flags of one auto-cooker code: enabled, purchased, unlocked.
struct AutoCookerFlags {
  // Matched against the numbers in Enable's AutoCooker list. It is not the row's position: code 5
  // stands in the third row.
  int code;
  void (*enabled)(const bool&);
  void (*purchased)(const bool&);
  void (*unlocked)(const bool&);
};

// The codes have gaps, so callers search the rows by code instead of indexing. A code without a
// row, such as 1, matches nothing and sets no flag.
const std::array<AutoCookerFlags, 12>& AutoCookers() {
  static const std::array<AutoCookerFlags, 12> table{{
      {0, &Global::set_isAutoCookerEnabledForPasta, &Global::set_isAutoCookerPurchased,
       &Global::set_isAutoCookerUnlockedForPasta},
      {2, &Global::set_isAutoCookerEnabledForMaxicon, &Global::set_isAutoCookerPurchasedForMaxicon,
       &Global::set_isAutoCookerUnlockedForMaxicon},
      {5, &Global::set_isAutoCookerEnabledForAsian, &Global::set_isAutoCookerPurchasedForAsian,
       &Global::set_isAutoCookerUnlockedForAsian},
      {6, &Global::set_isAutoOvenEnabledForBBQ, &Global::set_isAutoOvenPurchasedForBBQ,
       &Global::set_isAutoOvenUnlockedForBBQ},
      {7, &Global::set_isAutoCookerEnabledForBreakfast, &Global::set_isAutoCookerPurchasedForBreakFast,
       &Global::set_isAutoCookerUnlockedForBreakFast},
      {9, &Global::set_isAutoCookerEnabledForIceCream, &Global::set_isAutoCookerPurchasedForIceCream,
       &Global::set_isAutoCookerUnlockedForIceCream},
      {10, &Global::set_isAutoCookerEnabledForBubbleTea, &Global::set_isAutoCookerPurchasedForBubbleTea,
       &Global::set_isAutoCookerUnlockedForBubbleTea},
      {12, &Global::set_isAutoCookerEnabledForAlpine, &Global::set_isAutoCookerPurchasedForAlpine,
       &Global::set_isAutoCookerUnlockedForAlpine},
      {13, &Global::set_isAutoCookerEnabledForAlpine, &Global::set_isAutoCookerPurchasedForAlpine,
       &Global::set_isAutoCookerUnlockedForAlpine},
      {14, &Global::set_isAutoCookerEnabledForTapas, &Global::set_isAutoCookerPurchasedForTapas,
       &Global::set_isAutoCookerUnlockedForTapas},
      {15, &Global::set_isAutoOvenEnabledForRamen, &Global::set_isAutoOvenPurchasedForRamen,
       &Global::set_isAutoOvenUnlockedForRamenStreet},
      {16, &Global::set_IsAutoCookerEnabledForTacoStreet, &Global::set_isAutoCookerPurchasedForTaco,
       &Global::set_isAutoCookerUnlockedForTaco},
  }};
  return table;
}

// Guards the indexes that come from a message or from saved state before they reach a vector. A
// negative index is turned down before the cast to an unsigned size.
template <typename T>
bool InRange(const std::vector<T>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

// The name the three-star list keeps a normal level under.
std::string AllStarsKey(int street, int slot) { return "CITY" + std::to_string(street) + "_" + std::to_string(slot); }

// Counts a restored level once in the street's three-star bookkeeping.
void CountAllStars(int street, const std::string& key) {
  // A street without a counter is left out entirely, so the key list and the counter cannot drift
  // apart.
  if (!InRange(Global::allStarLevelsCountPerCity, street)) return;
  std::vector<std::string>& keys = Global::levelAllStars[street];
  // A key already in the list means the level was counted before, so restoring the same street
  // twice does not raise the count twice.
  if (std::find(keys.begin(), keys.end(), key) != keys.end()) return;
  keys.push_back(key);
  ++Global::allStarLevelsCountPerCity[static_cast<std::size_t>(street)];
}

// Starts from the fixed achievement count and takes the real list's size once that list is built,
// so ids are checked against the list CompleteAchievements will index. It is worked out anew for
// each read, since the list may be built between storing a message and applying it.
SupportLimits Limits() {
  SupportLimits limits;
  limits.achievementCount = contracts::kCustomAchievementCount;
  if (achievements::AchievementsService* service = achievements::AchievementsService::current())
    if (service->custom().built())
      limits.achievementCount = static_cast<int>(service->custom().customAchievements.size());
  return limits;
}

}  // namespace

std::optional<std::string> CustSupport::MessageOfGift(const std::string& giftJson) {
  engine::JsonNode gift;
  // Text that does not parse and JSON that is not an object end the same way, with no message.
  if (!engine::JsonNode::TryParse(giftJson, gift) || !gift.IsObject()) return std::nullopt;
  const engine::JsonNode* data = gift.Find("data");
  if (!data || !data->IsObject()) return std::nullopt;
  // Each part is a key and its value, both closed by a bar. A gift with data D and clear C, but no
  // enable, becomes PUSH|D|CLEAR|C|. ENABLE comes before CLEAR whatever order the gift has them
  // in.
  std::string message = "PUSH|" + data->Dump() + "|";
  // Machines and event progress, and achievements, where support adds them.
  for (const auto& [member, key] : {std::pair{"enable", "ENABLE"}, std::pair{"clear", "CLEAR"}}) {
    const engine::JsonNode* value = gift.Find(member);
    // An explicit JSON null counts as a missing member, so it adds no key to the message.
    if (!value || value->IsNull()) continue;
    message += std::string(key) + "|" + value->Dump() + "|";
  }
  return message;
}

bool CustSupport::StoreSupportGift(const std::string& giftJson) {
  const std::optional<std::string> message = MessageOfGift(giftJson);
  if (!message) {
    engine::Log::Error(std::string(kTag) + "a support gift without a data record is refused; nothing is applied");
    return true;
  }
  // The check comes before the look at the waiting text, so a gift that cannot be read is finished
  // with at once instead of being held back for a later read.
  const SupportMessage read = ReadMessage(*message, Limits());
  if (read.refused()) {
    engine::Log::Error(std::string(kTag) + "a support gift is refused, nothing of it is applied: " + read.refusal);
    return true;
  }
  if (!Global::FirebaseMessage().empty()) {
    engine::Log::Info(std::string(kTag) + "a support message still waits; the new gift waits for the next read");
    return false;
  }
  // The text is saved before any attempt to apply it. If the game closes here, or the screen does
  // not allow applying, the message is still there for the next chance.
  Global::set_FirebaseMessage(*message);
  engine::PlayerPrefs::Save();
  CheckSavePlayerLostData();
  if (canGo_) SavePlayerLostData();
  return true;
}

// With no menu, a disabled back key or any other screen, canGo_ keeps the value it had. It is
// lowered elsewhere, when a message has been applied or dropped.
void CustSupport::CheckSavePlayerLostData() {
  const MenuSystem* menu = MenuSystem::instance();
  if (!menu || MenuSystem::isBackDisabled) return;
  switch (menu->CurrentStateID()) {
    case StateID::CitySelectionState:
    case StateID::LevelSelectionState:
    case StateID::UpgradeMenuState:
    case StateID::ExteriorUpgradeState:
      canGo_ = true;
      break;
    default:
      break;
  }
}

void CustSupport::SavePlayerLostData() {
  const std::string message = Global::FirebaseMessage();
  if (message.empty()) return;
  // The text stays saved on this path, so a later call can still apply it.
  if (Global::previousSceneName != kSplashScene) {
    engine::Log::Warning(std::string(kTag) + "the last scene left was not Splash: the support message waits");
    return;
  }
  const SupportMessage read = ReadMessage(message, Limits());
  if (read.refused()) {
    // Only a message stored by an older build can get here: gifts are
    // checked before they are kept.
    engine::Log::Error(std::string(kTag) + "the waiting support message is refused and dropped: " + read.refusal);
    // Emptying the text matters as much as skipping it: while it is not empty, StoreSupportGift
    // turns away each new gift that reads well.
    Global::set_FirebaseMessage("");
    engine::PlayerPrefs::Save();
    canGo_ = false;
    return;
  }
  if (read.steps.empty()) return;
  Apply(read);
}

// Runs the steps first, then the work that depends on all of them, then the clean-up. The text is
// emptied after the steps, and csApplied_ is raised last, so its listeners find the message gone
// and canGo_ already lowered.
void CustSupport::Apply(const SupportMessage& message) {
  // Empty until a CLEAR step is seen, which keeps a message without CLEAR apart from one whose
  // CLEAR lists no ids.
  std::optional<std::vector<int>> achievements;
  for (const SupportStep& step : message.steps) {
    switch (step.kind) {
      case SupportStep::Kind::Push:
        ApplyPush(step.push);
        break;
      case SupportStep::Kind::Enable:
        if (step.key != "ENABLE") engine::Log::Error(std::string(kTag) + "the ENABLE value cannot be read");
        ApplyEnable(step.enable);
        break;
      case SupportStep::Kind::Clear:
        achievements = step.achievements;  // a later CLEAR replaces an earlier one
        break;
      case SupportStep::Kind::Other:
        engine::Log::Info(std::string(kTag) + "key " + step.key + " is not one of support's; it is skipped");
        break;
    }
  }
  if (achievements) CompleteAchievements(*achievements);
  PlayerExperience::CalculatePlayerExperience();
  // Get is called only once Served has confirmed the contract, here and for the other contracts
  // that may be absent.
  if (contracts::Served<contracts::MainMenu>()) contracts::Get<contracts::MainMenu>().UpdateTreasury();
  PopUpManager::set_IsCustomerSupportEnabledForUser(true);
  Global::set_FirebaseMessage("");
  engine::PlayerPrefs::Save();
  canGo_ = false;
  engine::Log::Info(std::string(kTag) + "the support message is applied");
  csApplied_.Invoke();
}

// Applies one PUSH record in a fixed order: wallet, experience and player level, replay stars,
// street unlocks, then levels. The local saves and the cloud save come after the loops, so they
// take in the whole restore.
void CustSupport::ApplyPush(const Push1& push) {
  contracts::Wallet& wallet = contracts::Get<contracts::Wallet>();
  wallet.Add(contracts::Currency::Coins, push.gc, kPushSource);
  wallet.Add(contracts::Currency::Gems, push.pc, kPushSource);
  PlayerExperience::IncreaseXPForSourceAndSync();
  GameManagerWallet::AddMonetized(push.gc, push.pc);
  wallet.ReportSourced(push.gc, push.pc, kPushSource);

  // Zero leaves the player's present value alone; it does not reset it. The player level below
  // follows the same rule.
  if (push.xp != 0) {
    PlayerExperience::set_PX(static_cast<std::int32_t>(push.xp));
    Global::set_totalXPEarned(static_cast<int>(push.xp));
  }
  if (push.playerLevel != 0) {
    PlayerExperience::set_PL(push.playerLevel);
    contracts::Offers& pitch = contracts::Get<contracts::Offers>();
    if (push.playerLevel > 2 && !pitch.IsStarterPackTimerEnded() && !pitch.IsOfferAvailable())
      Global::set_OfferTriggerTime(engine::DateTime::Now().ToString());
    // The street unlock pass sets these three flags as well, but it runs once per restored street.
    // Setting them here covers a push that names no street.
    if (push.playerLevel > 6) {
      Global::set_isCruiseRoyaleOnBoardingDone(true);
      Global::set_isExteriorUpgradeOnBoardingDone(true);
      Global::set_isMissionOnBoardingDone(true);
    }
    // Must come before playerXP is read, which is an optional and may hold nothing.
    UpgradeManager::EnsureLoaded();
    if (const std::optional<contracts::PlayerXP>& xp = UpgradeManager::playerXP; xp && !xp->rewardedCoins.empty()) {
      int total = Global::totalXPEarned();
      for (int i = 1; i < push.playerLevel; ++i) {
        // Levels beyond the table reuse its last entry: with 3 entries, i = 5 gives min(5, 3) - 1
        // = 2. For player level 4 and targets 100, 200 and 300, the loop adds 600 to the total
        // held so far.
        const int entry = std::min(i, static_cast<int>(xp->rewardedCoins.size())) - 1;
        if (InRange(xp->target, entry)) total += xp->target[static_cast<std::size_t>(entry)];
      }
      Global::set_totalXPEarned(total);
    }
  }

  // The level-replay levels, after a street's normal ones.
  if (!push.lrProgressLocation.empty()) {
    if (!contracts::Served<contracts::LevelReplay>()) {
      engine::Log::Warning(std::string(kTag) + "the level replay is not in this build; its stars are not restored");
    } else {
      contracts::LevelReplay& replay = contracts::Get<contracts::LevelReplay>();
      for (std::size_t i = 0; i < push.lrProgressLocation.size(); ++i) {
        const int street = push.lrProgressLocation[i];
        const int base = levelmap::StreetLevelCount(street);
        // Replay levels are numbered on from the normal ones. If a street has 40 normal levels and
        // the message gives 2, levels 41 and 42 get three stars.
        for (int j = 1; j <= push.lrProgressLevel[i]; ++j) replay.SetStarsEarned(street, base + j, 3);
      }
    }
  }

  const int implemented = Global::totalCitiesImplemented;
  for (int street : push.progressLocation) {
    if (street > implemented || !InRange(Global::citiesUnlocked, street)) continue;
    // Tested before the flag is set on the next line; afterwards a street that was already open
    // could not be told from one opened here.
    if (!Global::citiesUnlocked[static_cast<std::size_t>(street)]) cityUnlocked_ = true;
    Global::citiesUnlocked[static_cast<std::size_t>(street)] = true;
    Global::AddToCloudSaveList(street);
  }
  // The two lists are paired by position. A street beyond the end of the shorter list is still
  // unlocked above but gets no levels.
  const std::size_t levels = std::min(push.progressLocation.size(), push.progressLevel.size());
  for (std::size_t i = 0; i < levels; ++i) {
    const int street = push.progressLocation[i];
    const int completed = push.progressLevel[i];
    if (street > implemented || !InRange(Global::latestLevelUnlocked, street)) continue;
    // Keeps the count between 0 and the smaller limit. If that limit is 40, a message value of 55
    // fills 40 levels and makes 41 the latest one; a negative value fills none.
    const int held = std::clamp(completed, 0, std::min(kMostLevelsPerStreet, levelmap::StreetLevelCount(street)));
    const int base = levelmap::StreetBaseSlot(street);
    for (int j = 0; j < held; ++j) {
      // Slots rise by one each time, so once one is out of range the rest are too.
      if (!InRange(Global::starsAchievedPerLevel, base + j)) break;
      Global::starsAchievedPerLevel[static_cast<std::size_t>(base + j)] = 3;
      CountAllStars(street, AllStarsKey(street, base + j));
    }
    // The larger value wins, so a restore never takes back a level the player has already opened.
    Global::latestLevelUnlocked[static_cast<std::size_t>(street)] =
        std::max(Global::latestLevelUnlocked[static_cast<std::size_t>(street)], held + 1);
    // Must follow the writes above: the pass reads the first street's stars and, for street 3,
    // latestLevelUnlocked.
    UnlockItemsAccordingToLevelProgressionPerCity(street, completed);
  }
  Global::SaveStarsAchievedPerLevel();
  Global::SaveCityDetails();

  Global::AddToCloudSaveList(-1);
  contracts::Get<contracts::CloudSave>().SavePBGameDataToCloud();
  if (contracts::Served<contracts::Quests>()) contracts::Get<contracts::Quests>().SetQuestDataOnGameStart();
}

void CustSupport::ApplyEnable(const Enable& enable) {
  for (int code : enable.AutoCooker) {
    for (const AutoCookerFlags& flags : AutoCookers()) {
      if (flags.code != code) continue;
      flags.enabled(true);
      flags.purchased(true);
      flags.unlocked(true);
    }
  }
  // The street comes from saved state, not from the message. With -1, or a street outside the
  // list, the whole challenge part is skipped.
  const int street = Global::cityIDForEnableChallenge();
  if (street != -1 && InRange(Global::totalChallengeLevelsPerCity, street)) {
    const int perStreet = Global::totalChallengeLevelsPerCity[static_cast<std::size_t>(street)];
    const int count = std::min(enable.challengeProgress, perStreet);
    for (int i = 0; i < count; ++i) {
      // Challenge slots lie street after street in one list. With 10 per street, street 3 starts
      // at slot 30, so a count of 4 fills slots 30 to 33 and the latest level becomes 5.
      const int slot = perStreet * street + i;
      if (!InRange(Global::starsAchievedPerChallangeLevel, slot)) break;
      Global::starsAchievedPerChallangeLevel[static_cast<std::size_t>(slot)] = 1;
    }
    if (InRange(Global::latestChallangeLevelUnlocked, street))
      Global::latestChallangeLevelUnlocked[static_cast<std::size_t>(street)] = std::max(count, 0) + 1;
    Global::SaveChallangeStarsAchievedPerLevel();
    Global::SaveChallengeCityDetails();
  }
  if (contracts::Served<contracts::SeasonalEvent>() &&
      contracts::Get<contracts::SeasonalEvent>().isSeasonalEventRunning()) {
    // Capped at the list's size, so the loop needs no check of its own; a negative count runs it
    // zero times.
    const int count =
        std::min(enable.SeasonalEventLevelProgress, static_cast<int>(Global::starsAchievedPerSeasonalEvent.size()));
    for (int i = 0; i < count; ++i) Global::starsAchievedPerSeasonalEvent[static_cast<std::size_t>(i)] = 1;
    Global::SaveEventStarsAchievedPerLevel();
  }
}

void CustSupport::CompleteAchievements(const std::vector<int>& ids) {
  achievements::AchievementsService* service = achievements::AchievementsService::current();
  if (!service || !service->custom().built()) {
    engine::Log::Warning(std::string(kTag) + "the achievements are not loaded; the restored ones stay as they are");
    return;
  }
  achievements::CustomAchievementsManager& manager = service->custom();
  for (int id : ids) {
    // An id outside the list is passed over without ending the loop, so the remaining ids are
    // still completed.
    if (!InRange(manager.customAchievements, id)) continue;
    achievements::CustomAchievements& record = manager.customAchievements[static_cast<std::size_t>(id)];
    // Progress is raised to the target along with the unlocked flag, so the record does not show
    // an unlocked achievement that is half done.
    record.currentProgress = record.targetProgress;
    record.isUnlocked = true;
    manager.SaveCustomAchievements(id);
  }
}

}  // namespace social::support
