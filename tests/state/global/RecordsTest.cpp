// The per-street and per-level records: session arrays copied to and from
// families of indexed keys.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "state/global/GlobalTestSupport.h"

namespace global_test {
namespace {

using engine::PlayerPrefs;
using engine::PreferenceValue;

using GlobalRecords = GlobalTest;

// One row per record of single arrays: save with a distinct value per element,
// check the raw form under every key of the family, clear the array, load it
// back, then load from an empty store to see the record's default.
struct IntRecord {
  // Joined with an element's position by IndexedKey to give the key, and used as the trace text,
  // so a failure names the family it came from.
  const char* base;
  // Points at the session's own static array, not a copy: the test changes it in place and the
  // save and load functions then work on the same vector.
  std::vector<int>* array;
  // True when an element is stored as the text ScrambledText makes of it, false when it is stored
  // as a plain int32.
  bool scrambled;
  // Serves two checks: a load gives this value for a missing key, and a save leaves an element
  // that equals it unwritten.
  int defaultValue;
  // One function may cover several families: SaveStarsAchievedPerLevel serves three rows here.
  // Such a call also saves the other arrays as earlier rows left them, so a row checks its own
  // keys and not the store's whole contents.
  void (*save)();
  void (*load)();
};

TEST_F(GlobalRecords, IntegerFamiliesRoundTripInTheirEncodingAndDefault) {
  const IntRecord records[] = {
      {"curLN", &Global::currentLevelNo, true, 0, Global::SaveCurrentLevelOfCities, Global::LoadCurrentLevelOfCities},
      {"nLN", &Global::nextLevelNo, true, 0, Global::SaveCurrentLevelOfCities, Global::LoadCurrentLevelOfCities},
      {"curRVFLN", &Global::currentRVFLevelNo, true, 0, Global::SaveCurrentRVFLevel, Global::LoadCurrentRVFLevel},
      {"nRVFLN", &Global::nextRVFLevelNo, true, 0, Global::SaveCurrentRVFLevel, Global::LoadCurrentRVFLevel},
      {"ccurLN", &Global::challangeCurrentLevelNo, true, 0, Global::SaveChallangeCurrentLevelOfCities,
       Global::LoadChallangeCurrentLevelOfCities},
      {"cnLN", &Global::challangeNextLevelNo, true, 0, Global::SaveChallangeCurrentLevelOfCities,
       Global::LoadChallangeCurrentLevelOfCities},
      {"starsAchievedPerLevel", &Global::starsAchievedPerLevel, true, 0, Global::SaveStarsAchievedPerLevel,
       Global::LoadStarsAchievedPerLevel},
      {"attempts_before_level_win", &Global::attempts_before_level_win, true, 0, Global::SaveStarsAchievedPerLevel,
       Global::LoadStarsAchievedPerLevel},
      {"attempts_after_level_win", &Global::attempts_after_level_win, true, 0, Global::SaveStarsAchievedPerLevel,
       Global::LoadStarsAchievedPerLevel},
      {"starsChallangeAchievedPerLevel", &Global::starsAchievedPerChallangeLevel, true, 0,
       Global::SaveChallangeStarsAchievedPerLevel, Global::LoadChallangeStarsAchievedPerLevel},
      {"starsAchievedPerSeasonalEventLevel", &Global::starsAchievedPerSeasonalEvent, true, 0,
       Global::SaveEventStarsAchievedPerLevel, Global::LoadEventStarsAchievedPerLevel},
      {"randomCitiesChallengeArray", &Global::randomCitiesChallengeArray, false, -1, Global::SaveChallengeCityDetails,
       Global::LoadChallengeCityDetails},
      {"listOfKeysToBePushedtoCloud", &Global::listOfKeysToBePushedtoCloud, false, 0, Global::SaveCloudSaveList,
       Global::LoadCloudSaveList},
      {"challangeRemaingTimeForNotifiInSec", &Global::challangeRemaingTimeForNotifiInSec, true, 0,
       Global::SavechalRemTimeForNotiInSec, Global::LoadchalRemTimeForNotiInSec},
      {"totalCoinsEarnedPerChallengeLocation", &Global::totalCoinsEarnedPerChallengeLocation, true, 0,
       Global::SaveChallTotCoins, Global::LoadChallTotCoins},
      {"totalGemsEarnedPerChallengeLocation", &Global::totalGemsEarnedPerChallengeLocation, true, 0,
       Global::SaveChallTotGems, Global::LoadChallTotGems},
      {"challangerTimer", &Global::challangeTimer, false, 0, Global::SaveChallangeTimer, Global::LoadChallangeTimer},
  };
  // The list starts empty after a reset, which the check for an empty array below would refuse.
  // Its length of three is what matters, as the loop replaces the values with -1, 2 and 5.
  Global::listOfKeysToBePushedtoCloud = {-1, 3, 7};
  for (const IntRecord& r : records) {
    SCOPED_TRACE(r.base);
    // Rows that share a save function leave each other's keys behind, so without this a key from
    // an earlier row could satisfy the checks for this one.
    store().DeleteAll();
    std::vector<int>& array = *r.array;
    // With no elements, the loops and comparisons below would pass without having checked
    // anything.
    ASSERT_FALSE(array.empty());
    // The values run -1, 2, 5, 8 and so on. They are distinct, so elements stored under each
    // other's keys would show, and none of them is 0, so in a row whose default is 0 every element
    // must be written.
    for (size_t i = 0; i < array.size(); ++i) array[i] = static_cast<int>(i) * 3 - 1;  // -1 included
    r.save();
    // An element at the record's default stays unwritten: it reads back the same.
    for (int i = 0; i < static_cast<int>(array.size()); ++i) {
      const PreferenceValue raw =
          r.scrambled ? PreferenceValue(Global::ScrambledText(array[i])) : PreferenceValue(int32_t{array[i]});
      // Nothing is expected under the key where the element equals the default. With these values
      // that happens once: element 0 of randomCitiesChallengeArray, whose default is -1.
      const std::optional<PreferenceValue> expected =
          array[i] == r.defaultValue ? std::nullopt : std::optional<PreferenceValue>(raw);
      ASSERT_EQ(Raw(Global::IndexedKey(r.base, i)), expected) << "element " << i;
    }
    // The first index past the end must have no key, which shows that the save stops at the
    // array's length.
    EXPECT_FALSE(store().Has(Global::IndexedKey(r.base, static_cast<int>(array.size()))));

    const std::vector<int> saved = array;
    // No saved value is 99, since 3i - 1 never gives it, so an element the load skipped would
    // stand out. The fill keeps the array's size, which the load goes by.
    std::fill(array.begin(), array.end(), 99);
    r.load();
    EXPECT_EQ(array, saved);

    // The array still holds the saved values here. A load from the empty store must therefore
    // replace them with the default, not leave them alone because their keys are missing.
    store().DeleteAll();
    r.load();
    EXPECT_EQ(array, std::vector<int>(saved.size(), r.defaultValue));
  }
}

// Needs neither an encoding nor a default, unlike IntRecord: the flags here share one form, int32
// 1 for true and no key for false.
struct FlagRecord {
  const char* base;
  std::vector<bool>* array;
  void (*save)();
  void (*load)();
};

TEST_F(GlobalRecords, FlagFamiliesRoundTripAndOnlyOneReadsTrue) {
  const FlagRecord records[] = {
      {"isCityDataLoadedFromCloud", &Global::isCityDataLoadedFromCloud, Global::SaveIsCityDataLoadedFromCloud,
       Global::LoadIsCityDataLoadedFromCloud},
      {"isChallengeEnabled", &Global::isChallengeEnabled, Global::SaveChallengeCityDetails,
       Global::LoadChallengeCityDetails},
      {"isChallangeUnlocked", &Global::isChallangeUnlocked, Global::SaveChallengeCityDetails,
       Global::LoadChallengeCityDetails},
      {"isChallangeCompleted", &Global::isChallangeCompleted, Global::SaveChallengeCityDetails,
       Global::LoadChallengeCityDetails},
      {"isChallangeRewardClaimed", &Global::isChallangeRewardClaimed, Global::SaveChallengeCityDetails,
       Global::LoadChallengeCityDetails},
      {"isChallengeShownForNewCity", &Global::isChallengeShownForNewCity, Global::SaveChallengeCityDetails,
       Global::LoadChallengeCityDetails},
      {"isChallangedtimerEnd", &Global::isChallangedtimerEnd, Global::SaveChallangedtimerEnd,
       Global::LoadChallangedtimerEnd},
      {"Lfirebase_Unlocked", &Global::Lfirebase_Unlocked, Global::SaveLFiredUnlock, Global::LoadLFiredUnlock},
      {"Lfirebase_Enabled", &Global::Lfirebase_Enabled, Global::SaveLFiredEnable, Global::LoadLFiredEnable},
      {"Lfirebase_Completed", &Global::Lfirebase_Completed, Global::SaveLFiredCompleted, Global::LoadLFiredCompleted},
      {"seg_container", &Global::seg_container, Global::SaveCityDetails, Global::LoadCityDetails},
  };
  for (const FlagRecord& r : records) {
    SCOPED_TRACE(r.base);
    store().DeleteAll();
    std::vector<bool>& array = *r.array;
    // Even positions are true and odd ones false, so both the written and the unwritten form are
    // covered. An array with one entry, such as isChallengeShownForNewCity, gets the true case
    // alone.
    for (size_t i = 0; i < array.size(); ++i) array[i] = i % 2 == 0;
    r.save();
    // A false flag stays unwritten: a missing flag reads false.
    for (int i = 0; i < static_cast<int>(array.size()); ++i) {
      ASSERT_EQ(Raw(Global::IndexedKey(r.base, i)),
                i % 2 == 0 ? std::optional<PreferenceValue>(int32_t{1}) : std::nullopt);
    }
    const std::vector<bool> saved = array;
    // Clears the flags but keeps the length. The odd entries were false already, so it is the even
    // ones that prove the load read the store.
    array.assign(array.size(), false);
    r.load();
    EXPECT_EQ(array, saved);

    // 2 and -1 are no "true".
    PlayerPrefs::SetInt(Global::IndexedKey(r.base, 0), 2);
    // Element 0 came back true from the load above, so reading false now shows that the load took
    // the 2 from the key and did not count it as true.
    r.load();
    EXPECT_FALSE(array[0]);
    PlayerPrefs::SetInt(Global::IndexedKey(r.base, 0), -1);
    r.load();
    EXPECT_FALSE(array[0]);

    // Other even entries are still true in memory at this point, so the comparison below also
    // proves that a missing key turns a flag off.
    store().DeleteAll();
    r.load();
    EXPECT_EQ(array, std::vector<bool>(saved.size(), false));
  }
  // The loop above accepts whatever length it finds, so these two lengths are pinned here. They
  // decide how many keys a save covers, and neither equals the 24 used for the streets.
  EXPECT_EQ(Global::seg_container.size(), 43u);
  EXPECT_EQ(Global::isChallengeShownForNewCity.size(), 1u);
}

TEST_F(GlobalRecords, TextFamiliesRoundTripAndDailyBonusFollowsTheBonusTable) {
  // Adding 10 keeps the seconds at two digits, from 10 for element 0 to 33 for element 23. Element
  // 7 therefore ends in 17, which is what the check after the load looks for.
  for (int i = 0; i < 24; ++i) Global::notificationDateForChallenge[i] = "12/25/2023 14:05:" + std::to_string(10 + i);
  Global::SavenotificationDateForChallenge();
  EXPECT_EQ(PlayerPrefs::GetString("notificationDateForChallenge23"), "12/25/2023 14:05:33");
  Global::notificationDateForChallenge.assign(24, "x");
  Global::LoadnotificationDateForChallenge();
  EXPECT_EQ(Global::notificationDateForChallenge[7], "12/25/2023 14:05:17");

  // A shorter bonus table bounds the dates that are written and read.
  Global::dailyBonusAmount.resize(5);
  Global::dailyBonusTimer.assign(24, "01/02/2024 10:00:00");
  // Indexes 0 to 4 are covered, because the bound is the five bonus amounts and not the 24 dates.
  Global::SaveDailyBonus();
  EXPECT_TRUE(store().Has("dailyBonusTimer4"));
  EXPECT_FALSE(store().Has("dailyBonusTimer5"));
  Global::dailyBonusTimer.assign(24, "x");
  Global::LoadDailyBonus();
  EXPECT_EQ(Global::dailyBonusTimer[4], "01/02/2024 10:00:00");
  // The load leaves dates beyond the bonus table as they were. It does not clear them, so the
  // placeholder survives.
  EXPECT_EQ(Global::dailyBonusTimer[5], "x");

  // Missing text reads as the empty string and replaces the dates in memory. Index 0 is checked
  // because it lies within the shortened bonus table too.
  store().DeleteAll();
  Global::LoadnotificationDateForChallenge();
  Global::LoadDailyBonus();
  EXPECT_EQ(Global::notificationDateForChallenge[0], "");
  EXPECT_EQ(Global::dailyBonusTimer[0], "");
}

TEST_F(GlobalRecords, SavingOneElementWritesOnlyItsKey) {
  struct Single {
    const char* key;
    // Sets the element in memory first, since the save takes an index and no value: it copies
    // whatever the array holds at that place.
    std::function<void()> change;
    std::function<void()> save;
  };
  // The 5 that ends each key is the index given to the save. Each value differs from what a
  // missing key reads as, so the key has to appear even where defaults stay unwritten.
  const Single singles[] = {
      {"dailyBonusTimer5", [] { Global::dailyBonusTimer[5] = "d"; }, [] { Global::SaveDailyBonus(5); }},
      {"challangeRemaingTimeForNotifiInSec5", [] { Global::challangeRemaingTimeForNotifiInSec[5] = 40; },
       [] { Global::SavechalRemTimeForNotiInSec(5); }},
      {"notificationDateForChallenge5", [] { Global::notificationDateForChallenge[5] = "d"; },
       [] { Global::SavenotificationDateForChallenge(5); }},
      {"isChallangedtimerEnd5", [] { Global::isChallangedtimerEnd[5] = true; },
       [] { Global::SaveChallangedtimerEnd(5); }},
      {"Lfirebase_Unlocked5", [] { Global::Lfirebase_Unlocked[5] = true; }, [] { Global::SaveLFiredUnlock(5); }},
      {"Lfirebase_Enabled5", [] { Global::Lfirebase_Enabled[5] = true; }, [] { Global::SaveLFiredEnable(5); }},
      {"Lfirebase_Completed5", [] { Global::Lfirebase_Completed[5] = true; }, [] { Global::SaveLFiredCompleted(5); }},
      {"totalCoinsEarnedPerChallengeLocation5", [] { Global::totalCoinsEarnedPerChallengeLocation[5] = 7; },
       [] { Global::SaveChallTotCoins(5); }},
      {"totalGemsEarnedPerChallengeLocation5", [] { Global::totalGemsEarnedPerChallengeLocation[5] = 7; },
       [] { Global::SaveChallTotGems(5); }},
      {"challangerTimer5", [] { Global::challangeTimer[5] = 1700000000; }, [] { Global::SaveChallangeTimer(5); }},
  };
  for (const Single& s : singles) {
    SCOPED_TRACE(s.key);
    store().DeleteAll();
    s.change();
    s.save();
    // Comparing the whole list of keys, and not just asking for one, is what catches a save that
    // also writes its neighbours.
    EXPECT_EQ(store().Keys(), std::vector<std::string>{s.key});
  }
  // An index one past the 24 dates must be refused with an exception, not turned into a key such
  // as dailyBonusTimer24.
  EXPECT_THROW(Global::SaveDailyBonus(24), std::out_of_range);
}

TEST_F(GlobalRecords, OneLevelSlotHoldsStarsAndBothAttemptCounters) {
  // The 5th level of street 2 is slot 2 x 40 + 4.
  const int slot = 2 * 40 + 4;
  Global::starsAchievedPerLevel[slot] = 3;
  Global::attempts_before_level_win[slot] = 6;
  Global::attempts_after_level_win[slot] = 2;
  Global::SaveStarsAchievedForLevel(slot);
  // The comparison depends on order: the names stand in alphabetical order, not in the order the
  // values were set. Each ends in 84, the flat slot number, with no separate street and level.
  EXPECT_EQ(store().Keys(), (std::vector<std::string>{"attempts_after_level_win84", "attempts_before_level_win84",
                                                      "starsAchievedPerLevel84"}));
  // Resets the session arrays and leaves the store alone, so what is read next can only have come
  // from the saved keys.
  Global::ResetForTests();
  Global::LoadStarsAchievedForLevel(slot);
  EXPECT_EQ(Global::starsAchievedPerLevel[slot], 3);
  EXPECT_EQ(Global::attempts_before_level_win[slot], 6);
  EXPECT_EQ(Global::attempts_after_level_win[slot], 2);
  EXPECT_EQ(Global::starsAchievedPerLevel[slot - 1], 0);
}

TEST_F(GlobalRecords, TheLengthComesFromTheArrayInMemory) {
  // Grows the array from its usual 15 entries to 20, so the save must write keys 0 to 19.
  Global::starsAchievedPerSeasonalEvent.assign(20, 2);
  Global::SaveEventStarsAchievedPerLevel();
  EXPECT_TRUE(store().Has("starsAchievedPerSeasonalEventLevel19"));

  Global::ResetForTests();  // back to 15 entries
  Global::LoadEventStarsAchievedPerLevel();
  // Keys 15 to 19 are still stored, but the load fills the 15 entries it finds and does not grow
  // the array to fit the store.
  EXPECT_EQ(Global::starsAchievedPerSeasonalEvent, std::vector<int>(15, 2));
}

TEST_F(GlobalRecords, SeasonalRowIsTwoSingleKeys) {
  Global::seasonalEventCurrentLevelNo = 4;
  Global::seasonalEventNextLevelNo = 5;
  Global::SaveEventCurrentLevelOfCities();
  // These names carry no index, as there is one seasonal row and not one per street.
  EXPECT_EQ(store().Keys(), (std::vector<std::string>{"secnLN", "securLN"}));
  EXPECT_EQ(*Raw("securLN"), PreferenceValue(Global::ScrambledText(4)));
  Global::ResetForTests();
  Global::LoadEventCurrentLevelOfCities();
  EXPECT_EQ(Global::seasonalEventCurrentLevelNo, 4);
  EXPECT_EQ(Global::seasonalEventNextLevelNo, 5);
}

TEST_F(GlobalRecords, ChallengeStartIsFourSingleKeys) {
  Global::challangeStartDate = 25;
  Global::challangeStartMonth = 12;
  Global::challangeStartYear = 2023;
  // Time is stored as plain text while the date and year are scrambled numbers. It must come back
  // character for character, without zeros added to "2:0:0".
  Global::challangeStartTime = "2:0:0 PM";
  Global::SaveDate();
  Global::SaveMonth();
  Global::SaveYear();
  Global::SaveTime();
  EXPECT_EQ(*Raw("Date"), PreferenceValue(Global::ScrambledText(25)));
  EXPECT_EQ(*Raw("Year"), PreferenceValue(Global::ScrambledText(2023)));
  EXPECT_EQ(*Raw("challangeStartTime"), PreferenceValue(std::string("2:0:0 PM")));
  Global::ResetForTests();
  Global::LoadDate();
  Global::LoadMonth();
  Global::LoadYear();
  Global::LoadTime();
  EXPECT_EQ(Global::challangeStartDate, 25);
  EXPECT_EQ(Global::challangeStartMonth, 12);
  EXPECT_EQ(Global::challangeStartYear, 2023);
  EXPECT_EQ(Global::challangeStartTime, "2:0:0 PM");

  // The fields still hold 25 and the time from the load above, so the checks that follow show that
  // missing keys overwrite them with 0 and empty text.
  store().DeleteAll();
  Global::LoadDate();
  Global::LoadTime();
  EXPECT_EQ(Global::challangeStartDate, 0);
  EXPECT_EQ(Global::challangeStartTime, "");
}

TEST_F(GlobalRecords, LevelBonusIndexIsNotKept) {
  Global::bonusLevelIndexPerCity[3] = 4;
  Global::SaveLevelBonusIndex();
  // The load must leave memory alone as well as the store. If it filled the array with a default
  // for the missing keys, the 4 in slot 3 would be lost.
  Global::LoadLevelBonusIndex();
  EXPECT_TRUE(store().Keys().empty());
  EXPECT_EQ(Global::bonusLevelIndexPerCity[3], 4);
}

// The result saves the whole level table and a street's lists after every
// level: only the slots that changed reach the store, on a fresh profile and
// on one that holds every slot.
TEST_F(GlobalRecords, WholeTableSavesWriteOnlyTheSlotsThatChanged) {
  // Passes calls on to a memory store and notes the key of each Set and Delete, so the test can
  // tell a slot that was written again with the same value from one that was left alone.
  struct Counting final : engine::PreferenceStore {
    engine::MemoryPreferenceStore inner;
    // Holds the keys in the order of the calls, as strings of their own, because the views passed
    // in need not outlive the call.
    std::vector<std::string> written;
    std::optional<PreferenceValue> Get(std::string_view k) override { return inner.Get(k); }
    void Set(std::string_view k, PreferenceValue v) override {
      written.emplace_back(k);
      inner.Set(k, std::move(v));
    }
    bool Has(std::string_view k) override { return inner.Has(k); }
    // A deletion counts as a write too, so a save that removed the key of a default slot, instead
    // of leaving it alone, would also fail the test.
    void Delete(std::string_view k) override {
      written.emplace_back(k);
      inner.Delete(k);
    }
    void DeleteAll() override { inner.DeleteAll(); }
    void Save() override {}
    std::vector<std::string> Keys() override { return inner.Keys(); }
  };
  // Shared ownership lets the engine use the store while the test keeps a handle for reading and
  // clearing the list of written keys.
  auto counting = std::make_shared<Counting>();
  engine().SetService<engine::PreferenceStore>(counting);

  Global::LoadStarsAchievedPerLevel();
  // Also creates the attempt list of each street with its 40 zeros. Without this load
  // levelAttemptCountPerCity[0] would be an empty list, and setting its entry 4 below would reach
  // past its end.
  Global::LoadCityDetails();
  Global::SaveStarsAchievedPerLevel();
  Global::SaveCityDetails();
  // A fresh profile's tables read back as they are; the flags the load fixes
  // for the first and the built-in streets are never read, so never written.
  EXPECT_EQ(counting->written, std::vector<std::string>{});
  // A second save with nothing changed must be as quiet as the first, so saving may not itself
  // mark slots as changed.
  Global::SaveStarsAchievedPerLevel();
  Global::SaveCityDetails();
  EXPECT_EQ(counting->written, std::vector<std::string>{});

  Global::starsAchievedPerLevel[4] = 2;
  Global::attempts_before_level_win[4] = 1;
  Global::levelAttemptCountPerCity[0][4] = 1;
  Global::latestLevelUnlocked[0] = 6;
  Global::SaveStarsAchievedPerLevel();
  Global::SaveCityDetails();
  // Here the order is that of the calls: the level table, then the street details.
  // attempts_after_level_win4 is absent because that counter was not touched, although the same
  // function saves it.
  EXPECT_EQ(counting->written, (std::vector<std::string>{"starsAchievedPerLevel4", "attempts_before_level_win4",
                                                         "latestLevelUnlocked0", "CITY0LACPC4"}));

  // Every slot stored (an old profile), then one changed: one write.
  for (int& stars : Global::starsAchievedPerLevel) stars = 1;
  // Since 1 is not the default, this stores a key for every slot of the star table. It also
  // replaces the 2 in slot 4, which is why that slot reads 1 at the end.
  Global::SaveStarsAchievedPerLevel();
  // Drops the record of the mass write, so the next comparison sees the single change alone.
  counting->written.clear();
  // Slot 900 is 22 x 40 + 20, the 21st level of street 22, deep enough in the table to show that
  // the save still looks at far slots.
  Global::starsAchievedPerLevel[900] = 3;
  Global::SaveStarsAchievedPerLevel();
  EXPECT_EQ(counting->written, std::vector<std::string>{"starsAchievedPerLevel900"});

  Global::ResetForTests();
  Global::LoadStarsAchievedPerLevel();
  Global::LoadCityDetails();
  EXPECT_EQ(Global::starsAchievedPerLevel[900], 3);
  EXPECT_EQ(Global::starsAchievedPerLevel[4], 1);
  EXPECT_EQ(Global::attempts_before_level_win[4], 1);
  EXPECT_EQ(Global::latestLevelUnlocked[0], 6);
  // Street 1 never had a key written, so this is the value for a missing one, whereas the 6 of
  // street 0 comes from the store.
  EXPECT_EQ(Global::latestLevelUnlocked[1], 1);
  EXPECT_EQ(Global::levelAttemptCountPerCity.at(0)[4], 1);
}

// A save of the street details skips asking about slots it found missing at
// its last save; a key that came or went since, by whatever path, is still
// saved over as the slot now reads (a counter back at 0 must not keep the
// count a restore or a hand-edit left in the file).
struct DetailSlot {
  const char* key;
  // Takes an int for every kind of slot so that one table can drive them all. The flag slots treat
  // any value but 0 as true.
  std::function<void(int)> set;                // the slot in memory
  int readsMissingAs;                          // what a load reads for a missing key
  int other;                                   // another value
  std::function<PreferenceValue(int)> stored;  // a value as the key holds it
};

// The cases name values by role because the numbers differ by slot: AtMissing is 1 for
// latestLevelUnlocked3 but 0 for CUL3.
enum class SlotValue { AtMissing, Other };
struct BetweenSaves {
  const char* name;
  SlotValue before;                                                // the slot at the first save
  std::function<void(std::string_view, PreferenceValue)> between;  // then this, to the key (and a value of its kind)
  SlotValue after;                                                 // the slot at the second save
  bool written;  // the key then holds the slot's value; else it is missing
};

TEST_F(GlobalRecords, StreetDetailsAreSavedOverWhateverCameOrWentSinceTheLastSave) {
  auto plainInt = [](int v) { return PreferenceValue(int32_t{v}); };
  // The two flag slots belong to streets 3 and 2 because the load fixes flags of the built-in
  // streets 0, 1 and 6, where the result would not depend on the key alone.
  const std::vector<DetailSlot> slots = {
      {"CITY0LACPC4", [](int v) { Global::levelAttemptCountPerCity.at(0)[4] = v; }, 0, 2, plainInt},
      {"latestLevelUnlocked3", [](int v) { Global::latestLevelUnlocked[3] = v; }, 1, 6,
       [](int v) { return PreferenceValue(Global::ScrambledText(v)); }},
      {"CUL3", [](int v) { Global::citiesUnlocked[3] = v != 0; }, 0, 1, plainInt},
      {"lastLevelPopUpShowedPerCityWithAll3StarComplete2",
       [](int v) { Global::lastLevelPopUpShowedPerCityWithAll3StarComplete[2] = v != 0; }, 0, 1, plainInt},
  };
  using V = SlotValue;
  auto nothing = [](std::string_view, const PreferenceValue&) {};
  // Each slot above is run through each of these cases. The first two are the plain ones, with
  // nothing done to the key between the saves; the others change the store behind the save's back.
  const std::vector<BetweenSaves> cases = {
      {"a slot left at its missing value", V::AtMissing, nothing, V::AtMissing, false},
      {"a slot changed", V::AtMissing, nothing, V::Other, true},
      {"a key written to the store itself", V::AtMissing,
       [this](std::string_view k, const PreferenceValue& v) { store().Set(k, v); }, V::AtMissing, true},
      {"a key written through the preference calls", V::AtMissing,
       [](std::string_view k, const PreferenceValue& v) {
         // The raw form is either a number or scrambled text, and each has its own preference
         // call. A slot stored in a third form would make std::get throw here.
         if (const auto* n = std::get_if<int32_t>(&v)) {
           PlayerPrefs::SetInt(k, *n);
         } else {
           PlayerPrefs::SetString(k, std::get<std::string>(v));
         }
       },
       V::AtMissing, true},
      {"a key deleted and written again", V::Other,
       [this](std::string_view k, const PreferenceValue& v) {
         // The first save wrote the key, and after these two steps it exists again with a
         // different value. The second save must notice that, though the key is present at both
         // saves.
         store().Delete(k);
         store().Set(k, v);
       },
       V::AtMissing, true},
      {"the file emptied", V::Other, [this](std::string_view, const PreferenceValue&) { store().DeleteAll(); },
       V::AtMissing, false},
      {"the file emptied, the slot kept", V::Other,
       [this](std::string_view, const PreferenceValue&) { store().DeleteAll(); }, V::Other, true},
      {"another store in place, holding the key", V::AtMissing,
       [this](std::string_view k, const PreferenceValue& v) {
         // What the last save learned about missing keys belongs to the store it wrote to, so it
         // must not be applied to one put in its place.
         auto other = std::make_shared<engine::MemoryPreferenceStore>();
         other->Set(k, v);
         engine().SetService<engine::PreferenceStore>(other);
       },
       V::AtMissing, true},
      {"the key written before more changes than the store keeps a record of", V::AtMissing,
       [this](std::string_view k, const PreferenceValue& v) {
         store().Set(k, v);
         // The bound makes kKept + 1 further changes, one more than the record holds, so the key's
         // own change has dropped out of it. The save then has to ask the store itself.
         for (size_t i = 0; i <= engine::KeyChangeLog::kKept; ++i)
           store().Set("filler" + std::to_string(i), PreferenceValue(int32_t{1}));
       },
       V::AtMissing, true},
  };
  for (const DetailSlot& slot : slots)
    for (const BetweenSaves& c : cases) {
      SCOPED_TRACE(std::string(slot.key) + ": " + c.name);
      auto value = [&slot](V v) { return v == V::AtMissing ? slot.readsMissingAs : slot.other; };
      // A case may have replaced the store, so each pass installs an empty one before resetting
      // and loading. The load then starts from no keys at all.
      engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
      Global::ResetForTests();
      // Must come before the slot is set: the attempt counter is reached with at(0), which throws
      // until a load has created that street's list.
      Global::LoadCityDetails();
      slot.set(value(c.before));
      Global::SaveCityDetails();
      // What the key is given between is neither value the slot takes.
      c.between(slot.key, slot.stored(slot.other + 3));
      // For latestLevelUnlocked3 the key may hold the form of 9 by now, that is 6 + 3, while the
      // slot takes 1 or 6. A leftover therefore cannot pass for a saved value.
      slot.set(value(c.after));
      Global::SaveCityDetails();
      // Where a key turned up in between, even the missing value must be written out:
      // latestLevelUnlocked3 then holds the scrambled text of 1, as leaving the key alone would
      // bring the 9 back.
      EXPECT_EQ(Raw(slot.key), c.written ? std::optional(slot.stored(value(c.after))) : std::nullopt);
      EXPECT_FALSE(store().Has("CITY0LACPC5")) << "a counter at 0 that was never stored stays unwritten";
      EXPECT_FALSE(store().Has("latestLevelUnlocked4"));
    }
}

// Coins stored as text (a broken build, a hand-edited file): the balance
// reads 0, and a save of the tables that writes that 0 back does not destroy
// the 50; a coin the player earns is their new balance.
TEST_F(GlobalRecords, ADamagedBalanceIsNotOverwrittenByItsDefault) {
  store().Set("TC", std::string("50"));
  // A float is neither of the forms a star count is stored in, so this slot reads as its default
  // just as the balance does.
  store().Set("starsAchievedPerLevel3", 2.0f);
  // Has to exist before the first read, because the errors checked below come from the reads and
  // saves that follow.
  engine::LogCapture log;
  EXPECT_EQ(Global::TC(), 0);
  // Writes back the 0 just read, as a save would that knows nothing of the damage. The raw text
  // must still be under the key afterwards.
  Global::set_TC(Global::TC());
  Global::LoadStarsAchievedPerLevel();
  Global::SaveStarsAchievedPerLevel();
  EXPECT_EQ(*Raw("TC"), PreferenceValue(std::string("50")));
  EXPECT_EQ(*Raw("starsAchievedPerLevel3"), PreferenceValue(2.0f));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"TC\""));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"starsAchievedPerLevel3\""));
  // Stops the test if nothing was kept, since the next line dereferences the optional and an empty
  // one may not be dereferenced.
  ASSERT_TRUE(store().KeptAside("TC").has_value());
  EXPECT_EQ(*store().KeptAside("TC"), PreferenceValue(std::string("50")));

  // The sum is 0 + 12, as the unreadable 50 does not count. This changed value may take the key,
  // while the copy kept aside stays.
  Global::set_TC(Global::TC() + 12);
  EXPECT_EQ(Global::TC(), 12);
  EXPECT_EQ(*store().KeptAside("TC"), PreferenceValue(std::string("50")));
}

