#pragma once
// The global state: every saved property of the player, written through to the
// preference store in one of five encodings (flag, plain integer, scrambled
// integer, text, float), the per-street and per-level records copied between
// session arrays and indexed keys, the date helpers, and the session fields that
// screens, kitchens and events share while the game runs.
//
// Global is a static class. A saved property Foo reads its key on every call of
// Global::Foo() and writes it at once in Global::set_Foo(v); nothing of it is
// kept in memory. The session fields are plain static members that live for the
// whole run and start from the values in GlobalSession.def. The saved properties
// are listed once, in GlobalCatalogue.def; Catalogue() hands out that table.
//
// Main thread only, like the preference store it writes.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/savedkeys/SavedKeys.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/text/DateTime.h"
#include "state/global/GlobalCatalogue.h"
#include "state/global/GlobalTypes.h"

// Texts that may be absent (the game's null) as well as empty.
using GlobalNullableText = std::optional<std::string>;
// A table by street (row) and index (column).
using GlobalIntGrid = std::vector<std::vector<int>>;
// Street index to a list, for the per-street records that grow per level.
using GlobalStreetTextLists = std::map<int, std::vector<std::string>>;
using GlobalStreetCountLists = std::map<int, std::vector<int>>;

// count copies of value: the game's "new T[count]" filled with one value.
template <class T>
std::vector<T> GlobalFilled(int count, const T& value) {
  return std::vector<T>(count > 0 ? static_cast<size_t>(count) : 0u, value);
}

class Global {
 public:
  Global() = delete;

  // --- Constants --------------------------------------------------------------
  // Number of street indices, 0 to 23.
  static constexpr int totalNumberOfCities = 24;
  static constexpr int DayTimestamp = 86400;     // seconds in a day
  static constexpr int WeeksTimestamp = 604800;  // seconds in a week
  static constexpr int LateProgressionPlayerLevel = 21;
  static constexpr int PlayerAgeGateForEvents = 7;
  static constexpr bool analyticsEnabled = true;
  // Keys of the saved tutorial flags of the newer streets.
  static constexpr std::string_view brazilStreetLv1Onboarding = "BrazilStreetLv1OnboardingDone";
  static constexpr std::string_view brazilStreetLv3Onboarding = "BrazilStreetLv3OnboardingDone";
  static constexpr std::string_view brazilStreetLv13Onboarding = "BrazilStreetLv13OnboardingDone";
  static constexpr std::string_view brazilStreetTipMissionCleared = "BrazilStreetTipMissionCleared";
  static constexpr std::string_view popcornStreetLv1Onboarding = "popcornStreetLv1OnboardingDone";
  static constexpr std::string_view popcornStreetLv5Onboarding = "popcornStreetLv5OnboardingDone";
  static constexpr std::string_view popcornStreetLv15Onboarding = "popcornStreetLv15OnboardingDone";
  static constexpr std::string_view popcornStreetLv18Onboarding = "popcornStreetLv18OnboardingDone";
  static constexpr std::string_view popcornStreetTipMissionCleared = "popcornStreetTipMissionCleared";
  static constexpr std::string_view caribbeanLv1Onboarding = "CaribbeanLv1OnboardingDone";
  static constexpr std::string_view caribbeanLv2Onboarding = "CaribbeanLv2OnboardingDone";
  static constexpr std::string_view caribbeanLv1RiceOnboarding = "CaribbeanLv1RiceOnboardingDone";
  static constexpr std::string_view caribbeanLv3Onboarding = "CaribbeanLv3OnboardingDone";
  static constexpr std::string_view caribbeanLv5Onboarding = "CaribbeanLv5OnboardingDone";
  static constexpr std::string_view caribbeanInfoHeartCollectOnboarding = "CaribbeanInfoHeartCollectOnboardingDone";
  static constexpr std::string_view caribbeanImpatientCustomerOnboarding = "CaribbeanImpatientCustomerOnboardingDone";
  static constexpr std::string_view caribbeanIndecisiveCustomerOnboarding = "CaribbeanIndecisiveCustomerOnboardingDone";
  static constexpr std::string_view caribbeanLevelFailedOnboarding = "caribbeanLevelFailedOnboardingDone";
  static constexpr std::string_view caribbeanJukeBoxOnboarding = "caribbeanJukeBoxOnboardingDone";
  static constexpr std::string_view caribbeanWelcomeRuvaneOnboarding = "caribbeanWelcomeRuvaneOnboardingDone";
  static constexpr std::string_view caribbeanNoBurnOnboarding = "caribbeanNoBurnOnboardingDone";
  static constexpr std::string_view caribbeanFestivalBeginOnboarding = "caribbeanFestivalBeginOnboardingDone";
  static constexpr std::string_view caribbeanRewardToGetStartOnboarding = "caribbeanRewardToGetStartOnboardingDone";
  // Names under which rewarded-video uses are reported.
  static constexpr std::string_view RewardedVideo = "Rewarded Video";
  static constexpr std::string_view EquipmentUpgrade = "Speed_Up_for_Equipment_Upgrade";
  static constexpr std::string_view IngredientUpgrade = "Speed_Up_for_Ingredient_Upgrade";
  static constexpr std::string_view ExternalUpgrade = "Speed_Up_for_External_Upgrade";
  static constexpr std::string_view PartyBus = "Party_bus";
  static constexpr std::string_view FreeGems = "Free_Gems";
  static constexpr std::string_view FreeCoins = "Free_Coins";
  static constexpr std::string_view PostLevelMultiplier = "Post_lvl_multiplier";

