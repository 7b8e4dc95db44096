// The saved-value encodings and the catalogue of saved properties: every row
// reads its default from an empty store, stores its raw form under its own key
// only, and reads back what was written.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <variant>

#include "contracts/Quests.h"
#include "contracts/events/Carnival.h"
#include "engine/core/Log.h"
#include "engine/core/LogQuote.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "engine/system/Application.h"
#include "state/global/GlobalTestSupport.h"
#include "support/TempFolder.h"

namespace global_test {
namespace {

using engine::PreferenceValue;

// --- The scramble ---------------------------------------------------------------

TEST(GlobalScramble, IsABijectionThatKeepsTheSignAndInvertsExactly) {
  uint32_t x = 0x12345678u;  // a fixed xorshift stream: many values, always the same ones
  std::vector<int32_t> values = {0, 1, -1, 2, 3, INT32_MAX, INT32_MIN, 100, -100, 960, 1616218200};
  for (int i = 0; i < 20000; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    values.push_back(static_cast<int32_t>(x));
  }
  for (int32_t v : values) {
    SCOPED_TRACE(v);
    EXPECT_EQ(Global::Unshuffle(Global::Shuffle(v)), v);
    EXPECT_EQ(Global::Shuffle(Global::Unshuffle(v)), v);
    EXPECT_EQ(Global::Shuffle(v) < 0, v < 0);
  }
  // Each bit position goes to its own position: the scramble is a permutation
  // followed by a mask, not something that merges bits.
  std::set<uint32_t> images;
  const uint32_t zero = static_cast<uint32_t>(Global::Shuffle(0));
  for (int k = 0; k < 32; ++k) {
    uint32_t image = static_cast<uint32_t>(Global::Shuffle(static_cast<int32_t>(1u << k))) ^ zero;
    EXPECT_EQ(std::popcount(image), 1) << "bit " << k;
    images.insert(image);
  }
  EXPECT_EQ(images.size(), 32u);
}

// Values saved by earlier runs are read with the same pair; a changed
// permutation or mask would make every saved wallet and counter unreadable.
TEST(GlobalScramble, KeepsTheStoredFormsOfEarlierRuns) {
  EXPECT_EQ(Global::Shuffle(0), 0x5A3C96E1);
  EXPECT_EQ(Global::Shuffle(1), 1513920233);
  EXPECT_EQ(Global::Shuffle(12345), 1497142890);
  EXPECT_EQ(Global::Shuffle(-1), -1513920226);
}

using GlobalSecureInt = GlobalTest;

TEST_F(GlobalSecureInt, DecidesPresenceByTheKeySoEveryValueReadsBackAsItself) {
  EXPECT_EQ(Global::GetSecureInt("never", 3), 3);
  EXPECT_EQ(Global::GetSecureInt2("never", -1), -1);

  // The value whose scrambled form equals the default is a real value too: a
  // reader that compared the stored integer with the default would lose it.
  const int32_t lookalike = Global::Unshuffle(3);
  engine::PlayerPrefs::SetInt("stock", Global::Shuffle(lookalike));
  ASSERT_EQ(*Raw("stock"), PreferenceValue(int32_t{3}));
  EXPECT_EQ(Global::GetSecureInt("stock", 3), lookalike);
  EXPECT_EQ(Global::GetSecureInt2("stock", 3), lookalike);

  for (int32_t v : {0, -1, -250, 7, INT32_MIN}) {
    engine::PlayerPrefs::SetInt("value", Global::Shuffle(v));
    EXPECT_EQ(Global::GetSecureInt("value", 0), v);
    EXPECT_EQ(Global::GetSecureInt2("value", 0), v);
  }

  // A text under the key is no scrambled integer.
  engine::PlayerPrefs::SetString("value", "12");
  EXPECT_EQ(Global::GetSecureInt("value", 5), 5);
}

// Every write stores the checked text; the int form of earlier runs reads as
// it always did, so a saved game from before keeps its wallet and records.
TEST_F(GlobalSecureInt, WritesTheCheckedTextAndStillReadsTheIntOfEarlierRuns) {
  // Pinned as KeepsTheStoredFormsOfEarlierRuns pins the ints: Shuffle's bits in hex, then the check.
  EXPECT_EQ(Global::ScrambledText(0), "5a3c96e1787a8bb1");
  EXPECT_EQ(Global::ScrambledText(1), "5a3c96e92e4a2710");

  engine::PlayerPrefs::SetInt("TC", Global::Shuffle(2500));  // a wallet saved by an earlier run
  engine::PlayerPrefs::SetInt("curLN2", Global::Shuffle(17));
  EXPECT_EQ(Global::TC(), 2500);
  Global::LoadCurrentLevelOfCities();
  EXPECT_EQ(Global::currentLevelNo.at(2), 17);

  for (int32_t v : {0, 1, -1, 2600, INT32_MAX, INT32_MIN}) {
    SCOPED_TRACE(v);
    Global::set_TC(v);
    ASSERT_EQ(*Raw("TC"), PreferenceValue(Global::ScrambledText(v)));
    EXPECT_EQ(Global::TC(), v);
  }
  // The kitchen upgrade levels read through their own reader, old and new forms.
  engine::PlayerPrefs::SetInt("IUL3", Global::Shuffle(4));
  EXPECT_EQ(Global::Indexed::IUL(3), 4);
  Global::Indexed::set_IUL(3, 5);
  EXPECT_EQ(*Raw("IUL3"), PreferenceValue(Global::ScrambledText(5)));
  EXPECT_EQ(Global::Indexed::IUL(3), 5);
}

// A stored value that is no scrambled integer reads the default, logs one
// error naming the key however often it is read, is kept aside, and stays in
// place through the write-back of that default; the player's next own value
// replaces it. The int 0 is what the store reads for an int row it cannot
// read: as a scrambled int it would be 1,822,202,290 coins.
TEST_F(GlobalSecureInt, AValueThatFailsItsCheckReadsTheDefaultAndIsKeptAside) {
  std::string changed = Global::ScrambledText(250);
  changed[3] = changed[3] == '0' ? '1' : '0';  // one digit of the bits
  std::string changedCheck = Global::ScrambledText(250);
  changedCheck[15] = changedCheck[15] == '0' ? '1' : '0';
  const PreferenceValue cases[] = {
      changed,
      changedCheck,
      Global::ScrambledText(250).substr(0, 8) + Global::ScrambledText(251).substr(8),  // another value's check
      "5A3C96E1" + Global::ScrambledText(0).substr(8),                                 // upper case
      std::string("5a3c96e1"),                                                         // the bits alone
      std::string("5a3c96e1787a8b\xc2\xbf"),  // sixteen bytes, two of them no hex digit nor ASCII
      std::string("12"),
      int32_t{0},
      3.5f,
  };
  Global::nextLevelNo.at(1) = 8;
  Global::SaveCurrentLevelOfCities();  // the player's other progress, which must read back unchanged
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    const std::string key = Global::IndexedKey("curLN", i);
    SCOPED_TRACE(key);
    store().Set(key, cases[i]);
    engine::LogCapture log;
    EXPECT_EQ(Global::GetSecureInt(key, 7), 7);
    Global::LoadCurrentLevelOfCities();  // the last reader, whose default the save writes back
    EXPECT_EQ(Global::currentLevelNo.at(i), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"" + key + "\""));
    // The line says what is stored: a text as a few of its bytes, escaped.
    if (const std::string* text = std::get_if<std::string>(&cases[i])) {
      EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"" + engine::LogQuote(*text) + "\""));
    }
    for (const engine::LogMessage& m : log.messages()) {
      EXPECT_TRUE(std::all_of(m.text.begin(), m.text.end(), [](char c) { return c >= 0x20 && c < 0x7f; })) << m.text;
    }
    ASSERT_TRUE(store().KeptAside(key).has_value());
    EXPECT_TRUE(engine::SamePreferenceValue(*store().KeptAside(key), cases[i]));

    Global::SaveCurrentLevelOfCities();  // the default written back
    EXPECT_TRUE(engine::SamePreferenceValue(*Raw(key), cases[i]));
  }
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) Global::currentLevelNo.at(i) = 90 + i;
  Global::SaveCurrentLevelOfCities();  // the player's own new values replace the damage
  Global::currentLevelNo.assign(24, 0);
  Global::nextLevelNo.assign(24, 0);
  Global::LoadCurrentLevelOfCities();
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) EXPECT_EQ(Global::currentLevelNo.at(i), 90 + i);
  EXPECT_EQ(Global::nextLevelNo.at(1), 8);

  // The wallet's own reader, on the 0 row.
  store().Set("TC", int32_t{0});
  EXPECT_EQ(Global::TC(), 0);  // not Unshuffle(0), the 1,822,202,290 coins it read before
}

