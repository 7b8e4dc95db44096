// The remote-configuration values the game ships for its back end
// (assets/content/RemoteConfig/RemoteConfigValues.json), served by the local
// back end to the running program: every built handler takes its authored
// value without a warning and ends on its own default record, so serving
// the file changes nothing in play, except for the records that ship the
// game's content (the piggy bank's tiers), which the handler holds as
// authored.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>

#include "app/announcement/ZuzePopupManager.h"
#include "app/connectivity/InterstitialAdsFirebaseDataHandler.h"
#include "core/registry/VessikDependencyResolver.h"
#if defined(TARVELLO_DEV_TOOLS)
#include "core/devtools/DebugToolFirebaseDataHandler.h"
#endif
#include "core/remoteconfig/CVLoginFirebaseDataHandler.h"
#include "core/rest/BackendSession.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/Paths.h"
#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "program/ProgramInProcess.h"
#include "services/liveops/carnival/CarnivalFirebaseDataHandler.h"
#include "services/liveops/dynamicdata/DynamicData.h"
#include "services/liveops/handlers/FeatureRecordHandlers.h"
#include "services/liveops/handlers/FeatureSwitchHandlers.h"
#include "services/liveops/handlers/RegisteredHandler.h"
#include "services/liveops/handlers/TapMechanicsFirebaseDataHandler.h"
#include "services/liveops/refills/SpecialItemRefill.h"
#include "services/liveops/remoteconfig/RemoteConfigSignals.h"
#include "services/liveops/sheets/PartyBusFirebaseDataHandler.h"
#include "services/liveops/skuids/SkuIDMapper.h"
#include "services/liveops/themes/ThemesABLiveOps.h"
#include "services/liveops/xp/XpRewards.h"
#include "state/global/Global.h"

namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
using liveops::handlers::Registered;

// What a handler holds after the pass, and its default record, as JSON; empty
// when the registry has no built handler for the key.
struct Seen {
  std::optional<std::string> record;
  std::string defaults;
};

template <class Record>
std::string DefaultOf(const Record&) {
  return engine::ToJson(std::decay_t<Record>{});
}

// A handler of the record pattern: its record against its default text.
#define TRV_RECORD_ROW(key, Mine, StandIn)                    \
  Row {                                                       \
    key, []() -> Seen {                                       \
      Mine* h = Registered<Mine, StandIn>();                  \
      if (!h) return {};                                      \
      return {engine::ToJson(h->record()), h->defaultText()}; \
    }                                                         \
  }
// A handler that keeps its record in a member of its own.
#define TRV_MEMBER_ROW(key, Mine, StandIn, member)              \
  Row {                                                         \
    key, []() -> Seen {                                         \
      Mine* h = Registered<Mine, StandIn>();                    \
      if (!h) return {};                                        \
      return {engine::ToJson(h->member), DefaultOf(h->member)}; \
    }                                                           \
  }

struct Row {
  const char* key;
  std::function<Seen()> seen;
};

namespace lh = liveops::handlers;

