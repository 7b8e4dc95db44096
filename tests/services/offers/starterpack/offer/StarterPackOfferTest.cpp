// The remote starter-pack offers against a settable server clock, a session
// whose server time is fetched or not, the device's connection, the player's
// level and a reward table of the test's own; purchases go through the store
// controller's purchase chain as the purchaser hands them on.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/connectivity/InternetChecker.h"
#include "app/popups/PopUpManager.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Rewards.h"
#include "contracts/Session.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataDependencies.h"
#include "core/remoteconfig/IVarWrapper.h"
#include "core/timing/ServerDateTimeSource.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/dailyquests/screen/DailyQuestUIHandler.h"
#include "progression/tutorial/OnBoarding.h"
#include "services/offers/OffersService.h"
#include "services/offers/starterpack/offer/StarterPackIcons.h"
#include "services/offers/starterpack/offer/StarterPackOfferHandler.h"
#include "services/offers/starterpack/offer/StarterPackOfferKeys.h"
#include "services/offers/starterpack/offer/StarterPackPurchase.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

using namespace offers::starterpack;
using store::InAppPurchaseScript;
using T = contracts::RewardDataType;

// 2027-01-01 12:00:00 UTC.
constexpr int64_t kNow = 1798804800;
// The instant of kNow as the date type the clock takes. Records carry seconds and the clock is set
// from this value, so window arithmetic such as kNow + 60 is exact.
const engine::DateTime kNowDate = engine::DateTime::FromUnixTimeSeconds(kNow);

// Plays the reward service. An id resolves through the table, and a grant is only noted down in
// paid, so a test can tell an unresolvable reward from a granted one without a wallet.
struct RewardTable : contracts::Rewards {
  std::map<std::string, std::vector<contracts::RewardsData>> table;
  std::vector<contracts::RewardsData> paid;
  std::vector<contracts::RewardsData> GetRewardData(const std::string& id) override {
    auto it = table.find(id);
    // An id outside the table resolves to an empty list and adds no entry. The tests use "missing"
    // for this, the case in which an offer must neither run nor claim a purchase.
    return it == table.end() ? std::vector<contracts::RewardsData>{} : it->second;
  }
  // Appends to what earlier calls paid, so a second grant of the same pack doubles the totals and
  // fails the exact comparisons. The returned amounts are empty.
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>& rewards, bool, engine::Vector3, bool,
                                       int) override {
    paid.insert(paid.end(), rewards.begin(), rewards.end());
    return {};
  }
  // Sums one reward type over all grants so far. After one combo pack it gives 1000 for coins and
  // 10 for gems.
  int Paid(T type) const {
    int n = 0;
    for (const auto& r : paid) n += r.rewardType == type ? r.rewardValue : 0;
    return n;
  }
};

// Lets a test withhold the server time without touching the clock: with fetched off the clock
// still reads kNow, but no offer may count as active.
struct FakeSession : contracts::Session {
  bool fetched = true;
  bool isServerTimeFetched() override { return fetched; }
};

// One cycle's JSON: a coin pack, a gem pack and a combo pack.
std::string Cycle(int offerId, int64_t start, int64_t end, bool canShow = true, const std::string& coinReward = "coins",
                  const std::string& prefix = "sp") {
  // Product ids are the prefix plus a suffix: "b" gives b_coin, b_gem and b_combo. Two cycles in
  // one record need different prefixes, since a product id is looked up across the whole record
  // and the first match wins. Only the coin pack's reward id can be changed, so "missing" breaks
  // one pack of three.
  return R"({"offerId":)" + std::to_string(offerId) + R"(,"startTime":)" + std::to_string(start) + R"(,"endTime":)" +
         std::to_string(end) + R"(,"canShow":)" + (canShow ? "true" : "false") + R"(,"prefabName":"StarterPackPopup_)" +
         std::to_string(offerId) + R"(","offerData":[{"packType":"CoinsPack","skuId":")" + prefix +
         R"(_coin","rewardId":")" + coinReward + R"("},{"packType":"GemsPack","skuId":")" + prefix +
         R"(_gem","rewardId":"gems"}],)" + R"("comboData":[{"packType":"Pack_1","skuId":")" + prefix +
         R"(_combo","rewardId":"combo"}]})";
}

