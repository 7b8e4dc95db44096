/*
 * Builds the in-memory record of the player's progress that is meant for the cloud, and restores
 * the features' saved keys from such a record. One holder object survives scene changes and is
 * reached through the shared instance. Sizing comes first, then values are copied from Global and
 * the installed services, and last the features' stored keys are packed as JSON. For a fresh
 * player the reset writes start values itself and asks the copying step to leave those fields
 * alone. The per-street records are separate: InitializeCity empties both and sizes at most one.
 */
#include "state/snapshot/GameData.h"

#include <string>
#include <vector>

#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/Offers.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/events/HolidayEvents.h"
#include "core/savedkeys/SavedKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/DateTime.h"
#include "state/global/Global.h"
#include "state/global/GlobalLinks.h"

namespace {

// Lets a container's length be compared with a signed index without mixing signed and unsigned
// values.
int Count(size_t size) { return static_cast<int>(size); }

// Makes a list of empty slots to be filled in later. A missing, zero or negative count gives an
// empty list, and 3 gives three slots without a value. The count is only dereferenced once it is
// known to be positive, so a missing one is never read.
template <class T>
PBSlots<T> Slots(std::optional<int> count) {
  return std::vector<std::optional<T>>(static_cast<size_t>(count.value_or(0) > 0 ? *count : 0));
}

// The same rule for text entries. The result always holds a list, possibly an empty one, and is
// never the "no list" state of the optional.
std::optional<std::vector<PBText>> TextSlots(std::optional<int> count) {
  return std::vector<PBText>(static_cast<size_t>(count.value_or(0) > 0 ? *count : 0));
}

// The catalogue counts; 0 each while the catalogue is not there.
struct UpgradeCounts {
  // Looked up when the struct is created, so each sizing call asks for the catalogue again instead
  // of keeping a reference from an earlier one.
  contracts::UpgradeCatalogue& catalogue = contracts::Get<contracts::UpgradeCatalogue>();
  // For counts that take no street argument. Despite the name this includes the newer streets'
  // shared item counts, which SizeStreetRecord reads through it as well.
  int street0(int (contracts::UpgradeCatalogue::*count)()) const { return (catalogue.*count)(); }
  // For counts that depend on the street. A missing count is passed on unchanged, and TextSlots
  // turns it into an empty list.
  std::optional<int> perStreet(std::optional<int> (contracts::UpgradeCatalogue::*count)(int), int street) const {
    return (catalogue.*count)(street);
  }
};

std::optional<int> MissionCount(int street) { return contracts::Get<contracts::Missions>().missionCount(street); }

// Street 0's lists come from its own tables; streets 1 to 20 share the item
// count of the newer streets' tables and have their own exterior and mission
// lists. The upgrade-detail lists exist for streets 0 to 19 only.
void SizeStreetRecord(SaveCityForPB& record, int street) {
  // Only list lengths are set here, no contents. The record must arrive freshly reset, because for
  // street 20 the detail lists are not assigned and keep whatever they held.
  const UpgradeCounts c;
  if (street == 0) {
    record.appliances =
        Slots<SaveKitchenAppliances>(c.street0(&contracts::UpgradeCatalogue::applianceUpgradeLevelCount));
    record.products = Slots<SaveKitchenProducts>(c.street0(&contracts::UpgradeCatalogue::productUpgradeLevelCount));
    record.ingredients =
        Slots<SaveKitchenIngredients>(c.street0(&contracts::UpgradeCatalogue::ingredientUpgradeLevelCount));
    record.interiorUpgrade = TextSlots(c.street0(&contracts::UpgradeCatalogue::interiorUpgradeLevelCount));
    record.cityMissions = Slots<SaveCityMissions>(MissionCount(0));
    record.ingredientUpgradeDetails =
        TextSlots(c.street0(&contracts::UpgradeCatalogue::ingredientUpgradeStartimeCount));
    record.productUpgradeDetails = TextSlots(c.street0(&contracts::UpgradeCatalogue::productUpgradeStartimeCount));
    record.kitchenUpgradeDetails = TextSlots(c.street0(&contracts::UpgradeCatalogue::applianceUpgradeStartimeCount));
    // Without this return the lists of street 0 would be replaced by ones sized from the newer
    // streets' tables.
    return;
  }
  record.appliances =
      Slots<SaveKitchenAppliances>(c.street0(&contracts::UpgradeCatalogue::newCitiesApplianceItemCount));
  record.products = Slots<SaveKitchenProducts>(c.street0(&contracts::UpgradeCatalogue::newCitiesProductItemCount));
  record.ingredients =
      Slots<SaveKitchenIngredients>(c.street0(&contracts::UpgradeCatalogue::newCitiesIngredientItemCount));
  // For streets 1 to 20 the field named interiorUpgrade is sized by the exterior count; only
  // street 0 uses the interior count.
  record.interiorUpgrade = TextSlots(c.perStreet(&contracts::UpgradeCatalogue::exteriorUpgradeCount, street));
  record.cityMissions = Slots<SaveCityMissions>(MissionCount(street));
  // Street 19 still gets the three detail lists, street 20 does not.
  if (street <= 19) {
    record.ingredientUpgradeDetails =
        TextSlots(c.perStreet(&contracts::UpgradeCatalogue::ingredientUpgradeCount, street));
    record.productUpgradeDetails = TextSlots(c.perStreet(&contracts::UpgradeCatalogue::productUpgradeCount, street));
    record.kitchenUpgradeDetails = TextSlots(c.perStreet(&contracts::UpgradeCatalogue::applianceUpgradeCount, street));
  }
}

}  // namespace