// A scrambled write is the one row of its key: a process killed once the
// frame that wrote the text committed, with the next frame's writes under
// way, leaves that text, which reads; the killed frame leaves nothing, and a
// key still in the int form of earlier runs reads as it did.
TEST_F(GlobalSecureInt, AKillAfterTheTextIsWrittenLeavesValuesThatRead) {
  const testing_support::TempFolder folder("secure-int");
  const std::string file = folder.path() + "/prefs.sqlite";
  {
    engine::SqlitePreferenceStore earlierRun(file);
    earlierRun.Set("TC", int32_t{Global::Shuffle(2500)});
    earlierRun.Set("curLN2", int32_t{Global::Shuffle(17)});
    earlierRun.Set("PX", int32_t{Global::Shuffle(40)});
  }
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::SqlitePreferenceStore>(file));
    Global::set_TC(Global::TC() + 100);  // the int form replaced by the text
    Global::set_PX(55);
    engine::PlayerPrefs::Commit();  // the end of the frame
    Global::set_TC(9999);
    Global::set_PX(Global::PX() + 1);
    Global::Indexed::set_curLN(2, 30);
    ::kill(::getpid(), SIGKILL);
    ::_exit(1);  // not reached
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

  engine::LogCapture log;
  engine().SetService<engine::PreferenceStore>(std::make_shared<engine::SqlitePreferenceStore>(file));
  EXPECT_EQ(*Raw("TC"), PreferenceValue(Global::ScrambledText(2600)));
  EXPECT_EQ(Global::TC(), 2600);
  EXPECT_EQ(Global::PX(), 55);
  EXPECT_EQ(*Raw("curLN2"), PreferenceValue(int32_t{Global::Shuffle(17)})) << "untouched by the killed frame";
  EXPECT_EQ(Global::Indexed::curLN(2), 17);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST(GlobalKeys, IndexedKeysAppendTheDecimalIndexWithoutPadding) {
  EXPECT_EQ(Global::IndexedKey("curLN", 0), "curLN0");
  EXPECT_EQ(Global::IndexedKey("curLN", 7), "curLN7");
  EXPECT_EQ(Global::IndexedKey("curLN", 23), "curLN23");
  EXPECT_EQ(Global::IndexedKey("starsAchievedPerLevel", 959), "starsAchievedPerLevel959");
}