// Wraps cycles in a full record. The default level gate of 3 equals the level SetUp gives the
// player, so an ordinary record passes it exactly at the boundary.
std::string Record(const std::vector<std::string>& cycles, int requiredXP = 3, bool killSwitch = false) {
  std::string list;
  for (const std::string& c : cycles) list += (list.empty() ? "" : ",") + c;
  // The std::string conversion is required: a raw literal plus the conditional's literal would be
  // an addition of two pointers, which does not compile.
  return R"({"killSwitch":)" + std::string(killSwitch ? "true" : "false") +
         R"(,"bundleVersion":"V_1.0","requiredXP":)" + std::to_string(requiredXP) + R"(,"cycleData":[)" + list + "]}";
}

class StarterPackOfferTest : public testing_support::EngineTest {
 protected:
  // Saved data and statics are cleared first, then the services and the player's state are put in
  // place, and the two installers run last, so the offers start against a complete setting.
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::DeleteAll();
    ::DependencyResolver::ResetForTests();
    PopUpManager::ResetForTests();
    StarterPackOfferHandler::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
    // The clock stands at kNow, and the tests write their windows relative to it.
    LLUtilities::ServerDateTime::SetServerTime(kNowDate);
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    session = std::make_shared<FakeSession>();
    engine().SetService<contracts::Session>(session);
    rewards = std::make_shared<RewardTable>();
    rewards->table["coins"] = {{T::Coins, 5000, "coins", "", ""}};
    rewards->table["gems"] = {{T::Gems, 20, "gems", "", ""}};
    rewards->table["combo"] = {{T::Coins, 1000, "c", "", ""}, {T::Gems, 10, "g", "", ""}};
    engine().SetService<contracts::Rewards>(rewards);
    // Exactly the default gate of Record. The window table moves the level to 2 and 4 to try both
    // sides.
    PlayerExperience::set_PL(3);
    // Clears the stars of all 960 levels, then gives the second one a star. Without that star an
    // offer still counts down but its popup is not enabled.
    Global::starsAchievedPerLevel.assign(960, 0);
    Global::starsAchievedPerLevel[1] = 1;
    // A tutorial host that plays nothing and a closed quests screen: a popup
    // may be announced.
    tutorial = engine::GameObject::Create("OnBoarding")->AddComponent<OnBoarding>();
    quests = engine::GameObject::Create("DailyQuests")->AddComponent<dailyquests::DailyQuestUIHandler>();
    InAppPurchaseScript::InstallForRun(engine());
    offers::InstallOffersForRun(engine());
  }
  // The offers' statics, the registry and the clock outlive a test, so they are reset before the
  // engine itself is torn down.
  void TearDown() override {
    StarterPackOfferHandler::ResetForTests();
    ::DependencyResolver::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
    EngineTest::TearDown();
  }

  // The record as remote configuration hands it on, through the registry.
  static void Deliver(const std::string& json) {
    // Takes the receiver from the registry rather than from the manager, so delivery also proves
    // that the installer registered it. The fatal check leaves only this helper, not the calling
    // test, and is the reason the helper returns void.
    auto handler = Corvane::Tarvello::Dependepncy::DataDependencies::StarterPackFirebaseDataHandler();
    ASSERT_TRUE(handler);
    handler->ReceiveRemoteData(json);
  }
  static StarterPackOfferHandler* Manager() { return StarterPackOfferHandler::Instance(); }
  static InAppPurchaseScript* Controller() { return InAppPurchaseScript::Instance(); }

  std::shared_ptr<FakeSession> session;
  std::shared_ptr<RewardTable> rewards;
  OnBoarding* tutorial = nullptr;
  dailyquests::DailyQuestUIHandler* quests = nullptr;
};

// ----- The window and validity of a cycle -----

