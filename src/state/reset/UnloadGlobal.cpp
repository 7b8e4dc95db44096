/*
 * Wipes the player's saved data by turning fixed tables, list lengths and service counts into
 * preference keys and deleting them one by one. Small helpers build the key strings, and the
 * static methods below apply them to one or a few key families at a time. Control passes down the
 * chain by direct calls made as a method's last statement, so the chain is one nested call that
 * has returned before the closing signal fires. Bounds are read when a step runs, so Global's
 * lists must still have their full lengths at that moment.
 */
#include "state/reset/UnloadGlobal.h"

#include <algorithm>
#include <optional>
#include <string>

#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/UpgradeCatalogue.h"
#include "core/savedkeys/SavedKeys.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "state/global/Global.h"

namespace {

// The view only has to stay valid during the call, which is why callers can pass the temporary
// strings that IndexedKey and StreetItemKey return.
void Delete(std::string_view key) { SavedKey(key).Delete(); }

// The count is a length, not a last index: 3 deletes the keys for 0, 1 and 2, and 0 deletes
// nothing.
void DeleteFamily(std::string_view base, size_t count) {
  for (size_t i = 0; i < count; ++i) Delete(Global::IndexedKey(base, static_cast<int>(i)));
}

// The preference key of one of Global's saved properties, read from its
// catalogue so that no key is written twice.
std::string_view PropertyKey(std::string_view name) {
  // A name the catalogue does not know gives an empty view instead of a failure; DeleteTable tests
  // for that before it deletes.
  const GlobalCatalogueEntry* entry = Global::FindProperty(name);
  return entry ? entry->key : std::string_view();
}

// Listed keys whose property has since moved to another key (or that the list
// misspells): the property's own key is deleted right after the listed one, so
// the property reads its default again and no stale value is left behind.
struct RenamedProperty {
  // The key exactly as it stands in allKeys or allKeys1; it is compared by full, case-sensitive
  // equality.
  std::string_view listedKey;
  std::string_view property;
};
// The right-hand column holds property names for the catalogue lookup, not keys. A pair spelled
// alike on both sides is therefore still useful: the catalogue may give that property a different
// key.
constexpr RenamedProperty kRenamedProperties[] = {
    {"autoEnableQuestPopup", "autoEnableQuestPopup"},
    {"ChallengeEndTime", "ChallengeEndTime"},
    {"ChallengeTriggerTime", "ChallengeTriggerTime"},
    {"NoOfFeijoadaServed", "NoOfFejioadaServed"},
};

// N is deduced from the array, so the two tables of different lengths share this code.
template <size_t N>
void DeleteTable(const std::array<std::string_view, N>& keys) {
  for (std::string_view key : keys) {
    Delete(key);
    for (const RenamedProperty& renamed : kRenamedProperties) {
      if (renamed.listedKey != key) continue;
      std::string_view actual = PropertyKey(renamed.property);
      // When the catalogue still gives the listed key, it has been deleted already and the second
      // deletion is skipped.
      if (!actual.empty() && actual != key) Delete(actual);
    }
  }
}

// Street and item are joined without a separator: street 3, item 7 on "NCIUL" gives "NCIUL37".
// This stays unambiguous within streets 0 to 10, and within 11 to 22, but not across them: street
// 1, item 15 and street 11, item 5 both end in "115". The underscore in the newer streets' base
// keeps those two apart.
std::string StreetItemKey(std::string_view base, int street, int item) {
  std::string key(base);
  key += std::to_string(street);
  key += std::to_string(item);
  return key;
}

// Street 3, family "LAS", entry 12 gives "CITY3LAS12"; the family name separates the two numbers.
std::string StreetListKey(int street, std::string_view family, int entry) {
  std::string key = "CITY";
  key += std::to_string(street);
  key += family;
  key += std::to_string(entry);
  return key;
}

// Takes a pointer to one of the catalogue's count methods, so the caller chooses the list and the
// service lookup is written once.
int UpgradeCount(int (contracts::UpgradeCatalogue::*count)()) {
  return (contracts::Get<contracts::UpgradeCatalogue>().*count)();
}

// The saved upgrade levels of streets 0 to 22: "NC?UL" and the street and item
// for streets 0 to 10, "NC?UL_" for 11 to 22 (the newer streets' keys).
void DeleteNewCityUpgradeLevels(std::string_view oldStreets, std::string_view newStreets, int items) {
  constexpr int kLastStreet = 22;
  constexpr int kLastOldStreet = 10;
  for (int street = 0; street <= kLastStreet; ++street) {
    for (int item = 0; item < items; ++item) {
      // The base changes between streets 10 and 11: item 4 is "NCPUL104" on street 10 and
      // "NCPUL_114" on street 11. Both limits are inclusive.
      Delete(StreetItemKey(street <= kLastOldStreet ? oldStreets : newStreets, street, item));
    }
  }
}

}  // namespace

