/*
 * Moves the player's progress between the live game state and the PBGameData record that GameData
 * holds. CaptureLiveState copies wallet, experience, achievements, stars and streets into that
 * record, then CaptureFeatureRecords adds what the features give as JSON.
 * WriteCloudPBGameDataToLocal goes the other way in a fixed order: feature keys, wallet,
 * achievements, flags, stars, streets, challenges, and the feature records last. It reads two
 * records, the given copy p and the holder's h, which differ when a conflict copy is applied. The
 * tables kFeatureRecords and kFeatureCounts drive both directions for the features.
 */
#include "services/cloudsave/snapshot/GoogleCloudSave.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/announcement/ZuzePopupManager.h"
#include "app/menusystem/MenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Ads.h"
#include "contracts/Campaigns.h"
#include "contracts/Contract.h"
#include "contracts/DailyChallenge.h"
#include "contracts/Leagues.h"
#include "contracts/LevelReplay.h"
#include "contracts/MainMenu.h"
#include "contracts/Notifications.h"
#include "contracts/Offers.h"
#include "contracts/Partners.h"
#include "contracts/Quests.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "contracts/StreetIds.h"
#include "contracts/events/Festival.h"
#include "contracts/events/HolidayEvents.h"
#include "contracts/events/MergeEvent.h"
#include "contracts/events/RaceEvent.h"
#include "contracts/events/StreakEvent.h"
#include "contracts/events/TowerEvent.h"
#include "contracts/events/VoredEvent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/json/JsonRecord.h"
#include "engine/text/DateTime.h"
#include "progression/achievements/AchievementsService.h"
#include "progression/citymap/CityMapTables.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "services/accounts/cvlogin/game/AccountGameInstall.h"
#include "services/cloudsave/records/FeatureRecords.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/snapshot/GameData.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

// Grows the snapshot's list to the live length but never shrinks it: with 3 live entries and 5 in
// the snapshot, the first 3 are overwritten and the last 2 stay. This keeps entries that a longer
// copy brought along, and leaves the list long enough for the restore's at() calls over the live
// length.
template <class T>
void CopyOver(const std::vector<T>& live, std::vector<T>& into) {
  if (into.size() < live.size()) into.resize(live.size());
  for (size_t i = 0; i < live.size(); ++i) into[i] = live[i];
}

// A copy's list into a live one, over the live length.
template <class T, class U>
void CopyBack(const std::vector<U>& copy, std::vector<T>& live) {
  // Stops at the shorter list and resizes neither: a copy of 3 over a live list of 5 sets entries
  // 0 to 2 and leaves 3 and 4 as the device had them.
  for (size_t i = 0; i < live.size() && i < copy.size(); ++i) live[i] = copy[i];
}

// The street's levels won with one to three stars.
int StreetLevelsWon(int street) {
  // A street outside the table counts as no levels won, so the caller needs no range check of its
  // own.
  if (street < 0 || street >= static_cast<int>(Global::totalLevelsPerCity.size())) return 0;
  const int n = Global::totalLevelsPerCity[static_cast<size_t>(street)];
  int won = 0;
  // A street's slots start at street * n and run for n: with n = 40, street 2 reads slots 80 to
  // 119. Where the star list ends early, the count so far is returned.
  for (int slot = street * n; slot < street * n + n; ++slot) {
    if (slot < 0 || slot >= static_cast<int>(Global::starsAchievedPerLevel.size())) break;
    const int stars = Global::starsAchievedPerLevel[static_cast<size_t>(slot)];
    // Values outside 1 to 3 count as not won, so a stray number in the list cannot raise the
    // total.
    if (stars >= 1 && stars <= 3) ++won;
  }
  return won;
}

achievements::CustomAchievementsManager* Achievements() {
  // Callers test for null: without the service the snapshot keeps the achievements it has, and the
  // restore touches none.
  achievements::AchievementsService* service = achievements::AchievementsService::current();
  return service ? &service->custom() : nullptr;
}

}  // namespace

// --- The run's manager -----------------------------------------------------------------

GoogleCloudSave* GoogleCloudSave::instance() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  return engine ? engine->FindService<GoogleCloudSave>() : nullptr;
}

void InstallGoogleCloudSaveForRun(engine::Engine& engine) {
  engine.SetService<GoogleCloudSave>(std::make_shared<GoogleCloudSave>());
  // The system's id is known only after AddSystem returns, yet the callback needs it to remove
  // itself, so both sides share it through this pointer.
  auto system = std::make_shared<int>(-1);
  *system = engine.AddSystem(engine::FramePhase::EarlyUpdate, [system] {
    // Removing itself first makes this run once, whichever way the check below goes.
    engine::Engine::Current().RemoveSystem(*system);
    // A holder already in place is kept, so its snapshot is not replaced by an empty one.
    if (GameData::instance) return;
    engine::GameObject* holder = engine::GameObject::Create("GameData");
    // The holder has to outlive scene changes, because captures and restores in later scenes use
    // its snapshot.
    engine::DontDestroyOnLoad(holder);
    holder->AddComponent<GameData>();
  });
}

// The agreement and loading scenes: the records are left as the holder has
// them there.
bool GoogleCloudSave::IsBeforeTheGame() {
  const std::string& scene = engine::SceneManager::GetActiveScene().name();
  return scene == "AgreementScene" || scene == "Splash";
}