// The slot loops' key in its own buffer reads as the text key, at the
// buffer's edge and past it (a longer base is kept in a text), with the
// widest index.
TEST(GlobalKeys, ASlotsKeyInItsOwnBufferIsTheTextKey) {
  constexpr size_t kShort = Global::IndexedName::kShortBase;
  for (size_t length : {size_t{0}, size_t{1}, kShort - 1, kShort, kShort + 1, 3 * kShort})
    for (int index : {0, 9, 959, -1, INT_MAX, INT_MIN}) {
      const std::string base(length, 'k');
      EXPECT_EQ(std::string_view(Global::IndexedName(base, index)), base + std::to_string(index))
          << length << " characters, index " << index;
    }
}

// --- The catalogue as a whole ----------------------------------------------------------

// The tallies, which a frame's commit leaves for the level's result, are
// the lifetime counters a serve counts up; nothing the player is given (the
// experience, the player level, the coins, the gems) nor a lesson or an
// unlock is among them, since a kill in the middle of a level loses a
// tally's steps.
TEST(GlobalCatalogue, TheTalliesAreTheLifetimeCountersAndNoGrant) {
  const std::set<std::string, std::less<>> tallies = Global::TallyKeys();
  for (const char* counter :
       {"totalNoOfCustomersServed", "noOfHappyCustomer", "totalTipsEarned", "totalNoOfPastaServed",
        "totalNoOfDrinksServed", "Serve500CustomersInCity3", "totalXPEarned"})
    EXPECT_TRUE(tallies.count(counter)) << counter;
  for (const char* kept : {"PX", "PL", "TC", "TG", "lastTarget", "isPastaOnBoardingDone", "Ing2U", "SessionCount"})
    EXPECT_FALSE(tallies.count(kept)) << kept;
  for (const GlobalCatalogueEntry& e : Global::Catalogue()) {
    if (!tallies.count(e.key)) continue;
    EXPECT_EQ(e.group, GlobalGroup::Statistics) << e.key;
    EXPECT_TRUE(e.encoding == GlobalEncoding::PlainInt || e.encoding == GlobalEncoding::ScrambledInt) << e.key;
  }
}

TEST(GlobalCatalogue, NamesAndKeysAreUniqueAndTheFamiliesAreComplete) {
  std::set<std::string_view> names, keys;
  std::map<GlobalGroup, int> perGroup;
  for (const GlobalCatalogueEntry& e : Global::Catalogue()) {
    EXPECT_TRUE(names.insert(e.name).second) << "name twice: " << e.name;
    EXPECT_TRUE(keys.insert(e.key).second) << "key twice: " << e.key;
    EXPECT_FALSE(e.key.empty()) << e.name;
    ++perGroup[e.group];
    if (e.group == GlobalGroup::AutoCookers || e.group == GlobalGroup::FirstPlay ||
        e.group == GlobalGroup::Onboarding) {
      EXPECT_EQ(e.encoding, GlobalEncoding::Flag) << e.name;
    }
  }
  EXPECT_EQ(perGroup[GlobalGroup::AutoCookers], 52);
  EXPECT_EQ(perGroup[GlobalGroup::FirstPlay], 83);
  EXPECT_EQ(perGroup[GlobalGroup::Onboarding], 106);
  ASSERT_NE(Global::FindProperty("ChocolateTruffleUnlocked"), nullptr);
  EXPECT_EQ(Global::FindProperty("ChocolateTruffleUnlocked")->key, "CTU");
  EXPECT_EQ(Global::FindProperty("CTU"), nullptr);
}

