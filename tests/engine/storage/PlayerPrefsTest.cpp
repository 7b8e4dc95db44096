#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <climits>
#include <functional>
#include <limits>
#include <memory>
#include <set>

#include "StorageTest.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceHolds.h"
#include "engine/storage/PreferenceWrites.h"
#include "engine/storage/SqlitePreferenceStore.h"

using namespace std::string_literals;
using engine::PlayerPrefs;
using engine::PreferenceStore;
using engine::PreferenceValue;
using engine::SqlitePreferenceStore;

namespace storage_tests {
namespace {

struct PrefCase {
  const char* what;
  std::string key;
  PreferenceValue value;
};

std::string LongJson() {
  std::string json = "{\"Keys\":[";
  for (int i = 0; i < 3000; ++i) {
    if (i) json += ',';
    json += "{\"Key\":\"level_" + std::to_string(i) + "\",\"Encrypted\":" + (i % 2 ? "true" : "false") + "}";
  }
  return json + "]}";
}

// Keys and values the game really stores: enciphered Base64 names, folder-like
// names, sentinels, texts that look like numbers, and one very long JSON list.
std::vector<PrefCase> Cases() {
  return {
      {"plain int", "SessionCount", int32_t{42}},
      {"case differs", "sessioncount", int32_t{7}},
      {"minus one sentinel", "LastLevel", int32_t{-1}},
      {"int minimum", "MinStamp", int32_t{INT32_MIN}},
      {"int maximum", "MaxStamp", int32_t{INT32_MAX}},
      {"float", "MusicVolume", 2.1666667f},
      {"negative zero", "NegZero", -0.0f},
      {"denormal", "Tiny", std::numeric_limits<float>::denorm_min()},
      {"infinity", "Inf", -std::numeric_limits<float>::infinity()},
      {"nan with payload", "NaN", std::bit_cast<float>(uint32_t{0x7fc01234})},
      {"zero text", "Zero", "0"s},
      {"minus one text", "MinusOne", "-1"s},
      {"empty text", "EmptyValue", ""s},
      {"base64 key", "q8+Kw/47Rz0==", "Pq8sKw47Rzk1Yg=="s},
      {"folder key", "Leaderboard/LeagueData", "{\"league\":3}"s},
      {"quotes", "say \"hi\" it's", "'\"\\"s},
      {"sql in key and value", "'); DROP TABLE prefs; --", "' OR 1=1 --"s},
      {"unicode", "ключ-日本語-🍳", "Ünïcödé ☕"s},
      {"empty key", "", int32_t{3}},
      {"nul inside", "nul\0key"s, "a\0b"s},
      {"long json", "_TotalListOfKeys", LongJson()},
  };
}

bool SameValue(const PreferenceValue& a, const PreferenceValue& b) {
  if (a.index() != b.index()) return false;
  if (auto* fa = std::get_if<float>(&a))
    return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
  return a == b;
}

void ExpectAllCases(PreferenceStore& store) {
  for (const auto& c : Cases()) {
    auto got = store.Get(c.key);
    ASSERT_TRUE(got.has_value()) << c.what;
    EXPECT_TRUE(SameValue(*got, c.value)) << c.what;
  }
  EXPECT_EQ(store.Keys().size(), Cases().size());
}

// Each kind of store gets the same table: written through one instance, read
// back through another one (for SQLite a fresh open of the same file).
struct StoreKind {
  const char* name;
  std::function<std::shared_ptr<PreferenceStore>(const std::string& file)> open;
  bool reopens;
};

void PrintTo(const StoreKind& kind, std::ostream* os) { *os << kind.name; }

class PreferenceStoreKinds : public StorageTest, public ::testing::WithParamInterface<StoreKind> {
 protected:
  std::shared_ptr<PreferenceStore> Open() { return GetParam().open(InTemp("prefs.sqlite")); }
};

TEST_P(PreferenceStoreKinds, EveryValueComesBackExactlyUnderItsKey) {
  auto store = Open();
  for (const auto& c : Cases()) store->Set(c.key, c.value);
  ExpectAllCases(*store);
  if (GetParam().reopens) {
    store.reset();
    auto reopened = Open();
    ExpectAllCases(*reopened);
  }
}

TEST_P(PreferenceStoreKinds, ReplacingDeletingAndClearingAreKept) {
  auto store = Open();
  store->Set("Coins", int32_t{10});
  store->Set("Coins", "ten"s);  // a new type replaces the old one
  store->Set("Gone", 1.5f);
  store->Set("Kept", int32_t{1});
  store->Delete("Gone");
  store->Delete("NeverSet");
  if (GetParam().reopens) {
    store.reset();
    store = Open();
  }
  EXPECT_TRUE(SameValue(*store->Get("Coins"), "ten"s));
  EXPECT_FALSE(store->Has("Gone"));
  EXPECT_EQ(store->Keys(), (std::vector<std::string>{"Coins", "Kept"}));

  store->DeleteAll();
  store->Set("AfterClear", int32_t{2});
  if (GetParam().reopens) {
    store.reset();
    store = Open();
  }
  EXPECT_EQ(store->Keys(), std::vector<std::string>{"AfterClear"});
}

TEST_P(PreferenceStoreKinds, KeysComeBackSortedBytewiseAndOnlyTheExactKeyIsFound) {
  auto store = Open();
  // Written out of order; prefixes of each other, case, bytes above 0x7f
  // and a NUL inside.
  const std::vector<std::string> written = {"level10", "Level1",     "level1", "\xc3\xa9t\xc3\xa9",
                                            "level",   "level1\0x"s, "a",      "level2"};
  int32_t n = 0;
  for (const auto& key : written) store->Set(key, ++n);
  store->Delete("level2");
  if (GetParam().reopens) {
    store.reset();
    store = Open();
  }
  const std::vector<std::string> sorted = {"Level1",           "a", "level", "level1", "level1\0x"s, "level10",
                                           "\xc3\xa9t\xc3\xa9"};
  EXPECT_EQ(store->Keys(), sorted);
  n = 0;
  for (const auto& key : written) {
    ++n;
    EXPECT_EQ(store->Has(key), key != "level2") << key;
    if (key != "level2") {
      EXPECT_TRUE(SameValue(*store->Get(key), n)) << key;
    }
  }
  for (const std::string& missing : {"LEVEL1"s, "level1\0"s, "leve"s, "level100"s, ""s, "\xc3\xa9t"s})
    EXPECT_FALSE(store->Has(missing)) << missing;
}

// A walk over the keys keeps what it found while the version stays: it must
// move on with every key that comes or goes, whatever the value, and never
// come back to a number this or another store gave before; the keys listed
// after each step are the ones held then, in order.
TEST_P(PreferenceStoreKinds, TheKeySetVersionMovesOnWithEveryKeyThatComesOrGoesAndOnlyThen) {
  auto store = Open();
  store->Set("Coins", int32_t{10});
  store->Set("Stars", int32_t{1});
  using Keys = std::vector<std::string>;
  struct Step {
    const char* what;
    std::function<void(PreferenceStore&)> make;
    bool moves;
    Keys keys;
  };
  const Step steps[] = {
      {"a value changed", [](PreferenceStore& s) { s.Set("Coins", int32_t{11}); }, false, {"Coins", "Stars"}},
      {"a value of another type", [](PreferenceStore& s) { s.Set("Coins", "eleven"s); }, false, {"Coins", "Stars"}},
      {"the same value again", [](PreferenceStore& s) { s.Set("Stars", int32_t{1}); }, false, {"Coins", "Stars"}},
      {"a missing key deleted", [](PreferenceStore& s) { s.Delete("NeverSet"); }, false, {"Coins", "Stars"}},
      {"a key read", [](PreferenceStore& s) { (void)s.Get("Stars"); }, false, {"Coins", "Stars"}},
      {"a new key between two",
       [](PreferenceStore& s) { s.Set("Gems", int32_t{3}); },
       true,
       {"Coins", "Gems", "Stars"}},
      {"a new first key", [](PreferenceStore& s) { s.Set("A", int32_t{0}); }, true, {"A", "Coins", "Gems", "Stars"}},
      {"a key deleted", [](PreferenceStore& s) { s.Delete("Stars"); }, true, {"A", "Coins", "Gems"}},
      {"the deleted key back",
       [](PreferenceStore& s) { s.Set("Stars", int32_t{1}); },
       true,
       {"A", "Coins", "Gems", "Stars"}},
      {"everything deleted", [](PreferenceStore& s) { s.DeleteAll(); }, true, {}},
      {"a key after that", [](PreferenceStore& s) { s.Set("Z", int32_t{1}); }, true, {"Z"}},
  };
  std::set<uint64_t> given{store->KeySetVersion()};
  EXPECT_NE(store->KeySetVersion(), 0u);
  for (const Step& step : steps) {
    const uint64_t before = store->KeySetVersion();
    step.make(*store);
    const uint64_t after = store->KeySetVersion();
    if (step.moves) {
      EXPECT_TRUE(given.insert(after).second) << step.what << ": " << after << " was given before";
    } else {
      EXPECT_EQ(after, before) << step.what;
    }
    EXPECT_EQ(store->Keys(), step.keys) << step.what;
  }
  auto other = Open();
  EXPECT_TRUE(given.insert(other->KeySetVersion()).second) << "another store starts at a version already given";
}

// What came and went since a version, as a walk that kept the keys it found
// takes it up from there: each change in order, nothing from a version the
// store was never at, and nothing once the keys were replaced wholesale.
TEST_P(PreferenceStoreKinds, TheKeysThatCameAndWentSinceAVersionAreToldInOrder) {
  using Change = PreferenceStore::KeyChange;
  auto store = Open();
  store->Set("Coins", int32_t{10});
  const uint64_t start = store->KeySetVersion();
  store->Set("Coins", int32_t{11});
  store->Set("Gems", int32_t{3});
  const uint64_t middle = store->KeySetVersion();
  store->Delete("Coins");
  store->Set("Coins", int32_t{1});
  std::vector<Change> changes;
  ASSERT_TRUE(store->KeyChangesSince(start, changes));
  const auto said = [&changes] {
    std::vector<std::pair<std::string, bool>> out;
    for (const Change& c : changes) out.emplace_back(c.key, c.added);
    return out;
  };
  EXPECT_EQ(said(), (std::vector<std::pair<std::string, bool>>{{"Gems", true}, {"Coins", false}, {"Coins", true}}));
  ASSERT_TRUE(store->KeyChangesSince(middle, changes));
  EXPECT_EQ(said(), (std::vector<std::pair<std::string, bool>>{{"Coins", false}, {"Coins", true}}));
  ASSERT_TRUE(store->KeyChangesSince(store->KeySetVersion(), changes));
  EXPECT_TRUE(changes.empty());
  auto other = Open();
  EXPECT_FALSE(store->KeyChangesSince(other->KeySetVersion(), changes)) << "a version of another store";
  EXPECT_FALSE(store->KeyChangesSince(start + 1000000, changes)) << "a version not given yet";
  store->DeleteAll();
  store->Set("After", int32_t{1});
  EXPECT_FALSE(store->KeyChangesSince(start, changes)) << "the keys were replaced wholesale since";
}

INSTANTIATE_TEST_SUITE_P(
    , PreferenceStoreKinds,
    ::testing::Values(StoreKind{"Memory",
                                [](const std::string&) { return std::make_shared<engine::MemoryPreferenceStore>(); },
                                false},
                      StoreKind{"Sqlite",
                                [](const std::string& file) { return std::make_shared<SqlitePreferenceStore>(file); },
                                true}),
    [](const auto& p) { return std::string(p.param.name); });

// --- the PlayerPrefs facade ---

using PlayerPrefsTest = StorageTest;

TEST_F(PlayerPrefsTest, InstallsAMemoryStoreWhenNoneIsInstalled) {
  EXPECT_EQ(engine().FindService<PreferenceStore>(), nullptr);
  PlayerPrefs::SetInt("SessionCount", 3);
  ASSERT_NE(engine().FindService<PreferenceStore>(), nullptr);
  EXPECT_EQ(&PlayerPrefs::store(), engine().FindService<PreferenceStore>());
  EXPECT_EQ(PlayerPrefs::GetInt("SessionCount"), 3);
}

TEST_F(PlayerPrefsTest, UsesTheInstalledStore) {
  auto store = std::make_shared<engine::MemoryPreferenceStore>();
  store->Set("FromProgram", "yes"s);
  engine().SetService<PreferenceStore>(store);
  EXPECT_EQ(PlayerPrefs::GetString("FromProgram"), "yes");
  PlayerPrefs::SetFloat("Volume", 0.25f);
  EXPECT_TRUE(store->Has("Volume"));
}

TEST_F(PlayerPrefsTest, MissingOrOtherTypedKeysGiveTheFallback) {
  PlayerPrefs::SetInt("Int", 5);
  PlayerPrefs::SetFloat("Float", 5.0f);
  PlayerPrefs::SetString("String", "5");

  struct Read {
    const char* key;
    int32_t asInt;
    float asFloat;
    std::string asString;
  };
  // Fallbacks: -1, -2.5 and "none" stand out from every stored value.
  const Read table[] = {
      {"Int", 5, -2.5f, "none"},      {"Float", -1, 5.0f, "none"}, {"String", -1, -2.5f, "5"},
      {"Missing", -1, -2.5f, "none"}, {"int", -1, -2.5f, "none"},  // keys are case-sensitive
  };
  for (const auto& r : table) {
    EXPECT_EQ(PlayerPrefs::GetInt(r.key, -1), r.asInt) << r.key;
    EXPECT_EQ(PlayerPrefs::GetFloat(r.key, -2.5f), r.asFloat) << r.key;
    EXPECT_EQ(PlayerPrefs::GetString(r.key, "none"), r.asString) << r.key;
  }
  EXPECT_EQ(PlayerPrefs::GetInt("Missing"), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("Missing"), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetString("Missing"), "");
}

TEST_F(PlayerPrefsTest, HasKeyDeleteKeyAndDeleteAll) {
  PlayerPrefs::SetString("A", "");
  PlayerPrefs::SetInt("B", 0);
  EXPECT_TRUE(PlayerPrefs::HasKey("A"));  // an empty value is still a key
  PlayerPrefs::DeleteKey("A");
  EXPECT_FALSE(PlayerPrefs::HasKey("A"));
  EXPECT_TRUE(PlayerPrefs::HasKey("B"));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("B"));
  PlayerPrefs::Save();
}

// The game never calls Save before it is swiped away; every frame's writes
// must be in the file once the frame has ended (the program commits then),
// whatever the process does next. Three frames: the first two commit, the
// third dies half-way through its writes and must leave no trace at all.
TEST_F(PlayerPrefsTest, EveryCommittedFrameSurvivesAProcessKilledWithoutSave) {
  const std::string file = InTemp("prefs.sqlite");
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    engine().SetService<PreferenceStore>(std::make_shared<SqlitePreferenceStore>(file));
    PlayerPrefs::SetInt("Overwritten", 1);
    for (const auto& c : Cases()) {
      if (auto* i = std::get_if<int32_t>(&c.value))
        PlayerPrefs::SetInt(c.key, *i);
      else if (auto* f = std::get_if<float>(&c.value))
        PlayerPrefs::SetFloat(c.key, *f);
      else
        PlayerPrefs::SetString(c.key, std::get<std::string>(c.value));
    }
    PlayerPrefs::Commit();  // the end of the first frame
    PlayerPrefs::SetInt("Overwritten", 2);
    PlayerPrefs::SetInt("Deleted", 1);
    PlayerPrefs::DeleteKey("Deleted");
    PlayerPrefs::Commit();  // the second
    PlayerPrefs::SetInt("Overwritten", 3);
    PlayerPrefs::SetString("SessionCount", "the killed frame");
    PlayerPrefs::SetInt("OnlyInTheKilledFrame", 1);
    ::kill(::getpid(), SIGKILL);
    ::_exit(1);  // not reached
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

  engine().SetService<PreferenceStore>(std::make_shared<SqlitePreferenceStore>(file));
  for (const auto& c : Cases()) {
    if (auto* i = std::get_if<int32_t>(&c.value))
      EXPECT_EQ(PlayerPrefs::GetInt(c.key, 99), *i) << c.what;
    else if (auto* f = std::get_if<float>(&c.value))
      EXPECT_EQ(std::bit_cast<uint32_t>(PlayerPrefs::GetFloat(c.key, 99.0f)), std::bit_cast<uint32_t>(*f)) << c.what;
    else
      EXPECT_EQ(PlayerPrefs::GetString(c.key, "missing"), std::get<std::string>(c.value)) << c.what;
  }
  EXPECT_EQ(PlayerPrefs::GetInt("Overwritten"), 2);
  EXPECT_FALSE(PlayerPrefs::HasKey("Deleted"));
  EXPECT_FALSE(PlayerPrefs::HasKey("OnlyInTheKilledFrame"));
}

// A result granted over several frames and what it implies (the demo's
// stars and coins, then the wipe) are written under a hold: a process that
// dies, or a store closed, before the hold ends keeps the state before the
// result, and once the last of the holds ends the next commit writes them
// all. Taking the hold first commits what was set before it.
TEST_F(PlayerPrefsTest, WritesUnderAHoldAreSavedTogetherAfterItsEndOrNotAtAll) {
  enum class End { KillUnderTheHold, CloseUnderTheHold, KillUnderTheSecondHold, KillAfterTheRelease };
  struct Case {
    const char* what;
    End end;
    std::vector<std::string> keys;  // what the file holds afterwards
  };
  const Case cases[] = {
      {"killed under the hold", End::KillUnderTheHold, {"Before"}},
      {"closed under the hold", End::CloseUnderTheHold, {"Before"}},
      {"killed with one of two holds ended", End::KillUnderTheSecondHold, {"Before"}},
      {"killed after the release's commit", End::KillAfterTheRelease, {"Before", "Coins", "Stars", "Wiped"}},
  };
  for (const Case& c : cases) {
    const std::string file = InTemp(std::string("prefs-") + std::to_string(static_cast<int>(c.end)) + ".sqlite");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto store = std::make_shared<SqlitePreferenceStore>(file);
      engine().SetService<PreferenceStore>(store);
      PlayerPrefs::SetInt("Before", 1);
      engine::HoldPreferenceCommits();
      if (c.end == End::KillUnderTheSecondHold) engine::HoldPreferenceCommits();
      PlayerPrefs::SetInt("Coins", 61);
      PlayerPrefs::Commit();  // a frame
      PlayerPrefs::SetInt("Stars", 3);
      PlayerPrefs::Save();  // the game's own call
      if (c.end == End::CloseUnderTheHold) {
        engine().RemoveService<PreferenceStore>();
        store.reset();
        ::_exit(0);
      }
      if (c.end != End::KillUnderTheHold) {
        PlayerPrefs::DeleteKey("Coins");
        PlayerPrefs::SetInt("Coins", 61);
        PlayerPrefs::SetInt("Wiped", 1);
        engine::ReleasePreferenceCommits();
        PlayerPrefs::Commit();
      }
      ::kill(::getpid(), SIGKILL);
      ::_exit(1);  // not reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    SqlitePreferenceStore reopened(file);
    EXPECT_EQ(reopened.Keys(), c.keys) << c.what;
  }

  // A release with no hold open does nothing; commits go on as before.
  auto store = std::make_shared<SqlitePreferenceStore>(InTemp("prefs.sqlite"));
  engine().SetService<PreferenceStore>(store);
  engine::ReleasePreferenceCommits();
  PlayerPrefs::SetInt("Coins", 1);
  PlayerPrefs::Commit();
  EXPECT_EQ(store->commits(), 1);
}

// A tally (customers served, dishes made) counted up in every frame of a
// level waits for a whole commit, while everything else still goes to the
// file at the frame's end: a kill in the middle of the level loses the
// tally's steps since the last whole commit and nothing else; a Save, a hold
// (the level's result), the commit after the last hold and the closing each
// write it. The watch on the commits sees a frame of tally steps write
// nothing.
TEST_F(PlayerPrefsTest, ATallyWaitsForAWholeCommitAndEveryOtherKeyForNothing) {
  enum class End { KillAfterAFrame, KillAfterASave, KillAfterTheHold, KillAfterTheRelease, Close };
  struct Case {
    const char* what;
    End end;
    int served;  // the tally in the file afterwards
  };
  const Case cases[] = {
      {"killed after frames only", End::KillAfterAFrame, 1},
      {"killed after a save", End::KillAfterASave, 3},
      {"killed under a hold taken after the frames", End::KillAfterTheHold, 3},
      {"killed after the hold's end, with a step under it", End::KillAfterTheRelease, 4},
      {"the store closed", End::Close, 3},
  };
  engine::SetPreferenceTallies({"Served"});
  for (const Case& c : cases) {
    const std::string file = InTemp(std::string("tally-") + std::to_string(static_cast<int>(c.end)) + ".sqlite");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto store = std::make_shared<SqlitePreferenceStore>(file);
      engine().SetService<PreferenceStore>(store);
      PlayerPrefs::SetInt("Served", 1);
      PlayerPrefs::Save();  // the level starts with one customer served before
      std::vector<std::vector<std::string>> seen;
      engine::SetPreferenceCommitObserver([&](const std::vector<std::string>& keys) { seen.push_back(keys); });
      for (int served : {2, 3}) {
        PlayerPrefs::SetInt("Served", served);
        PlayerPrefs::SetInt("XP", served * 10);
        PlayerPrefs::Commit();
      }
      PlayerPrefs::SetInt("Served", 3);
      PlayerPrefs::Commit();
      const bool sawOnlyTheGrants = seen == std::vector<std::vector<std::string>>{{"XP"}, {"XP"}};
      engine::SetPreferenceCommitObserver(nullptr);
      if (!sawOnlyTheGrants) ::_exit(2);
      if (PlayerPrefs::GetInt("Served") != 3) ::_exit(3);  // read back at once all the same
      switch (c.end) {
        case End::KillAfterAFrame:
          break;
        case End::KillAfterASave:
          PlayerPrefs::Save();
          break;
        case End::KillAfterTheHold:
          engine::HoldPreferenceCommits();
          break;
        case End::KillAfterTheRelease:
          engine::HoldPreferenceCommits();
          PlayerPrefs::Commit();
          engine::ReleasePreferenceCommits();
          PlayerPrefs::Commit();
          PlayerPrefs::SetInt("Served", 4);
          engine::HoldPreferenceCommits();
          engine::ReleasePreferenceCommits();
          PlayerPrefs::Commit();
          break;
        case End::Close:
          engine().RemoveService<PreferenceStore>();
          store.reset();
          ::_exit(0);
      }
      ::kill(::getpid(), SIGKILL);
      ::_exit(1);  // not reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << c.what << ": child exit " << WEXITSTATUS(status);
    SqlitePreferenceStore reopened(file);
    EXPECT_EQ(reopened.Get("Served"), std::optional<PreferenceValue>(int32_t{c.served})) << c.what;
    EXPECT_EQ(reopened.Get("XP"), std::optional<PreferenceValue>(int32_t{30}))
        << c.what << ": the grant is saved at once";
  }
  engine::SetPreferenceTallies({});
}

// Frames that step nothing but a waiting tally write nothing, yet whatever
// else comes after them is written at its frame's end: a new key, a deletion,
// the tally itself once it is no longer counted as one, and every waiting
// tally at a hold's end.
TEST_F(PlayerPrefsTest, AFrameAfterOnlyTallyStepsStillWritesWhatComesNext) {
  auto store = std::make_shared<SqlitePreferenceStore>(InTemp("tally-frames.sqlite"));
  engine().SetService<PreferenceStore>(store);
  engine::SetPreferenceTallies({"Served", "Tips"});
  std::vector<std::string> written;
  engine::SetPreferenceCommitObserver([&](const std::vector<std::string>& keys) {
    for (const std::string& k : keys) written.push_back(k);
  });
  struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> written;  // by the frame's commit after it
  };
  const Step steps[] = {
      {"a tally's first step", [] { PlayerPrefs::SetInt("Served", 1); }, {}},
      {"the tally again", [] { PlayerPrefs::SetInt("Served", 2); }, {}},
      {"nothing set", [] {}, {}},
      {"a grant", [] { PlayerPrefs::SetInt("Coins", 5); }, {"Coins"}},
      {"another tally and its deletion",
       [] {
         PlayerPrefs::SetInt("Tips", 1);
         PlayerPrefs::DeleteKey("Tips");
       },
       {}},
      {"a deletion", [] { PlayerPrefs::DeleteKey("Coins"); }, {"Coins"}},
      {"the tallies replaced", [] { engine::SetPreferenceTallies({"Tips"}); }, {"Served"}},
      {"a tally again, then a hold taken and ended",
       [] {
         PlayerPrefs::SetInt("Tips", 2);
         PlayerPrefs::Commit();
         engine::HoldPreferenceCommits();
         engine::ReleasePreferenceCommits();
       },
       {"Tips"}},
  };
  for (const Step& step : steps) {
    written.clear();
    step.change();
    PlayerPrefs::Commit();
    EXPECT_EQ(written, step.written) << step.what;
  }
  engine::SetPreferenceCommitObserver(nullptr);
  engine::SetPreferenceTallies({});
  engine().RemoveService<PreferenceStore>();
  store.reset();
  SqlitePreferenceStore reopened(InTemp("tally-frames.sqlite"));
  EXPECT_EQ(reopened.Get("Served"), std::optional<PreferenceValue>(int32_t{2}));
  EXPECT_EQ(reopened.Get("Tips"), std::optional<PreferenceValue>(int32_t{2}));
  EXPECT_FALSE(reopened.Get("Coins"));
}