// --- Street details ---------------------------------------------------------------------------

TEST_F(GlobalRecords, FreshInstallLoadsTheBuiltInStreetsOnly) {
  PlayerPrefs::SetInt("CUL0", 0);  // even a stored "locked" keeps the first street open
  Global::LoadCityDetails();
  for (int i = 0; i < 24; ++i) {
    SCOPED_TRACE(i);
    // Streets 0, 1 and 6 load as downloaded and not downloadable, yet only street 0 is also
    // unlocked: being built in does not open a street.
    const bool builtIn = i == 0 || i == 1 || i == 6;
    EXPECT_EQ(Global::citiesUnlocked[i], i == 0);
    EXPECT_EQ(Global::citiesDownloadable[i], !builtIn);
    EXPECT_EQ(Global::citiesDownloaded[i], builtIn);
    EXPECT_EQ(Global::latestLevelUnlocked[i], 1);
    EXPECT_EQ(Global::allStarLevelsCountPerCity[i], 0);
    // Using at() also proves that the load gave each street an entry, since it throws for a street
    // that has none.
    EXPECT_TRUE(Global::levelAllStars.at(i).empty());
    EXPECT_EQ(Global::levelAttemptCountPerCity.at(i), std::vector<int>(40, 0));
  }
}

TEST_F(GlobalRecords, StreetDetailsRoundTripWithTheirFamilies) {
  Global::citiesUnlocked[3] = true;
  Global::citiesDownloadable[3] = false;
  Global::citiesDownloaded[3] = true;
  Global::lastLevelPopUpShowedPerCity[3] = true;
  Global::lastLevelPopUpShowedPerCityWithAll3StarComplete[3] = true;
  // Must agree with the length of the list set below: a load reads as many CITY3LAS keys as this
  // count says.
  Global::allStarLevelsCountPerCity[3] = 2;
  Global::latestLevelUnlocked[3] = 12;
  Global::latestChallangeLevelUnlocked[3] = 4;
  Global::levelAllStars[3] = {"5", "9"};
  // No load has run in this test, so street 3 has no attempt list yet. It needs its 40 entries
  // before entry 12 can be set.
  Global::levelAttemptCountPerCity[3] = GlobalFilled(40, 0);
  Global::levelAttemptCountPerCity[3][12] = 7;
  Global::seg_container[21] = true;
  Global::SaveCityDetails();

  EXPECT_EQ(*Raw("CUL3"), PreferenceValue(int32_t{1}));
  EXPECT_EQ(*Raw("latestLevelUnlocked3"), PreferenceValue(Global::ScrambledText(12)));
  EXPECT_EQ(*Raw("latestChallangeLevelUnlocked3"), PreferenceValue(Global::ScrambledText(4)));
  EXPECT_EQ(*Raw("CITY3LAS0"), PreferenceValue(std::string("5")));
  EXPECT_EQ(*Raw("CITY3LAS1"), PreferenceValue(std::string("9")));
  EXPECT_EQ(*Raw("CITY3LACPC12"), PreferenceValue(int32_t{7}));
  // Only the streets with a list were written (street 3 alone here).
  EXPECT_FALSE(store().Has("CITY2LACPC0"));

  Global::ResetForTests();
  Global::LoadCityDetails();
  // The challenge details are loaded too, although their own save never ran. Their save does not
  // write latestChallangeLevelUnlocked; the street save above did.
  Global::LoadChallengeCityDetails();
  EXPECT_TRUE(Global::citiesUnlocked[3]);
  EXPECT_FALSE(Global::citiesDownloadable[3]);
  EXPECT_TRUE(Global::citiesDownloaded[3]);
  EXPECT_TRUE(Global::lastLevelPopUpShowedPerCity[3]);
  EXPECT_TRUE(Global::lastLevelPopUpShowedPerCityWithAll3StarComplete[3]);
  EXPECT_EQ(Global::allStarLevelsCountPerCity[3], 2);
  EXPECT_EQ(Global::latestLevelUnlocked[3], 12);
  EXPECT_EQ(Global::latestChallangeLevelUnlocked[3], 4);
  EXPECT_EQ(Global::levelAllStars.at(3), (std::vector<std::string>{"5", "9"}));
  EXPECT_EQ(Global::levelAttemptCountPerCity.at(3)[12], 7);
  EXPECT_TRUE(Global::seg_container[21]);
  EXPECT_EQ(Global::latestChallangeLevelUnlocked[4], 1);  // absent: 1
}