TEST(StarterPackWindow, StartSecondEndZeroAndCanShow) {
  // live is the expected IsOfferWindowLive and valid the expected IsValidAt. Together the rows fix
  // two different rules. Live needs canShow, now > start, and either end == 0 or now <= end. Valid
  // needs start <= now <= end and ignores canShow. With start == now the first is false and the
  // second true; with end == 0 it is the reverse.
  struct Case {
    const char* name;
    bool canShow;
    int64_t start, end, now;
    bool live, valid;
  };
  const Case cases[] = {
      {"inside", true, kNow - 60, kNow + 60, kNow, true, true},
      {"at the start second: valid, not yet live", true, kNow, kNow + 60, kNow, false, true},
      {"one second after the start", true, kNow, kNow + 60, kNow + 1, true, true},
      {"at the end second", true, kNow - 60, kNow, kNow, true, true},
      {"one second after the end", true, kNow - 60, kNow, kNow + 1, false, false},
      {"before the start", true, kNow + 10, kNow + 60, kNow, false, false},
      {"an end of 0: open window, never valid", true, kNow - 60, 0, kNow, true, false},
      {"both times 0", true, 0, 0, kNow, true, false},
      {"no start: valid up to the end", true, 0, kNow + 60, kNow, true, true},
      {"canShow off inside its dates", false, kNow - 60, kNow + 60, kNow, false, true},
  };
  // Only the three fields set here matter to the two checks, so a bare cycle is enough and no
  // manager or record is needed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StaterPackCycleData cycle;
    cycle.canShow = c.canShow;
    cycle.startTime = c.start;
    cycle.endTime = c.end;
    const engine::DateTime now = engine::DateTime::FromUnixTimeSeconds(c.now);
    EXPECT_EQ(StaterPackCycleData::IsOfferWindowLive(cycle, now), c.live);
    EXPECT_EQ(cycle.IsValidAt(now), c.valid);
  }
}

// The product "same" stands in three places with three reward ids, which makes the lookup order
// visible: single packs come before combo packs, and the first cycle before the second.
TEST(StarterPackRecord, MissingKeysKeepDefaultsAndSingleBeatsComboOfTheSameProduct) {
  auto record = ReadStarterPackFirebaseData(
      R"({"cycleData":[{"offerData":[{"packType":"CoinsPack","skuId":"same","rewardId":"single"}],)"
      R"("comboData":[{"skuId":"same","rewardId":"combo"},{"skuId":"only_combo","rewardId":"c2"}]},)"
      R"({"offerData":[{"skuId":"same","rewardId":"second_cycle"}]}]})");
  // Reading returns something that can be empty, so it is checked before use. The last line of the
  // test shows the empty case with text that is not JSON.
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->killSwitch);
  EXPECT_EQ(record->requiredXP, 0);
  // The record leaves out this key and CTA_count, and both default to 3, while requiredXP defaults
  // to 0 and so gates nobody.
  EXPECT_EQ(record->cycleDuration, 3);
  ASSERT_EQ(record->cycleData.size(), 2u);
  EXPECT_TRUE(record->cycleData[0].canShow);
  EXPECT_EQ(record->cycleData[0].CTA_count, 3);
  EXPECT_EQ(record->GetBundleData("same"), "single");
  EXPECT_EQ(record->GetBundleData("only_combo"), "c2");
  EXPECT_EQ(record->GetBundleData("other"), "");
  // The answer is the position in the list, counted from 0, not an offer id.
  EXPECT_EQ(record->CycleIndexOfSku("only_combo"), 0);
  // The list is not made unique: "same" appears twice because it is sold both singly and as a
  // combo, and single packs come first.
  EXPECT_EQ((record->cycleData[0].GetAllSkuIds()), (std::vector<std::string>{"same", "same", "only_combo"}));
  EXPECT_FALSE(ReadStarterPackFirebaseData("not json"));
}

// ----- The offer's activity, countdowns and the popup switch -----