// Counts what reaches the store, so a test can tell a write from a skipped one.
class CountingStore final : public PreferenceStore {
 public:
  std::optional<PreferenceValue> Get(std::string_view k) override { return inner.Get(k); }
  void Set(std::string_view k, PreferenceValue v) override {
    ++sets;
    inner.Set(k, std::move(v));
  }
  bool Has(std::string_view k) override { return inner.Has(k); }
  void Delete(std::string_view k) override {
    ++deletes;
    inner.Delete(k);
  }
  void DeleteAll() override { inner.DeleteAll(); }
  void Save() override {}
  std::vector<std::string> Keys() override { return inner.Keys(); }
  engine::MemoryPreferenceStore inner;
  int sets = 0;
  int deletes = 0;
};

TEST_F(PlayerPrefsTest, ASetOfTheValueAlreadyStoredWritesNothing) {
  auto store = std::make_shared<CountingStore>();
  engine().SetService<PreferenceStore>(store);
  const float nan = std::bit_cast<float>(uint32_t{0x7fc01234});
  PlayerPrefs::SetInt("Coins", 50);
  PlayerPrefs::SetFloat("Volume", nan);
  PlayerPrefs::SetFloat("Zero", 0.0f);
  PlayerPrefs::SetString("Name", "Tarvello");
  ASSERT_EQ(store->sets, 4);

  struct Write {
    const char* what;
    std::function<void()> write;
    bool writes;
  };
  const Write table[] = {
      {"same int", [] { PlayerPrefs::SetInt("Coins", 50); }, false},
      {"same nan, bit for bit", [&] { PlayerPrefs::SetFloat("Volume", nan); }, false},
      {"same text", [] { PlayerPrefs::SetString("Name", "Tarvello"); }, false},
      {"other int", [] { PlayerPrefs::SetInt("Coins", 51); }, true},
      {"same number, other type", [] { PlayerPrefs::SetFloat("Coins", 51.0f); }, true},
      {"minus zero is another float", [] { PlayerPrefs::SetFloat("Zero", -0.0f); }, true},
      {"an absent key", [] { PlayerPrefs::SetInt("New", 0); }, true},
      {"an empty text where none was", [] { PlayerPrefs::SetString("Empty", ""); }, true},
  };
  for (const Write& w : table) {
    const int before = store->sets;
    const uint64_t changes = PlayerPrefs::ChangeCount();
    w.write();
    EXPECT_EQ(store->sets - before, w.writes ? 1 : 0) << w.what;
    EXPECT_EQ(PlayerPrefs::ChangeCount() != changes, w.writes) << w.what << ": the change count";
  }
}

