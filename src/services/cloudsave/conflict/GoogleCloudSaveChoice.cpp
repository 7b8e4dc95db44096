// GoogleCloudSave's comparison and conflict choice: which side holds more
// progress, and the popup in which the player picks a copy when both have the
// same experience but different wallets. The popup is the screen host's
// cloud-data choice (MenuSystem's resetSyncPopUp): the cloud save fills it,
// opens it and takes the applied option.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemDetail.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/Session.h"
#include "contracts/Store.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/text/DateTime.h"
#include "services/cloudsave/document/CloudDataManager.h"
#include "services/cloudsave/snapshot/GoogleCloudSave.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/snapshot/GameData.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

// The scene's screen host, without noting its absence (the loading scene has none).
MenuSystem* Host() { return engine::FindObjectOfType<MenuSystem>(true); }

bool OnLoadingScene() { return menusystem_detail::ActiveSceneName() == "Splash"; }

std::optional<engine::DateTime> DateOf(const std::string& text) {
  engine::DateTime when;
  if (text.empty() || !engine::DateTime::TryParse(text, when)) return std::nullopt;
  return when;
}

// The later of two date texts; the one that reads when only one does.
std::string LaterDate(const std::string& a, const std::string& b) {
  const std::optional<engine::DateTime> da = DateOf(a), db = DateOf(b);
  if (!da) return db ? b : a;
  if (!db) return a;
  return *db > *da ? b : a;
}

// Whole days from `from` to `to`, 1 when below 2 (a player's first day counts).
int DaysAtLeastOne(const engine::DateTime& from, const engine::DateTime& to) {
  const int days = static_cast<int>((to - from).TotalDays());
  return days < 2 ? 1 : days;
}

// The purchases of both histories, one that is in both counted once.
std::vector<IapData::PurchaseData> PurchaseUnion(const IapData* live, const IapData& cloud) {
  std::vector<IapData::PurchaseData> all = live ? live->purchaseDataList : std::vector<IapData::PurchaseData>{};
  for (const IapData::PurchaseData& p : cloud.purchaseDataList) {
    const bool known = std::any_of(all.begin(), all.end(), [&](const IapData::PurchaseData& q) {
      return q.purchaseTime == p.purchaseTime && q.priceInUsd == p.priceInUsd;
    });
    if (!known) all.push_back(p);
  }
  return all;
}

engine::DateTime ServerNow() { return contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp(); }

}  // namespace

bool GoogleCloudSave::IsLocalDataDifferent(const PBGameData& cloud) {
  if (GameManagerWallet::TC() != cloud.coins || GameManagerWallet::TG() != cloud.gems) return true;
  if (PlayerExperience::PL() != cloud.playerLevel) return true;
  return PlayerExperience::PX() != cloud.playerExperience;
}

bool GoogleCloudSave::AsksBeforeKeepingOneCopy(HigherData higher, const PBGameData& cloud) {
  if (!IsLocalDataDifferent(cloud)) return false;
  const int coins = GameManagerWallet::TC();
  const int gems = GameManagerWallet::TG();
  switch (higher) {
    case HigherData::cloudGC:
    case HigherData::deviceGC:
      return true;
    case HigherData::cloudXP:
      // Applying the cloud's copy would take the device's own coins or gems.
      return coins > cloud.coins || gems > cloud.gems;
    case HigherData::deviceXP:
      // Keeping the device's copy would drop what the other copy earned.
      return cloud.coins > coins || cloud.gems > gems;
    case HigherData::noHigherData:
      return false;
  }
  return false;
}

HigherData GoogleCloudSave::ReturnHigherData(const PBGameData& cloud) {
  const int level = PlayerExperience::PL();
  const int xp = PlayerExperience::PX();
  const int coins = GameManagerWallet::TC();
  const int gems = GameManagerWallet::TG();
  if (level != cloud.playerLevel) return cloud.playerLevel < level ? HigherData::deviceXP : HigherData::cloudXP;
  if (xp != cloud.playerExperience) return cloud.playerExperience < xp ? HigherData::deviceXP : HigherData::cloudXP;
  if (coins == cloud.coins) {
    if (gems == cloud.gems) return HigherData::noHigherData;
    return cloud.gems < gems ? HigherData::deviceGC : HigherData::cloudGC;
  }
  return cloud.coins < coins ? HigherData::deviceGC : HigherData::cloudGC;
}