  // --- Enumerations (analytics sends their names, see ToString) ---------------
  enum class FriendReferShareLocation { auto_pop = 0, city_map = 1, level_map = 2, free_gems = 3 };
  enum class FriendReferRewardFrom { claim_reward = 0, share = 1 };
  enum class LevelResultValue { Win = 0, Lost = 1, Abandon = 2 };
  enum class LimitedTypeEventName { Carnival = 0, StarHaul = 1, SuperChef = 2 };
  enum class CitymapEventCashType { Coins = 0, Free = 1, Ad = 2, Null = 3 };
  enum class ItemPurchaseType {
    Ingredient = 0,
    Appliances = 1,
    Exterior = 2,
    Location = 3,
    Tickets = 4,
    Booster = 5,
    Speedup = 6,
    ETBooster = 7
  };
  enum class IAP_PercentageValue { Zero = 0, Positive25 = 1, Negetive25 = 2 };

  static std::string_view ToString(FriendReferShareLocation value);
  static std::string_view ToString(FriendReferRewardFrom value);
  static std::string_view ToString(LevelResultValue value);
  static std::string_view ToString(LimitedTypeEventName value);
  static std::string_view ToString(CitymapEventCashType value);
  static std::string_view ToString(ItemPurchaseType value);
  static std::string_view ToString(IAP_PercentageValue value);

  // --- Session fields -----------------------------------------------------------
  // Defined once, in Global.cpp: as inline members each of the two hundred
  // translation units that include this header compiled their start-up code
  // again.
#define GLOBAL_FIELD(type, name, ...) static type name;
#include "state/global/GlobalSession.def"
#undef GLOBAL_FIELD

  // Raised to make the scrolling HUD re-order its icons.
  static engine::Event<> CheckHUDItems;

  // Puts every session field back to its start value and drops the handlers of
  // CheckHUDItems. The preference store is left alone.
  static void ResetForTests();
  // Sets every per-level counter to 0 and every per-level flag to false, as a
  // level start needs.
  static void ResetLevelCounters();