TEST_F(StarterPackOfferTest, OfferWindowTable) {
  // The last four fields are expected answers. In these rows the countdown always agrees with
  // active. popupFlag also needs a live window and a closed quests screen. starterPackActive
  // follows the window alone, so it stays true under the kill switch, below the level gate or
  // offline.
  struct Case {
    const char* name;
    std::string record;
    int level;
    bool online, serverTime, questsOpen;
    bool active, countdown, popupFlag, starterPackActive;
  };
  // One hour on either side of now, so each row that uses it differs from the first in a single
  // condition.
  const std::string running = Cycle(1, kNow - 3600, kNow + 3600);
  const Case cases[] = {
      {"a running cycle", Record({running}), 3, true, true, false, true, true, true, true},
      {"the start second: valid but its window not yet live", Record({Cycle(1, kNow, kNow + 3600)}), 3, true, true,
       false, true, false, false, false},
      {"an end of 0: open window, never active", Record({Cycle(1, kNow - 3600, 0)}), 3, true, true, false, false, false,
       false, true},
      {"canShow off", Record({Cycle(1, kNow - 3600, kNow + 3600, false)}), 3, true, true, false, true, false, false,
       false},
      {"the kill switch", Record({running}, 3, true), 3, true, true, false, false, false, false, true},
      {"one level below the gate", Record({running}, 3), 2, true, true, false, false, false, false, true},
      {"one level above the gate", Record({running}, 3), 4, true, true, false, true, true, true, true},
      {"the quests screen open: countdown, no popup", Record({running}), 3, true, true, true, true, true, false, true},
      {"offline", Record({running}), 3, false, true, false, false, false, false, true},
      {"server time not fetched", Record({running}), 3, true, false, false, false, false, false, true},
      {"a reward id that does not resolve", Record({Cycle(1, kNow - 3600, kNow + 3600, true, "missing")}), 3, true,
       true, false, false, false, false, true},
  };
  // All rows share one manager, so each row sets every input again; otherwise the level or
  // connection of the row before would leak into it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared so that a true flag can only come from this row's delivery.
    PopUpManager::set_IsStarterPackEnabledForUser(false);
    PlayerExperience::set_PL(c.level);
    engine::Application::set_internetReachability(c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                           : engine::NetworkReachability::NotReachable);
    session->fetched = c.serverTime;
    quests->isUIActive = c.questsOpen;
    // Comes after the inputs because delivery is what evaluates them; a change made later would
    // need ProcessData to show.
    Deliver(c.record);
    // Looks a cycle up by its offer id, 1, while HasCountdown takes the list position, 0. Mixing
    // the two would read another cycle or none.
    const StaterPackCycleData* cycle = Manager()->GetCycleData(1);
    ASSERT_TRUE(cycle);
    EXPECT_EQ(Manager()->IsOfferActive(cycle), c.active);
    EXPECT_EQ(Manager()->HasCountdown(0), c.countdown);
    EXPECT_EQ(PopUpManager::IsStarterPackEnabledForUser(), c.popupFlag);
    EXPECT_EQ(Manager()->isStarterPackActive(), c.starterPackActive);
    // Other features ask through the contract, which must give the same answer as the manager.
    EXPECT_EQ(contracts::Get<contracts::Offers>().IsStarterPackActive(), c.starterPackActive);
  }
}

TEST_F(StarterPackOfferTest, NoStarOnTheSecondLevelGivesCountdownsButNoPopupAndAFailingGateClearsTheSwitch) {
  // Takes away the star SetUp gave. The window, level and connection still pass, so only the popup
  // switch is affected.
  Global::starsAchievedPerLevel[1] = 0;
  Deliver(Record({Cycle(1, kNow - 60, kNow + 60)}));
  EXPECT_TRUE(Manager()->HasCountdown(0));
  EXPECT_FALSE(PopUpManager::IsStarterPackEnabledForUser());

  Global::starsAchievedPerLevel[1] = 1;
  // Evaluates the record already held, so the new star counts without another delivery. The tick
  // is running too, because a countdown exists.
  Manager()->ProcessData();
  EXPECT_TRUE(PopUpManager::IsStarterPackEnabledForUser());
  EXPECT_TRUE(Manager()->IsTicking());

  // Losing the connection has to undo everything the earlier pass set: the switch, the countdown
  // and the tick. A pass that merely returned early would leave the popup enabled.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  Manager()->ProcessData();
  EXPECT_FALSE(PopUpManager::IsStarterPackEnabledForUser());
  EXPECT_EQ(Manager()->CountdownCount(), 0u);
  EXPECT_FALSE(Manager()->IsTicking());
}