// A reader keeps what it read while the change count stays: it must move
// with everything that can change what a read gives, and with nothing else.
TEST_F(PlayerPrefsTest, TheChangeCountMovesWithWhatChangesAReadAndNothingElse) {
  PlayerPrefs::SetInt("Unlocked", 1);
  PlayerPrefs::SetString("Name", "Tarvello");
  struct Step {
    const char* what;
    std::function<void()> act;
    bool moves;
  };
  const Step steps[] = {
      {"reads",
       [] { (void)(PlayerPrefs::GetInt("Unlocked") + PlayerPrefs::HasKey("Name") + PlayerPrefs::HasKey("No")); },
       false},
      {"a key deleted", [] { PlayerPrefs::DeleteKey("Name"); }, true},
      {"a value set", [] { PlayerPrefs::SetInt("Unlocked", 2); }, true},
      {"the same value set again", [] { PlayerPrefs::SetInt("Unlocked", 2); }, false},
      {"everything deleted", [] { PlayerPrefs::DeleteAll(); }, true},
      {"another store put in place",
       [this] { engine().SetService<PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>()); }, true},
      {"nothing", [] {}, false},
  };
  for (const Step& step : steps) {
    const uint64_t before = PlayerPrefs::ChangeCount();
    step.act();
    EXPECT_EQ(PlayerPrefs::ChangeCount() != before, step.moves) << step.what;
  }
}