GameData* GoogleCloudSave::gameData() { return GameData::instance.get(); }

// --- The snapshot from the live state --------------------------------------------------------

void GoogleCloudSave::SavePBGameDataToCloud() {
  // Only this entry point checks the scene; CaptureLiveState itself captures wherever it is
  // called.
  if (IsBeforeTheGame()) return;
  CaptureLiveState();
}

void GoogleCloudSave::CaptureLiveState() {
  GameData* holder = gameData();
  if (!holder) return;
  // Done before any value is copied, so that setting up the record cannot undo part of the
  // capture.
  if (!GameData::isAllGameDataInit) holder->DefineSize();
  PBGameData& d = holder->pBGameData;

  d.coins = GameManagerWallet::TC();
  d.gems = GameManagerWallet::TG();
  d.playerExperience = PlayerExperience::PX();
  d.playerExperienceTarget = PlayerExperience::target;
  d.playerLevel = PlayerExperience::PL();

  if (achievements::CustomAchievementsManager* a = Achievements()) {
    d.saveCityAchievements.clear();
    // Entries are stored in achIDs order, and an id without a record still gets a blank one,
    // because the restore matches by index. Leaving out entry 2 would hand entry 3's state to
    // achievement 2.
    for (contracts::CustomAchievementsIDs id : a->achIDs) {
      const achievements::CustomAchievements* r = a->record(id);
      d.saveCityAchievements.push_back(
          r ? SaveCityAchievements{r->title, r->isUnlocked, r->isClaimed, r->currentProgress} : SaveCityAchievements{});
    }
  }

  // The optional lists are created here when absent. The restore stops at a copy without
  // starsInEachLevel, so a capture must leave one behind.
  if (!d.starsInEachLevel) d.starsInEachLevel.emplace();
  CopyOver(Global::starsAchievedPerLevel, *d.starsInEachLevel);
  CopyOver(Global::attempts_before_level_win, d.before_LevelAttempt);
  CopyOver(Global::attempts_after_level_win, d.after_LevelAttempt);
  if (!d.citiesUnlocked) d.citiesUnlocked.emplace();
  CopyOver(Global::citiesUnlocked, *d.citiesUnlocked);
  if (!d.latestLevelUnlockedPerCity) d.latestLevelUnlockedPerCity.emplace();
  CopyOver(Global::latestLevelUnlocked, *d.latestLevelUnlockedPerCity);

  // From the dessert unlocks to the promotion flag, and the features' keys.
  GameData::CopyMirroredValues(d);
  // The features' records last.
  CaptureFeatureRecords(d);
}

// --- The features' records --------------------------------------------------------------------

