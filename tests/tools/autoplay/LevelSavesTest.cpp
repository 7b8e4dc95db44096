// What a whole pasta level writes to the preference store, from the scene
// load to the result screen's saves: the keys that changed and nothing else,
// however many tables the result and the street details save whole.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/LevelRun.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "scenes/pastastreet/PastaStreetTestSupport.h"
#include "state/global/Global.h"

namespace {

// The memory store, counting every write and deletion that reaches it.
class CountingStore final : public engine::PreferenceStore {
 public:
  std::optional<engine::PreferenceValue> Get(std::string_view k) override { return inner_.Get(k); }
  void Set(std::string_view k, engine::PreferenceValue v) override {
    ++writes[std::string(k)];
    inner_.Set(k, std::move(v));
  }
  bool Has(std::string_view k) override { return inner_.Has(k); }
  void Delete(std::string_view k) override {
    ++writes[std::string(k)];
    inner_.Delete(k);
  }
  void DeleteAll() override {
    ++writes["<all>"];
    inner_.DeleteAll();
  }
  void Save() override {}
  std::vector<std::string> Keys() override { return inner_.Keys(); }

  int total() const {
    int n = 0;
    for (const auto& [key, count] : writes) n += count;
    return n;
  }
  std::string Listing() const {
    std::ostringstream out;
    for (const auto& [key, count] : writes) out << key << " x" << count << "\n";
    return out.str();
  }
  std::map<std::string, int> writes;

 private:
  engine::MemoryPreferenceStore inner_;
};

class LevelSavesTest : public pastastreettest::PastaStreetTest {
 protected:
  // The pasta street registered, and a counting store in the place of the
  // fixture's, holding what the profile held before (the fixture's lessons
  // and language) unseen; the tables the login loads before any level.
  std::shared_ptr<CountingStore> CountingProfile() {
    pastastreet::RegisterPastaStreetScene();
    auto store = std::make_shared<CountingStore>();
    for (const std::string& key : engine::PlayerPrefs::store().Keys())
      store->Set(key, *engine::PlayerPrefs::store().Get(key));
    store->writes.clear();
    engine().SetService<engine::PreferenceStore>(store);
    Global::LoadCityDetails();
    Global::LoadChallengeCityDetails();
    Global::LoadStarsAchievedPerLevel();
    Global::LoadChallangeStarsAchievedPerLevel();
    return store;
  }
};

TEST_F(LevelSavesTest, AWholeLevelWritesFewerThanAHundredKeys) {
  auto store = CountingProfile();

  autoplay::PlayOptions options;
  options.frameSeconds = pastastreettest::kFrame;
  const autoplay::LevelOutcome o = autoplay::PlayLevel({false, 1}, options);
  ASSERT_TRUE(o.won()) << autoplay::Describe(o);
  // The result screen did save: the level's stars are in the store.
  EXPECT_EQ(Global::GetSecureInt("starsAchievedPerLevel0", 0), o.stars) << store->Listing();
  RecordProperty("key_writes", store->total());
  EXPECT_GT(store->total(), 0);
  EXPECT_LT(store->total(), 100) << store->Listing();
}

// The bot's run of the street's first five levels, one after the other on
// one profile as the program plays them: no level writes more than a
// hundred keys.
TEST_F(LevelSavesTest, EveryLevelOfTheBotsRunWritesAtMostAHundredKeys) {
  auto store = CountingProfile();
  autoplay::PlayOptions options;
  options.frameSeconds = pastastreettest::kFrame;
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    store->writes.clear();
    const autoplay::LevelOutcome o = autoplay::PlayLevel({false, level}, options);
    ASSERT_TRUE(o.won()) << autoplay::Describe(o);
    RecordProperty("key_writes_level_" + std::to_string(level), store->total());
    EXPECT_LE(store->total(), 100) << store->Listing();
  }
}

}  // namespace