TEST_F(StarterPackOfferTest, AnUnreadableRecordKeepsTheOneHeldAndDisplayIndexFallsBackToTheLastCycle) {
  // The ends lie 60, 120 and 180 seconds ahead, so the remaining time alone tells which cycle was
  // chosen.
  Deliver(Record({Cycle(1, kNow - 60, kNow + 60), Cycle(2, kNow - 60, kNow + 120, true, "coins", "b"),
                  Cycle(3, kNow - 60, kNow + 180, true, "coins", "c")}));
  // The text cannot be parsed, so the three cycles and their countdowns must survive it.
  Deliver("{ broken");
  ASSERT_EQ(Manager()->CycleCount(), 3);
  EXPECT_EQ(Manager()->CountdownCount(), 3u);
  // Position 5 lies outside a list of three, so the last cycle answers: 180 seconds. Position 0 is
  // valid and gives its own 60.
  Manager()->CurrentDisplayCycleIndex = 5;
  EXPECT_EQ(Manager()->GetTimeRemainingForDisplay().TotalSeconds(), 180);
  Manager()->CurrentDisplayCycleIndex = 0;
  EXPECT_EQ(Manager()->GetTimeRemainingForDisplay().TotalSeconds(), 60);
}

// The local scheduler's alarms read the same server clock as the offers.
struct ServerClock : Utilities::IServerDateTime {
  engine::DateTime Now() override { return LLUtilities::ServerDateTime::Now(); }
};

TEST_F(StarterPackOfferTest, TwoCountdownsRunAndOnlyTheOneThatEndsReportsIt) {
  // Goes in before the delivery, which starts the countdowns. The source is shared by the whole
  // process, so the test takes it out again at its end.
  Utilities::ServerDateTimeSource::Install(std::make_shared<ServerClock>());
  Deliver(Record({Cycle(1, kNow - 60, kNow + 2), Cycle(2, kNow - 60, kNow + 30, true, "coins", "b")}));
  ASSERT_EQ(Manager()->CountdownCount(), 2u);
  std::vector<int> ended;
  int ticks = 0;
  // The event carries the cycle's position: the cycle with offer id 1 reports 0.
  Manager()->offerTimerEnded.Add([&ended](int i) { ended.push_back(i); });
  Manager()->onOfferTimerRefresh.Add([&ticks] { ++ticks; });

  // 40 frames of 0.1 second make 4 seconds, past the first end at 2 and well short of the second
  // at 30.
  Step(4 * 10, 0.1f);
  EXPECT_EQ(ended, (std::vector<int>{0}));
  EXPECT_FALSE(Manager()->HasCountdown(0));
  EXPECT_TRUE(Manager()->HasCountdown(1));
  // The tick runs once a second while a window is live.
  EXPECT_GE(ticks, 3);
  // With the bound before it this allows three or four ticks in four seconds, so the test does not
  // depend on where in a second the first one falls. A tick per frame would give about 40.
  EXPECT_LE(ticks, 4);
  Utilities::ServerDateTimeSource::ResetForTests();
}

// ----- The grant -----