namespace {

// A feature's record in the snapshot: the capture asks the feature for it,
// the restore hands it over. While the feature gives nothing the snapshot
// keeps what it holds, and a null field hands nothing over.
struct FeatureRecord {
  // A pointer to member lets one loop reach the right field of whichever PBGameData it is given.
  engine::JsonNode PBGameData::*field;
  // The table's lambdas capture nothing and so convert to plain function pointers. The contract is
  // looked up at each call, not when the table is built.
  std::optional<std::string> (*get)();
  void (*set)(const std::string&);
  // Restored from the holder's snapshot rather than the copy (kept local
  // while the conflict popup applies a cloud copy).
  bool fromHolder;
};

template <class C>
C& F() {
  return contracts::Get<C>();
}

// In restore order.
const FeatureRecord kFeatureRecords[] = {
    {&PBGameData::rvfGameData, [] { return F<contracts::Festival>().RvfGameData(); },
     [](const std::string& j) { F<contracts::Festival>().set_RvfGameData(j); }, false},
    {&PBGameData::MergeEvent, [] { return F<contracts::MergeEvent>().MergeEventData(); },
     [](const std::string& j) { F<contracts::MergeEvent>().set_MergeEventData(j); }, false},
    {&PBGameData::streakEventProgressData, [] { return F<contracts::StreakEvent>().StreakEventProgressData(); },
     [](const std::string& j) { F<contracts::StreakEvent>().set_StreakEventProgressData(j); }, false},
    {&PBGameData::raceEventProgress, [] { return F<contracts::RaceEvent>().RaceEventProgress(); },
     [](const std::string& j) { F<contracts::RaceEvent>().set_RaceEventProgress(j); }, false},
    {&PBGameData::googlePlayPointsSkuData, [] { return F<contracts::Offers>().GooglePlayPointsSkuData(); },
     [](const std::string& j) { F<contracts::Offers>().set_GooglePlayPointsSkuData(j); }, false},
    {&PBGameData::rvfEventData, [] { return F<contracts::Festival>().RvfEventData(); },
     [](const std::string& j) { F<contracts::Festival>().set_RvfEventData(j); }, false},
    {&PBGameData::rvfEventPlayed, [] { return F<contracts::Festival>().RvfEventPlayed(); },
     [](const std::string& j) { F<contracts::Festival>().set_RvfEventPlayed(j); }, true},
    {&PBGameData::rvfUserData, [] { return F<contracts::Festival>().RvfUserData(); },
     [](const std::string& j) { F<contracts::Festival>().set_RvfUserData(j); }, true},
    {&PBGameData::levelReplayabilityGameData, [] { return F<contracts::LevelReplay>().LevelReplayabilityGameData(); },
     [](const std::string& j) { F<contracts::LevelReplay>().set_LevelReplayabilityGameData(j); }, true},
    {&PBGameData::levelReplayabilityTimerData, [] { return F<contracts::LevelReplay>().LevelReplayabilityTimerData(); },
     [](const std::string& j) { F<contracts::LevelReplay>().set_LevelReplayabilityTimerData(j); }, true},
    {&PBGameData::leagueLeaderboardData, [] { return F<contracts::Leagues>().LeagueLeaderboardData(); },
     [](const std::string& j) { F<contracts::Leagues>().set_LeagueLeaderboardData(j); }, false},
    {&PBGameData::zadudUvAruziraGameData, [] { return F<contracts::TowerEvent>().ZadudUvAruziraGameData(); },
     [](const std::string& j) { F<contracts::TowerEvent>().set_ZadudUvAruziraGameData(j); }, true},
    {&PBGameData::zadudUvAruziraTimerData, [] { return F<contracts::TowerEvent>().ZadudUvAruziraTimerData(); },
     [](const std::string& j) { F<contracts::TowerEvent>().set_ZadudUvAruziraTimerData(j); }, true},
    {&PBGameData::streetPopupData, [] { return F<contracts::Notifications>().AnnouncementProgressData(); },
     [](const std::string& j) { F<contracts::Notifications>().set_AnnouncementProgressData(j); }, true},
    {&PBGameData::discordPopupProgress, [] { return F<contracts::Social>().DiscordPopupProgress(); },
     [](const std::string& j) { F<contracts::Social>().set_DiscordPopupProgress(j); }, true},
    {&PBGameData::voredEventProgressionData, [] { return F<contracts::VoredEvent>().VoredEventProgressionData(); },
     [](const std::string& j) { F<contracts::VoredEvent>().set_VoredEventProgressionData(j); }, true},
    {&PBGameData::RidoVEData, [] { return F<contracts::Partners>().RidoVEProgressData(); },
     [](const std::string& j) { F<contracts::Partners>().set_RidoVEProgressData(j); }, true},
    {&PBGameData::cVProgressionData, [] { return accounts::cvlogin::game::ProgressionRecordForCloud(); },
     [](const std::string& j) { accounts::cvlogin::game::RestoreProgressionRecordFromCloud(j); }, true},
    {&PBGameData::playerProfileData, [] { return F<contracts::Social>().PlayerProfileProgressData(); },
     [](const std::string& j) { F<contracts::Social>().set_PlayerProfileProgressData(j); }, true},
    {&PBGameData::rollingOffersData, [] { return F<contracts::Offers>().RollingOffersProgressData(); },
     [](const std::string& j) { F<contracts::Offers>().set_RollingOffersProgressData(j); }, true},
    {&PBGameData::xsollaProgressData, [] { return F<contracts::Offers>().XsollaProgressData(); },
     [](const std::string& j) { F<contracts::Offers>().set_XsollaProgressData(j); }, true},
    {&PBGameData::dailyChallengeProgressData,
     [] { return F<contracts::DailyChallenge>().DailyChallengeProgressData(); },
     [](const std::string& j) { F<contracts::DailyChallenge>().set_DailyChallengeProgressData(j); }, true},
    {&PBGameData::crossPromotionProgressData, [] { return F<contracts::Offers>().CrossPromotionProgressData(); },
     [](const std::string& j) { F<contracts::Offers>().set_CrossPromotionProgressData(j); }, true},
    {&PBGameData::noAdsProgressData, [] { return F<contracts::Ads>().NoAdsProgressData(); },
     [](const std::string& j) { F<contracts::Ads>().set_NoAdsProgressData(j); }, true},
    {&PBGameData::kinoaProgression, [] { return F<contracts::Campaigns>().KinoaProgressionData(); },
     [](const std::string& j) { F<contracts::Campaigns>().set_KinoaProgressionData(j); }, true},
};

// A feature's counter: kept while the feature gives nothing.
struct FeatureCount {
  // Unlike a JSON record, a plain int has no null state, so the restore hands over each count,
  // zero included, and takes it from the holder.
  int PBGameData::*field;
  std::optional<int> (*get)();
  void (*set)(int);
};

const FeatureCount kFeatureCounts[] = {
    {&PBGameData::rvfEventID, [] { return F<contracts::Festival>().RvfEventId(); },
     [](int v) { F<contracts::Festival>().set_RvfEventId(v); }},
    {&PBGameData::rvfJukeBoxBooster, [] { return F<contracts::Festival>().RvfJukeBoxRemainingUse(); },
     [](int v) { F<contracts::Festival>().set_RvfJukeBoxRemainingUse(v); }},
    {&PBGameData::rvfNoBurnBooster, [] { return F<contracts::Festival>().RvfNoBurnRemainingUse(); },
     [](int v) { F<contracts::Festival>().set_RvfNoBurnRemainingUse(v); }},
    {&PBGameData::TOFEventId, [] { return F<contracts::TowerEvent>().TofEventId(); },
     [](int v) { F<contracts::TowerEvent>().set_TofEventId(v); }},
    {&PBGameData::TotalCappedTvAdsWatched, [] { return F<contracts::Ads>().CappedTvTotalAdsWatched(); },
     [](int v) { F<contracts::Ads>().set_CappedTvTotalAdsWatched(v); }},
    {&PBGameData::TotalCappedTvAdsWatchedInDay, [] { return F<contracts::Ads>().CappedTvTotalAdsWatchedInDay(); },
     [](int v) { F<contracts::Ads>().set_CappedTvTotalAdsWatchedInDay(v); }},
};

}  // namespace