// --- The whole reset ----------------------------------------------------------------

void UnloadGlobal::ResetAllPlayerPrefData() {
  // The wipe is asked for (the demo's end, the settings' reset): a mark in
  // the log, not the error the game wrote, which reached the terminal.
  engine::Log::Info("------------------------------------------- Deleting data");
  DeleteTable(allKeys);
  DeleteTable(allKeys1);
  // The features' own progress keys, whatever their tables list now: a key
  // added to a table is wiped with no edit here.
  SavedKeyTables::DeleteProgress();
  // Raised before the chain starts, so handlers run while the indexed keys the chain covers have
  // not yet been deleted by it. A handler that shortened one of Global's lists would also shorten
  // the range deleted below.
  onResetAllPlayerPrefData.Invoke();
  DeleteChalRemTimeForNotiInSec();
  Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me().Fire(ResetPreferenceSignal{});
}

void UnloadGlobal::DeleteAllDailyQuestRelatedKeys() { DeleteFamily("DailyQuest_SubQuestPickCount_v3", 51); }

void UnloadGlobal::ResetForTests() { onResetAllPlayerPrefData.Clear(); }

// --- The deletion chain ----------------------------------------------------------------

void UnloadGlobal::DeleteChalRemTimeForNotiInSec() {
  // The key's spelling is part of the saved format and has to match what was stored; correcting it
  // here would leave the stored entries behind. The same holds for the other unusual spellings in
  // the chain.
  DeleteFamily("challangeRemaingTimeForNotifiInSec", Global::challangeRemaingTimeForNotifiInSec.size());
  DeleteNotificationDateForChallenge();
}

void UnloadGlobal::DeleteNotificationDateForChallenge() {
  DeleteFamily("notificationDateForChallenge", Global::notificationDateForChallenge.size());
  DeleteCurrentLevelOfCities();
}

void UnloadGlobal::DeleteCurrentLevelOfCities() {
  for (size_t i = 0; i < Global::currentLevelNo.size(); ++i) {
    Delete(Global::IndexedKey("curLN", static_cast<int>(i)));
    // The "nLN" keys have no length of their own here; they run over the length of currentLevelNo
    // together with "curLN".
    Delete(Global::IndexedKey("nLN", static_cast<int>(i)));
  }
  DeleteChallangeCurrentLevelOfCities();
}

void UnloadGlobal::DeleteChallangeCurrentLevelOfCities() {
  for (size_t i = 0; i < Global::challangeCurrentLevelNo.size(); ++i) {
    Delete(Global::IndexedKey("ccurLN", static_cast<int>(i)));
    Delete(Global::IndexedKey("cnLN", static_cast<int>(i)));
  }
  DeleteEventCurrentLevelOfCities();
}

void UnloadGlobal::DeleteEventCurrentLevelOfCities() {
  // The seasonal event has a single pair of level keys, so no index is appended.
  Delete("securLN");
  Delete("secnLN");
  DeleteStarsAchievedPerLevel();
}

void UnloadGlobal::DeleteStarsAchievedPerLevel() {
  DeleteFamily("starsAchievedPerLevel", Global::starsAchievedPerLevel.size());
  DeleteEventStarsAchievedPerLevel();
}

void UnloadGlobal::DeleteEventStarsAchievedPerLevel() {
  // The key says "SeasonalEventLevel" while the list is starsAchievedPerSeasonalEvent; only the
  // list's length is used. DeleteOnClickParticipate2 goes over the same family again later in the
  // chain.
  DeleteFamily("starsAchievedPerSeasonalEventLevel", Global::starsAchievedPerSeasonalEvent.size());
  DeleteChallangeStarsAchievedPerLevel();
}

void UnloadGlobal::DeleteChallangeStarsAchievedPerLevel() {
  DeleteFamily("starsChallangeAchievedPerLevel", Global::starsAchievedPerChallangeLevel.size());
  DeleteIsCityDataLoadedFromCloud();
}

void UnloadGlobal::DeleteIsCityDataLoadedFromCloud() {
  DeleteFamily("isCityDataLoadedFromCloud", Global::isCityDataLoadedFromCloud.size());
  DeleteCloudSaveList();
}

void UnloadGlobal::DeleteCloudSaveList() {
  DeleteFamily("listOfKeysToBePushedtoCloud", Global::listOfKeysToBePushedtoCloud.size());
  DeleteCityDetails();
}