TEST_F(PlayerPrefsTest, TheWritesOfOneFrameCommitTogetherAndOnlyChangesAreWritten) {
  const std::string file = InTemp("prefs.sqlite");
  auto store = std::make_shared<SqlitePreferenceStore>(file);
  engine().SetService<PreferenceStore>(store);
  for (int i = 0; i < 500; ++i) PlayerPrefs::SetInt("slot" + std::to_string(i), i);
  PlayerPrefs::Commit();
  EXPECT_EQ(store->commits(), 1);
  EXPECT_EQ(store->rowsWritten(), 500);

  // A whole-table save of which one slot changed; a key set three times in a
  // frame is written once; a frame without changes commits nothing.
  for (int i = 0; i < 500; ++i) PlayerPrefs::SetInt("slot" + std::to_string(i), i == 7 ? 70 : i);
  PlayerPrefs::SetInt("Coins", 1);
  PlayerPrefs::SetInt("Coins", 2);
  PlayerPrefs::SetInt("Coins", 3);
  PlayerPrefs::Commit();
  EXPECT_EQ(store->commits(), 2);
  EXPECT_EQ(store->rowsWritten(), 502);
  PlayerPrefs::Commit();
  EXPECT_EQ(store->commits(), 2);

  // A reset and what follows it in the same frame: one transaction.
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetInt("AfterReset", 1);
  PlayerPrefs::Save();
  EXPECT_EQ(store->commits(), 3);

  // Closing the store commits what the last frame left.
  PlayerPrefs::SetInt("AtQuit", 1);
  engine().RemoveService<PreferenceStore>();
  store.reset();
  SqlitePreferenceStore reopened(file);
  EXPECT_EQ(reopened.Keys(), (std::vector<std::string>{"AfterReset", "AtQuit"}));
}