namespace {

// The text each feature record was last read from and the tree it gave. A
// save finds most records as they were: one whose text is the same and whose
// field still holds that tree is not read again.
struct LastRead {
  std::string text;
  engine::JsonNode tree;
};

// Slot i belongs to kFeatureRecords[i], and the array takes its size from that table, so a new row
// needs no change here. The function-local static is shared by all captures, whichever snapshot
// they fill.
std::array<std::optional<LastRead>, std::size(kFeatureRecords)>& LastReads() {
  static std::array<std::optional<LastRead>, std::size(kFeatureRecords)> reads;
  return reads;
}

}  // namespace

void GoogleCloudSave::CaptureFeatureRecords(PBGameData& d) {
  for (size_t i = 0; i < std::size(kFeatureRecords); ++i) {
    const FeatureRecord& r = kFeatureRecords[i];
    const std::optional<std::string> json = r.get();
    // Nothing given is not the same as an empty record: the field keeps its value, so an absent
    // feature does not wipe what a cloud copy brought.
    if (!json) continue;
    std::optional<LastRead>& last = LastReads()[i];
    // Both halves are needed. The same text alone is not enough, because a restored copy or
    // another snapshot may have a different tree in the field, and the feature's record must then
    // be written again.
    if (last && last->text == *json && d.*r.field == last->tree) continue;
    engine::JsonNode node;
    std::string error;
    // Parsing goes into a local node, so broken text changes neither the field nor the remembered
    // pair.
    if (engine::JsonNode::TryParse(*json, node, &error)) {
      // The tree is copied into the remembered pair before it is moved into the field; the other
      // way round, the pair would hold a moved-from node.
      last = LastRead{*json, node};
      d.*r.field = std::move(node);
    } else {
      engine::Log::Warning("A feature's record for the cloud copy is no JSON (" + error + "); the last one is kept");
    }
  }
  for (const FeatureCount& c : kFeatureCounts)
    if (const std::optional<int> v = c.get()) d.*c.field = *v;
  if (std::optional<std::string> t = F<contracts::Ads>().CappedTvLastAdWatchedTime())
    d.LastCappedTvAdWatchedTime = std::move(t);
  // The Zuze popup is built here: its saved progress as it stands.
  d.zuzePopupProgress = engine::ToJsonNode(Corvane::Tarvello::ZuzePopup::ZuzePopupManager::SavedProgress());
}

// p is the copy being applied and h the holder's snapshot. With a whole document both are the same
// record and the choice changes nothing. With a conflict copy the rows marked fromHolder, the
// counts, the last TV ad time and the Zuze progress stay the device's.
void GoogleCloudSave::RestoreFeatureRecords(const PBGameData& p, const PBGameData& h) {
  for (const FeatureRecord& r : kFeatureRecords) {
    const engine::JsonNode& node = (r.fromHolder ? h : p).*r.field;
    // A copy without the record therefore leaves the feature's progress alone instead of clearing
    // it.
    if (!node.IsNull()) r.set(node.Dump());
  }
  for (const FeatureCount& c : kFeatureCounts) c.set(h.*c.field);
  if (h.LastCappedTvAdWatchedTime) F<contracts::Ads>().set_CappedTvLastAdWatchedTime(*h.LastCappedTvAdWatchedTime);
  if (!h.zuzePopupProgress.IsNull()) {
    Corvane::Tarvello::ZuzePopup::ZuzePopupProgress progress;
    // Read into a fresh progress object first, so an unreadable record is dropped whole and
    // nothing of it is stored.
    if (engine::FromJsonNode(h.zuzePopupProgress, progress)) {
      // Stored as it came; the restore itself asks for no cloud save.
      Corvane::Tarvello::ZuzePopup::ZuzePopupManager::StoreProgress(progress);
    } else {
      engine::Log::Warning("The cloud copy's Zuze popup progress is unreadable; the device's is kept");
    }
  }
}

// --- The snapshot back into the live state ----------------------------------------------------

void GoogleCloudSave::SaveAchievements() {
  if (achievements::CustomAchievementsManager* a = Achievements()) a->SaveCustomAchievements();
}