void UnloadGlobal::DeleteCityDetails() {
  // Key bases that all take the street index and share the length of citiesUnlocked. A base added
  // here is wiped for each of those streets without further edits.
  static constexpr std::string_view kPerStreet[] = {
      "CUL",
      "citiesDownloadable",
      "citiesDownloaded",
      "lastLevelPopUpShowedPerCity",
      "lastLevelPopUpShowedPerCityWithAll3StarComplete",
      "allStarLevelsCountPerCity",
      "latestLevelUnlocked",
      "latestChallangeLevelUnlocked",
  };
  for (size_t i = 0; i < Global::citiesUnlocked.size(); ++i) {
    for (std::string_view base : kPerStreet) Delete(Global::IndexedKey(base, static_cast<int>(i)));
  }
  // Every street that has a list in memory, as the lists are saved. (Walking
  // the street numbers below the table's size would stop the whole reset at
  // the first street without a list.)
  for (const auto& [street, levels] : Global::levelAllStars) {
    // The list's length is used, not its values, so entries holding false or zero are deleted too.
    // A street with an empty list contributes no keys.
    for (size_t m = 0; m < levels.size(); ++m) Delete(StreetListKey(street, "LAS", static_cast<int>(m)));
  }
  for (const auto& [street, attempts] : Global::levelAttemptCountPerCity) {
    for (size_t n = 0; n < attempts.size(); ++n) Delete(StreetListKey(street, "LACPC", static_cast<int>(n)));
  }
  DeleteFamily("seg_container", Global::seg_container.size());
  DeleteChallengeCityDetails();
}

void UnloadGlobal::DeleteChallengeCityDetails() {
  static constexpr std::string_view kPerStreet[] = {
      "isChallengeEnabled",
      "isChallangeUnlocked",
      "isChallangeCompleted",
      "isChallangeRewardClaimed",
  };
  for (size_t i = 0; i < Global::citiesUnlocked.size(); ++i) {
    for (std::string_view base : kPerStreet) Delete(Global::IndexedKey(base, static_cast<int>(i)));
  }
  // These two families have lengths of their own and so cannot join the per-street loop above.
  DeleteFamily("isChallengeShownForNewCity", Global::isChallengeShownForNewCity.size());
  DeleteFamily("randomCitiesChallengeArray", Global::randomCitiesChallengeArray.size());
  DeleteChallangedtimerEnd();
}

void UnloadGlobal::DeleteChallangedtimerEnd() {
  DeleteFamily("isChallangedtimerEnd", Global::isChallangedtimerEnd.size());
  DeleteLFiredUnlock();
}

void UnloadGlobal::DeleteLFiredUnlock() {
  DeleteFamily("Lfirebase_Unlocked", Global::Lfirebase_Unlocked.size());
  DeleteLFiredEnable();
}

void UnloadGlobal::DeleteLFiredEnable() {
  DeleteFamily("Lfirebase_Enabled", Global::Lfirebase_Enabled.size());
  DeleteLFiredCompleted();
}

void UnloadGlobal::DeleteLFiredCompleted() {
  DeleteFamily("Lfirebase_Completed", Global::Lfirebase_Completed.size());
  DeleteChallTotCoins();
}

void UnloadGlobal::DeleteChallTotCoins() {
  DeleteFamily("totalCoinsEarnedPerChallengeLocation", Global::totalCoinsEarnedPerChallengeLocation.size());
  DeleteChallTotGems();
}

void UnloadGlobal::DeleteChallTotGems() {
  DeleteFamily("totalGemsEarnedPerChallengeLocation", Global::totalGemsEarnedPerChallengeLocation.size());
  DeleteDailyBonus();
}

void UnloadGlobal::DeleteDailyBonus() {
  // The daily-bonus records run over the length of dailyBonusAmount.
  DeleteFamily("dailyBonusTimer", Global::dailyBonusAmount.size());
  DeleteChallangeTimer();
}

void UnloadGlobal::DeleteChallangeTimer() {
  DeleteFamily("challangerTimer", Global::challangeTimer.size());
  DeleteLevelBonusIndex();
}

void UnloadGlobal::DeleteLevelBonusIndex() {
  DeleteFamily("bonusLevelIndexPerCity", Global::bonusLevelIndexPerCity.size());
  ResetFlurryData();
}

void UnloadGlobal::ResetFlurryData() {
  // The qualified name calls Global's method; without it this function would call itself without
  // end.
  Global::ResetFlurryData();
  Global::set_oldLanguageSelected("English");
  // A plain field in memory with no deletion beside it, unlike the families handled by the rest of
  // the chain.
  Global::totalSecondsForPlayerLevelUp = 0.0f;
  DeleteBundleVersionAfterReset();
}