// The watch on the commits sees each commit's rows as the file gets them: a
// key once however often the frame set it, a Set of the stored value not at
// all, a deletion as a row, nothing while a hold lasts and everything held at
// the first commit after it, and nothing from a frame that changed nothing.
TEST_F(PlayerPrefsTest, TheCommitWatchSeesTheRowsEachCommitWrote) {
  auto store = std::make_shared<SqlitePreferenceStore>(InTemp("prefs.sqlite"));
  engine().SetService<PreferenceStore>(store);
  PlayerPrefs::SetInt("Coins", 5);
  PlayerPrefs::SetInt("Gems", 1);
  PlayerPrefs::Commit();

  std::vector<std::vector<std::string>> seen;
  engine::SetPreferenceCommitObserver([&](const std::vector<std::string>& keys) { seen.push_back(keys); });
  struct Frame {
    const char* what;
    std::function<void()> writes;
    std::vector<std::vector<std::string>> commits;
  };
  const Frame frames[] = {
      {"a key set three times",
       [] {
         for (int coins : {6, 7, 8}) PlayerPrefs::SetInt("Coins", coins);
       },
       {{"Coins"}}},
      {"the stored value again", [] { PlayerPrefs::SetInt("Gems", 1); }, {}},
      {"a deletion and a new key",
       [] {
         PlayerPrefs::DeleteKey("Gems");
         PlayerPrefs::SetInt("XP", 3);
       },
       {{"Gems", "XP"}}},
      {"under a hold, then after it",
       [] {
         engine::HoldPreferenceCommits();
         PlayerPrefs::SetInt("Coins", 9);
         PlayerPrefs::Commit();
         PlayerPrefs::SetInt("Stars", 3);
         engine::ReleasePreferenceCommits();
       },
       {{"Coins", "Stars"}}},
      {"nothing changed", [] {}, {}},
  };
  for (const Frame& f : frames) {
    seen.clear();
    f.writes();
    PlayerPrefs::Commit();
    EXPECT_EQ(seen, f.commits) << f.what;
  }
  engine::SetPreferenceCommitObserver(nullptr);
  PlayerPrefs::SetInt("Coins", 10);
  PlayerPrefs::Commit();
  EXPECT_EQ(seen, std::vector<std::vector<std::string>>{}) << "an ended watch sees nothing";
}