TEST_F(GlobalRecords, ThreeStarListsSkipRepeatsAndASecondLoadKeepsTheFirstLists) {
  // The count is stored here as a shuffled integer, not as scrambled text, and still reads as 3.
  // CITY2LAS0 to CITY2LAS2 are read, and CITY2LAS3 lies past it.
  PlayerPrefs::SetInt("allStarLevelsCountPerCity2", Global::Shuffle(3));
  PlayerPrefs::SetString("CITY2LAS0", "4");
  PlayerPrefs::SetString("CITY2LAS1", "4");
  PlayerPrefs::SetString("CITY2LAS2", "8");
  PlayerPrefs::SetString("CITY2LAS3", "beyond the count");
  PlayerPrefs::SetInt("CITY2LACPC0", 5);
  Global::LoadCityDetails();
  EXPECT_EQ(Global::levelAllStars.at(2), (std::vector<std::string>{"4", "8"}));

  PlayerPrefs::SetString("CITY2LAS2", "9");
  PlayerPrefs::SetInt("CITY2LACPC0", 6);
  // No reset comes between the two loads, so street 2 already has its lists and the changed keys
  // are not picked up. The tests that want the stored lists back call ResetForTests first.
  Global::LoadCityDetails();
  EXPECT_EQ(Global::levelAllStars.at(2), (std::vector<std::string>{"4", "8"}));
  EXPECT_EQ(Global::levelAttemptCountPerCity.at(2)[0], 5);
}