void UnloadGlobal::DeleteBundleVersionAfterReset() {
  // The content-bundle controller saves one version per street bundle, with
  // or without a controller in the scene (its count is the streets' count).
  DeleteFamily("bundleVersion", static_cast<size_t>(Global::totalNumberOfCities));
  DeleteMissions();
}

void UnloadGlobal::DeleteMissions() {
  contracts::Get<contracts::Missions>().ResetMissions();
  DeleteAchievements();
}

void UnloadGlobal::DeleteAchievements() {
  // The number of achievements comes from the installed service, so three keys are deleted for
  // each one it reports; a count of zero skips the loop but not the keys and steps after it.
  const int count = contracts::Get<contracts::Achievements>().noOfAchievements();
  for (int i = 0; i < count; ++i) {
    Delete(Global::IndexedKey("isUnlocked", i));
    Delete(Global::IndexedKey("isClaimed", i));
    Delete(Global::IndexedKey("currentProgress", i));
  }
  Delete("achievementsProgress");
  DeleteUpgradeLevel();
}

void UnloadGlobal::DeleteUpgradeLevel() {
  // Each call covers 23 streets times the item count. The count is shared by all of them, so
  // streets with fewer items simply have some absent keys deleted.
  DeleteNewCityUpgradeLevels("NCIUL", "NCIUL_",
                             UpgradeCount(&contracts::UpgradeCatalogue::newCitiesIngredientItemCount));
  DeleteNewCityUpgradeLevels("NCPUL", "NCPUL_", UpgradeCount(&contracts::UpgradeCatalogue::newCitiesProductItemCount));
  DeleteNewCityUpgradeLevels("NCAUL", "NCAUL_",
                             UpgradeCount(&contracts::UpgradeCatalogue::newCitiesApplianceItemCount));
  // These families carry only an item index, no street. The cast to size_t needs a count of zero
  // or more, because a negative one would wrap to a huge bound.
  DeleteFamily("IUL", static_cast<size_t>(UpgradeCount(&contracts::UpgradeCatalogue::ingredientUpgradeLevelCount)));
  DeleteFamily("PUL", static_cast<size_t>(UpgradeCount(&contracts::UpgradeCatalogue::productUpgradeLevelCount)));
  DeleteFamily("AUL", static_cast<size_t>(UpgradeCount(&contracts::UpgradeCatalogue::applianceUpgradeLevelCount)));
  DeleteObject();
}

void UnloadGlobal::DeleteObject() {
  constexpr int kLastStreet = 23;
  constexpr int kLastOldStreet = 10;
  contracts::UpgradeCatalogue& upgrades = contracts::Get<contracts::UpgradeCatalogue>();
  // The limit is inclusive and capped: 21 implemented streets gives 0 to 21, and 30 gives 0 to 23.
  const int lastStreet = std::min(Global::totalCitiesImplemented, kLastStreet);
  for (int street = 0; street <= lastStreet; ++street) {
    const std::optional<int> entries = upgrades.exteriorUpgradeCount(street);
    // A street for which the catalogue has no exterior count yields zero entries and is passed
    // over, so the loop goes on to the next street.
    for (int j = 0; j < entries.value_or(0); ++j) {
      // The first street saved its exterior under keys of its own.
      if (street == 0) {
        Delete(Global::IndexedKey("interior", j));
      } else {
        Delete(StreetItemKey(street <= kLastOldStreet ? "exterior" : "exterior_", street, j));
      }
    }
  }
  DeleteOnClickParticipate2();
}

void UnloadGlobal::DeleteOnClickParticipate2() {
  DeleteFamily("starsAchievedPerSeasonalEventLevel", Global::starsAchievedPerSeasonalEvent.size());
  ResetCityDataDownloaded();
}

void UnloadGlobal::ResetCityDataDownloaded() {
  // DeleteCityDetails deletes this family over the length of citiesUnlocked; here the bound is the
  // list's own length, which also covers entries beyond that if it is longer.
  DeleteFamily("citiesDownloaded", Global::citiesDownloaded.size());
  DeleteGPAchievements();
}

void UnloadGlobal::DeleteGPAchievements() {
  constexpr int kGPAchievements = 60;
  for (int i = 0; i < kGPAchievements; ++i) {
    // Kept in a local because the same key is needed for the test and the deletion.
    const std::string unlocked = Global::IndexedKey("GPAchievementisUnlocked", i);
    if (SavedKey(unlocked).Has()) Delete(unlocked);
    const std::string reported = Global::IndexedKey("GPAchievementisReported", i);
    if (SavedKey(reported).Has()) Delete(reported);
  }
  // The key is looked up by property name, so it follows the catalogue if the stored key changes.
  Delete(PropertyKey("IsAgreementPopUpShown"));
}