void GoogleCloudSave::SetResetSyncPopUpForPB(const PBGameData& cloud) {
  pendingChoice = cloud;
  if (ShowPendingChoice()) return;
  // No screen host here (the loading scene): the loading scene goes on and
  // the first scene with a host opens the choice (InstallConflictForRun).
  engine::Log::Info("[CloudSave] - the choice opens on the next scene");
  if (OnLoadingScene())
    if (ServerDataHandler* loading = ServerDataHandler::instance()) loading->LoadNextScene();
}

bool GoogleCloudSave::ShowPendingChoice() {
  if (!pendingChoice) return false;
  MenuSystem* host = Host();
  if (!host || !host->resetSyncPopUp) return false;
  const PBGameData cloud = *pendingChoice;
  pendingChoice.reset();
  host->syncOptionChosen = -1;
  host->SetCloudSyncPopUpUIInCitySelection(cloud);
  host->syncChoiceApply = [cloud](int option) { ApplyChoice(option, cloud); };
  menusystem_detail::SetShownWithParent(host->resetSyncPopUp.get(), true);
  return true;
}

void GoogleCloudSave::ApplyChoice(int option, const PBGameData& cloud) {
  engine::Log::Info("syncOptionChosen = " + std::to_string(option));
  GooglePlayServices::set_isResetDone(false);
  CloudDataManager* manager = CloudDataManager::Instance();
  // The copy the popup was about; the cloud writes it held back go out again.
  std::optional<std::string> document = manager ? manager->TakeChoiceDocument() : std::nullopt;
  if (option == 2) {
    conflictDataOptionChosen = "LocalSave";
    Global::set_IsAllDataPushedToPB(false);
    contracts::Get<contracts::Missions>().SetDataForMissionsOnSelectingDeviceData();
    Global::LoadStarsAchievedPerLevel();
    // This device's copy goes to the cloud.
    if (manager) manager->SaveAllDataToCloud();
  } else if (option == 1) {
    conflictDataOptionChosen = "CloudSave";
    engine::Log::Error("iCloud:: CloudDataManager.Instance.LoadedData:  level " + std::to_string(cloud.playerLevel) +
                       ", coins " + std::to_string(cloud.coins) + ", gems " + std::to_string(cloud.gems));
    // The whole cloud copy the decision read, as the comparison's winner is
    // applied; without it (a copy handed in alone) its snapshot.
    if (manager && document && !document->empty()) {
      manager->WriteAllCloudDataToLocal(*document);
    } else if (GoogleCloudSave* module = instance()) {
      module->WriteCloudPBGameDataToLocal(cloud);
    }
  }
  if (GoogleCloudSave* module = instance()) module->SetPropertiesAfterConflictDone();
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(
      contracts::AnalyticsEventName::conflict_resolution_gamesave_selected);
  // One request for the next scene: the loading scene goes on, and elsewhere
  // the cloud copy's screens are built again from the restored state.
  if (OnLoadingScene()) {
    if (ServerDataHandler* loading = ServerDataHandler::instance()) loading->LoadNextScene();
  } else if (option == 1) {
    engine::SceneManager::LoadScene("MainMenu");
  }
}