TEST_F(StarterPackOfferTest, BuyingAPackGrantsItsRewardsEndsTheOfferAndSavesIt) {
  // The window has an hour left, so when the offer ends below, the purchase ended it and not the
  // clock.
  Deliver(Record({Cycle(1, kNow - 60, kNow + 3600)}));
  std::vector<int> ended;
  Manager()->offerTimerEnded.Add([&ended](int i) { ended.push_back(i); });
  std::vector<std::string> notices;
  // Kept in a variable because the same delegate is needed to remove it later.
  const engine::Delegate<std::string> listen([&notices](std::string s) { notices.push_back(s); });
  StaterPackPurchaseCallbackReceiver::onPurchaseCallback.Add(listen);

  // The store must recognise the product as payable before the success event is sent.
  ASSERT_TRUE(Controller()->PaysFor("sp_coin"));
  Controller()->purchaseSucceededEvent("sp_coin", "", false);

  EXPECT_EQ(rewards->Paid(T::Coins), 5000);
  // These fields are texts: "5000" for the coins, "0" because a coin pack holds no gems, and the
  // word "null" where nothing applies.
  EXPECT_EQ(Global::gcSourced, "5000");
  EXPECT_EQ(Global::pcSourced, "0");
  EXPECT_EQ(Global::offerID, "null");
  EXPECT_EQ(Global::pitchResult, "null");
  EXPECT_EQ(notices, (std::vector<std::string>{"sp_coin"}));
  // The same cycle appears under both numbers: the event reports position 0, the saved purchase
  // offer id 1.
  EXPECT_EQ(ended, (std::vector<int>{0}));
  EXPECT_EQ(BoughtOfferIds(), (std::vector<int>{1}));
  EXPECT_FALSE(Manager()->IsOfferActive(Manager()->GetCycleData(1)));
  EXPECT_EQ(Manager()->CountdownCount(), 0u);
  // The last offer was bought: the queue opens no starter pack for it.
  EXPECT_FALSE(PopUpManager::IsStarterPackEnabledForUser());
  // The event is static and outlives the test, while the listener writes to a local vector. Left
  // in place, a later purchase would write to freed memory.
  StaterPackPurchaseCallbackReceiver::onPurchaseCallback.Remove(listen);
}

TEST_F(StarterPackOfferTest, AProductOfAnotherFeatureOrWithAnUnresolvedRewardIsNotClaimed) {
  // Only the coin pack's reward is unresolvable. This keeps the offer from being active, yet its
  // other packs can still be paid.
  Deliver(Record({Cycle(1, kNow - 60, kNow + 3600, true, "missing")}));
  // Another feature's product: untouched.
  EXPECT_FALSE(StaterPackPurchaseCallbackReceiver::OnProcessIAPPurchase("someone_elses"));
  // The reward id resolves to nothing: not the offer's, so the store keeps
  // the purchase unconfirmed.
  EXPECT_FALSE(StaterPackPurchaseCallbackReceiver::PaysFor("sp_coin"));
  // The record does list the product, but a claim without a reward would use up the purchase for
  // nothing. Nothing is paid and the offer is not marked as bought.
  EXPECT_FALSE(StaterPackPurchaseCallbackReceiver::OnProcessIAPPurchase("sp_coin"));
  EXPECT_TRUE(rewards->paid.empty());
  EXPECT_TRUE(BoughtOfferIds().empty());
  // Its gem pack still resolves and is paid.
  EXPECT_TRUE(StaterPackPurchaseCallbackReceiver::OnProcessIAPPurchase("sp_gem"));
  // Exactly one gem pack, so the refused attempts before it left nothing behind.
  EXPECT_EQ(rewards->Paid(T::Gems), 20);
}

