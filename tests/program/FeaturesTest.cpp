/*
 * Holds the program's feature registration to its contracts: what Contracts.def names must be
 * served, and the feature list must pass its own check. The fixture registers features and scenes
 * on an engine before each of its tests runs. The list check is also run on a small hand-made
 * list, so that one fault at a time can be put in and its exact message compared. The
 * serving-object test works on a bare engine of its own, and the last test follows a full reset of
 * saved data through to the versions Game loads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/bundles/Game.h"
#include "contracts/All.h"
#include "contracts/Contract.h"
#include "core/savedkeys/SavedKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "program/Features.h"
#include "program/Modules.h"
#include "program/Scenes.h"
#include "state/global/Global.h"
#include "state/reset/UnloadGlobal.h"

namespace {

// The program's registration, as Run does it before the first scene.
class FeaturesTest : public ::testing::Test {
 protected:
  FeaturesTest() {
    program::RegisterFeatures(engine_);
    program::RegisterScenes();
  }
  // A member, so it is built before the constructor's body hands it to RegisterFeatures.
  engine::Engine engine_;
};

// Every contract's name, as Contracts.def lists them.
std::vector<std::string_view> ContractNames() {
  std::vector<std::string_view> names;
// Contracts.def is included as a list of macro calls, and each includer decides what a call turns
// into. Here it is the class name as a string literal, which lives for the whole run, so the views
// stay valid after the return.
#define TARVELLO_CONTRACT(Class) names.push_back(#Class);
#include "contracts/Contracts.def"
#undef TARVELLO_CONTRACT
  return names;
}

TEST_F(FeaturesTest, EveryContractHasItsLineInTheRegistrationList) {
  std::vector<std::string> unserved;
// The name serves twice: as a type to ask the engine for, and as text for the message. Collecting
// the names lets one run report all the unserved contracts.
#define TARVELLO_CONTRACT(Class) \
  if (!engine_.Serving<contracts::Class>()) unserved.push_back(#Class);
#include "contracts/Contracts.def"
#undef TARVELLO_CONTRACT
  EXPECT_TRUE(unserved.empty()) << "no stand-in or feature for: " << ::testing::PrintToString(unserved);
}

// The program's list: each contract answered by exactly one module or on one
// not-built line, nothing claimed twice, and the registration itself puts no
// second object over a first.
TEST_F(FeaturesTest, TheProgramsModuleListHoldsToTheRules) {
  const std::vector<std::string> faults = program::CheckFeatureList(program::TheFeatureList(), ContractNames());
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
  // The check above reads the declared list; this one asks the engine what registration did to it.
  const std::vector<std::string> replaced = program::CheckServiceReplacements(engine_);
  EXPECT_TRUE(replaced.empty()) << ::testing::PrintToString(replaced);
  const std::vector<std::string_view> names = ContractNames();
  // These names are plain text, so a renamed or misspelt contract would still compile; only this
  // lookup catches it.
  for (std::string_view shared : program::ContractsOfOneServingObject())
    EXPECT_NE(std::find(names.begin(), names.end(), shared), names.end()) << shared << " is no contract";
}

constexpr SavedKey kStoreKeyList[] = {{"storeReceipts"}};
// Kept at namespace scope because feature lists hold its address.
constexpr SavedKeyTable kStoreKeys{"store", kStoreKeyList};

// Each fault of a list is shown, once, with what it is about.
TEST(FeatureListCheck, EachFaultOfABadListIsShownOnceAndClearly) {
  using program::Module;
  using program::NotBuiltYet;
  using program::Serves;
  // Used in place of ContractNames(), so the expected faults don't change when Contracts.def
  // grows.
  const std::vector<std::string_view> contracts = {"Ads", "Store", "Offers"};
  // A sound list to spoil one way at a time.
  const auto sound = [] {
    program::FeatureList list;
    // The cases below reach modules by index: store must stay at 0 and offers at 1.
    list.modules.push_back(Module("store")
                               .Answers<contracts::Store>(Serves::ForTheRun)
                               .TakesRemoteConfig("IAPDataDownloader")
                               .UsesRoute("store/receipts"));
    list.modules.push_back(Module("offers").Answers<contracts::Offers>(Serves::WhileItsSceneLives));
    // Ads has no module, so this line is what accounts for it; clearing it is the first case.
    list.notBuilt.push_back(NotBuiltYet<contracts::Ads>());
    return list;
  };
  // A fault already in the base list would turn up in every case, so nothing further runs on a bad
  // one.
  ASSERT_TRUE(program::CheckFeatureList(sound(), contracts).empty())
      << ::testing::PrintToString(program::CheckFeatureList(sound(), contracts));

  struct Case {
    const char* what;
    // A plain function pointer takes only lambdas that capture nothing, so a case works on the
    // list it is given and on namespace-scope data.
    void (*spoil)(program::FeatureList&);
    std::string fault;
  };
  const Case cases[] = {
      {"a contract answered by none", [](program::FeatureList& l) { l.notBuilt.clear(); },
       "contract 'Ads' is answered by no module and stands on no not-built line"},
      {"a contract answered by two modules",
       [](program::FeatureList& l) { l.modules[1].Answers<contracts::Store>(Serves::ForTheRun); },
       "contract 'Store' is claimed by module 'store' and by module 'offers'"},
      {"a contract answered and on a not-built line",
       [](program::FeatureList& l) { l.notBuilt.push_back(NotBuiltYet<contracts::Offers>()); },
       "contract 'Offers' is claimed by module 'offers' and by the not-built line of Offers"},
      {"a route claimed twice", [](program::FeatureList& l) { l.modules[1].UsesRoute("store/receipts"); },
       "back-end route 'store/receipts' is claimed by module 'store' and by module 'offers'"},
      {"a remote-configuration handler claimed twice",
       [](program::FeatureList& l) { l.modules[1].TakesRemoteConfig("IAPDataDownloader"); },
       "remote-configuration handler 'IAPDataDownloader' is claimed by module 'store' and by module 'offers'"},
      {"two modules of one name", [](program::FeatureList& l) { l.modules[1].name = "store"; },
       "module name 'store' is claimed by module 'store' and by module 'store'"},
      {"a saved key claimed twice",
       [](program::FeatureList& l) {
         l.modules[0].SavesKeys(kStoreKeys);
         l.otherKeyTables.push_back(&kStoreKeys);
       },
       "saved key 'storeReceipts' is claimed by module 'store' and by the key table of store"},
      {"a module that answers nothing", [](program::FeatureList& l) { l.modules.push_back(Module("empty")); },
       "module 'empty' answers no contract"},
      {"a contract that is not in the list of contracts",
       [](program::FeatureList& l) {
         // Written by hand because Answers takes a contract type, while this name has none.
         // Store's real answer stays, so no second fault appears.
         l.modules[0].answers.push_back(program::Answer{"Storefront", Serves::ForTheRun, false, nullptr});
       },
       "module 'store' answers 'Storefront', which is no contract of Contracts.def"},
  };
  for (const Case& c : cases) {
    // A new list for each case, so one case's fault can't leak into the next.
    program::FeatureList list = sound();
    c.spoil(list);
    // Comparing the whole vector makes an extra, repeated or missing fault fail, as well as a
    // changed wording.
    EXPECT_EQ(program::CheckFeatureList(list, contracts), std::vector<std::string>{c.fault}) << c.what;
  }
}

// Where several features answer parts of one contract, the first builds its
// one serving object and later ones extend that; a second object over the
// first is a fault the check shows once, whatever the number of replacements.
struct StoreWithParts : contracts::Store {
  int parts = 0;
};
struct OtherStore : contracts::Store {};

TEST(OneServingObject, LaterFeaturesExtendTheFirstsObjectAndASecondObjectIsAFault) {
  engine::Engine engine;
  StoreWithParts* first = program::ServingObject<contracts::Store, StoreWithParts>(engine);
  ASSERT_NE(first, nullptr);
  // One increment through each pointer: parts goes to 1 here and to 2 through later, and reading 2
  // through first shows the state is shared.
  ++first->parts;
  StoreWithParts* later = program::ServingObject<contracts::Store, StoreWithParts>(engine);
  EXPECT_EQ(later, first);
  ++later->parts;
  EXPECT_EQ(first->parts, 2);
  {
    engine::LogCapture log;
    // The object in service is a StoreWithParts, not an OtherStore, so the request gets null and
    // an error in the log instead of replacing it.
    EXPECT_EQ((program::ServingObject<contracts::Store, OtherStore>(engine)), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Store is served by another object already"));
  }
  EXPECT_EQ(&contracts::Get<contracts::Store>(), first);
  EXPECT_TRUE(program::CheckServiceReplacements(engine).empty());

  // SetService puts the new object in place directly, without the refusal ServingObject gives.
  engine.SetService<contracts::Store>(std::make_shared<OtherStore>());
  engine.SetService<contracts::Store>(std::make_shared<OtherStore>());
  engine.SetService<contracts::Offers>(std::make_shared<contracts::Offers>());
  engine.SetService<contracts::Offers>(std::make_shared<contracts::Offers>());
  // Store was replaced twice yet gives one line, and Offers is left out because only Store is
  // named.
  EXPECT_EQ(program::CheckServiceReplacements(engine, {"Store"}),
            std::vector<std::string>{"a second object replaced the one serving Store; the module that built the "
                                     "first owns it, and later ones extend it"});
  // With no names given, Store and Offers both count: two lines, one for each contract and not for
  // each replacement.
  EXPECT_EQ(program::CheckServiceReplacements(engine).size(), 2u);
}

// The reset of all saved data in the running program clears the version the
// content-bundle controller saved for each street bundle, so a later start
// fetches every downloaded street again instead of trusting stale art.
TEST_F(FeaturesTest, TheResetOfAllSavedDataClearsEveryStreetsSavedBundleVersion) {
  auto key = [](int street) { return Global::IndexedKey("bundleVersion", street); };
  for (int street = 0; street < Game::kStreetCount; ++street) engine::PlayerPrefs::SetInt(key(street), 7);
  Game::LoadBundleVersions();
  // Proves that the keys written above are the ones Game reads; otherwise the 0 expected after the
  // reset would mean nothing.
  ASSERT_EQ(Game::bundleVersion[Game::kStreetCount - 1], 7);

  UnloadGlobal::ResetAllPlayerPrefData();

  std::vector<std::string> kept;
  // Asks whether the key exists, so a version merely overwritten with 0 would still count as kept.
  for (int street = 0; street < Game::kStreetCount; ++street)
    if (engine::PlayerPrefs::HasKey(key(street))) kept.push_back(key(street));
  EXPECT_TRUE(kept.empty()) << "still saved after the reset: " << ::testing::PrintToString(kept);
  // The array still holds what was loaded before, so it is read again from the saved data; a
  // street with no key loads as 0.
  Game::LoadBundleVersions();
  EXPECT_EQ(Game::bundleVersion[Game::kStreetCount - 1], 0);
  // Game's versions are static and outlive the fixture, so they are put back for the tests that
  // follow.
  Game::ResetForTests();
}

}  // namespace