  // --- Saved-value encodings --------------------------------------------------------
  // The scrambled form in which integers are stored: a fixed permutation of the
  // bits followed by an exclusive-or with a fixed mask. The sign bit stays where
  // it is and the mask leaves it clear, so the scrambled form of a value has the
  // value's sign. The wallet, experience and upgrade levels use the same pair.
  static int32_t Shuffle(int32_t value);
  static int32_t Unshuffle(int32_t value);
  // The stored form of a scrambled integer: a text of 16 lowercase hex digits,
  // the scrambled bits and then a check of them. Earlier runs stored the
  // scrambled int itself; both read back, and a write stores the text.
  static std::string ScrambledText(int32_t value);
  // Reads a scrambled integer: defaultValue when nothing is stored under key,
  // else the unscrambled stored value. Presence is decided by the key, so
  // every value, also one whose scrambled form equals defaultValue, reads back
  // as itself. A stored value that is no scrambled integer (a text whose check
  // fails, the int 0 a damaged row reads as, a float) reads defaultValue, with
  // one error line naming the key; the value is kept aside and in place.
  static int32_t GetSecureInt(std::string_view key, int32_t defaultValue);
  // The same reader under the second name some properties use.
  static int32_t GetSecureInt2(std::string_view key, int32_t defaultValue);
  // The key of element index of a record: base followed by the decimal index
  // ("curLN" and 7 give "curLN7").
  static std::string IndexedKey(std::string_view base, int index);
  // The same key in a buffer of its own, for the loops over a record's
  // slots (the start reads thousands of them): no allocation for a base of
  // up to kShortBase characters, a text of its own for a longer one.
  class IndexedName {
   public:
    static constexpr size_t kShortBase = 52;
    IndexedName(std::string_view base, int index);
    operator std::string_view() const { return longKey_.empty() ? std::string_view(key_, size_) : longKey_; }

   private:
    char key_[kShortBase + 12];
    size_t size_ = 0;
    std::string longKey_;
  };

  // --- Saved properties ----------------------------------------------------------------
#define GLOBAL_PROPERTY(group, name, key, encoding, access, def)                 \
  static GlobalValueType<GlobalEncoding::encoding, GlobalAccess::access> name(); \
  static void set_##name(const GlobalValueType<GlobalEncoding::encoding, GlobalAccess::access>& value);
#include "state/global/GlobalCatalogue.def"
#undef GLOBAL_PROPERTY

  // The table of all saved properties above, in catalogue order.
  static std::span<const GlobalCatalogueEntry> Catalogue();
  // The row of the property with that name, or null.
  static const GlobalCatalogueEntry* FindProperty(std::string_view name);
  // Whether the property with that name has a value in the store (false for
  // a name the catalogue does not have).
  static bool HasSaved(std::string_view name);
  // The keys of the lifetime counters (the Statistics rows that hold an
  // integer): counted up at every customer and dish, they are the preference
  // store's tallies, written with the level's result, a save, the app's
  // pause and quit, not at every frame (engine/storage/PreferenceHolds.h).
  // None of them is anything the player was given: the experience itself
  // (PX, and the level it makes) is granted at the counter and saved at once;
  // totalXPEarned only measures what a level earned.
  static std::set<std::string, std::less<>> TallyKeys();

  // --- Families of indexed keys (GlobalFamilies.def) --------------------------------
  // Global::Indexed::citiesDownloaded(3) reads "citiesDownloaded3"; the writers
  // store at once, like the properties above.
  struct Indexed {
#define GLOBAL_FAMILY(group, name, prefix, encoding, access, def)                       \
  static GlobalValueType<GlobalEncoding::encoding, GlobalAccess::Standard> name(int i); \
  static void set_##name(int i, const GlobalValueType<GlobalEncoding::encoding, GlobalAccess::Standard>& value);
#define GLOBAL_FAMILY2(group, name, prefix, infix, encoding, access, def)                      \
  static GlobalValueType<GlobalEncoding::encoding, GlobalAccess::Standard> name(int a, int b); \
  static void set_##name(int a, int b, const GlobalValueType<GlobalEncoding::encoding, GlobalAccess::Standard>& value);
#include "state/global/GlobalFamilies.def"
#undef GLOBAL_FAMILY2
#undef GLOBAL_FAMILY
  };
  // The table of all families, in the order of GlobalFamilies.def.
  static std::span<const GlobalFamilyEntry> Families();
  // The family with that name, or null.
  static const GlobalFamilyEntry* FindFamily(std::string_view name);