// Coins saved as text by a broken build: the reader gets its default, but the
// 50 is neither lost nor overwritten by the default written straight back.
TEST_F(PlayerPrefsTest, AValueOfTheWrongTypeIsKeptAsideAndNotOverwrittenByItsDefault) {
  const std::string file = InTemp("prefs.sqlite");
  {
    SqlitePreferenceStore damaged(file);
    damaged.Set("Coins", "50"s);
    damaged.Set("Name", int32_t{7});
  }
  auto store = std::make_shared<SqlitePreferenceStore>(file);
  engine().SetService<PreferenceStore>(store);
  engine::LogCapture log;

  EXPECT_EQ(PlayerPrefs::GetInt("Coins", 0), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins", 0), 0);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"Coins\""));
  EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << "said once per key";
  PlayerPrefs::SetInt("Coins", 0);  // the default written back
  EXPECT_TRUE(SameValue(*store->Get("Coins"), "50"s));
  EXPECT_EQ(PlayerPrefs::FindString("Name"), std::nullopt);
  PlayerPrefs::DeleteKey("Name");  // a reader that took it as absent, writing that back
  EXPECT_TRUE(store->Has("Name"));
  PlayerPrefs::Commit();

  // Kept aside for good, where no walk over the player's keys finds it.
  ASSERT_TRUE(store->KeptAside("Coins").has_value());
  EXPECT_TRUE(SameValue(*store->KeptAside("Coins"), "50"s));
  EXPECT_EQ(store->Keys(), (std::vector<std::string>{"Coins", "Name"}));

  // The player's own new value replaces it; the kept copy stays.
  PlayerPrefs::SetInt("Coins", 12);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins", 0), 12);
  PlayerPrefs::SetInt("Coins", 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins", -1), 0) << "no longer damaged: any value is written";
  engine().RemoveService<PreferenceStore>();
  store.reset();
  SqlitePreferenceStore reopened(file);
  EXPECT_TRUE(SameValue(*reopened.Get("Coins"), int32_t{0}));
  ASSERT_TRUE(reopened.KeptAside("Coins").has_value());
  EXPECT_TRUE(SameValue(*reopened.KeptAside("Coins"), "50"s));
  EXPECT_TRUE(SameValue(*reopened.KeptAside("Name"), int32_t{7}));
  EXPECT_EQ(reopened.Keys(), (std::vector<std::string>{"Coins", "Name"}));
}