void GoogleCloudSave::SetProperties(const PBGameData& cloud) {
  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  auto set = [&analytics](const char* operation, contracts::Analytics::PlayerPropertyValue value) {
    analytics.SetPlayerProperty(operation, value);
  };
  const std::vector<IapData::PurchaseData> purchases =
      PurchaseUnion(contracts::Get<contracts::Store>().PurchaserIapData(), cloud.iapData);
  float spent = 0.0f;
  for (const IapData::PurchaseData& p : purchases) spent += p.priceInUsd;
  Global::set_totalUsdSpentOnIap(spent);
  set("SetPlayerTotalRevenue", spent);
  set("SetplayerTotalSum", spent);
  analytics.SetPlayerTotalConversions(static_cast<int>(purchases.size()));

  if (Global::FirstLaunchDate().empty()) Global::set_FirstLaunchDate(engine::DateTime::Now().ToString());
  const std::string firstLaunch = LaterDate(Global::FirstLaunchDate(), cloud.firstLaunchDate);
  set("SetPlayerFirstLaunchDate", firstLaunch);
  if (const std::optional<engine::DateTime> first = DateOf(firstLaunch))
    analytics.SetPlayerMaxAge(DaysAtLeastOne(*first, ServerNow()));

  set("SetPlayerTotalChallengesBoughtIn", Global::totalChallengesBoughtin() + cloud.totalChallengesBoughtin);
  set("SetPlayerTotalChallengesCleared", Global::challengeCountForAnalytics() + cloud.challengeCountForAnalytics);
  analytics.SetPlayerTotalSessions(Global::SessionCount() + cloud.sessionCount);
  set("SetTotalOffersCompleted", Global::totalOffersCompleted() + cloud.totalOffersCompleted);
  set("SetPlayerTotalPartiesStarted", Global::noOfPartyBusFunded() + cloud.totalPartiesStarted);
  if (cloud.CityIDStr && !cloud.CityIDStr->empty() &&
      std::all_of(cloud.CityIDStr->begin(), cloud.CityIDStr->end(), [](char c) { return c >= '0' && c <= '9'; })) {
    const size_t street = static_cast<size_t>(std::stoi(*cloud.CityIDStr));
    const size_t here = static_cast<size_t>(std::max(Global::cityID, 0));
    const bool live = here < Global::isChallengeEnabled.size() && Global::isChallengeEnabled[here];
    const bool copy = street < cloud.isChallengeEnabled.size() && cloud.isChallengeEnabled[street];
    set("SetChallengeModeActive", live || copy);
  }
  set("SetStatPartyActive", Global::IsPartyBusOnBoardingDone());
  const int adsViewed = contracts::Get<contracts::Ads>().TotalAdsViewedCount();
  set("SetTotalAdsViewed", adsViewed);
  set("SetRewardCount", adsViewed);
  set("SetTotalOfferwallRecived", Global::totalOffersCompleted());
  int pasta = Global::latestLevelUnlocked.empty() ? 1 : Global::latestLevelUnlocked[0];
  if (cloud.latestLevelUnlockedPerCity && !cloud.latestLevelUnlockedPerCity->empty())
    pasta = std::max(pasta, cloud.latestLevelUnlockedPerCity->front());
  set("SetStatPastaLevel", pasta - 1);

  std::optional<engine::DateTime> lastPurchase;
  std::string lastPurchaseText;
  for (const IapData::PurchaseData& p : purchases) {
    const std::optional<engine::DateTime> when = p.purchaseTime ? DateOf(*p.purchaseTime) : std::nullopt;
    if (when && (!lastPurchase || *when > *lastPurchase)) {
      lastPurchase = when;
      lastPurchaseText = *p.purchaseTime;
    }
  }
  if (lastPurchase) {
    set("SetLastPurchaseTime", lastPurchaseText);
    set("SetLastDayPurchaseCountfromCurrentDate",
        static_cast<int>((engine::DateTime::Now() - *lastPurchase).TotalDays()));
  }
  const std::string partyStart = LaterDate(Global::LastPartyStartTime(), cloud.lastPartyStartTime);
  if (!partyStart.empty()) set("SetLastPartyStartTime", partyStart);
  const std::string partyClaim = LaterDate(Global::lastPartyClaimTime(), cloud.lastPartyClaimTime);
  if (!partyClaim.empty()) set("SetLastPartyClaimTime", partyClaim);
}

void GoogleCloudSave::SetPropertiesAfterConflictDone() {
  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  const int opened = static_cast<int>(std::count(Global::citiesUnlocked.begin(), Global::citiesUnlocked.end(), true));
  analytics.SetPlayerProperty("SetPlayerTotalLocationsOpened", opened);
  analytics.SetPlayerProperty("SetHighestLocation", opened);
  const engine::DateTime server = ServerNow();
  if (const std::optional<engine::DateTime> first = DateOf(Global::FirstLaunchDate())) {
    const int days = DaysAtLeastOne(*first, server);
    analytics.Settotalcallenderdays(days);
    analytics.SetPlayerSessionFrequency(static_cast<float>(Global::SessionCount()) / static_cast<float>(days));
  }
  analytics.SetplayerLastactiveday(static_cast<int>((server - engine::DateTime::Now()).TotalDays()));
}

engine::GameObject* GoogleCloudSave::resetSyncPopUp() {
  MenuSystem* host = Host();
  return host ? host->resetSyncPopUp.get() : nullptr;
}

void GoogleCloudSave::InitGameState() {
  // The game services' client is put in place for the run with the cloud
  // save (InstallCloudSaveForRun); there is nothing more to activate.
  engine::Log::Info("[CloudSave] - game services active");
}