TEST_F(StarterPackOfferTest, APurchaseDeliveredAgainAfterARestartIsGrantedBeforeTheRecordArrives) {
  Deliver(Record({Cycle(1, kNow - 60, kNow + 3600)}));
  // A restart: the manager and the record are gone, the saved data stays,
  // and this run's record has not arrived yet.
  engine::Destroy(Manager()->gameObject());
  Step();
  // PlayerPrefs is not cleared here, unlike in SetUp; that is what makes this a restart and not a
  // first run. The registry is emptied as well, so both installers must run again.
  StarterPackOfferHandler::ResetForTests();
  ::DependencyResolver::ResetForTests();
  InAppPurchaseScript::InstallForRun(engine());
  offers::InstallOffersForRun(engine());
  // With no record held, the grant below can only rest on what the earlier run saved.
  ASSERT_FALSE(Manager()->firebaseData());

  ASSERT_TRUE(Controller()->PaysFor("sp_combo"));
  Controller()->purchaseSucceededEvent("sp_combo", "", false);
  EXPECT_EQ(rewards->Paid(T::Coins), 1000);
  EXPECT_EQ(rewards->Paid(T::Gems), 10);

  // The record arrives: the bought offer stays over.
  Deliver(Record({Cycle(1, kNow - 60, kNow + 3600)}));
  // Delivery alone would start this offer, since its window is open and its rewards resolve. The
  // saved purchase has to win.
  EXPECT_FALSE(Manager()->IsOfferActive(Manager()->GetCycleData(1)));
  EXPECT_FALSE(Manager()->HasCountdown(0));
}

// ----- The connection checker's re-read after a reconnect -----

class CachedRemoteConfig : public IVarWrapper {
 public:
  std::string starterPack;
  // Does nothing, so the record can reach the offers only through the cached value.
  void RequestFetchAndActivate() override {}
  ConfigValue GetValue(std::string_view key) override {
    // Answers a single key; the other keys read as empty text.
    return ConfigValue(key == "TRV_NewStarterPack" ? starterPack : std::string());
  }
};

TEST_F(StarterPackOfferTest, AReconnectReadsTheCachedRecordIntoTheOffers) {
  auto remoteConfig = std::make_shared<CachedRemoteConfig>();
  // The cached value wraps the record under experimentData, unlike the bare record Deliver takes.
  // The offers run below although runningStatus is false, so that field does not hold them back.
  remoteConfig->starterPack =
      R"({"runningStatus":false,"experimentData":)" + Record({Cycle(1, kNow - 60, kNow + 3600)}) + "}";
  ::DependencyResolver::Register<IVarWrapper>(std::shared_ptr<IVarWrapper>(remoteConfig));
  // Set before the checker exists, so its first round finds no connection and the second one sees
  // the change to online that triggers the reading.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  auto* checker = engine::GameObject::Create("InternetChecker")->AddComponent<InternetChecker>();
  checker->CheckRound();
  // Shows that the offline round read nothing; otherwise the cycles found later would prove
  // nothing about the reconnect.
  ASSERT_FALSE(Manager()->HasOfferCycles());

  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  checker->CheckRound();
  ASSERT_TRUE(Manager()->HasOfferCycles());
  EXPECT_TRUE(Manager()->IsOfferActive(Manager()->GetCycleData(1)));
  EXPECT_TRUE(Manager()->HasCountdown(0));
}

// ----- The HUD icon -----