const std::vector<Row>& BuiltHandlers() {
  static const std::vector<Row> rows = {
    TRV_RECORD_ROW("Plane_Feature_2", lh::PlaneFirebaseDataHandler, ::PlaneFirebaseDataHandler),
    TRV_RECORD_ROW("TRV_CustomizedInterstitial", lh::CustomizedInterstitialFirebaseDataHandler,
                   ::CustomizedInterstitialFirebaseDataHandler),
    TRV_RECORD_ROW("TRV_Rewards", lh::RewardFirebaseDataHandler, ::RewardFirebaseDataHandler),
    TRV_RECORD_ROW("TRV_PiggyBankData", lh::PiggyBankFirebaseDataHandler,
                   ::Corvane::Tarvello::PiggyBankFirebase::Manager::PiggyBankFirebaseDataHandler),
    TRV_RECORD_ROW("TRV_CustomizedEtBooster", lh::EtbFirebaseDataHandler, ::EtbFirebaseDataHandler),
    TRV_RECORD_ROW("TRV_PlatformVariables", lh::PlatformVariablesFirebaseDataHandler,
                   ::PlatformVariablesFirebaseDataHandler),
    TRV_RECORD_ROW("TRV_WelcomeBack", lh::WelcomeBackFirebaseDataHandler, ::WelcomeBackFirebaseDataHandler),
    TRV_RECORD_ROW("TRV_Balancy", lh::BalancyFirebaseDataHandler, ::BalancyFirebaseDataHandler),
    TRV_RECORD_ROW("TRV_SkuIDConfig", liveops::skuids::SkuIDMapperFirebaseHandler, ::SkuIDMapperFirebaseHandler),
    TRV_RECORD_ROW("TRV_XpRewardRebalancing", liveops::xp::XpRewardFirebaseDataHandler, ::XpRewardFirebaseDataHandler),
    TRV_RECORD_ROW("TRV_SpecialItemRefill", liveops::refills::SpecialItemFirebaseDataHandler,
                   ::SpecialItemFirebaseDataHandler),
    TRV_MEMBER_ROW("TRV_CityUnlock", lh::CityUnlockFirebaseDataHandler,
                   ::Corvane::Tarvello::CityUnlock::Manager::CityUnlockFirebaseDataHandler, cityUnlockFirebaseData()),
    TRV_MEMBER_ROW("TRV_ForcedWin", lh::ForcedWinLiveOpsHandler, ::ForcedWinLiveOpsHandler, LiveOpsData()),
    TRV_MEMBER_ROW("TRV_TapMechanics", lh::TapMechanicsFirebaseDataHandler, ::TapMechanicsFirebaseDataHandler,
                   TapMechanicsData()),
    TRV_MEMBER_ROW("TRV_DynamicData", liveops::dynamicdata::DynamicDataFirebaseHandler, ::DynamicDataFirebaseHandler,
                   firebaseLevelData),
    TRV_MEMBER_ROW("TRV_PartyBus_Data", Corvane::Tarvello::PartyBus::Manager::PartyBusFirebaseDataHandler,
                   ::PartyBusFirebaseDataHandler, partyBusFirebaseData),
    TRV_MEMBER_ROW("TRV_Carnival_Data", liveops::carnival::CarnivalFirebaseDataHandler, ::CarnivalFirebaseDataHandler,
                   carnivalFirebaseData),
#if defined(TARVELLO_DEV_TOOLS)
    TRV_MEMBER_ROW("TRV_DebugTool", DevTools::DebugToolFirebaseDataHandler, ::DebugToolFirebaseDataHandler,
                   debugToolFirebaseData),
#endif
    TRV_MEMBER_ROW("TRV_ZuzePopup", Corvane::Tarvello::ZuzePopup::ZuzePopupFirebaseDataHandler,
                   ::ZuzePopupFirebaseDataHandler, ZuzePopupFirebaseData),
    TRV_MEMBER_ROW("InterstitialAdsData", Corvane::Tarvello::InterstitialAds::InterstitialAdsFirebaseDataHandler,
                   ::InterstitialAdsFirebaseDataHandler, InterstitialEventFirebaseData()),
    TRV_MEMBER_ROW("TRV_Themes", Corvane::ThemesAB::LiveOps::Modal::ThemesABLiveOpsManager, ::ThemesABLiveOpsManager,
                   LiveOpsData),
    Row{"CV_Login",
        []() -> Seen {
          auto h = Vessik::Core::Dependency::DependencyResolver::Resolve<::CVLoginFirebaseDataHandler>();
          if (!h) return {};
          return {engine::ToJson(h->CvLoginData()), DefaultOf(h->CvLoginData())};
        }},
  };
  return rows;
}

#undef TRV_RECORD_ROW
#undef TRV_MEMBER_ROW

// The A/B switch keys the pass stores as plain texts, with what each text
// reads back as after the pass.
struct ABRow {
  const char* key;
  std::string (*stored)();
};
#define TRV_AB_ROW(key, name)                           \
  ABRow {                                               \
    key, []() -> std::string { return Global::name(); } \
  }