TEST_F(GlobalRecords, ChallengeDetailsDoNotWriteTheLatestChallengeLevel) {
  // A value other than 1, which is what a missing key reads as, so the absence of the key cannot
  // be put down to an unwritten default.
  Global::latestChallangeLevelUnlocked[0] = 9;
  Global::SaveChallengeCityDetails();
  EXPECT_FALSE(store().Has("latestChallangeLevelUnlocked0"));
  EXPECT_EQ(Global::randomCitiesChallengeArray.size(), 17u);
}

// --- The cloud waiting list --------------------------------------------------------------------

TEST_F(GlobalRecords, CloudListHoldsDistinctEntriesAndLoadingNeverAdds) {
  Global::AddToCloudSaveList(-1);
  Global::AddToCloudSaveList(-1);
  Global::AddToCloudSaveList(4);
  EXPECT_EQ(Global::listOfKeysToBePushedtoCloud, (std::vector<int>{-1, 4}));
  Global::SaveCloudSaveList();
  // The number in the key is the position in the list and not the entry: -1 lies under 0 and 4
  // under 1.
  EXPECT_EQ(*Raw("listOfKeysToBePushedtoCloud0"), PreferenceValue(int32_t{-1}));
  EXPECT_EQ(*Raw("listOfKeysToBePushedtoCloud1"), PreferenceValue(int32_t{4}));

  Global::ResetForTests();  // a new launch starts with an empty list
  // Both keys are still stored, but the load goes by the length of the list in memory, which is 0
  // after the reset, so it reads none of them.
  Global::LoadCloudSaveList();
  EXPECT_TRUE(Global::listOfKeysToBePushedtoCloud.empty());
}

}  // namespace
}  // namespace global_test