// The rows whose key, reader or default is easy to get wrong: keys that differ
// from the name (odd spellings kept), the stocks and readers of the special
// items, defaults other than false, 0 and the empty text.
TEST(GlobalCatalogue, KeepsTheOddKeysReadersAndDefaults) {
  struct Row {
    const char* name;
    const char* key;
    GlobalEncoding encoding;
    GlobalAccess access;
    GlobalDefault def;
  };
  using E = GlobalEncoding;
  using A = GlobalAccess;
  const Row rows[] = {
      {"Ingredient2Unlocked", "Ing2U", E::ScrambledInt, A::Standard, int32_t{0}},
      {"isAppetizerUnlocked", "isAppetUnlocked", E::Flag, A::Standard, false},
      {"tandoorHalwaUnlocked", "TandoorHalwaUnlocked", E::Flag, A::Standard, false},
      {"IsTapasTamarindFrescaUnlock", "IsTapasTaramindFrescaUnlock", E::ScrambledInt, A::Standard, int32_t{0}},
      {"WaffleMapleSyrupUnlock", "WaffleMapleSyrup", E::ScrambledInt, A::Standard, int32_t{0}},
      {"RamenGyozaUnlock", "ramenGyozaUnlock", E::ScrambledInt, A::Standard, int32_t{0}},
      {"SI_1_Count", "SI_1_Count", E::ScrambledInt, A::SecureInt2, int32_t{3}},
      {"CakePopCount", "CakePopCount", E::ScrambledInt, A::Standard, int32_t{3}},
      {"BBQKeyLimeCount", "BBQKeyLimeCount", E::ScrambledInt, A::SecureInt2, int32_t{3}},
      {"DonutStCheesecakeBarsCount", "DonutCheesecakeBarsCount", E::ScrambledInt, A::Standard, int32_t{3}},
      {"totalNumberOfItemsUnlocked", "totalNumberOfItemsUnlocked", E::ScrambledInt, A::SecureInt2, int32_t{0}},
      {"IsAutoCookerEnabledForTacoStreet", "IsAutoCookerEnabledForTacoStreet", E::Flag, A::Standard, false},
      {"RepetALevelRightAfterPlayingIt", "RepeatALevelRightAfterPlayingIt", E::ScrambledInt, A::SecureInt2, int32_t{0}},
      {"totalNumberOfRedPastaSauceBurnt", "isRedPastaSauceBurnt", E::ScrambledInt, A::SecureInt2, int32_t{0}},
      {"NoOfCustomersServedInTexMex", "Serve500CustomersInCity3", E::ScrambledInt, A::Standard, int32_t{0}},
      {"NoOfHardShellserved", "NoOfHArdShellserved", E::ScrambledInt, A::Standard, int32_t{0}},
      {"MakeEverySingleAsianDish", "MakeEverySingleAsianDish", E::PlainInt, A::Standard, int32_t{0}},
      {"gameStartTime", "gameStartTime", E::Float, A::Standard, 0.0f},
      {"PopcornStreetTipMissionCleared", "popcornStreetTipMissionCleared", E::Flag, A::Standard, false},
      {"isDailyQuestClaimOnGrandReward", "isDailyQuestClaimOnGrandReward_v3", E::Flag, A::MirroredToDailyQuest, true},
      {"isDailyQuestGrandRewardInstruction", "isDailyQuestClaimOnGrandRewardInstruction_v3", E::Flag,
       A::MirroredToDailyQuest, false},
      {"isLetsStartCookingOnBoardingDone", "isLetsStartCookingBoardingDone", E::Flag, A::Standard, false},
      {"Islevel_1_BubbleteaOnboardingDone", "Islevel_1BubbleteaOnboardingDone", E::Flag, A::Standard, false},
      {"PopcornStreetLv1OnboardingDone", "popcornStreetLv1OnboardingDone", E::Flag, A::Standard, false},
      {"CaribbeanLevelFailedOnboardingDone", "caribbeanLevelFailedOnboardingDone", E::Flag, A::Standard, true},
      {"CaribbeanJukeBoxOnboardingDone", "caribbeanJukeBoxOnboardingDone", E::Flag, A::Standard, false},
      {"SuperChefEventStartTimestamp", "SuperChefEventStartTimestamp", E::PlainInt, A::Standard, int32_t{1616218200}},
      {"SuperChefEventEndTimestamp", "SuperChefEventEndTimestamp", E::PlainInt, A::Standard, int32_t{1616477400}},
      {"PelbinEventStartDateFromServer", "PelbinEventStartDateFromServer", E::Text, A::ZeroDateDefault,
       std::string_view("")},
      {"SuperChefEventEndedVersion", "SuperChefEventEndedVersion", E::ScrambledInt, A::Standard, int32_t{-1}},
      {"superChefEventEndDateForUser", "superChefEventEndDateForUser", E::Text, A::NullText, GlobalNone{}},
      {"SuperChefEventTicketsCollected", "SuperChefEventTicketsCollected", E::ScrambledInt, A::Standard, int32_t{100}},
      {"PelbinEventTicketsCollected", "PelbinEventTicketsCollected", E::ScrambledInt, A::Standard, int32_t{50}},
      {"PelbinEventLevelcompleted", "PelbinEventLevelcompleted", E::PlainInt, A::Standard, int32_t{1}},
      {"PelbinEventRecipeUnlockNo", "PelbinEventRecipeUnlockNo", E::Text, A::Standard, std::string_view("000")},
      {"cityIDForEnableChallenge", "cityIDForEnableChallenge", E::PlainInt, A::Standard, int32_t{-1}},
      {"ChallengeTriggerTime", "ChallengeTriggerTimeNew", E::PlainInt, A::Standard, int32_t{0}},
      {"ChallengeTriggerTime_Old", "ChallengeTriggerTime", E::Text, A::Standard, std::string_view("")},
      {"ChallengeFirstTime", "CFT", E::Flag, A::Standard, true},
      {"SettingChallengeFnshPopup", "chalFnshPopEnable", E::Flag, A::Standard, false},
      {"CarnivalChallengeStartTimestamp", "CarnivalChallengeStartTimestamp", E::PlainInt, A::Standard,
       int32_t{1616661000}},
      {"autoEnableQuestPopup", "autoEnableQuestPopup_v3", E::Flag, A::Standard, true},
      {"dailyQuestABTestingCategory", "dailyQuestABTestingCategory_v3", E::Text, A::Standard, std::string_view("")},
      {"LatestSeasonalEventLevelUnlocked", "LatestSeasonalEventLevelUnlocked", E::ScrambledInt, A::Standard,
       int32_t{1}},
      {"StarHaulEventStartTimestamp", "StarHaulEventStartTimestamp", E::PlainInt, A::Standard, int32_t{1614596400}},
      {"lastPartyClaimTime", "lastPartyClaimTim", E::Text, A::Standard, std::string_view("")},
      {"monetizedGCCollection", "mGCC", E::PlainInt, A::Standard, int32_t{0}},
      {"totalAdsRevenue", "totalAdRevenue", E::Float, A::Standard, 0.0f},
      {"lastAdEventTrackedForFacebook", "lastAdEventForFacebook", E::Float, A::Standard, -1.0f},
      {"TotalOffersRemaining", "TotalOffersRemaining", E::PlainInt, A::Standard, int32_t{10}},
      {"canShowPitchingSystem", "canShowPitchingSystem", E::Flag, A::Standard, true},
      {"ActiveOfferID", "ActiveOfferID", E::ScrambledInt, A::Standard, int32_t{2}},
      {"Piggy_Bank_Varient_for_FirebaseAnalytics", "Piggy_Bank_Varient_for_FirebaseAnalytics", E::Text, A::Standard,
       std::string_view("Non Payer")},
      {"earlyUnlockOffer", "TrvBrazilEarlyUnlock", E::Flag, A::FlagWithoutDefault, false},
      {"isBoosterEnabledForUser", "BoosterForUser", E::Flag, A::Standard, false},
      {"bucketID", "bucketID", E::Text, A::NullText, GlobalNone{}},
      {"experimentID", "experimentID", E::Text, A::Standard, std::string_view("null")},
      {"F_RMC_AB_Value_TRV_LimitedSale_Gem", "F_RMC_AB_Value_TRV_LimitedSale_Gem", E::Text, A::Standard,
       std::string_view("0")},
      {"oldLanguageSelected", "Language", E::Text, A::Standard, std::string_view("English")},
      {"playerID", "PiD", E::ScrambledInt, A::Standard, int32_t{0}},
      {"userGPlayID", "userGPlayID", E::Text, A::Standard, std::string_view("null")},
      {"SystemOldlanguage", "SystemOldlanguage", E::Text, A::NullText, GlobalNone{}},
      {"playfabID_InvitedPlayer", "playfabID_InvitedPlayer", E::Text, A::Standard, std::string_view("NONE")},
      {"isFbInviteDoneFirstTime", "isFbInviteDoneFirstTime", E::Flag, A::Standard, true},
      {"FirstLaunchDate", "FirstLaunchDate", E::Text, A::ServerTimeDefault, std::string_view("")},
      {"LastLaunchTime", "LastLaunchDate", E::Text, A::LeaguesTimeDefault, std::string_view("")},
      {"appLaunchDayData", "LaunchDates", E::Text, A::Standard, std::string_view("")},
      {"isRewardGivenForDataLoss", "isRewardGivenForDataLoss", E::Flag, A::Standard, true},
      {"isPlayerLevelUp", "PLU", E::Flag, A::Standard, false},
      {"Enable_count", "RUP", E::Flag, A::Standard, true},
      {"PlayerLessThanLevel11", "PlayerLessThanLevel11", E::Flag, A::Standard, true},
      {"levelNoForAnalytics", "levelNoForAnalytics", E::PlainInt, A::Standard, int32_t{1}},
      {"IsUpdateAvailable", "IUA", E::Flag, A::Standard, false},
      {"CurrentVersionCodeiOS", "CVCI", E::PlainInt, A::Standard, int32_t{1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const GlobalCatalogueEntry* e = Global::FindProperty(row.name);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->key, row.key);
    EXPECT_EQ(e->encoding, row.encoding);
    EXPECT_EQ(e->access, row.access);
    EXPECT_EQ(e->defaultValue, row.def);
  }
}

// --- Every row: default, raw stored form, round trip --------------------------------------

class GlobalCatalogueRows : public GlobalTest {
 protected:
  void SetUp() override {
    GlobalTest::SetUp();
    session_ = Install<FixedSessionClock>();
    leagues_ = Install<FixedLeaguesClock>();
  }

  GlobalValue ExpectedDefault(const GlobalCatalogueEntry& e) {
    switch (e.encoding) {
      case GlobalEncoding::Flag:
        return e.access == GlobalAccess::FlagWithoutDefault ? false : std::get<bool>(e.defaultValue);
      case GlobalEncoding::PlainInt:
      case GlobalEncoding::ScrambledInt:
        return std::get<int32_t>(e.defaultValue);
      case GlobalEncoding::Float:
        return std::get<float>(e.defaultValue);
      case GlobalEncoding::Text:
        break;
    }
    switch (e.access) {
      case GlobalAccess::NullText:
        return std::optional<std::string>();
      case GlobalAccess::ZeroDateDefault:
        return std::string("01/01/0001 00:00:00");
      case GlobalAccess::ServerTimeDefault:
        return session_->now.ToString();
      case GlobalAccess::LeaguesTimeDefault:
        return leagues_->now.ToString();
      default:
        return std::string(std::get<std::string_view>(e.defaultValue));
    }
  }

  // Values to write for a row of this kind, and the raw form each must leave in
  // the store.
  std::vector<std::pair<GlobalValue, PreferenceValue>> Samples(const GlobalCatalogueEntry& e) {
    std::vector<std::pair<GlobalValue, PreferenceValue>> out;
    switch (e.encoding) {
      case GlobalEncoding::Flag:
        out.push_back({true, int32_t{1}});
        out.push_back({false, int32_t{0}});
        break;
      case GlobalEncoding::PlainInt:
        for (int32_t v : {7, -5, 0, INT32_MAX, INT32_MIN}) out.push_back({v, v});
        break;
      case GlobalEncoding::ScrambledInt: {
        const int32_t lookalike = Global::Unshuffle(std::get<int32_t>(e.defaultValue));
        for (int32_t v : {lookalike, 7, -5, 0, 1, INT32_MAX, INT32_MIN}) out.push_back({v, Global::ScrambledText(v)});
        break;
      }
      case GlobalEncoding::Float:
        for (float v : {2.5f, -1.0f, 0.0f, 1.0e-7f}) out.push_back({v, v});
        break;
      case GlobalEncoding::Text:
        if (e.access == GlobalAccess::NullText) {
          out.push_back({std::optional<std::string>("12/25/2023 14:05:00"), std::string("12/25/2023 14:05:00")});
          out.push_back({std::optional<std::string>(""), std::string("")});
        } else {
          out.push_back({std::string("Bäckerei|3|"), std::string("Bäckerei|3|")});
          out.push_back({std::string(""), std::string("")});
        }
        break;
    }
    return out;
  }

  std::shared_ptr<FixedSessionClock> session_;
  std::shared_ptr<FixedLeaguesClock> leagues_;
};

TEST_F(GlobalCatalogueRows, EveryRowReadsItsDefaultStoresItsRawFormUnderItsKeyAndReadsBack) {
  int checked = 0, trueDefaults = 0;
  for (const GlobalCatalogueEntry& e : Global::Catalogue()) {
    if (e.customAccessors) continue;  // tested one by one below
    SCOPED_TRACE(std::string(e.name) + " under \"" + std::string(e.key) + "\"");
    store().DeleteAll();
    EXPECT_EQ(e.get(), ExpectedDefault(e));
    EXPECT_TRUE(store().Keys().empty()) << "reading wrote something";

    for (const auto& [value, raw] : Samples(e)) {
      store().DeleteAll();
      e.set(value);
      EXPECT_EQ(Raw(e.key), std::optional<PreferenceValue>(raw));
      EXPECT_EQ(store().Keys(), std::vector<std::string>{std::string(e.key)});
      EXPECT_EQ(e.get(), value);
    }

    if (e.encoding == GlobalEncoding::Flag) {
      // Only the integer 1 is true.
      for (int32_t raw : {2, -1}) {
        engine::PlayerPrefs::SetInt(e.key, raw);
        EXPECT_EQ(e.get(), GlobalValue(false)) << "stored " << raw;
      }
      // A flag stored as another type reads false, not its default.
      for (const PreferenceValue& raw : {PreferenceValue(std::string("1")), PreferenceValue(1.0f)}) {
        store().DeleteAll();
        store().Set(e.key, raw);
        EXPECT_EQ(e.get(), GlobalValue(false)) << "stored as type " << raw.index();
      }
      if (ExpectedDefault(e) == GlobalValue(true)) ++trueDefaults;
    }
    if (e.encoding == GlobalEncoding::Text && e.access == GlobalAccess::NullText) {
      e.set(std::optional<std::string>());
      EXPECT_FALSE(store().Has(e.key)) << "writing no value leaves the key absent";
    }
    ++checked;
  }
  EXPECT_GT(checked, 800);
  EXPECT_GT(trueDefaults, 0) << "a flag whose default is true shows a damaged flag is not read as missing";
}

TEST_F(GlobalCatalogueRows, TheTableAccessorsAreTheProperties) {
  Global::set_CakePopCount(0);
  EXPECT_EQ(Global::FindProperty("CakePopCount")->get(), GlobalValue(int32_t{0}));  // out of servings, not 3
  Global::FindProperty("oldLanguageSelected")->set(std::string("Arabic"));
  EXPECT_EQ(Global::oldLanguageSelected(), "Arabic");
  EXPECT_EQ(engine::PlayerPrefs::GetString("Language"), "Arabic");
  EXPECT_THROW(Global::FindProperty("CakePopCount")->set(std::string("3")), std::bad_variant_access);
}

// --- Rows whose accessors do more -----------------------------------------------------------

using GlobalSpecialProperties = GlobalTest;

TEST_F(GlobalSpecialProperties, DailyQuestFlagsAreHandedToTheManagerAfterTheyAreStored) {
  auto dailyQuests = Install<RecordingDailyQuests>();
  Global::set_isDailyQuestGrandRewardInstruction(true);
  Global::set_isDailyQuestClaimOnGrandReward(false);
  Global::set_isWelcomingOnBoardingDone(true);  // an ordinary flag: no hand-over

  ASSERT_EQ(dailyQuests->calls.size(), 2u);
  EXPECT_EQ(dailyQuests->calls[0].key, "isDailyQuestClaimOnGrandRewardInstruction_v3");
  EXPECT_EQ(dailyQuests->calls[0].type, contracts::e_DailyQuest_PlayerPrefType::BoolVal);
  EXPECT_EQ(dailyQuests->calls[0].storedAtCall, std::optional<PreferenceValue>(int32_t{1}));
  EXPECT_EQ(dailyQuests->calls[1].key, "isDailyQuestClaimOnGrandReward_v3");
  EXPECT_EQ(dailyQuests->calls[1].storedAtCall, std::optional<PreferenceValue>(int32_t{0}));
}

TEST_F(GlobalSpecialProperties, AZeroDrinkCounterStartsFromTheCoffeeCounter) {
  Global::set_totalNoOfCoffeeServed(12);
  EXPECT_EQ(Global::totalNoOfDrinksServed(), 12);
  EXPECT_EQ(*Raw("totalNoOfDrinksServed"), PreferenceValue(Global::ScrambledText(12)));

  Global::set_totalNoOfDrinksServed(20);
  EXPECT_EQ(Global::totalNoOfDrinksServed(), 20);

  // While both read 0 every read stores 0 again.
  store().DeleteAll();
  EXPECT_EQ(Global::totalNoOfDrinksServed(), 0);
  EXPECT_EQ(*Raw("totalNoOfDrinksServed"), PreferenceValue(Global::ScrambledText(0)));
}

TEST_F(GlobalSpecialProperties, MasterPackAlwaysReadsOnWhateverIsStored) {
  EXPECT_EQ(Global::F_RMC_AB_Value_TRV_MLPack_Master(), "1");
  Global::set_F_RMC_AB_Value_TRV_MLPack_Master("0");
  EXPECT_EQ(*Raw("F_RMC_AB_Value_TRV_MLPack_Master"), PreferenceValue(std::string("0")));
  EXPECT_EQ(Global::F_RMC_AB_Value_TRV_MLPack_Master(), "1");
}

TEST_F(GlobalSpecialProperties, DollarsSpentAreLoggedOnEveryReadAndWrite) {
  engine::LogCapture log;
  Global::set_totalUsdSpentOnIap(4.99f);
  EXPECT_EQ(*Raw("totalUsdSpentOnIap"), PreferenceValue(4.99f));
  EXPECT_EQ(Global::totalUsdSpentOnIap(), 4.99f);
  EXPECT_EQ(Global::totalUsdSpentOnIap(), 4.99f);
  EXPECT_TRUE(log.Contains("[Data Sync] Total Usd Spent - Setter - 4.99"));
  size_t getters = 0;
  for (const auto& m : log.messages()) getters += m.text == "[Data Sync] Total Usd Spent - Getter - 4.99";
  EXPECT_EQ(getters, 2u);
}

// The bus level that the cloud restore writes must survive: it indexes the
// bus pictures, and a dropped write would show every player the level-0 bus.
TEST_F(GlobalSpecialProperties, PartyBusLevelKeepsWhatIsWritten) {
  EXPECT_EQ(Global::partyBusLevel(), 0);
  Global::set_partyBusLevel(3);
  EXPECT_EQ(Global::partyBusLevel(), 3);
  EXPECT_EQ(*Raw("partyBusLevel"), PreferenceValue(int32_t{3}));
}

TEST_F(GlobalSpecialProperties, PurchaseCountBringsPayerTypeStoreConfigurationAndAnalyticsInLine) {
  auto payer = Install<RecordingStore>();
  auto serverIap = payer;
  auto properties = Install<RecordingPlayerProperties>();

  // A non-payer with the store configuration loaded and no update waiting.
  Global::set_noOfPurchasesDone(1);
  EXPECT_EQ(Global::noOfPurchasesDone(), 1);
  EXPECT_EQ(payer->type, TypeOfPayer::Payer);
  EXPECT_EQ(serverIap->restarted, 1);
  Global::set_noOfPurchasesDone(2);  // already a payer: nothing to restart
  EXPECT_EQ(serverIap->restarted, 1);
  EXPECT_EQ(properties->conversions, (std::vector<int>{1, 2}));
  EXPECT_EQ(serverIap->created, 0);

  // Writing 0 leaves the payer type alone and still reports.
  payer->type = TypeOfPayer::OfferConvertedPayer;
  Global::set_noOfPurchasesDone(0);
  EXPECT_EQ(payer->type, TypeOfPayer::OfferConvertedPayer);
  EXPECT_EQ(properties->conversions.back(), 0);
  EXPECT_EQ(serverIap->restarted, 1);

  // Without a store configuration and without an update one is created.
  serverIap->exists = false;
  Global::set_noOfPurchasesDone(0);
  EXPECT_EQ(serverIap->created, 1);

  // A first purchase while an update waits leaves the configuration as it is.
  serverIap->exists = false;
  payer->type = TypeOfPayer::NonPayer;
  Global::set_IsUpdateAvailable(true);
  Global::set_noOfPurchasesDone(1);
  EXPECT_EQ(payer->type, TypeOfPayer::Payer);
  EXPECT_EQ(serverIap->created, 1);
  EXPECT_EQ(serverIap->restarted, 1);
}

TEST_F(GlobalSpecialProperties, PurchaseCountIsStoredWithoutAnyOtherFeature) {
  Global::set_noOfPurchasesDone(4);
  EXPECT_EQ(*Raw("noOfPurchasesDone"), PreferenceValue(int32_t{4}));
}

// A new profile's analytics level reads 1 with nothing stored, so the first
// level's preparation leaves it unstored; every other value is stored, and
// once stored, 1 again is too.
TEST_F(GlobalSpecialProperties, TheAnalyticsLevelIsStoredOnceItIsOtherThanANewProfilesOne) {
  Global::set_levelNoForAnalytics(1);
  EXPECT_FALSE(Raw("levelNoForAnalytics"));
  EXPECT_EQ(Global::levelNoForAnalytics(), 1);
  for (int32_t level : {2, 1, 40}) {
    Global::set_levelNoForAnalytics(level);
    EXPECT_EQ(*Raw("levelNoForAnalytics"), PreferenceValue(level)) << level;
    EXPECT_EQ(Global::levelNoForAnalytics(), level);
  }
}

TEST_F(GlobalSpecialProperties, LatestUnlockedStreetIsStoredBeforeAnalyticsIsRefreshed) {
  auto properties = Install<RecordingPlayerProperties>();
  Global::set_LatestUnlockedCityID(6);
  EXPECT_EQ(Global::LatestUnlockedCityID(), 6);
  EXPECT_EQ(properties->highestCityCalls, 1);
  EXPECT_EQ(properties->storedStreetAtCall, 6);
}

TEST_F(GlobalSpecialProperties, LaunchDatesNeverStoredReadAsTheServerClocksNow) {
  // Without the session handler or the leagues clock: the device's time.
  EXPECT_EQ(Global::FirstLaunchDate(), "01/01/2026 12:00:00");
  EXPECT_EQ(Global::LastLaunchTime(), "01/01/2026 12:00:00");
  auto session = Install<FixedSessionClock>();
  auto leagues = Install<FixedLeaguesClock>();
  EXPECT_EQ(Global::FirstLaunchDate(), "03/17/2024 08:09:10");
  EXPECT_EQ(Global::LastLaunchTime(), "11/02/2023 21:00:05");
  Global::set_FirstLaunchDate("01/02/2020 03:04:05");
  EXPECT_EQ(Global::FirstLaunchDate(), "01/02/2020 03:04:05");
}

TEST_F(GlobalSpecialProperties, AgeRangeIsATwoEntryListHeldInMemory) {
  std::vector<std::string>& range = Global::UserFBAgeRange();
  EXPECT_EQ(range, (std::vector<std::string>{"null", "null"}));
  EXPECT_EQ(&Global::UserFBAgeRange(), &range);  // the held list, not a copy
  EXPECT_EQ(Global::UserFBAgeRange().size(), 2u);

  range[0] = "18";  // the friends callback does this; it stays in memory
  EXPECT_FALSE(store().Has("UFBAR0"));

  Global::set_UserFBAgeRange({"21", "35", "extra"});
  EXPECT_EQ(engine::PlayerPrefs::GetString("UFBAR0"), "21");
  EXPECT_EQ(engine::PlayerPrefs::GetString("UFBAR1"), "35");
  EXPECT_EQ(engine::PlayerPrefs::GetString("UFBAR2"), "extra");

  Global::ResetForTests();  // a new run reads the two first entries back
  engine::PlayerPrefs::SetString("UFBAR0", "13");
  engine::PlayerPrefs::DeleteKey("UFBAR1");
  EXPECT_EQ(Global::UserFBAgeRange(), (std::vector<std::string>{"13", "null"}));
}

TEST_F(GlobalSpecialProperties, GuestModeIsFixed) {
  engine::PlayerPrefs::SetString("DefalutUserModeForPB", "member");
  EXPECT_EQ(Global::DefalutUserModeForPB(), "guest");
}

// --- Computed properties ----------------------------------------------------------------------

using GlobalComputedProperties = GlobalTest;

TEST_F(GlobalComputedProperties, CarnivalChallengeFollowsTheRemoteRecordAndThePlayerLevel) {
  EXPECT_FALSE(Global::isCarnivalChallengeOn());  // no remote-configuration handler
  auto carnival = Install<FixedCarnival>();
  EXPECT_FALSE(Global::isCarnivalChallengeOn());  // no record yet

  struct Case {
    bool enabled;
    int unlockAt;
    int level;
    bool on;
  };
  for (const Case c : {Case{true, 5, 4, false}, Case{true, 5, 5, true}, Case{true, 5, 6, true},
                       Case{false, 5, 6, false}, Case{true, 1, 1, true}}) {
    SCOPED_TRACE(testing::Message() << c.enabled << " " << c.unlockAt << " " << c.level);
    carnival->record = contracts::CarnivalSwitchRecord{c.enabled, c.unlockAt};
    engine::PlayerPrefs::SetInt("PL", Global::Shuffle(c.level));
    EXPECT_EQ(Global::isCarnivalChallengeOn(), c.on);
  }
  store().Delete("PL");  // a new player is level 1
  carnival->record = contracts::CarnivalSwitchRecord{true, 2};
  EXPECT_FALSE(Global::isCarnivalChallengeOn());
}

TEST_F(GlobalComputedProperties, PlayerAgeCountsWholeDaysSinceTheFirstLaunch) {
  auto session = Install<FixedSessionClock>();
  EXPECT_EQ(Global::GetPlayerAge(), 0);  // no first launch recorded

  engine::LogCapture log;
  Global::set_FirstLaunchTimestamp(
      static_cast<int32_t>(Global::ConvertToTimestamp(session->now - engine::TimeSpan(36, 0, 0))));
  EXPECT_EQ(Global::GetPlayerAge(), 1);
  EXPECT_TRUE(log.Contains("---->>>> Player Age In Days: 1"));
  Global::set_FirstLaunchTimestamp(static_cast<int32_t>(Global::ConvertToTimestamp(session->now)) - 3 * 86400);
  EXPECT_EQ(Global::GetPlayerAge(), 3);
}

TEST_F(GlobalComputedProperties, PlayerAgeInMinutesRunsFromTheFirstKitchenTutorialInLocalTime) {
  EXPECT_EQ(Global::GetPlayerAgeInMinutes(), 100);  // tutorial not started yet

  clock().SetLocalOffsetSeconds(19800);  // the device five and a half hours ahead of UTC
  const int64_t utcNow = clock().UtcNowUnixMs() / 1000;
  Global::set_PastaKitchenFTUETimestamp(static_cast<int32_t>(utcNow - 90 * 60 - 30));
  EXPECT_EQ(Global::GetPlayerAgeInMinutes(), 90);
}

TEST_F(GlobalComputedProperties, NetworkTypeNamesTheReachability) {
  using engine::NetworkReachability;
  for (auto [reachability, text] : {std::pair{NetworkReachability::NotReachable, "nonetwork"},
                                    std::pair{NetworkReachability::ReachableViaCarrierDataNetwork, "mobiledata"},
                                    std::pair{NetworkReachability::ReachableViaLocalAreaNetwork, "wifi"}}) {
    engine::Application::set_internetReachability(reachability);
    EXPECT_EQ(Global::NetworkType(), text);
  }
  engine::Application::ResetForTests();
}

}  // namespace
}  // namespace global_test