const std::vector<ABRow>& ABSwitchRows() {
  static const std::vector<ABRow> rows = {
      TRV_AB_ROW("TRV_RateUs_Feature", F_RMC_AB_Value_TRV_RateUs_Feature),
      TRV_AB_ROW("TRV_PartyBus_Casino_Feature", F_RMC_AB_Value_TRV_PartyBus_Casino_Feature),
      TRV_AB_ROW("TRV_CMS_Pack", F_RMC_AB_Value_TRV_CMS_Pack),
      TRV_AB_ROW("TRV_HoliSale", F_RMC_AB_Value_TRV_HoliSale),
      TRV_AB_ROW("TRV_ETBoosterMaster", F_RMC_AB_Value_TRV_ETBoosterMaster),
      TRV_AB_ROW("TRV_ETBooster", F_RMC_AB_Value_TRV_ETBooster),
      TRV_AB_ROW("TRV_StarterPack", F_RMC_AB_Value_TRV_StarterPack),
      TRV_AB_ROW("TRV_IAP_Percentage_Master", F_RMC_AB_Value_TRV_IAP_Percentage_Master),
      TRV_AB_ROW("TRV_IAP_Percentage", F_RMC_AB_Value_TRV_IAP_Percentage),
      TRV_AB_ROW("TRV_LimitedSale_Coin", F_RMC_AB_Value_TRV_LimitedSale_Coin),
      TRV_AB_ROW("TRV_LimitedSale_Gem", F_RMC_AB_Value_TRV_LimitedSale_Gem),
      TRV_AB_ROW("TRV_LimitedSale_autopopup", F_RMC_AB_Value_TRV_LimitedSale_autopopup),
  };
  return rows;
}
#undef TRV_AB_ROW

// The keys whose authored record is the game's content rather than its
// defaults: the piggy bank's tiers for every level.
bool ShipsItsContent(std::string_view key) { return key == "TRV_PiggyBankData"; }
// The e-mail account's record: the back end serves it switched on, with its
// own address and the field cipher's key and vector it made for its data.
bool FilledByTheBackEnd(std::string_view key) { return key == "CV_Login"; }