TEST_F(StarterPackOfferTest, HudIconHidesOnItsOwnCycleEndAndIgnoresTapsUnderTheKillSwitch) {
  Deliver(Record({Cycle(1, kNow - 60, kNow + 3600), Cycle(2, kNow - 60, kNow + 7200, true, "coins", "b")}));
  engine::GameObject* icon = engine::GameObject::Create(StarterPackIconHandler::kObjectName);
  // The component is added while the object is inactive, so its fields and cycle are complete
  // before activation first uses them.
  icon->SetActive(false);
  auto* handler = icon->AddComponent<StarterPackIconHandler>();
  handler->iconObj = icon;
  handler->offerButton = engine::GameObject::Create("Button", icon->transform())->AddComponent<engine::ui::Button>();
  handler->timerTxt = engine::GameObject::Create(StarterPackIconHandler::kTimerName, icon->transform())
                          ->AddComponent<engine::ui::Text>();
  handler->allowedStates = {StateID::NullStateID};
  // Position 1, the cycle with offer id 2, which ends 7200 seconds from now: hence the
  // "02h:00m:00s" below.
  handler->SetOfferIndex(1);
  std::vector<int> opened;
  // A static hook in place of opening a real popup. It captures a local vector and must be cleared
  // before the test returns.
  StarterPackIconHandler::openOfferPopup = [&opened](int id) { opened.push_back(id); };
  icon->SetActive(true);

  EXPECT_EQ(handler->timerTxt->text(), "02h:00m:00s");
  handler->ApplyIconVisibility(StateID::NullStateID);
  EXPECT_TRUE(icon->activeSelf());
  // A state missing from allowedStates hides the icon; the return to a listed state shows it again
  // for the steps that follow.
  handler->ApplyIconVisibility(StateID::StoreMenuState);
  EXPECT_FALSE(icon->activeSelf());
  handler->ApplyIconVisibility(StateID::NullStateID);

  handler->OnIconTap();
  // The tap passes on the offer id, 2, not the position 1 the icon was given.
  EXPECT_EQ(opened, (std::vector<int>{2}));

  // The end of the other cycle is heard by every icon, so each must compare the position; this one
  // stays.
  Manager()->offerTimerEnded.Invoke(0);
  EXPECT_TRUE(icon->activeSelf());
  Manager()->offerTimerEnded.Invoke(1);
  EXPECT_FALSE(handler->offerButton->gameObject()->activeSelf());
  EXPECT_FALSE(icon->activeSelf());

  // The same two cycles with the kill switch on. The count stays at 1 because the tap adds no
  // second opening.
  Deliver(Record({Cycle(1, kNow - 60, kNow + 3600), Cycle(2, kNow - 60, kNow + 7200, true, "coins", "b")}, 3, true));
  handler->OnIconTap();
  EXPECT_EQ(opened.size(), 1u);
  StarterPackIconHandler::openOfferPopup = nullptr;
}

}  // namespace

namespace {

TEST_F(StarterPackOfferTest, PopupTimerShowsItsCycleOrTheDisplayedOneAndRelaysEachPurchaseOnce) {
  // The first cycle has 90 seconds left, the second 2 days and 1 hour, so the text shows both
  // which cycle is meant and which of the two formats applies.
  Deliver(Record({Cycle(1, kNow - 60, kNow + 90), Cycle(2, kNow - 60, kNow + 2 * 86400 + 3600, true, "coins", "b")}));
  engine::GameObject* popup = engine::GameObject::Create("StarterPackPopup_2");
  popup->SetActive(false);
  auto* timer = popup->AddComponent<StarterPackEventHandler>();
  timer->timerTxt =
      engine::GameObject::Create("StarterPackTimer", popup->transform())->AddComponent<engine::ui::Text>();
  std::vector<std::string> notices;
  // Static like the icon's hook, and cleared at the end for the same reason: it holds a reference
  // to a local vector.
  StarterPackEventHandler::onPurchaseNotice = [&notices](const std::string& sku) { notices.push_back(sku); };

  timer->SetCycleIndex(1);
  popup->SetActive(true);
  // 2 * 86400 + 3600 seconds are 2 days, 1 hour and 0 minutes. From a day upward the text drops
  // the seconds; 90 seconds read as "00h:01m:30s".
  EXPECT_EQ(timer->timerTxt->text(), "02d:01h:00m");
  // An index outside the list falls back to the cycle the popups display.
  timer->SetCycleIndex(7);
  Manager()->CurrentDisplayCycleIndex = 0;
  // Redraws at once instead of waiting for the next tick.
  Manager()->RefreshOfferTimers();
  EXPECT_EQ(timer->timerTxt->text(), "00h:01m:30s");

  StaterPackPurchaseCallbackReceiver::OnProcessIAPPurchase("b_gem");
  // An inactive popup relays nothing, so the second purchase is missing from the notices and the
  // first appears once.
  popup->SetActive(false);
  StaterPackPurchaseCallbackReceiver::OnProcessIAPPurchase("sp_gem");
  EXPECT_EQ(notices, (std::vector<std::string>{"b_gem"}));
  StarterPackEventHandler::onPurchaseNotice = nullptr;
}

}  // namespace