// --- The holder ---------------------------------------------------------------------

void GameData::Awake() {
  // A second holder, for example from loading its scene again, removes its whole game object and
  // leaves the first one in place with the data it carries.
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void GameData::OnDestroy() {
  // The check matters for the rejected duplicate: its destruction must not clear the reference to
  // the holder that stays.
  if (instance.get() == this) instance = nullptr;
}

// Clears the reference whichever holder receives the call, so nothing reaches the object through
// it during shutdown.
void GameData::OnApplicationQuit() { instance = nullptr; }

void GameData::ResetForTests() {
  instance = nullptr;
  // The flag is reset so that a test sees the record as not yet sized; the contents of pBGameData
  // are not touched here.
  isAllGameDataInit = false;
}

// --- Sizing ----------------------------------------------------------------------------

void GameData::DefineSize() {
  // Assigning new lists discards earlier contents, so calling this on a filled record loses those
  // values. Lengths follow Global's lists as they are now, which means Global has to have its
  // lists sized before this runs.
  PBGameData& d = pBGameData;
  d.starsInEachLevel = std::vector<int>(Global::starsAchievedPerLevel.size(), 0);
  // Attempts are counted per level, so both attempt lists share the length of the star list and
  // one level index fits all three.
  d.before_LevelAttempt = std::vector<int>(Global::starsAchievedPerLevel.size(), 0);
  d.after_LevelAttempt = std::vector<int>(Global::starsAchievedPerLevel.size(), 0);
  d.latestLevelUnlockedPerCity = std::vector<int>(Global::latestLevelUnlocked.size(), 0);
  d.citiesUnlocked = std::vector<bool>(Global::citiesUnlocked.size(), false);
  // One default entry per achievement id; the reset fills in the titles afterwards.
  d.saveCityAchievements = std::vector<SaveCityAchievements>(contracts::Get<contracts::Achievements>().achIDs().size(),
                                                             SaveCityAchievements{});
  d.isChallangeTimerEnd = std::vector<bool>(PBGameData::kStreets, false);
  // Says that the lists have their sizes, not that player values have been copied into them.
  isAllGameDataInit = true;
}

void GameData::InitializeCity(int cityIndex) {
  // Both records are cleared on every call, so data from the previously prepared street cannot
  // remain in the one not used this time.
  city = SaveCityForPB{};
  saveCityAfterBubbleTeaForPB = SaveCityAfterBubbleTeaForPB{};
  // Street 11 is sized in the first record and street 12 in the second. An index outside 0 to 20,
  // such as -1 or 21, leaves both records at their defaults.
  if (cityIndex >= 0 && cityIndex <= 11) {
    SizeStreetRecord(city, cityIndex);
  } else if (cityIndex >= 12 && cityIndex <= 20) {
    SizeStreetRecord(saveCityAfterBubbleTeaForPB, cityIndex);
  }
}

// --- The mirrored values ----------------------------------------------------------------

void GameData::CopyMirroredValues(PBGameData& d, bool freshPlayer) {
  // From here on values are read through Global's accessors, and they are copied for a fresh
  // player too. A new mirrored field must be added either here or, if the reset gives it a start
  // value, inside one of the freshPlayer blocks.
  d.isCollectAllCoinsOnBoardingDone = Global::isCollectAllCoinsOnBoardingDone();
  d.isAutoCookerUnlockedForPasta = Global::isAutoCookerUnlockedForPasta();
  d.isAutoCookerUnlockedForMaxicon = Global::isAutoCookerUnlockedForMaxicon();
  d.isAutoCookerEnabledForPasta = Global::isAutoCookerEnabledForPasta();
  d.isAutoCookerEnabledForMaxicon = Global::isAutoCookerEnabledForMaxicon();
  d.isAutoCookerPurchased = Global::isAutoCookerPurchased();
  d.isAutoCookerPurchasedForMaxicon = Global::isAutoCookerPurchasedForMaxicon();
  d.IsSpecialItem_1_Unlocked = Global::IsSpecialItem_1_Unlocked();
  d.IsSpecialItem_2_Unlocked = Global::IsSpecialItem_2_Unlocked();
  d.ChocolateTruffleUnlocked = Global::ChocolateTruffleUnlocked();
  d.ChurrosUnlocked = Global::ChurrosUnlocked();
  d.BBQKeyLimePieUnlock = Global::BBQKeyLimePieUnlock();
  d.DonutUnlocked = Global::DonutUnlocked();
  d.asianPuddingUnlocked = Global::AsianPuddingUnlocked();
  d.isAutoCookerUnlockedForAsian = Global::isAutoCookerUnlockedForAsian();
  d.isAutoCookerEnabledForAsian = Global::isAutoCookerEnabledForAsian();
  d.isAutoCookerPurchasedForAsian = Global::isAutoCookerPurchasedForAsian();
  d.BreakfastDanishPastryUnlock = Global::BreakfastDanishPastryUnlock();
  d.isAutoCookerEnabledForBreakfast = Global::isAutoCookerEnabledForBreakfast();
  d.isAutoCookerPurchasedForBreakFast = Global::isAutoCookerPurchasedForBreakFast();
  d.isAutoCookerUnlockedForBreakFast = Global::isAutoCookerUnlockedForBreakFast();
  d.CakePopUnlocked = Global::CakePopUnlock();
  d.isAutoCookerEnabledForIceCream = Global::isAutoCookerEnabledForIceCream();
  d.isAutoCookerPurchasedForIceCream = Global::isAutoCookerPurchasedForIceCream();
  d.isAutoCookerUnlockedForIceCream = Global::isAutoCookerUnlockedForIceCream();
  d.CupCakeUnlocked = Global::CupCakeUnlocked();
  // The record's field names do not always match the property names, as in this pair, so the
  // assignments have to be checked one by one when either side is renamed.
  d.cherryTartUnlocked = Global::FishAndChipsCherryTratUnlock();
  d.isAutoCookerEnabledForBubbleTea = Global::isAutoCookerEnabledForBubbleTea();
  d.isAutoCookerPurchasedForBubbleTea = Global::isAutoCookerPurchasedForBubbleTea();
  d.isAutoCookerUnlockedForBubbleTea = Global::isAutoCookerUnlockedForBubbleTea();
  d.FortuneCookiesUnlocked = Global::BubbleTeaFortuneCookiesUnlock();
  d.IsCityUnlockOnboardingDone = Global::IsCityUnlockOnBoardingDone();
  d.roundRobinIndexForChallenge = Global::RoundRobinIndexForChallenge();

  // Global's lists keep their loaded values after a wipe of the store, so copying them for a fresh
  // player would put old challenge progress over the start values just written.
  if (!freshPlayer) {
    // Assigning a whole list also takes over its length, which replaces the length the record was
    // constructed with.
    d.isChallengeEnabled = Global::isChallengeEnabled;
    d.isChallangeUnlocked = Global::isChallangeUnlocked;
    d.isChallangeCompleted = Global::isChallangeCompleted;
    d.isChallangeRewardClaimed = Global::isChallangeRewardClaimed;
    d.latestChallangeLevelUnlocked = Global::latestChallangeLevelUnlocked;
    d.isChallangeTimerEnd = Global::isChallangedtimerEnd;
    d.challangeTimer = Global::challangeTimer;
    d.starsAchievedPerChallangeLevel = Global::starsAchievedPerChallangeLevel;
    d.challangeElapsedTime = Global::challangeElapsedTime;
  }
  d.CookiesUnlocked = Global::CookiesUnlocked();
  if (!freshPlayer) {
    d.challangeStartDate = Global::challangeStartDate;
    d.challangeStartMonth = Global::challangeStartMonth;
    d.challangeStartYear = Global::challangeStartYear;
    d.challangeStartTime = Global::challangeStartTime;
    // Skipped for a fresh player, for whom the reset has already set the flag to true.
    d.challengeFirstTime = Global::ChallengeFirstTime();
  }
  d.isPitchingSystemVariableSet = Global::isPitchingSystemVariableSet();
  if (!freshPlayer) d.canShowPitchingSystem = Global::canShowPitchingSystem();

  contracts::Offers& pitch = contracts::Get<contracts::Offers>();
  d.IsStarterPackShown = pitch.IsStarterPackShown();
  d.IsPurchasedHigherThanStarterPack = pitch.IsPurchasedHigherThanStarterPack();
  // The reset writes -1 here for a fresh player; the other offer values are taken from the service
  // in both cases.
  if (!freshPlayer) d.PurchasedIAP_ID = pitch.PurchasedIAP_ID();
  d.IsPurchasedStarterPack = pitch.IsPurchasedStarterPack();
  d.CityIDStr = pitch.CityIDStr();
  d.IsStarterPackTimerEnded = pitch.IsStarterPackTimerEnded();
  d.IsStarterPackTimerStarted = pitch.IsStarterPackTimerStarted();
  contracts::Store& store = contracts::Get<contracts::Store>();
  d.isFBLikedOnce = store.isFBPageLiked();
  d.fbLikePopShown = store.fbLikePopShown();
  d.isTwitterFollowed = store.isTwitterFollowed();
  d.twitterFollowedPopShown = store.twitterFollowedPopShown();
  d.isAutoOvenEnabledForBBQ = Global::isAutoOvenEnabledForBBQ();
  d.isAutoOvenPurchasedForBBQ = Global::isAutoOvenPurchasedForBBQ();
  d.isAutoOvenUnlockedForBBQ = Global::isAutoOvenUnlockedForBBQ();
  d.isExteriorUpgradeOnBoardingDone = Global::isExteriorUpgradeOnBoardingDone();
  d.isFBLaunchedOnce = contracts::Get<contracts::Social>().launchedOnce();

  // The accessor without a suffix is the one for Pasta; the other timers name their kitchen.
  d.startDateAutoCookerAvailableForPasta = Global::startDateAutoCookerTimer();
  d.startDateAutoCookerAvailableForTexMex = Global::startDateAutoCookerTimerTexMex();
  d.startDateAutoCookerAvailableForAsian = Global::startDateAutoCookerTimerAsian();
  d.startDateAutoOvenAvailableForBBQ = Global::startDateAutoOvenTimerBBQ();
  d.startDateAutoCookerAvailableForIceCream = Global::startDateAutoCookerAvailableForIceCream();
  d.startDateAutoCookerAvailableForBubbleTea = Global::startDateAutoCookerAvailableForBubbleTea();

  d.statPastaLevel = Global::statPastaLevel();
  d.totalPartiesStarted = Global::totalPartiesStarted();
  d.totalAdRevenue = Global::totalAdsRevenue();
  d.lastAdEventTrackedForSingular = Global::lastAdEventTrackedForSingular();
  d.lastAdEventTrackedForFacebook = Global::lastAdEventTrackedForFacebook();
  // Has to come before the next line, which copies the list as the load leaves it.
  Global::LoadDailyBonus();
  d.dailyBonusTimer = Global::dailyBonusTimer;
  d.isRewardGivenForDataLoss = Global::isRewardGivenForDataLoss();
  d.offerBuyCounterDuringChineseEventPB =
      contracts::Get<contracts::HolidayEvents>().OfferBuyCounterDuringChineseEvent();
  d.playerTypePB = store.typeOfPayer();
  d.noOfPurchasesDonePB = Global::noOfPurchasesDone();
  // The attempt lists were zeroed by the reset for a fresh player and must stay that way.
  if (!freshPlayer) {
    d.after_LevelAttempt = Global::attempts_after_level_win;
    d.before_LevelAttempt = Global::attempts_before_level_win;
  }
  d.IsVLPromoDownloaded = pitch.PromotionIsDownloaded();
  CopyFeatureKeys(d);
}

// --- The features' saved keys ---------------------------------------------------------------

void GameData::CopyFeatureKeys(PBGameData& d) {
  // Starts from an empty object each time, so a key that is no longer stored does not linger in
  // the record from an earlier copy.
  engine::JsonNode keys = engine::JsonNode::Object();
  for (const auto& [key, value] : SavedKeyTables::StoredProgress()) {
    engine::JsonNode entry = engine::JsonNode::Object();
    // The value's type is saved as a tag beside it, since a plain JSON number would not tell an
    // integer from a float. An integer 5 becomes {"i": 5} and a text becomes {"s": "..."}.
    // RestoreFeatureKeys reads the same three tags, so both have to change together.
    if (const int32_t* i = std::get_if<int32_t>(&value)) {
      entry.Set("i", engine::JsonNode(static_cast<int>(*i)));
    } else if (const float* f = std::get_if<float>(&value)) {
      entry.Set("f", engine::JsonNode(*f));
    } else {
      // Reached only when the value is neither integer nor float; std::get throws if a further
      // type is ever added to the variant without a branch here.
      entry.Set("s", engine::JsonNode(std::get<std::string>(value)));
    }
    keys.Set(key, std::move(entry));
  }
  d.featureKeys = std::move(keys);
}

void GameData::RestoreFeatureKeys(const PBGameData& d) {
  // A record without this object returns before RestoreProgress is called, so the device's keys
  // are not changed. An empty object does go through, with both lists empty.
  if (!d.featureKeys.IsObject()) return;
  std::vector<std::pair<std::string, engine::PreferenceValue>> values;
  std::vector<std::string> untouched;
  for (size_t n = 0; n < d.featureKeys.Count(); ++n) {
    const std::string& key = d.featureKeys.KeyAt(n);
    const engine::JsonNode& entry = d.featureKeys[key];
    // An entry counts only if it has exactly one member: {"i": 5} is accepted, while {"i": 5, "f":
    // 1} matches no tag. The value's type is tested too, so {"i": "5"} is also kept out of the
    // restored values.
    const engine::JsonNode* i = entry.IsObject() && entry.Count() == 1 ? entry.Find("i") : nullptr;
    const engine::JsonNode* f = entry.IsObject() && entry.Count() == 1 ? entry.Find("f") : nullptr;
    const engine::JsonNode* t = entry.IsObject() && entry.Count() == 1 ? entry.Find("s") : nullptr;
    if (i && i->IsNumber()) {
      values.emplace_back(key, static_cast<int32_t>(i->AsInt()));
    } else if (f && f->IsNumber()) {
      values.emplace_back(key, f->AsFloat());
    } else if (t && t->IsString()) {
      values.emplace_back(key, t->text());
    } else {
      // Left on the device as it is: a restore does not drop what it cannot read.
      engine::Log::Warning("The cloud copy's saved key \"" + key + "\" holds no value of a known type; left as it is");
      untouched.push_back(key);
    }
  }
  // Called once after the whole object has been read, with the unreadable keys named separately so
  // they can be told apart from keys the copy does not contain.
  SavedKeyTables::RestoreProgress(values, untouched);
}

// --- A fresh player -----------------------------------------------------------------------

void GameData::ResetAndSavePBGameDataToCloud() {
  // Must run first: several lists in the record are optional and are dereferenced below, which is
  // only valid once they have been given a value. This method fills the record only; it makes no
  // upload call itself.
  DefineSize();
  PBGameData& d = pBGameData;

  d.playerLevel = 1;
  d.coins = 0;
  d.gems = 0;
  d.playerExperience = 0;
  // The XP target of a new player's first level.
  d.playerExperienceTarget = 50;

  for (int& v : *d.starsInEachLevel) v = 0;
  for (int& v : d.before_LevelAttempt) v = 0;
  for (int& v : d.after_LevelAttempt) v = 0;
  contracts::Achievements& achievements = contracts::Get<contracts::Achievements>();
  const std::vector<contracts::CustomAchievementsIDs> ids = achievements.achIDs();
  // Stops at the shorter of the two lists, so neither index can run past its end.
  for (int i = 0; i < Count(d.saveCityAchievements.size()) && i < Count(ids.size()); ++i) {
    d.saveCityAchievements[i] = SaveCityAchievements{achievements.title(ids[i]), false, false, 0};
  }
  achievements.LoadCustomAchievements();
  // Every street starts with level 1 as its latest unlocked level, including streets that are
  // still locked.
  for (int& v : *d.latestLevelUnlockedPerCity) v = 1;
  // Only street 0 starts unlocked: with three streets the list becomes true, false, false.
  for (size_t i = 0; i < d.citiesUnlocked->size(); ++i) (*d.citiesUnlocked)[i] = i == 0;

  for (int& v : d.starsAchievedPerChallangeLevel) v = 0;
  for (int& v : d.challangeTimer) v = 0;
  // The loop goes through pointers so that the record's own lists are changed and not copies of
  // them.
  for (auto* flags : {&d.isChallengeEnabled, &d.isChallangeUnlocked, &d.isChallangeCompleted,
                      &d.isChallangeRewardClaimed, &d.isChallangeTimerEnd}) {
    // Assigning with the list's current size sets each flag to false and keeps the length.
    flags->assign(flags->size(), false);
  }
  for (int& v : d.latestChallangeLevelUnlocked) v = 1;
  d.challangeElapsedTime = Global::challangeElapsedTime;
  d.challangeStartTime = std::string();
  d.challangeStartDate = 0;
  d.challangeStartMonth = 0;
  d.challangeStartYear = 0;
  d.challengeFirstTime = true;

  d.canShowPitchingSystem = true;
  d.PurchasedIAP_ID = -1;

  // Runs after the start values and with the flag set, so the fields guarded by freshPlayer keep
  // what was written above. Passing false would overwrite them with whatever Global has in memory.
  CopyMirroredValues(d, /*freshPlayer=*/true);
  d.sessionCount = Global::SessionCount();
  d.challengeCountForAnalytics = Global::challengeCountForAnalytics();
  d.totalOffersCompleted = Global::totalOffersCompleted();
  const IapData* purchases = contracts::Get<contracts::Store>().PurchaserIapData();
  // With no purchase data the record gets an empty IapData; otherwise it takes a copy and does not
  // depend on the store's object afterwards.
  d.iapData = purchases ? *purchases : IapData{};
  d.totalUsdSpentOnIap = Global::totalUsdSpentOnIap();
}

// --- Records -------------------------------------------------------------------------------

PBGameData::PBGameData()
    : saveCityAchievements(kAchievementSlots),
      totalChallengeLevelsPerCity(kStreets, 15),
      isChallengeEnabled(kStreets, false),
      isChallangeUnlocked(kStreets, false),
      isChallangeCompleted(kStreets, false),
      isChallangeRewardClaimed(kStreets, false),
      latestChallangeLevelUnlocked(kStreets, 1),
      isChallangeTimerEnd(kStreets, false),
      challangeTimer(kStreets, 0),
      starsAchievedPerChallangeLevel(kLevelSlots, 0),
      firstLaunchDate(engine::DateTime::Today().ToString()),
      dailyBonusTimer(kStreets),
      after_LevelAttempt(kLevelSlots, 0),
      before_LevelAttempt(kLevelSlots, 0) {}