std::string AuthoredValues() {
  std::ifstream in(engine::Paths::assetsPath() + "/content/RemoteConfig/RemoteConfigValues.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class RemoteConfigValuesTest : public programtest::ProgramInProcessTest {
 protected:
  RemoteConfigValuesTest() : ProgramInProcessTest("rc-values", "RcValuesPassword#1") {}
  void SetUp() override {}
  void TearDown() override {
    if (subscribed_)
      Hub::Me().UnsubscribeSignal<RemoteConfigActivatedSignal>(this, &RemoteConfigValuesTest::OnActivated);
    ProgramInProcessTest::TearDown();
    ::unsetenv(BackendSession::kAddressVariable);
    BackendSession::ResetForTests();
    server_.reset();
  }
  void OnActivated() { ++activated_; }
  // Starts the back end over a content folder holding `values`, then the
  // program, and steps it until the first activation's pass has run.
  bool PassRanOver(const std::string& values) {
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    BackendSession::ResetForTests();
    const std::string content = data_.path() + "/content";
    std::filesystem::create_directories(content + "/RemoteConfig");
    std::ofstream(content + "/RemoteConfig/RemoteConfigValues.json") << values;
    server_ = std::make_unique<platform::backend::Backend>(platform::backend::BackendSettings{
        .contentRoot = content, .dataFolder = data_.path() + "/backend", .modules = platform::backend::Modules({})});
    if (server_->Start(0) <= 0) return false;
    ::setenv(BackendSession::kAddressVariable, server_->baseUrl().c_str(), 1);
    ProgramInProcessTest::SetUp();
    Hub::Me().SubscribeSignal<RemoteConfigActivatedSignal>(this, &RemoteConfigValuesTest::OnActivated);
    subscribed_ = true;
    engine::SceneManager::LoadScene(program::kFirstScene);
    return StepUntil([&] { return activated_ > 0; });
  }

  std::unique_ptr<platform::backend::Backend> server_;
  int activated_ = 0;
  bool subscribed_ = false;
};

TEST_F(RemoteConfigValuesTest, EveryBuiltHandlerTakesItsAuthoredValueQuietlyAndKeepsItsDefaultRecord) {
  const std::string values = AuthoredValues();
  ASSERT_FALSE(values.empty()) << "the authored values file is missing";
  engine::LogCapture log;
  ASSERT_TRUE(PassRanOver(values));

  for (const engine::LogMessage& m : log.messages()) {
    if (m.type == engine::LogType::Log) continue;
    if (m.text.find("[RC]") == std::string::npos) continue;
    ADD_FAILURE() << "logged while the authored values were applied: " << m.text;
  }
  engine::JsonNode file;
  std::string error;
  ASSERT_TRUE(engine::JsonNode::ParseStrict(values, file, &error)) << error;
  for (const Row& row : BuiltHandlers()) {
    SCOPED_TRACE(row.key);
    const Seen seen = row.seen();
    ASSERT_TRUE(seen.record.has_value()) << "the registry has no built handler for the key";
    if (ShipsItsContent(row.key)) {
      // The game's own content: the handler holds the authored record, every member read.
      const engine::JsonNode* value = file.Find(row.key);
      ASSERT_TRUE(value && value->IsString()) << "no authored value";
      engine::JsonNode envelope, held;
      ASSERT_TRUE(engine::JsonNode::ParseStrict(value->text(), envelope, &error)) << error;
      ASSERT_TRUE(engine::JsonNode::ParseStrict(*seen.record, held, &error)) << error;
      const engine::JsonNode* authored = envelope.Find("experimentData");
      ASSERT_TRUE(authored && authored->IsObject()) << "no experimentData record";
      EXPECT_TRUE(*authored == held) << authored->Dump() << "\n is not what the handler holds\n" << *seen.record;
      EXPECT_NE(*seen.record, seen.defaults);
      continue;
    }
    if (FilledByTheBackEnd(row.key)) {
      engine::JsonNode held;
      ASSERT_TRUE(engine::JsonNode::ParseStrict(*seen.record, held, &error)) << error;
      EXPECT_EQ(held["hostUrl"].Value() + "/", server_->baseUrl());
      EXPECT_EQ(held["secretKey"].Value().size(), 32u);
      EXPECT_EQ(held["ivKey"].Value().size(), 16u);
      EXPECT_EQ(held["isActive"].Dump(), "true");
      EXPECT_EQ(held["gameID"].Value(), "TRV");
      continue;
    }
    EXPECT_EQ(*seen.record, seen.defaults);
    // A member misspelt or of the wrong type is dropped quietly by most
    // readers, so the authored record itself must be the default record.
    const engine::JsonNode* value = file.Find(row.key);
    ASSERT_TRUE(value && value->IsString()) << "no authored value";
    engine::JsonNode envelope, defaults;
    ASSERT_TRUE(engine::JsonNode::ParseStrict(value->text(), envelope, &error)) << error;
    ASSERT_TRUE(engine::JsonNode::ParseStrict(seen.defaults, defaults, &error)) << error;
    const engine::JsonNode* authored = envelope.Find("experimentData");
    ASSERT_TRUE(authored && authored->IsObject()) << "no experimentData record";
    EXPECT_TRUE(*authored == defaults) << authored->Dump() << "\n is not the default record\n" << seen.defaults;
  }
  // Every A/B switch is served off: the pass stores the authored text and no
  // paid variant (extra-time booster, store percentages) comes on from it.
  for (const ABRow& row : ABSwitchRows()) {
    SCOPED_TRACE(row.key);
    const engine::JsonNode* value = file.Find(row.key);
    ASSERT_TRUE(value && value->IsString()) << "no authored value";
    EXPECT_EQ(value->text(), "0");
    EXPECT_EQ(row.stored(), value->text());
  }
  EXPECT_FALSE(Global::ExtraTimeBoosterEnabledForUser());
  EXPECT_FALSE(Global::IAPPercentageEnabledForUser());
  EXPECT_EQ(Global::iAP_PercentageValue, Global::IAP_PercentageValue::Zero);
  EXPECT_EQ(Global::TRV_Feature_Enabled(), 0);
  // The feature switches the dispatch pass sets itself stay at their defaults.
  EXPECT_FALSE(Global::isUpgradeTimerEnabled());
  EXPECT_FALSE(Global::earlyUnlockOffer());
  EXPECT_FALSE(Global::IsFriendReferFeatureOn);
  EXPECT_FALSE(Global::isNewLevelData);
  EXPECT_EQ(Global::levelRebalancingCityID, CityStateID::CITY0);
}

}  // namespace