  // Whether key belongs to the player's saved state: a catalogue row's key or
  // a key of one of the families. The cloud copy and the saved-key test use it.
  static bool IsSavedKey(std::string_view key);
  // Whether key is one the device keeps for itself (GlobalDeviceOnly.def).
  static bool IsDeviceOnlyKey(std::string_view key);
  // A saved-state key built at run time (a family's element, a mission's
  // value), read and written as the store holds it, with no encoding of its
  // own: for code that names its keys itself (MissionKey). Throws
  // std::out_of_range when the key is neither a catalogue row's, a family's
  // nor one of the device-only keys, so no key is written past the catalogue.
  static SavedKeyName CatalogueKey(std::string_view key);

  // The social network's age range, held in userFBAgeRange and saved as texts
  // under "UFBAR0", "UFBAR1", ... Reading fills an empty list from the two first
  // keys ("null" when absent) and returns the held list itself, so changes made
  // through the reference stay in memory only.
  static std::vector<std::string>& UserFBAgeRange();
  // Holds the list and saves every entry i under "UFBAR" followed by i.
  static void set_UserFBAgeRange(const std::vector<std::string>& list);
  // The user mode of the back-end account for a player without an own account.
  static std::string DefalutUserModeForPB();

  // Computed, nothing stored: the carnival challenge is on when its remote record
  // enables it and the player level ("PL") has reached the record's level.
  static bool isCarnivalChallengeOn();
  // Whole days from the first launch (FirstLaunchTimestamp) to the session
  // handler's current time; 0 while no first launch is recorded or on failure.
  static int GetPlayerAge();
  // Whole minutes from the first kitchen tutorial (PastaKitchenFTUETimestamp) to
  // the device's local time; 100 while no tutorial is recorded, 0 on failure.
  static int GetPlayerAgeInMinutes();
  // "mobiledata", "wifi" or "nonetwork" from the device's reachability.
  static std::string NetworkType();

  // --- Per-street progress records -------------------------------------------------
  // Each copies session arrays to or from indexed keys; the length always comes
  // from the array in memory.
  static void SaveCurrentLevelOfCities();
  static void LoadCurrentLevelOfCities();
  static void SaveCurrentRVFLevel();
  static void LoadCurrentRVFLevel();
  static void SaveChallangeCurrentLevelOfCities();
  static void LoadChallangeCurrentLevelOfCities();
  static void SaveEventCurrentLevelOfCities();
  static void LoadEventCurrentLevelOfCities();
  static void SaveStarsAchievedPerLevel();
  static void LoadStarsAchievedPerLevel();
  // One level slot (street x 40 + level index): stars and both attempt counters.
  static void SaveStarsAchievedForLevel(int level);
  static void LoadStarsAchievedForLevel(int level);
  static void SaveChallangeStarsAchievedPerLevel();
  static void LoadChallangeStarsAchievedPerLevel();
  static void SaveEventStarsAchievedPerLevel();
  static void LoadEventStarsAchievedPerLevel();
  static void SaveIsCityDataLoadedFromCloud();
  static void LoadIsCityDataLoadedFromCloud();
  // Unlock, download, popup and three-star state of every street, the attempt
  // counts per level and the reported analytics milestones.
  static void SaveCityDetails();
  static void LoadCityDetails();
  static void SaveChallengeCityDetails();
  static void LoadChallengeCityDetails();
  static void SaveCloudSaveList();
  // Replaces every entry the list already holds by its stored value; never adds.
  static void LoadCloudSaveList();
  // Adds entry (-1 the global data, a street id) to listOfKeysToBePushedtoCloud
  // unless the list holds it already.
  static void AddToCloudSaveList(int entry);

