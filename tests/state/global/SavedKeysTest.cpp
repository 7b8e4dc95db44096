// The families of indexed keys, the device-only keys, and the values that
// earlier runs stored under their features' own keys, which the saved state
// now owns: each must read back through its new accessor exactly as before.

#include <climits>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

#include "state/global/GlobalTestSupport.h"

namespace global_test {
namespace {

using engine::PlayerPrefs;
using engine::PreferenceValue;

// --- The families as a whole -------------------------------------------------------------------

TEST(GlobalFamilies, NamesArePrefixesAreUniqueAndNoKeyBelongsToTwoPlaces) {
  std::set<std::string_view> names;
  // A family is told apart by prefix and infix together, as several share the prefix CITY. The "-"
  // stands for no infix, so a family with one index and one whose infix is empty count as
  // different patterns.
  std::set<std::pair<std::string_view, std::string_view>> patterns;
  for (const GlobalFamilyEntry& f : Global::Families()) {
    EXPECT_TRUE(names.insert(f.name).second) << "name twice: " << f.name;
    EXPECT_TRUE(patterns.insert({f.prefix, f.infix.value_or("-")}).second) << "pattern twice: " << f.prefix;
    EXPECT_FALSE(f.prefix.empty()) << f.name;
    // A catalogue key that looked like a family key would be two things at once.
    for (const GlobalCatalogueEntry& e : Global::Catalogue()) EXPECT_FALSE(f.Matches(e.key)) << f.name << " " << e.key;
  }
  // The lookup goes by the family's name, which need not be its prefix: levelAllStars has keys
  // that begin with CITY. An unknown name gives a null pointer and no exception.
  ASSERT_NE(Global::FindFamily("citiesDownloaded"), nullptr);
  EXPECT_EQ(Global::FindFamily("nope"), nullptr);
}

TEST(GlobalFamilies, KeysAreThePrefixTheIndexesAndTheInfix) {
  const GlobalFamilyEntry* curLN = Global::FindFamily("curLN");
  const GlobalFamilyEntry* las = Global::FindFamily("levelAllStars");
  const GlobalFamilyEntry* nc = Global::FindFamily("NCIUL");
  const GlobalFamilyEntry* ncLate = Global::FindFamily("NCIUL_");
  // The pointers are dereferenced from here on, so a name that is not found has to end the test at
  // this point.
  ASSERT_TRUE(curLN && las && nc && ncLate);
  EXPECT_EQ(curLN->Key(7), "curLN7");
  // Built as CITY, 3, LAS, 12: the infix stands between the two indexes. In the NCIUL families
  // nothing stands between them, so 0 and 5 give NCIUL05.
  EXPECT_EQ(las->Key(3, 12), "CITY3LAS12");
  EXPECT_EQ(nc->Key(0, 5), "NCIUL05");
  // With no separator the indexes cannot be told apart again: 11 and 3 give NCIUL_113, and so
  // would 1 and 13. Keys can be built from indexes, but not split back into them with certainty.
  EXPECT_EQ(ncLate->Key(11, 3), "NCIUL_113");

  struct Case {
    const GlobalFamilyEntry* family;
    const char* key;
    bool matches;
  };
  // A match covers the whole key from its first character, so ccurLN7 is no curLN key although it
  // ends like one. NCIUL_113 begins with NCIUL, but the underscore is no digit, which keeps it out
  // of that family.
  for (const Case& c : {Case{curLN, "curLN7", true}, Case{curLN, "curLN", false}, Case{curLN, "curLNx", false},
                        Case{curLN, "ccurLN7", false}, Case{las, "CITY3LAS12", true}, Case{las, "CITY3LACPC12", false},
                        Case{las, "CITYLAS1", false}, Case{las, "CITY3LAS", false}, Case{nc, "NCIUL05", true},
                        Case{nc, "NCIUL_113", false}, Case{ncLate, "NCIUL_113", true}}) {
    EXPECT_EQ(c.family->Matches(c.key), c.matches) << c.family->name << " " << c.key;
  }
}

TEST(GlobalFamilies, SavedAndDeviceOnlyKeysAreTwoSeparateSets) {
  for (const char* key : {"CTU", "TC", "PitchWinStreak", "curLN3", "CITY2LACPC7", "NCPUL_120", "exterior37",
                          "PopupIsDailyRewardEnabledForUser", "currentDay", "UFBAR1"}) {
    EXPECT_TRUE(Global::IsSavedKey(key)) << key;
    EXPECT_FALSE(Global::IsDeviceOnlyKey(key)) << key;
  }
  for (const char* key : {"__ManifestHashes", "bundleVersion4", "_TotalListOfKeys", "IsAdDataLoaded"}) {
    EXPECT_TRUE(Global::IsDeviceOnlyKey(key)) << key;
    EXPECT_FALSE(Global::IsSavedKey(key)) << key;
  }
  // An undeclared key belongs to neither set, so a false answer from one of the two calls does not
  // mean that the other would say true.
  EXPECT_FALSE(Global::IsSavedKey("somethingNobodyDeclared"));
  EXPECT_FALSE(Global::IsDeviceOnlyKey("somethingNobodyDeclared"));
  // A family's prefix with its indexes missing, cut short or followed by more.
  for (const char* key : {"curLN", "curLNx3", "CITY2LAS", "CITY2LAS7x", "CITYLAS7", "exterior_", "MissionIsUnlocked11_",
                          "MissionIsUnlocked_x", "3curLN"})
    EXPECT_FALSE(Global::IsSavedKey(key)) << key;
}

using GlobalCatalogueKeys = GlobalTest;

// Code that builds its keys itself (a mission's value, an achievement's
// flag) reaches the store only with a key the saved state owns.
TEST_F(GlobalCatalogueKeys, AKeyBuiltAtRunTimeIsUsableOnlyWhenTheSavedStateOwnsIt) {
  // The last two are device-only keys, for which IsSavedKey is false, yet CatalogueKey accepts
  // them as well.
  for (const char* key : {"CTU", "curLN3", "MissionIsUnlocked11_3", "isClaimed4", "bundleVersion4", "IsAdDataLoaded"}) {
    SCOPED_TRACE(key);
    const SavedKeyName saved = Global::CatalogueKey(key);
    EXPECT_EQ(saved.key(), key);
    // Goes straight to the raw value: curLN3 takes the number 7 as it is, although its array is
    // saved as scrambled text. Whoever uses such a key has to apply the encoding.
    saved.SetInt(7);
    EXPECT_EQ(Raw(key), std::optional<PreferenceValue>(int32_t{7}));
    EXPECT_EQ(saved.GetInt(), 7);
  }
  for (const char* key : {"somethingNobodyDeclared", "curLN", "isClaimedX"}) {
    // The exception comes when the name is asked for, before there is anything to write through,
    // so the store gains no key.
    EXPECT_THROW(Global::CatalogueKey(key), std::out_of_range) << key;
    EXPECT_FALSE(PlayerPrefs::HasKey(key));
  }
}

using GlobalFamilyRows = GlobalTest;

// Each family reads its default from an empty store, stores its raw form under
// its own key only, and reads back what was written.
TEST_F(GlobalFamilyRows, EveryFamilyStoresItsRawFormUnderItsKeyAndReadsBack) {
  for (const GlobalFamilyEntry& f : Global::Families()) {
    SCOPED_TRACE(f.name);
    // Having an infix, even an empty one, is what marks a family with two indexes. The accessors
    // below take two in either case, and a family with one ignores the 2: its key ends in 4 alone.
    const bool two = f.infix.has_value();
    const std::string key = two ? f.Key(4, 2) : f.Key(4);
    store().DeleteAll();
    GlobalValue written;
    PreferenceValue raw;
    // Each branch checks the default on the empty store, where the encoding has one to compare,
    // and then picks a value together with the raw form it must take in the store.
    switch (f.encoding) {
      case GlobalEncoding::Flag:
        EXPECT_EQ(f.get(4, 2),
                  GlobalValue(f.access == GlobalAccess::FlagWithoutDefault ? false : std::get<bool>(f.defaultValue)));
        written = true;
        raw = int32_t{1};
        break;
      case GlobalEncoding::PlainInt:
        EXPECT_EQ(f.get(4, 2), GlobalValue(std::get<int32_t>(f.defaultValue)));
        // A negative number shows that the sign survives the plain form.
        written = int32_t{-7};
        raw = int32_t{-7};
        break;
      case GlobalEncoding::ScrambledInt:
        EXPECT_EQ(f.get(4, 2), GlobalValue(std::get<int32_t>(f.defaultValue)));
        written = int32_t{12};
        raw = Global::ScrambledText(12);
        break;
      case GlobalEncoding::Float:
        written = 2.5f;
        raw = 2.5f;
        break;
      case GlobalEncoding::Text:
        EXPECT_EQ(f.get(4, 2), GlobalValue(std::string(std::get<std::string_view>(f.defaultValue))));
        written = std::string("{\"upgradeLevel\":2}");
        raw = std::string("{\"upgradeLevel\":2}");
        break;
    }
    // Checked before the set below, so a default that was stored merely by being read cannot hide
    // behind the key written next.
    EXPECT_TRUE(store().Keys().empty()) << "reading wrote something";
    f.set(4, 2, written);
    EXPECT_EQ(store().Keys(), std::vector<std::string>{key});
    EXPECT_EQ(Raw(key), std::optional<PreferenceValue>(raw));
    EXPECT_EQ(f.get(4, 2), written);
    EXPECT_TRUE(Global::IsSavedKey(key));
  }
}

// --- Values stored before their keys moved into the saved state ----------------------------------

using GlobalMovedKeys = GlobalTest;

// An earlier run wrote these under the feature's own key and encoding; the
// accessor that replaced the feature's call must read the same value, and
// writing through it must leave the same raw form.
TEST_F(GlobalMovedKeys, ValuesSavedUnderTheOldKeysReadBackThroughTheNewAccessors) {
  struct Case {
    const char* key;
    // Put into the store directly, past the accessors and their encoding, so the test does not
    // depend on the new code having written it.
    PreferenceValue stored;  // as the feature's own code stored it
    std::function<GlobalValue()> read;
    GlobalValue expected;
  };
  // The raw forms differ by key: some numbers are shuffled integers, others plain, and dates and
  // JSON are text. SCED appears twice, since 1 reads true while 2 reads false.
  const Case cases[] = {
      {"TC", Global::Shuffle(250), [] { return GlobalValue(Global::TC()); }, int32_t{250}},
      {"TG", Global::Shuffle(0), [] { return GlobalValue(Global::TG()); }, int32_t{0}},
      {"PL", Global::Shuffle(7), [] { return GlobalValue(Global::PL()); }, int32_t{7}},
      {"lastTarget", Global::Shuffle(90), [] { return GlobalValue(Global::lastTarget()); }, int32_t{90}},
      {"PitchWinStreak", int32_t{4}, [] { return GlobalValue(Global::WinStreak()); }, int32_t{4}},
      {"SCED", int32_t{1}, [] { return GlobalValue(Global::ShouldCalculateEventDate()); }, true},
      {"SCED", int32_t{2}, [] { return GlobalValue(Global::ShouldCalculateEventDate()); }, false},
      {"IsChallengeExpiredPopUpShown", int32_t{1},
       [] { return GlobalValue(Global::IsChallengeExpiredWithoutInternet()); }, true},
      {"previousWeekDaySessionDataInTimestamp", int32_t{1700000000},
       [] { return GlobalValue(Global::previousSessionInTimeStamp()); }, int32_t{1700000000}},
      {"isAnnouncingFirstTimeForTheMonth", int32_t{0},
       [] { return GlobalValue(Global::isAnnouncingFirstTimeForTheMonth()); }, false},
      {"LastPlayedCityID", int32_t{5}, [] { return GlobalValue(Global::LastPlayedCityID()); }, int32_t{5}},
      {"currentDay", std::string("03/01/2024 10:00:00"), [] { return GlobalValue(Global::savedDay()); },
       std::optional<std::string>("03/01/2024 10:00:00")},
      {"Language", std::string("Arabic"), [] { return GlobalValue(Global::oldLanguageSelected()); },
       std::string("Arabic")},
      {"PopupIsDailyRewardEnabledForUser", int32_t{1},
       [] { return GlobalValue(Global::IsDailyRewardEnabledForUser()); }, true},
      {"ForceUpdateTime", std::string("1700000000000"), [] { return GlobalValue(Global::ForceUpdateTime()); },
       std::string("1700000000000")},
      {"RetentionEvent_Seg_retention_d7_passed", std::string("fired"),
       [] { return GlobalValue(Global::RetentionEvent_Seg_retention_d7_passed()); }, std::string("fired")},
      {"lastLevelPopUpShowedPerCityWithAll3StarComplete6", int32_t{1},
       [] { return GlobalValue(Global::Indexed::lastLevelPopUpShowedPerCityWithAll3StarComplete(6)); }, true},
      {"citiesDownloaded9", int32_t{1}, [] { return GlobalValue(Global::Indexed::citiesDownloaded(9)); }, true},
      {"IUL3", Global::Shuffle(2), [] { return GlobalValue(Global::Indexed::IUL(3)); }, int32_t{2}},
      // The upgrade levels read a stored form below 1 as no level, as before.
      {"IUL3", int32_t{0}, [] { return GlobalValue(Global::Indexed::IUL(3)); }, int32_t{0}},
      {"NCPUL_113", int32_t{-5}, [] { return GlobalValue(Global::Indexed::NCPUL_(11, 3)); }, int32_t{0}},
      {"NCAUL05", Global::Shuffle(3), [] { return GlobalValue(Global::Indexed::NCAUL(0, 5)); }, int32_t{3}},
      {"NewCitiesProductUpgradeStartTime_124", Global::Shuffle(1600),
       [] { return GlobalValue(Global::Indexed::NewCitiesProductUpgradeStartTime_(12, 4)); }, int32_t{1600}},
      {"exterior_125", std::string("{\"id\":5}"), [] { return GlobalValue(Global::Indexed::exterior_(12, 5)); },
       std::string("{\"id\":5}")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Some keys come up more than once with different stored forms, so each case starts from an
    // empty store.
    store().DeleteAll();
    store().Set(c.key, c.stored);
    EXPECT_EQ(c.read(), c.expected);
  }
}

TEST_F(GlobalMovedKeys, AbsentValuesReadTheDefaultsTheFeaturesUsed) {
  EXPECT_EQ(Global::PL(), 1);  // a new player is level 1
  EXPECT_EQ(Global::LastPlayedCityID(), -1);
  // Unlike the flag arrays, whose missing keys read false, this flag is true until something is
  // stored.
  EXPECT_TRUE(Global::isAnnouncingFirstTimeForTheMonth());
  EXPECT_EQ(Global::PnPermissionTotalCitiesImplementedLast(), 16);
  // An empty optional, and not empty text, tells a day that was never saved from one that was.
  EXPECT_EQ(Global::savedDay(), std::nullopt);
  EXPECT_EQ(Global::oldLanguageSelected(), "English");
  EXPECT_FALSE(Global::HasSaved("lastTarget"));
  // HasSaved asks whether the key exists, not what it holds, so storing 0 is enough to make it
  // true.
  Global::set_lastTarget(0);
  EXPECT_TRUE(Global::HasSaved("lastTarget"));
  // A name that belongs to no property gives false instead of throwing.
  EXPECT_FALSE(Global::HasSaved("noSuchProperty"));
  // The store holds nothing but the value set above, which shows that none of the reads before it
  // stored its default.
  EXPECT_TRUE(store().Keys() == std::vector<std::string>{"lastTarget"});
}

}  // namespace
}  // namespace global_test