void GoogleCloudSave::WriteCloudPBGameDataToLocal(const PBGameData& p) {
  // The holder's snapshot: the same record as p when a whole document is
  // applied, the device's own when the conflict popup applies the copy.
  static const PBGameData kNoHolder;
  // kNoHolder is static so that h can be bound without a copy and stays valid for the whole call.
  // Without a holder, the reads of h below give a new record's default values.
  const PBGameData& h = gameData() ? gameData()->pBGameData : kNoHolder;
  contracts::Offers& pitch = contracts::Get<contracts::Offers>();
  contracts::Store& store = contracts::Get<contracts::Store>();

  // Anything thrown in here and not caught further in ends the block at that point: values already
  // written stay, later steps are skipped, and control goes to the catch at the end and on to the
  // feature records.
  try {
    // The features' table keys come back with the copy first; the snapshot's
    // own fields below are written over them.
    GameData::RestoreFeatureKeys(p);
    // Wallet and experience.
    GameManagerWallet::SetOutright(contracts::Currency::Coins, p.coins, "the cloud copy's restore");
    GameManagerWallet::SetOutright(contracts::Currency::Gems, p.gems, "the cloud copy's restore");
    PlayerExperience::set_PX(p.playerExperience);
    // This first value covers only the experience within the current level; the finished levels
    // are added below once the table is loaded. Without a table it stands as the total.
    Global::set_totalXPEarned(p.playerExperience);
    PlayerExperience::target = p.playerExperienceTarget;
    // Levels start at 1, so a copy holding 0 or less gives level 1.
    PlayerExperience::set_PL(p.playerLevel < 1 ? 1 : p.playerLevel);
    UpgradeManager::EnsureLoaded();
    if (const contracts::PlayerXP* xp = UpgradeManager::playerXP ? &*UpgradeManager::playerXP : nullptr) {
      int total = Global::totalXPEarned();
      // Adds the target of each level already passed. At level 4 with 50 experience and targets
      // 100, 200 and 300, the total is 50 + 100 + 200 + 300 = 650.
      for (int j = 1; j < PlayerExperience::PL(); ++j) {
        // Levels beyond the rewardedCoins table reuse its last one: with 2 entries there, j = 3
        // adds target[1] a second time. An empty table gives level 0, which the next check skips.
        const int level = std::min(j, static_cast<int>(xp->rewardedCoins.size()));
        if (level >= 1 && level - 1 < static_cast<int>(xp->target.size())) total += xp->target[level - 1];
      }
      Global::set_totalXPEarned(total);
    }

    // Achievements: a copy with fewer entries than the table (an older
    // build's) leaves the rest as they are and still stores the table.
    if (achievements::CustomAchievementsManager* a = Achievements()) {
      for (size_t i = 0; i < a->achIDs.size() && static_cast<int>(i) < a->noOfAchievements; ++i) {
        achievements::CustomAchievements* r = a->record(a->achIDs[i]);
        if (!r) continue;
        if (i < p.saveCityAchievements.size()) {
          r->isUnlocked = p.saveCityAchievements[i].isUnlocked;
          r->isClaimed = p.saveCityAchievements[i].isClaimed;
          // The count is optional: an entry without one passes nothing on, and the device's
          // progress stays.
          if (const std::optional<int> count = p.saveCityAchievements[i].currentProgress)
            a->KeepRestoredProgress(a->achIDs[i], *count);
          // An unlocked achievement is taken as proof that the player is past the first two
          // tutorials, so both are marked done together, even when only one was open.
          if (r->isUnlocked && (!Global::isLetsStartCookingOnBoardingDone() || !Global::isWelcomingOnBoardingDone())) {
            Global::set_isLetsStartCookingOnBoardingDone(true);
            Global::set_isWelcomingOnBoardingDone(true);
          }
        }
        // Comes after the copied count, so an unlocked or claimed achievement ends at its full
        // target whatever count the copy held. It also applies to entries the copy lacks.
        if (r->isUnlocked || r->isClaimed) r->currentProgress = r->targetProgress;
      }
      SaveAchievements();
    }

    // The demo level.
    if (!Global::isDemoLevelEnabled) {
      Global::set_IsDemoLevelCompleted(true);
      ServerDataHandler::set_OpenDemoLevel(false);
    } else {
      // Decided first from the tutorial flags, which the achievements above may just have set. The
      // progress check below can only close the demo level, not open it.
      ServerDataHandler::set_OpenDemoLevel(!(Global::isWelcomingOnBoardingDone() || Global::IsDemoLevelCompleted()));
      // One sign of earlier play is enough: a copy with 1 coin, level 1 and no experience already
      // closes the demo level and marks the pasta and coffee tutorials done. Level and experience
      // are read from the live state, so this has to follow their restore.
      if (p.coins > 0 || p.gems > 0 || PlayerExperience::PL() >= 2 || PlayerExperience::PX() > 0) {
        ServerDataHandler::set_OpenDemoLevel(false);
        Global::set_IsDemoLevelCompleted(true);
        Global::set_isPastaOnBoardingDone(true);
        Global::set_isCoffeeOnBoardingDone(true);
      }
    }
    // Reads the offers' state before the copy's starter-pack flags are stored further down, so
    // moving it below them could change the answer. The trigger time is the device's current time
    // as text.
    if (PlayerExperience::PL() >= 3 && !pitch.IsStarterPackTimerEnded() && !pitch.IsOfferAvailable())
      Global::set_OfferTriggerTime(engine::DateTime::Now().ToString());
    if (PlayerExperience::PL() >= 7) Global::set_isCruiseRoyaleOnBoardingDone(true);

    // Auto-cookers, desserts and the pitch offers.
    Global::set_isAutoCookerUnlockedForPasta(p.isAutoCookerUnlockedForPasta);
    // These flags take the copy's value as it is, false included, so an unlock that the device has
    // and the copy lacks is switched off.
    Global::set_isAutoCookerEnabledForPasta(p.isAutoCookerEnabledForPasta);
    Global::set_isAutoCookerPurchased(p.isAutoCookerPurchased);
    Global::set_isAutoCookerUnlockedForMaxicon(p.isAutoCookerUnlockedForMaxicon);
    Global::set_isAutoCookerEnabledForMaxicon(p.isAutoCookerEnabledForMaxicon);
    Global::set_isAutoCookerPurchasedForMaxicon(p.isAutoCookerPurchasedForMaxicon);
    Global::set_isAutoOvenEnabledForBBQ(p.isAutoOvenEnabledForBBQ);
    Global::set_isAutoOvenPurchasedForBBQ(p.isAutoOvenPurchasedForBBQ);
    Global::set_isAutoOvenUnlockedForBBQ(p.isAutoOvenUnlockedForBBQ);
    Global::set_isAutoCookerUnlockedForAsian(p.isAutoCookerUnlockedForAsian);
    Global::set_isAutoCookerEnabledForAsian(p.isAutoCookerEnabledForAsian);
    Global::set_isAutoCookerPurchasedForAsian(p.isAutoCookerPurchasedForAsian);
    Global::set_isAutoCookerEnabledForBreakfast(p.isAutoCookerEnabledForBreakfast);
    Global::set_isAutoCookerPurchasedForBreakFast(p.isAutoCookerPurchasedForBreakFast);
    Global::set_isAutoCookerUnlockedForBreakFast(p.isAutoCookerUnlockedForBreakFast);
    Global::set_isAutoCookerEnabledForIceCream(p.isAutoCookerEnabledForIceCream);
    Global::set_isAutoCookerPurchasedForIceCream(p.isAutoCookerPurchasedForIceCream);
    Global::set_isAutoCookerUnlockedForIceCream(p.isAutoCookerUnlockedForIceCream);
    Global::set_isAutoCookerEnabledForBubbleTea(p.isAutoCookerEnabledForBubbleTea);
    Global::set_isAutoCookerPurchasedForBubbleTea(p.isAutoCookerPurchasedForBubbleTea);
    Global::set_isAutoCookerUnlockedForBubbleTea(p.isAutoCookerUnlockedForBubbleTea);
    Global::set_CookiesUnlocked(p.CookiesUnlocked);
    Global::set_CupCakeUnlocked(p.CupCakeUnlocked);
    Global::set_CakePopUnlock(p.CakePopUnlocked);
    Global::set_FishAndChipsCherryTratUnlock(p.cherryTartUnlocked);
    Global::set_BubbleTeaFortuneCookiesUnlock(p.FortuneCookiesUnlocked);
    Global::set_canShowPitchingSystem(p.canShowPitchingSystem);
    Global::set_isPitchingSystemVariableSet(p.isPitchingSystemVariableSet);
    pitch.set_IsStarterPackShown(p.IsStarterPackShown);
    pitch.set_IsPurchasedHigherThanStarterPack(p.IsPurchasedHigherThanStarterPack);
    pitch.set_PurchasedIAP_ID(p.PurchasedIAP_ID);
    pitch.set_IsPurchasedStarterPack(p.IsPurchasedStarterPack);
    pitch.set_CityIDStr(p.CityIDStr);
    pitch.set_IsStarterPackTimerEnded(p.IsStarterPackTimerEnded);
    pitch.set_IsStarterPackTimerStarted(p.IsStarterPackTimerStarted);

    // Stars and attempts: a copy without them ends this block here.
    if (!p.starsInEachLevel) throw std::runtime_error("the copy has no starsInEachLevel");
    // The loop runs over the live length and reads the copy with at(), which throws where the copy
    // is shorter. With 400 live levels and 360 in the copy, levels 0 to 359 are written, then the
    // block ends as it does for a missing list.
    for (size_t i = 0; i < Global::starsAchievedPerLevel.size(); ++i) {
      Global::starsAchievedPerLevel[i] = p.starsInEachLevel->at(i);
      // Each attempt list has its own length check, as it may be shorter than the star list; its
      // entries use the same slot number as the stars.
      if (i < Global::attempts_before_level_win.size())
        Global::attempts_before_level_win[i] = p.before_LevelAttempt.at(i);
      if (i < Global::attempts_after_level_win.size()) Global::attempts_after_level_win[i] = p.after_LevelAttempt.at(i);
    }

    Global::set_isCollectAllCoinsOnBoardingDone(p.isCollectAllCoinsOnBoardingDone);
    Global::set_IsSpecialItem_1_Unlocked(p.IsSpecialItem_1_Unlocked);
    Global::set_IsSpecialItem_2_Unlocked(p.IsSpecialItem_2_Unlocked);
    Global::set_ChocolateTruffleUnlocked(p.ChocolateTruffleUnlocked);
    Global::set_ChurrosUnlocked(p.ChurrosUnlocked);
    Global::set_DonutUnlocked(p.DonutUnlocked);
    Global::set_AsianPuddingUnlocked(p.asianPuddingUnlocked);
    Global::set_BBQKeyLimePieUnlock(p.BBQKeyLimePieUnlock);
    Global::set_BreakfastDanishPastryUnlock(p.BreakfastDanishPastryUnlock);
    Global::set_IsCityUnlockOnBoardingDone(p.IsCityUnlockOnboardingDone);

    try {
      // An absent list keeps the device's values. Both lists have to be in place before the daily
      // bonus loop, which goes by citiesUnlocked.
      if (p.latestLevelUnlockedPerCity) CopyBack(*p.latestLevelUnlockedPerCity, Global::latestLevelUnlocked);
      if (p.citiesUnlocked) CopyBack(*p.citiesUnlocked, Global::citiesUnlocked);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("&&&&&&& Catched:\t") + e.what());
    }

    // Every unlocked street's daily bonus, from the restored stars; the
    // street's items and tutorial steps follow its won levels first.
    for (size_t s = 0; s < Global::citiesUnlocked.size() && s < Global::dailyBonusAmount.size(); ++s) {
      if (!Global::citiesUnlocked[s]) continue;
      const int street = static_cast<int>(s);
      // StreetLevelsWon reads the stars just restored; run any earlier, it would count the
      // device's old ones.
      contracts::Get<contracts::Social>().UnlockItemsAccordingToLevelProgressionPerCity(street,
                                                                                        StreetLevelsWon(street));
      const int amount = CitySelectionState::DailyBonusAmountFor(street);
      Global::dailyBonusAmount[s] = amount;
      // A street without a default falls back to its own amount, which makes the comparison below
      // false and leaves its timer alone.
      const int defaultAmount = citymap::At(citymap::kDefaultDailyBonusAmount, street).value_or(amount);
      // The copy's timer is taken only for a raised bonus: with a default of 100, an amount of 150
      // takes the saved timer text, while 100 keeps the device's. Each size check stands before
      // the indexing it guards.
      if (amount > defaultAmount && s < p.dailyBonusTimer.size() && !p.dailyBonusTimer[s].empty() &&
          s < Global::dailyBonusTimer.size()) {
        Global::dailyBonusTimer[s] = p.dailyBonusTimer[s];
        Global::SaveDailyBonus(street);
      }
    }

    // A reward once given for lost data stays given.
    if (!Global::isRewardGivenForDataLoss()) Global::set_isRewardGivenForDataLoss(p.isRewardGivenForDataLoss);
    Global::SaveCityDetails();
    // The festival street's level pointers, or the streets'.
    if (Global::cityID >= contracts::kFestivalStreet) {
      Global::SaveCurrentRVFLevel();
    } else {
      Global::SaveCurrentLevelOfCities();
    }

    // The carnival challenge.
    try {
      // Each list is bounded on its own, so lists of different lengths restore as far as each one
      // reaches.
      CopyBack(p.starsAchievedPerChallangeLevel, Global::starsAchievedPerChallangeLevel);
      CopyBack(p.isChallangeUnlocked, Global::isChallangeUnlocked);
      CopyBack(p.isChallengeEnabled, Global::isChallengeEnabled);
      CopyBack(p.isChallangeCompleted, Global::isChallangeCompleted);
      CopyBack(p.isChallangeRewardClaimed, Global::isChallangeRewardClaimed);
      CopyBack(p.latestChallangeLevelUnlocked, Global::latestChallangeLevelUnlocked);
      CopyBack(p.isChallangeTimerEnd, Global::isChallangedtimerEnd);
    } catch (const std::exception& e) {
      engine::Log::Info(std::string("&&&&&&& Catched:\t") + e.what());
    }
    // Street 1 being unlocked shows that the step is behind the player, so this overrides a false
    // taken from the copy above.
    if (Global::citiesUnlocked.size() > 1 && Global::citiesUnlocked[1]) Global::set_IsCityUnlockOnBoardingDone(true);
    Global::set_ChallengeFirstTime(p.challengeFirstTime);
    // -1 stands for no challenge street. The search takes the lowest street that is enabled or
    // unlocked: with street 2 unlocked and street 4 enabled, it gives 2.
    int challengeStreet = -1;
    for (size_t s = 0; s < Global::isChallengeEnabled.size(); ++s) {
      const bool unlocked = s < Global::isChallangeUnlocked.size() && Global::isChallangeUnlocked[s];
      if (Global::isChallengeEnabled[s] || unlocked) {
        challengeStreet = static_cast<int>(s);
        break;
      }
    }
    // The limit is inclusive: if it were 5, street 5 would be accepted, while 6 would leave both
    // ids as they were.
    if (challengeStreet != -1 && challengeStreet <= Global::totalCitiesImplementedForChallengeMode) {
      Global::set_cityIDForEnableChallenge(challengeStreet);
      Global::preCityIDForEnableChallenge = challengeStreet;
    }
    const int server = Global::cityIDForEnableChallengeOnServer;
    // The server's street wins over the one found above when it is unlocked here and not
    // completed: with 2 found and a server value of 4, the id ends at 4. A negative or too large
    // value is stopped before it is used as an index.
    if (server >= 0 && static_cast<size_t>(server) < Global::isChallangeCompleted.size() &&
        static_cast<size_t>(server) < Global::citiesUnlocked.size() && !Global::isChallangeCompleted[server] &&
        Global::citiesUnlocked[server]) {
      Global::set_cityIDForEnableChallenge(server);
      Global::preCityIDForEnableChallenge = server;
    }

    Global::set_RoundRobinIndexForChallenge(p.roundRobinIndexForChallenge);
    contracts::Get<contracts::Social>().set_launchedOnce(p.isFBLaunchedOnce);
    store.set_isTwitterFollowed(p.isTwitterFollowed);
    store.set_twitterFollowedPopShown(p.twitterFollowedPopShown);
    store.set_isFBPageLiked(p.isFBLikedOnce);
    store.set_fbLikePopShown(p.fbLikePopShown);
    Global::set_isExteriorUpgradeOnBoardingDone(p.isExteriorUpgradeOnBoardingDone);
    // The ads viewed follow the properties record held now (the document's
    // own record is restored after the snapshot).
    if (const std::optional<int> ads = cloudsave::records::PropertiesRecordAdsViewed())
      contracts::Get<contracts::Ads>().set_TotalAdsViewedCount(*ads);

    Global::set_SessionCount(p.sessionCount);
    Global::set_totalOffersCompleted(p.totalOffersCompleted);
    // The purchase history records what was bought; it grants nothing, and a
    // copy without purchases never empties the history the device holds.
    if (IapData::RestoredReplaces(p.iapData, store.PurchaserIapData())) store.set_PurchaserIapData(p.iapData);
    Global::set_totalAdsRevenue(p.totalAdRevenue);
    Global::set_lastAdEventTrackedForSingular(p.lastAdEventTrackedForSingular);
    Global::set_lastAdEventTrackedForFacebook(p.lastAdEventTrackedForFacebook);

    // An empty date text means that the copy has none, and the device's own start date is kept.
    // The same holds for each of the dates below.
    if (!p.startDateAutoCookerAvailableForPasta.empty())
      Global::set_startDateAutoCookerTimer(p.startDateAutoCookerAvailableForPasta);
    if (!p.startDateAutoCookerAvailableForTexMex.empty())
      Global::set_startDateAutoCookerTimerTexMex(p.startDateAutoCookerAvailableForTexMex);
    if (!p.startDateAutoOvenAvailableForBBQ.empty())
      Global::set_startDateAutoOvenTimerBBQ(p.startDateAutoOvenAvailableForBBQ);
    if (!p.startDateAutoCookerAvailableForAsian.empty())
      Global::set_startDateAutoCookerTimerAsian(p.startDateAutoCookerAvailableForAsian);
    if (!p.startDateAutoCookerAvailableForIceCream.empty())
      Global::set_startDateAutoCookerAvailableForIceCream(p.startDateAutoCookerAvailableForIceCream);
    if (!p.startDateAutoCookerAvailableForBubbleTea.empty())
      Global::set_startDateAutoCookerAvailableForBubbleTea(p.startDateAutoCookerAvailableForBubbleTea);

    // The device's own challenge start and timers are stored again as they are.
    Global::SaveDate();
    Global::SaveTime();
    Global::SaveMonth();
    Global::SaveYear();
    Global::SaveChallangeTimer();
    // Each slot is refilled from its Indexed counterpart before SaveChallengeCityDetails runs; the
    // copy has no part in it.
    for (size_t i = 0; i < Global::randomCitiesChallengeArray.size(); ++i)
      Global::randomCitiesChallengeArray[i] = Global::Indexed::randomCitiesChallengeArray(static_cast<int>(i));
    Global::SaveChallengeCityDetails();
    Global::SaveStarsAchievedPerLevel();
    Global::SaveCityDetails();
    Global::SaveChallangeStarsAchievedPerLevel();

    // Payer type, purchase count and the promotion flag come from h, so applying a conflict copy
    // leaves the device's own.
    store.set_typeOfPayer(h.playerTypePB);
    Global::set_noOfPurchasesDone(h.noOfPurchasesDonePB);
    pitch.set_PromotionIsDownloaded(h.IsVLPromoDownloaded);
    contracts::Get<contracts::HolidayEvents>().set_OfferBuyCounterDuringChineseEvent(
        p.offerBuyCounterDuringChineseEventPB);

    // The screen on show reads the restored state (the restored balances
    // redraw the HUD on their own).
    if (MenuSystem* menu = MenuSystem::instance()) {
      // The pause menu is not entered again and only has its experience recalculated. Another
      // current state runs OnEnter, with the onboarding flag set first so that the code it runs
      // finds it in place.
      if (menu->CurrentStateID() == StateID::PauseMenuState) {
        PlayerExperience::CalculatePlayerExperience();
      } else {
        contracts::Get<contracts::Quests>().set_isDisableOnboardingAfterDataConflict(true);
        if (MenuState* state = menu->CurrentState()) state->OnEnter();
      }
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Write PB Data Exce = ") + e.what());
    // A loading scene still on show is sent on, so a copy that could not be applied in full does
    // not hold the player there.
    if (ServerDataHandler* loading = ServerDataHandler::instance()) loading->LoadNextScene();
  }

  // From here on the steps run even when the block above ended early, so the feature records are
  // handed over in either case.
  Global::set_statPastaLevel(p.statPastaLevel);
  Global::set_totalPartiesStarted(p.totalPartiesStarted);
  // The merge event reads its progress from here while its own text is empty.
  mergeData = h.MergeEvent.IsNull() ? std::string() : engine::ToJson(h.MergeEvent);
  engine::Log::Info("[Merge-Event] is Data is null: " + std::string(h.MergeEvent.IsNull() ? "True" : "False") +
                    ", Server JSON: " + mergeData);
  // The festival, events, leagues, offers, partner and account records, each
  // handed to its feature.
  RestoreFeatureRecords(p, h);
}