// --- damaged files ---

using SqlitePreferenceStoreTest = StorageTest;

std::string ValidDatabaseBytes(const std::string& file, int keys) {
  {
    SqlitePreferenceStore store(file);
    for (int i = 0; i < keys; ++i) store.Set("key" + std::to_string(i), std::string(200, char('a' + i % 26)));
  }
  return ReadRaw(file);
}

TEST_F(SqlitePreferenceStoreTest, AnUnreadableFileIsMovedAsideAndAFreshOneStarted) {
  struct Damage {
    const char* what;
    std::function<std::string(const std::string& file)> make;
  };
  const Damage damages[] = {
      {"a text file", [](const std::string&) { return "this is a saved game, not a database\n"s; }},
      {"garbage header",
       [](const std::string& file) {
         std::string bytes = ValidDatabaseBytes(file, 5);
         std::fill(bytes.begin(), bytes.begin() + 100, '\xAB');
         return bytes;
       }},
      {"damaged pages",
       [](const std::string& file) {
         std::string bytes = ValidDatabaseBytes(file, 300);
         for (size_t i = 4096; i < bytes.size(); i += 4096) std::fill_n(bytes.begin() + i, 64, '\xCD');
         return bytes;
       }},
  };
  for (const auto& d : damages) {
    SCOPED_TRACE(d.what);
    TempDir dir;
    const std::string file = dir.path() + "/prefs.sqlite";
    const std::string damaged = d.make(file);
    std::filesystem::remove(file);
    WriteRaw(file, damaged);

    engine::LogCapture log;
    {
      SqlitePreferenceStore store(file);
      EXPECT_TRUE(store.persistent());
      EXPECT_TRUE(log.Contains(engine::LogType::Error, "moved it to"));
      ASSERT_EQ(store.movedAsidePath(), file + ".corrupt");
      EXPECT_EQ(ReadRaw(store.movedAsidePath()), damaged);  // kept for a bug report, unchanged
      EXPECT_TRUE(log.Contains(engine::LogType::Error, "could not be read"));
      EXPECT_TRUE(store.TakeLostProgressNotice());
      store.Set("AfterRecovery", int32_t{1});
    }
    SqlitePreferenceStore reopened(file);
    EXPECT_TRUE(reopened.movedAsidePath().empty());
    EXPECT_TRUE(SameValue(*reopened.Get("AfterRecovery"), int32_t{1}));
    EXPECT_FALSE(reopened.TakeLostProgressNotice()) << "the player is told once";
  }
}