  // --- Challenge, bonus and notification records --------------------------------------
  // Without an argument every element is written; with one only element i.
  static void SavechalRemTimeForNotiInSec();
  static void SavechalRemTimeForNotiInSec(int i);
  static void LoadchalRemTimeForNotiInSec();
  static void SavenotificationDateForChallenge();
  static void SavenotificationDateForChallenge(int i);
  static void LoadnotificationDateForChallenge();
  static void SaveChallangedtimerEnd();
  static void SaveChallangedtimerEnd(int i);
  static void LoadChallangedtimerEnd();
  static void SaveLFiredUnlock();
  static void SaveLFiredUnlock(int i);
  static void LoadLFiredUnlock();
  static void SaveLFiredEnable();
  static void SaveLFiredEnable(int i);
  static void LoadLFiredEnable();
  static void SaveLFiredCompleted();
  static void SaveLFiredCompleted(int i);
  static void LoadLFiredCompleted();
  static void SaveChallTotCoins();
  static void SaveChallTotCoins(int i);
  static void LoadChallTotCoins();
  static void SaveChallTotGems();
  static void SaveChallTotGems(int i);
  static void LoadChallTotGems();
  // The daily-bonus records run over the length of dailyBonusAmount.
  static void SaveDailyBonus();
  static void SaveDailyBonus(int i);
  static void LoadDailyBonus();
  static void SaveChallangeTimer();
  static void SaveChallangeTimer(int i);
  static void LoadChallangeTimer();
  static void SaveDate();
  static void LoadDate();
  static void SaveMonth();
  static void LoadMonth();
  static void SaveYear();
  static void LoadYear();
  static void SaveTime();
  static void LoadTime();
  // The level-bonus index of a street lives for one result screen only; these
  // keep nothing.
  static void LoadLevelBonusIndex();
  static void SaveLevelBonusIndex();

  // --- Date and time helpers -----------------------------------------------------------
  // A saved date text back to a date-time: the invariant parse, then the text
  // rebuilt month first; the zero date-time (logged) when neither reads.
  static engine::DateTime ConvertDate(std::string_view dateString);
  // 1970-01-01 00:00:00 plus timestamp seconds, kind unspecified.
  static engine::DateTime ConvertTimestampToDateTimeUTC(int64_t timestamp);
  // The same instant taken as UTC and turned into the device's local time.
  static engine::DateTime ConvertTimestampToDateTimeLocal(int64_t timestamp);
  // Whole seconds (truncated) from 1970-01-01 05:30:00, not midnight: timestamps
  // stored by the game were made this way and are compared with each other, so
  // the offset is part of the saved data.
  static int64_t ConvertDatetimeToTimestamp(engine::DateTime date);
  // Whole seconds (truncated) from 1970-01-01 00:00:00.
  static int64_t ConvertToTimestamp(engine::DateTime value);
  // The general parse; on a format error the part before the first "+" read as
  // "yyyy-MM-dd'T'HH:mm:ss.fffffff". Other errors reach the caller.
  static engine::DateTime ConvertISO8601ToDateTime(std::string_view isoFormatTimeStamp);
  // The same calendar day at 14:00:00 / 22:00:00, kind unspecified.
  static engine::DateTime GetCarnivalDateWithStartTime(engine::DateTime curDate);
  static engine::DateTime GetCarnivalDateWithEndTime(engine::DateTime curDate);
  // Day 1 of the month with the same time of day (whole seconds), kind unspecified.
  static engine::DateTime GetStartOfMonth(engine::DateTime curDate);
  // savedDate from "currentDay" (today's date text when absent).
  static void LoadPlayerLevelUpDay();
  // Restarts the level-up period (ResetData), then saves savedDate under "currentDay".
  static void SavePlayerLevelUpDay();
  // levelPlayedSincePlayerLevelUp to 0 and savedDate to now.
  static void ResetData();
  // Puts the analytics context fields back to their start values (profile reset).
  static void ResetFlurryData();

  // --- Quest data records --------------------------------------------------------------
  // All three do nothing unless shouldActivateQuestForPlayer and the quest
  // manager's isEligibleForQuest are both true (and the quest manager exists).
  static void SaveQuestData();
  static void LoadQuestData();
  static void ResetQuestData();
};