// One broken page in the middle of a file of 400 keys: every key on the
// other pages comes back, under its own value, before play starts.
TEST_F(SqlitePreferenceStoreTest, ABrokenFileGivesUpEveryReadableRowToTheNewStore) {
  const std::string file = InTemp("prefs.sqlite");
  auto value = [](int i) { return std::string(200, char('a' + i % 26)) + std::to_string(i); };
  {
    SqlitePreferenceStore store(file);
    for (int i = 0; i < 400; ++i) store.Set("key" + std::to_string(1000 + i), value(i));
    store.Set("Coins", int32_t{50});
    store.Save();
  }
  std::string bytes = ReadRaw(file);
  ASSERT_GT(bytes.size(), 20u * 4096);
  const size_t page = bytes.size() / 4096 / 2;
  std::fill_n(bytes.begin() + static_cast<long>(page * 4096), 4096, '\xCD');
  WriteRaw(file, bytes);

  engine::LogCapture log;
  SqlitePreferenceStore store(file);
  ASSERT_EQ(store.movedAsidePath(), file + ".corrupt");
  EXPECT_EQ(ReadRaw(store.movedAsidePath()), bytes);
  EXPECT_GT(store.recoveredKeys(), 350);
  EXPECT_LT(store.recoveredKeys(), 401);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "recovered " + std::to_string(store.recoveredKeys()) + " keys"));
  for (const std::string& key : store.Keys()) {
    if (key == "Coins") continue;
    EXPECT_TRUE(SameValue(*store.Get(key), value(std::stoi(key.substr(3)) - 1000))) << key;
  }
  EXPECT_TRUE(store.TakeLostProgressNotice());
  EXPECT_FALSE(store.TakeLostProgressNotice());

  // The recovered rows are in the new file, not only in memory.
  const std::vector<std::string> recovered = store.Keys();
  store.Commit();
  SqlitePreferenceStore reopened(file);
  EXPECT_EQ(reopened.Keys(), recovered);
}

TEST_F(SqlitePreferenceStoreTest, ASecondDamagedFileDoesNotReplaceTheFirstMovedCopy) {
  const std::string file = InTemp("prefs.sqlite");
  engine::LogCapture log;
  WriteRaw(file, "first broken file, long enough to be more than a header would be......"s);
  { SqlitePreferenceStore store(file); }
  std::filesystem::remove(file);
  WriteRaw(file, "second broken file, long enough to be more than a header would be....."s);
  SqlitePreferenceStore store(file);
  EXPECT_EQ(store.movedAsidePath(), file + ".corrupt.1");
  EXPECT_EQ(ReadRaw(file + ".corrupt").substr(0, 5), "first");
}

TEST_F(SqlitePreferenceStoreTest, KeepsWorkingFromMemoryWhenNoFileCanBeMade) {
  WriteRaw(InTemp("not-a-folder"), "x");
  engine::LogCapture log;
  SqlitePreferenceStore store(InTemp("not-a-folder/prefs.sqlite"));
  EXPECT_FALSE(store.persistent());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "in memory"));
  store.Set("Coins", int32_t{5});
  EXPECT_TRUE(SameValue(*store.Get("Coins"), int32_t{5}));
}

TEST_F(SqlitePreferenceStoreTest, OpenDefaultUsesThePersistentDataFolder) {
  auto store = SqlitePreferenceStore::OpenDefault();
  store->Set("k", int32_t{1});
  EXPECT_EQ(store->filePath(), dataPath() + "/prefs.sqlite");
  EXPECT_TRUE(engine::File::Exists(dataPath() + "/prefs.sqlite"));
}

// Opened once per engine, whoever asks first: the program before its
// features install and its back ends after them. A second opening would put
// a store in place that never saw the first one's writes.
TEST_F(SqlitePreferenceStoreTest, InstallDefaultOpensTheDataFoldersStoreOncePerEngine) {
  PlayerPrefs::SetInt("BeforeAnyStore", 1);  // a memory store in place
  SqlitePreferenceStore::InstallDefault(engine());
  auto* store = dynamic_cast<SqlitePreferenceStore*>(engine().FindService<PreferenceStore>());
  ASSERT_NE(store, nullptr) << "the memory store stayed in place";
  EXPECT_EQ(store->filePath(), dataPath() + "/prefs.sqlite");
  PlayerPrefs::SetInt("Coins", 40);
  SqlitePreferenceStore::InstallDefault(engine());
  EXPECT_EQ(engine().FindService<PreferenceStore>(), store) << "a second opening replaced the store";
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 40);
}

}  // namespace
}  // namespace storage_tests
