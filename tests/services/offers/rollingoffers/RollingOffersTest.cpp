// The rolling offers on the offer kit: the weekly window on the server
// clock, who may join, the run joined and how it ends, the claims of each
// truck type through the ad stand-in and the store's whole purchase chain,
// the main screen rolling its trucks on, the analytics event, the bundle's
// address and a failed download of a new bundle version.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/paths/AwsConstants.h"
#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "core/signals/SignalManager.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/offers/kit/OfferTestKit.h"
#include "services/offers/rollingoffers/RollingOffersAnalytics.h"
#include "services/offers/rollingoffers/RollingOffersBundle.h"
#include "services/offers/rollingoffers/RollingOffersInstall.h"
#include "services/offers/rollingoffers/RollingOffersKeys.h"
#include "services/offers/rollingoffers/RollingOffersLiveOps.h"
#include "services/offers/rollingoffers/RollingOffersManager.h"
#include "services/offers/rollingoffers/RollingOffersScreens.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace {

using namespace offers::rollingoffers;
using T = contracts::RewardDataType;
using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// Both ids are repeated as plain text in the record built by Record() and are the products the
// fixture's store is set up with, so a change to one must be made in all three places.
constexpr const char* kGolden = "ro_golden_pack";
constexpr const char* kGolden2 = "ro_golden_pack_2";

// 2027-01-01 is a Friday.
engine::DateTime Friday(int h, int m) { return engine::DateTime(2027, 1, 1, h, m, 0); }

// A chain: free, ad, golden, free, golden 2 (each its own reward).
std::string Record(const std::string& extra = "", const std::string& details = "") {
  // The pieces are joined as raw text, so extra must end with a comma and details must begin with
  // one. An extra that names killSwitch again comes after the false written here, and the
  // kill-switch case counts on the reader keeping the later value.
  return std::string(R"({"killSwitch":false,"assetBundleVersion":"v_2.0","themeName":"Spring",)") + extra +
         R"("eventDetails":{"eventStartDay":5,"eventStartTime":"11:00","eventDuration":30)" + details + "}," +
         R"("rollingOffersDatas":[)"
         R"({"truckId":"t0","truckType":0,"rewardId":"ro_r0"},)"
         R"({"truckId":"t1","truckType":2,"rewardId":"ro_r1"},)"
         R"({"truckId":"t2","truckType":1,"skuIdForPurchase":"ro_golden_pack","defaultPrice":"$1.99","rewardId":"ro_r2"},)"
         R"({"truckId":"t3","truckType":0,"rewardId":"ro_r3"},)"
         R"({"truckId":"t4","truckType":1,"skuIdForPurchase":"ro_golden_pack_2","defaultPrice":"$4.99","rewardId":"ro_r4"}]})";
}

// The ad stand-in: the test answers each showing.
struct ScriptedAds : contracts::Ads {
  // Showings wait in shows until the test answers them, while placements keeps a record that is
  // not taken back, so a test can still count the showings after they are answered.
  bool ready = true;
  std::vector<std::function<void(bool)>> shows;
  std::vector<contracts::AdPlacement> placements;
  bool IsRewardedAdAvailable(contracts::AdPlacement) override { return ready; }
  void ShowRewardedAd(contracts::AdPlacement placement, std::function<void(bool)> onClosed) override {
    placements.push_back(placement);
    shows.push_back(std::move(onClosed));
  }
  // Answers the most recent showing. The callback is moved out and removed before it runs, so one
  // that shows another ad adds to a list that no longer holds the answered entry. With nothing
  // shown the assertion fails and leaves only this helper, so the test itself goes on.
  void Answer(bool granted) {
    ASSERT_FALSE(shows.empty()) << "no ad was shown";
    auto cb = std::move(shows.back());
    shows.pop_back();
    cb(granted);
  }
};

// Runs the manager, its saved progress and the store chain with scripted ads and a scripted bundle
// state. Tests deliver a record, join the run, and then claim either by signal or through a truck
// on the screen.
class RollingOffersTest : public offer_kit::OfferKitTest {
 protected:
  // Prices are in millionths of the currency unit: 1990000 is the $1.99 that the record gives as
  // the default price of the same product.
  RollingOffersTest()
      : OfferKitTest("rolling-offers", {{kGolden, "Golden Truck", 1990000}, {kGolden2, "Golden Truck 2", 4990000}}) {}

  void SetUp() override {
    OfferKitTest::SetUp();
    engine().SetService<contracts::Ads>(ads);
    // The amounts grow with the index so that a total tells which offers were paid: ro_r0 gives
    // 100 coins and 1 gem, ro_r1 gives 200 and 2, and ro_r4 gives 500 and 5. Claiming the first
    // two therefore leaves 300 coins and 3 gems.
    for (int i = 0; i < 5; ++i)
      rewards->table["ro_r" + std::to_string(i)] = {{T::Coins, 100 * (i + 1), "ro", "", ""},
                                                    {T::Gems, i + 1, "ro", "", ""}};
    // Level 12 lies below the minimum of 20 used by the level case, and 11:10 lies inside the run
    // from 11:00 to 11:30 with 20 minutes left.
    PlayerExperience::set_PL(12);
    clocks.SetAll(Friday(11, 10));
    // The bindings are replaced after the install, on the manager it leaves in place. By default
    // the bundle counts as open and current, so joining has no reason to load it, and bundleLoads
    // shows whether it did so anyway.
    InstallRollingOffersForRun(engine());
    Manager().binding().isBundleLoaded = [] { return true; };
    Manager().binding().isBundleVersionMismatch = [] { return false; };
    Manager().binding().loadBundle = [this](bool) { ++bundleLoads; };
  }
  // The rolling offers' popup manager and bundle handler keep state outside the fixture, so they
  // are reset along with the kit's own statics; otherwise one test's open screen or bundle version
  // would reach the next.
  void ResetStatics() override {
    OfferKitTest::ResetStatics();
    RollingOffersUIManager::ResetForTests();
    RollingOffersBundleHandler::ResetForTests();
  }

  // Hands the text to the handler the registry resolves, the same way in for first and later
  // records. A failed assertion returns from this helper only, which is why Join checks separately
  // that the run is active.
  static void Deliver(const std::string& json) {
    std::shared_ptr<RollingOffersLiveOpsHandler> handler = RollingOffersLiveOpsHandler::Resolve();
    ASSERT_NE(handler, nullptr) << "the registry still hands out the stand-in";
    handler->ReceiveRemoteData(json);
  }
  static RollingOffersManager& Manager() { return *RollingOffersManager::Instance(); }
  // Returns the live progress by reference: reads see each claim at once, and assigning to it
  // changes the manager's state in memory without saving it.
  static RollingOffersProgressionData& Progress() { return Manager().ProgressionHandler().ProgressionData(); }
  // Fires the claim signal without needing a screen. The index is not checked and must lie within
  // the delivered chain; it is sent along with the offer, and nothing here requires it to be the
  // front one.
  static void Claim(int index) {
    const OffersData& offer = Manager().LiveOpsData().rollingOffersDatas[static_cast<size_t>(index)];
    Hub::Me().Fire(RollingOfferStartClaimProcess{offer, index});
  }
  // Joined at Friday 11:10 with the record delivered.
  void Join(const std::string& json = Record()) {
    Deliver(json);
    Manager().CheckForRollingOfferEventRunning();
    ASSERT_TRUE(Manager().EventManager().IsEventActive()) << "the player did not join the run";
  }

  // Created with the fixture object, before SetUp registers it as the ad service, and shared with
  // the engine so that the test can answer what the engine shows.
  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  int bundleLoads = 0;
};

// ------------------------------------------------------------------ the weekly window

TEST(RollingOffersWindow, TheRunStartsOnTheMostRecentStartDayAndIsJoinableWhileEnoughIsLeft) {
  struct Case {
    const char* name;
    engine::DateTime now;
    float minimum;
    int dayOffset;
    engine::DateTime start;
    bool open;
  };
  // The cases set only the minimum duration, so the day, the start time and the length come from
  // the defaults of EventDetails. The expected results hold only while those are Friday, 11:00 and
  // 30 minutes.
  const engine::DateTime start = Friday(11, 0);
  const Case cases[] = {
      {"Friday 11:10 joins", Friday(11, 10), 0, 0, start, true},
      {"Friday 11:40 is closed", Friday(11, 40), 0, 0, start, false},
      {"Friday 09:00, before the start, joins that day's run", Friday(9, 0), 0, 0, start, true},
      {"Saturday is a day after", engine::DateTime(2027, 1, 2, 11, 10, 0), 0, -1, start, false},
      {"Thursday is six days after last Friday", engine::DateTime(2027, 1, 7, 11, 10, 0), 0, -6,
       engine::DateTime(2027, 1, 1, 11, 0, 0), false},
      {"60 minutes needed, 45 left", Friday(10, 45), 60, 0, start, false},
      {"20 minutes needed, 20 left", Friday(11, 10), 20, 0, start, true},
  };
  // The run ends at 11:30, so at 10:45 there are 45 minutes left and a minimum of 60 refuses,
  // while at 11:10 exactly 20 are left and a minimum of 20 still lets the player in. A time before
  // the start on the right day is open too. The day offset counts back to the last Friday:
  // Thursday the 7th gives -6, not +1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventDetails details;
    details.minimumEventActivateDuration = c.minimum;
    // Fresh for each case, because the function keeps the last readable start time in it and a
    // shared one would carry over between cases.
    engine::TimeSpan timeToAdd = engine::TimeSpan::Zero;
    const WeeklyWindow w = ComputeWeeklyWindow(details, c.now, timeToAdd);
    EXPECT_EQ(w.dayOffset, c.dayOffset);
    EXPECT_EQ(w.start, c.start);
    EXPECT_EQ(w.end, c.start.AddMinutes(30));
    EXPECT_EQ(w.open, c.open);
  }
}

TEST(RollingOffersWindow, AStartTimeThatDoesNotReadKeepsTheOneReadBefore) {
  EventDetails details;
  details.eventStartTime = "14:30";
  // The same variable goes through both calls. The first stores 14:30 in it; the second cannot
  // read its text and leaves it alone, so the window still starts at 14:30 rather than at
  // midnight.
  engine::TimeSpan timeToAdd = engine::TimeSpan::Zero;
  ComputeWeeklyWindow(details, Friday(12, 0), timeToAdd);
  details.eventStartTime = "half past two";
  EXPECT_EQ(ComputeWeeklyWindow(details, Friday(12, 0), timeToAdd).start, Friday(14, 30));
}

TEST(RollingOffersConditions, EachListLetsEveryoneThroughEmptyAndTakesItsBoundsInclusive) {
  struct Case {
    const char* name;
    UnlockCondition condition;
    PlayerStanding player;
    bool met;
  };
  const auto xp = [](int lo, int hi) {
    UnlockCondition c;
    c.unlockXPs = {{lo, hi}};
    return c;
  };
  const auto streets = [](std::vector<int> ids) {
    UnlockCondition c;
    c.streetIds = std::move(ids);
    return c;
  };
  const auto ltv = [](float lo, float hi) {
    UnlockCondition c;
    c.userLTVs = {{lo, hi}};
    return c;
  };
  // Street ids count from 1 while this list counts from 0: id 2 reads the second entry, which is
  // unlocked, and id 3 the third, which is locked. Ids 0 and 99 fall outside and unlock nothing,
  // but they do not spoil a list that also holds an unlocked street.
  const std::vector<bool> twoStreets = {true, true, false};
  const Case cases[] = {
      {"no lists", {}, {1, {}, 0}, true},
      {"level at minXP", xp(10, 45), {10, {}, 0}, true},
      {"level at maxXP", xp(10, 45), {45, {}, 0}, true},
      {"level below", xp(10, 45), {9, {}, 0}, false},
      {"street 2 unlocked", streets({2}), {1, twoStreets, 0}, true},
      {"street 3 locked", streets({3}), {1, twoStreets, 0}, false},
      {"street ids 0 and 99 name no street", streets({0, 99}), {1, twoStreets, 0}, false},
      {"a bad id beside a good one", streets({0, 1}), {1, twoStreets, 0}, true},
      {"spend at minLTV", ltv(0, 5), {1, {}, 0}, true},
      {"spend at maxLTV", ltv(0, 5), {1, {}, 5}, true},
      {"spend above", ltv(0, 5), {1, {}, 5.5f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RollingOffersConditionManager(c.condition).IsUnlockConditionMet(c.player), c.met);
  }
}

// ------------------------------------------------------------------ the run

TEST_F(RollingOffersTest, JoiningSavesTheRunsDatesAndAPassedEndResetsTheProgressAtTheNextCheck) {
  Join();
  // Joined at 11:10, yet the saved dates are the window's own 11:00 and 11:30 in Unix seconds, so
  // a late joiner gets no extra time.
  EXPECT_EQ(Progress().eventStartDate, Friday(11, 0).ToUnixTimeSeconds());
  EXPECT_EQ(Progress().eventEndDate, Friday(11, 30).ToUnixTimeSeconds());
  EXPECT_TRUE(offer_kit::PopupSwitches::On(PopupItemList::RollingOffersEventPopup)) << "the main screen is not queued";
  EXPECT_EQ(bundleLoads, 0) << "an open current bundle was loaded again";

  Claim(0);
  EXPECT_EQ(Progress().currentTruckId, 1);
  // Reads the stored text rather than the live object, to show that the claim itself wrote the
  // progress and a restart straight afterwards would lose nothing.
  const std::string saved = kRollingOffersKeys["rollingOffersProgression"].GetString();
  EXPECT_NE(saved.find(R"("currentTruckId":1)"), std::string::npos) << saved;

  // A restart keeps the run; past its end the next check starts afresh.
  Manager().ProgressionHandler().LoadData();
  EXPECT_EQ(Progress().currentTruckId, 1);
  // Ten minutes past the end. The reset comes from the check that follows, not from the clock
  // moving.
  clocks.SetAll(Friday(11, 40));
  Manager().CheckForRollingOfferEventRunning();
  EXPECT_FALSE(Manager().EventManager().IsEventActive());
  EXPECT_EQ(Progress().currentTruckId, 0);
  EXPECT_EQ(Progress().eventStartDate, 0);
}

TEST_F(RollingOffersTest, NoRunStartsForAKillSwitchAnUnresolvedRewardIdOrOffline) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"kill switch", [] { Deliver(Record(R"("killSwitch":true,)")); }},
      {"an unknown reward id",
       [this] {
         // Only the fourth offer loses its reward, yet the whole run is refused: a chain that
         // could not pay one of its trucks is not started at all.
         rewards->table.erase("ro_r3");
         Deliver(Record());
       }},
      {"offline",
       [] {
         engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
         Deliver(Record());
       }},
      {"a level outside the record's", [] { Deliver(Record(R"("unlockCondition":{"unlockXPs":[{"minXP":20}]},)")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture. Each delivers its own record, which replaces the one before,
    // and the lines after the checks bring back the network and the erased reward so that a
    // refusal has only the cause its case names.
    c.arrange();
    Manager().CheckForRollingOfferEventRunning();
    EXPECT_FALSE(Manager().EventManager().IsEventActive());
    // A zero start date shows that the refused run was not written to the progress either.
    EXPECT_EQ(Progress().eventStartDate, 0);
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    rewards->table["ro_r3"] = {{T::Coins, 400, "ro", "", ""}};
  }
}

TEST_F(RollingOffersTest, AChainOfOneOfferRunsAndEndsEarlyOnceItsOfferIsClaimed) {
  // The start time, the duration and the truck type are left out, so their defaults apply: the run
  // is open at 11:10, and the truck is claimed at once, with no ad or purchase.
  Join(R"({"eventDetails":{"eventStartDay":5},"rollingOffersDatas":[{"truckId":"solo","rewardId":"ro_r0"}]})");
  EXPECT_FALSE(Manager().EventManager().IsEventEndedEarly());
  Claim(0);
  EXPECT_TRUE(Manager().EventManager().IsEventEndedEarly());
  // The clock still reads 11:10, inside the window, so the run can only have stopped because its
  // single offer was claimed.
  Manager().CheckForRollingOfferEventRunning();
  EXPECT_FALSE(Manager().EventManager().IsEventActive()) << "the run goes on with nothing left to claim";
}

TEST_F(RollingOffersTest, ACloudRestoreTakesARecordThatReadsAndKeepsTheDevicesOtherwise) {
  Join();
  Claim(0);
  RollingOffersProgressionHandler& progression = Manager().ProgressionHandler();
  // The whole progress is compared as text, so a partial overwrite by the unreadable copy would
  // show as well as a full one.
  const std::string before = progression.ProgressDataJson();
  progression.RestoreProgressData("{not json");
  EXPECT_EQ(progression.ProgressDataJson(), before) << "an unreadable cloud copy replaced the device's progress";

  progression.RestoreProgressData(R"({"currentTruckId":3,"nextTruckId":2,"eventStartDate":1,"eventEndDate":2})");
  EXPECT_EQ(Progress().currentTruckId, 3);
  // Empties the progress in memory only. The load that follows can then find truck 3 only if the
  // restore had written it to storage.
  Progress() = {};
  progression.LoadData();
  EXPECT_EQ(Progress().currentTruckId, 3) << "the restored progress was not saved";
}

// ------------------------------------------------------------------ claims

TEST_F(RollingOffersTest, AFreeTruckGrantsAtOnceAndAnAdTruckOnlyWhenTheBackEndGrantedItsShowing) {
  // Joins, claims the free truck at the front, then takes the ad truck twice, refused and then
  // granted, so that both answers start from the same place in the chain.
  Join();
  Claim(0);
  EXPECT_EQ(rewards->Given(T::Coins), 100);
  EXPECT_EQ(Progress().currentTruckId, 1);
  EXPECT_EQ(Progress().nextTruckId, 0);

  // The ad: closed early grants nothing and keeps the pending offer.
  Claim(1);
  ASSERT_EQ(ads->placements.size(), 1u);
  EXPECT_EQ(ads->placements[0], contracts::AdPlacement::Rolling_Offers);
  // The offer is kept as pending from the moment the ad is shown, and a refused showing leaves it
  // there with the chain still at truck 1, so the same claim can be made again.
  ASSERT_TRUE(Progress().offersData.has_value());
  EXPECT_EQ(Progress().offersData->truckId, "t1");
  ads->Answer(false);
  EXPECT_EQ(rewards->Given(T::Coins), 100);
  EXPECT_EQ(Progress().currentTruckId, 1);
  EXPECT_TRUE(Progress().offersData.has_value());

  Claim(1);
  ads->Answer(true);
  EXPECT_EQ(rewards->Given(T::Coins), 300);
  EXPECT_EQ(Progress().currentTruckId, 2);
  EXPECT_FALSE(Progress().offersData.has_value()) << "a granted ad's offer stays pending";
  // Two grants for three claims: the refused showing did not even send an empty one.
  ASSERT_EQ(rewards->given.size(), 2u);
  EXPECT_FALSE(rewards->given[1].dontUpdateHud);
  EXPECT_TRUE(rewards->given[1].trackAnalytics);
}

TEST_F(RollingOffersTest, AGoldenTruckIsGrantedOncePerPurchaseAndOnlyForItsBackEndValidatedReceipt) {
  Join();
  ASSERT_TRUE(store.Start());
  // Clears the free and the ad truck so that the golden one is at the front. Their 1 and 2 gems
  // are the 3 that the cancelled purchase must leave unchanged.
  Claim(0);
  Claim(1);
  ads->Answer(true);
  ASSERT_EQ(Progress().currentTruckId, 2);

  // Cancelled on the sheet: nothing, the truck stays pending.
  Claim(2);
  ASSERT_TRUE(store.AwaitSheet());
  offer_kit::Purchase p = store.Answer(kGolden, platform::store::SheetAnswer::Cancel);
  EXPECT_FALSE(p.granted);
  EXPECT_EQ(rewards->Given(T::Gems), 3);
  EXPECT_EQ(Progress().currentTruckId, 2);

  Claim(2);
  ASSERT_TRUE(store.AwaitSheet());
  p = store.Answer(kGolden, platform::store::SheetAnswer::Buy);
  EXPECT_TRUE(p.granted) << p.failure;
  // The 3 gems of ro_r2 on top of the 3 held before.
  EXPECT_EQ(rewards->Given(T::Gems), 6);
  EXPECT_EQ(Progress().currentTruckId, 3);
  // These hold this purchase's own amounts as text, 300 coins and 3 gems, and not the running
  // totals of 600 and 6.
  EXPECT_EQ(Global::gcSourced, "300");
  EXPECT_EQ(Global::pcSourced, "3");
  // Lets the game run on after the grant, so that a second payment of the same purchase would have
  // time to arrive.
  Step(60);
  EXPECT_EQ(rewards->Given(T::Gems), 6) << "the purchase was paid twice";
}

TEST_F(RollingOffersTest, APurchaseIsPaidAsTheOfferOfTheProductBoughtNotAsThePendingOffer) {
  Join();
  ASSERT_TRUE(store.Start());
  Claim(0);
  Claim(1);
  ads->Answer(true);
  Claim(2);  // the first golden truck is pending
  ASSERT_TRUE(store.AwaitSheet());
  store.Answer(kGolden, platform::store::SheetAnswer::Cancel);
  // The cancelled golden truck is still pending, and this sets up the check: paying the next
  // purchase by the pending offer would give the wrong reward.
  ASSERT_EQ(Progress().offersData->skuIdForPurchase, kGolden);

  // A purchase of the other golden product (a restored one) pays its own
  // offer; the front of the chain does not move.
  const offer_kit::Purchase p = store.Buy(kGolden2);
  EXPECT_TRUE(p.granted) << p.failure;
  // 100 and 200 from the first two trucks and 500 from ro_r4, so 800. Paid as the pending offer it
  // would have been 300 instead of 500, so 600 in all.
  EXPECT_EQ(rewards->Given(T::Coins), 100 + 200 + 500);
  EXPECT_EQ(Progress().currentTruckId, 2);
}

TEST_F(RollingOffersTest, AProductWhoseRewardsDoNotResolveIsNotTaken) {
  Join();
  // Erased only after joining, since a chain with an unresolved reward would not start. The
  // answers below show that the rewards are looked up when a product is asked about, not
  // remembered from the join.
  rewards->table.erase("ro_r2");
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  ASSERT_NE(controller, nullptr);
  EXPECT_FALSE(Manager().PaysFor(kGolden));
  EXPECT_FALSE(Manager().OnProcessIAPPurchase(kGolden));
  EXPECT_FALSE(Manager().OnProcessIAPPurchase("not_a_rolling_offer"));
  // The missing reward blocks its own product only; the other golden offer in the chain can still
  // be paid.
  EXPECT_TRUE(Manager().PaysFor(kGolden2));
  EXPECT_EQ(rewards->Calls(), 0);
}

// ------------------------------------------------------------------ the main screen

class RollingOffersScreenTest : public RollingOffersTest {
 protected:
  // A screen with `places` spawn points 300 apart, its trucks plain objects.
  RollingOfferMainScreenUIView* MakeScreen(int places) {
    // The root starts inactive so that the view gets its places, exit and truck builder before
    // ShowPopup brings it up.
    engine::GameObject* root = engine::GameObject::Create("RollingOffersMainScreen");
    root->SetActive(false);
    auto* view = root->AddComponent<RollingOfferMainScreenUIView>();
    view->truckContainer = engine::GameObject::Create("Trucks", root->transform());
    // Four places lie at -300, 0, 300 and 600. The exit at -600 is one more step to the left,
    // where the claimed truck leaves.
    for (int p = 0; p < places; ++p) view->truckSpawnPoints.push_back({-300.0f + 300.0f * p, 0, 0});
    view->exitPoint = {-600, 0, 0};
    // Trucks are the same whatever their type; they carry only the lock button and the label whose
    // state the tests read.
    view->buildTruck = [](TruckType type, engine::Transform* parent) {
      engine::GameObject* go = engine::GameObject::Create("Truck", parent);
      auto* truck = go->AddComponent<RollingOffersTruck>();
      truck->disabledStateButton =
          engine::GameObject::Create("Lock", go->transform())->AddComponent<engine::ui::Button>();
      truck->calimBtnTxt = engine::GameObject::Create("Label", go->transform())->AddComponent<engine::ui::Text>();
      (void)type;
      return truck;
    };
    // The builder hands out this one view whenever the screen is asked for, so a test that
    // destroys the view must reset the popup manager before it opens a screen again.
    RollingOffersUIManager::SetBuilder([view] { return view; });
    return view;
  }
  // Lists the truck ids by place, with a dash for an empty place or a truck that is gone, so a
  // whole queue can be compared at once.
  static std::vector<std::string> Queue(RollingOfferMainScreenUIView* view) {
    std::vector<std::string> ids;
    for (const auto& at : view->spawned) ids.push_back(at.get() ? at->data.truckId : "-");
    return ids;
  }
};

TEST_F(RollingOffersScreenTest, TrucksTakeTheirNewPlacesOnlyAfterTheirMovesEndAndTheNewTruckFollowsThePlaces) {
  Join();
  // Four places show three trucks; the last is kept empty for the truck that enters during a roll.
  RollingOfferMainScreenUIView* view = MakeScreen(4);
  RollingOffersUIManager::ShowPopup(contracts::RollingOffersPopup::MainScreen);
  ASSERT_TRUE(view->IsPopupActive());
  EXPECT_EQ(Queue(view), (std::vector<std::string>{"t0", "t1", "t2", "-"}));
  EXPECT_FALSE(view->spawned[0]->disabledStateButton->gameObject()->activeSelf());
  EXPECT_TRUE(view->spawned[1]->disabledStateButton->gameObject()->activeSelf());
  EXPECT_EQ(view->spawned[2]->calimBtnTxt->text(), "$1.99") << "no store price: the offer's default price";

  // A tap on a locked truck claims nothing.
  RollingOffersTruck* second = view->spawned[1].get();
  second->OnClaimBtnPressed();
  EXPECT_EQ(second->lockedTaps, 1);
  EXPECT_EQ(rewards->Calls(), 0);

  view->spawned[0]->OnClaimBtnPressed();
  // The first tap already paid this free truck, so the repeat has to be stopped by the truck
  // itself and not by a pending answer.
  view->spawned[0]->OnClaimBtnPressed();
  EXPECT_EQ(rewards->Calls(), 1) << "a second tap claimed again";
  // The claim's feedback, then the roll: mid-way nobody has a new place.
  Step(42);
  ASSERT_TRUE(view->IsRolling());
  EXPECT_EQ(Queue(view), (std::vector<std::string>{"-", "-", "-", "-"}));
  EXPECT_EQ(second->truckPos, 1);
  EXPECT_TRUE(second->disabledStateButton->gameObject()->activeSelf());
  Step(60);
  EXPECT_EQ(Queue(view), (std::vector<std::string>{"-", "-", "-", "-"})) << "a truck took its place mid-move";
  Step(60);
  // Once the moves end, the places are filled together: t1 and t2 have each moved up one, t3 has
  // entered, and only now does the new front truck lose its lock.
  EXPECT_EQ(Queue(view), (std::vector<std::string>{"t1", "t2", "t3", "-"}));
  EXPECT_EQ(second->truckPos, 0);
  EXPECT_FALSE(second->disabledStateButton->gameObject()->activeSelf());
  EXPECT_FALSE(view->IsRolling());
  EXPECT_EQ(analytics->Named("rolling_offer").size(), 1u);
}

// The golden truck at the front of the screen: its tap puts up the store's
// purchase cover and guard; a cancelled sheet ends both and lets the truck
// be tapped again; a bought one pays once and ends them as well, so the
// player is never left under the cover.
TEST_F(RollingOffersScreenTest, AGoldenTrucksPurchaseEndsTheStoresCoverAndAFailedOneLetsItBeTappedAgain) {
  Join();
  ASSERT_TRUE(store.Start());
  // The first two offers are claimed by signal before the screen exists, so it opens with the
  // golden truck in its first place.
  Claim(0);
  Claim(1);
  ads->Answer(true);
  RollingOfferMainScreenUIView* view = MakeScreen(4);
  RollingOffersUIManager::ShowPopup(contracts::RollingOffersPopup::MainScreen);
  RollingOffersTruck* golden = view->spawned[0].get();
  ASSERT_NE(golden, nullptr);
  ASSERT_EQ(golden->data.truckType, TruckType::IAP);
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  ASSERT_NE(controller, nullptr);
  // Asks the controller for the cover on each call, and a cover that was not made counts as not
  // covering.
  auto covered = [controller] {
    engine::GameObject* cover = controller->loadingScreen();
    return cover && cover->activeSelf();
  };

  golden->OnClaimBtnPressed();
  ASSERT_TRUE(store.AwaitSheet());
  EXPECT_TRUE(covered());
  EXPECT_TRUE(controller->isOperationTimerStart);
  store.Answer(kGolden, platform::store::SheetAnswer::Cancel);
  EXPECT_FALSE(golden->isClaimed) << "a cancelled purchase leaves the truck claimed";
  EXPECT_FALSE(covered());
  EXPECT_FALSE(controller->isOperationTimerStart);

  // This tap opens a second sheet only because the cancelled one cleared the claimed mark.
  golden->OnClaimBtnPressed();
  ASSERT_TRUE(store.AwaitSheet());
  const offer_kit::Purchase p = store.Answer(kGolden, platform::store::SheetAnswer::Buy);
  EXPECT_TRUE(p.granted) << p.failure;
  EXPECT_EQ(rewards->Given(T::Gems), 6);
  EXPECT_FALSE(covered()) << "the purchase cover stays over the screen";
  EXPECT_FALSE(controller->isOperationTimerStart) << "the store's no-answer guard still runs";
}

TEST_F(RollingOffersScreenTest, TheEnteringTruckIsTheOfferAsManyPlacesOnAsTheQueueHolds) {
  struct Case {
    int places;
    std::vector<std::string> before;
    std::vector<std::string> after;
  };
  // A screen of n places holds n - 1 trucks. After the first claim the chain is at 1, and the
  // truck that enters is offer 1 + (n - 2): t2 for three places, t3 for four and t4, the last of
  // the chain, for five.
  const Case cases[] = {
      {3, {"t0", "t1", "-"}, {"t1", "t2", "-"}},
      {4, {"t0", "t1", "t2", "-"}, {"t1", "t2", "t3", "-"}},
      {5, {"t0", "t1", "t2", "t3", "-"}, {"t1", "t2", "t3", "t4", "-"}},
  };
  Join();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.places);
    // Clears the claim of the previous pass, then joins again with the record already delivered,
    // so that each screen starts from t0.
    Manager().ResetProgressionData();
    Manager().CheckForRollingOfferEventRunning();
    // The previous pass destroyed the view that the popup manager had been given, so the manager
    // is cleared before a new one is put in its place.
    RollingOffersUIManager::ResetForTests();
    RollingOfferMainScreenUIView* view = MakeScreen(c.places);
    RollingOffersUIManager::ShowPopup(contracts::RollingOffersPopup::MainScreen);
    EXPECT_EQ(Queue(view), c.before);
    view->spawned[0]->OnClaimBtnPressed();
    Step(180);
    EXPECT_EQ(Queue(view), c.after);
    RollingOffersUIManager::OnBack();
    EXPECT_FALSE(view->IsPopupActive());
    engine::Destroy(view->gameObject());
  }
}

TEST_F(RollingOffersScreenTest, TheScreenIsNotMadeBeforeTheBundleIsOpenAndTheBackKeyClosesIt) {
  Join();
  RollingOfferMainScreenUIView* view = MakeScreen(4);
  // Set after joining, so only the screen is held back by the closed bundle and not the run.
  Manager().binding().isBundleLoaded = [] { return false; };
  RollingOffersUIManager::ShowPopup(contracts::RollingOffersPopup::MainScreen);
  EXPECT_FALSE(RollingOffersUIManager::HasPopupLoaded(contracts::RollingOffersPopup::MainScreen));
  EXPECT_FALSE(RollingOffersUIManager::OnBack());
  Manager().binding().isBundleLoaded = [] { return true; };
  RollingOffersUIManager::ShowPopup(contracts::RollingOffersPopup::MainScreen);
  // The second call finds the screen already up. One back press must close it and the next must
  // find nothing, which shows that the repeat added no second entry.
  RollingOffersUIManager::ShowPopup(contracts::RollingOffersPopup::MainScreen);
  EXPECT_TRUE(RollingOffersUIManager::IsAnyPopupActive());
  EXPECT_TRUE(RollingOffersUIManager::OnBack());
  EXPECT_FALSE(view->IsPopupActive());
  EXPECT_FALSE(RollingOffersUIManager::OnBack()) << "the screen was shown twice";
}

// ------------------------------------------------------------------ analytics and the bundle

TEST_F(RollingOffersTest, TheEventCarriesTheOffersFirstCoinsAndGemsItsTypeTruckIdAndTheTheme) {
  Join();
  // Two coin entries and no gems: the event must carry the first amount, 100, and not the sum of
  // 1000, and must give the absent gems as 0 rather than leave them out.
  rewards->table["ro_r0"] = {{T::Coins, 100, "ro", "", ""}, {T::Coins, 900, "ro", "", ""}};
  RollingOffersAnalyticsHandler::TrackAnalytics(&Manager().LiveOpsData().rollingOffersDatas[0]);
  // A missing offer still sends an event, with the text null as its type, so two events are
  // expected and not one.
  RollingOffersAnalyticsHandler::TrackAnalytics(nullptr);
  const std::vector<offer_kit::AnalyticsRecorder::Send> sent = analytics->Named("rolling_offer");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].data.at("custom_metric_1"), "100");
  EXPECT_EQ(sent[0].data.at("custom_metric_2"), "0");
  EXPECT_EQ(sent[0].data.at("custom_metric_4"), "0");
  EXPECT_EQ(sent[0].data.at("custom_attrib_1"), "Free");
  EXPECT_EQ(sent[0].data.at("custom_attrib_2"), "");
  EXPECT_EQ(sent[0].data.at("custom_attrib_3"), "t0");
  EXPECT_EQ(sent[0].data.at("custom_attrib_4"), "Spring");
  EXPECT_EQ(sent[1].data.at("custom_attrib_1"), "null");
  EXPECT_EQ(RollingOffersAnalyticsHandler::GetOfferTypeForAnalytics(TruckType::IAP), "Paid");
}

TEST_F(RollingOffersTest, TheBundleAddressFollowsTheRecordInUseAndAVersionBumpCountsAsAMismatch) {
  Deliver(Record());
  std::shared_ptr<RollingOffersBundleHandler> bundle = RollingOffersBundleHandler::Instance();
  EXPECT_NE(bundle->BundleUrl().find("EventAssets/RollingOffers/Android/V_2.0/rollingoffersbundle"), std::string::npos)
      << bundle->BundleUrl();
  // With nothing stored on the device the version reads as V_1.0, so a record that names v_2.0 is
  // a mismatch from the start.
  EXPECT_EQ(bundle->LocalBundleVersion(), "V_1.0");
  EXPECT_TRUE(bundle->IsVersionMismatch());
  bundle->set_LocalBundleVersion("v_2.0");
  EXPECT_FALSE(bundle->IsVersionMismatch());
  std::string bumped = Record();
  // Replaces exactly the five characters of the version, so the old and new texts must be the same
  // length, and the record must still name v_2.0 or the replace throws.
  bumped.replace(bumped.find("v_2.0"), 5, "v_3.0");
  Deliver(bumped);
  EXPECT_TRUE(bundle->IsVersionMismatch());
  EXPECT_NE(bundle->BundleUrl().find("/V_3.0/rollingoffersbundle"), std::string::npos) << bundle->BundleUrl();
}

// Regression: a new bundle version that failed to download used to leave the
// trucks without art, the old file having been deleted before the fetch.
TEST_F(RollingOffersTest, AFailedDownloadOfANewBundleVersionKeepsThePreviousTruckArt) {
  namespace fs = std::filesystem;
  Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests(server_->baseUrl());
  // Puts the base address back when the test ends, including when a failed assertion returns
  // early, so later tests do not use this test's server.
  struct ResetBase {
    ~ResetBase() { Corvane::Tarvello::AWS::AwsConstants::ResetForTests(); }
  } resetBase;
  const fs::path shipped =
      fs::path(engine::Paths::assetsPath()) / "content/EventAssets/RollingOffers/Android/V_1.0/rollingoffersbundle";
  ASSERT_TRUE(fs::exists(shipped)) << "the rolling-offers bundle is missing from assets/content";
  Deliver(Record());  // names v_2.0, which the content server does not have yet
  std::shared_ptr<RollingOffersBundleHandler> bundle = RollingOffersBundleHandler::Instance();
  const fs::path onDevice = bundle->LocalBundlePath();
  // Puts the device in the state after an earlier update: a working file in place and v_1.0 noted
  // as its version, while the record asks for v_2.0.
  fs::create_directories(onDevice.parent_path());
  fs::copy_file(shipped, onDevice, fs::copy_options::overwrite_existing);
  bundle->set_LocalBundleVersion("v_1.0");
  // Gives the download up to 600 steps of a thirtieth of a second, 20 seconds of game time, and
  // stops as soon as the condition holds.
  auto step = [this](const std::function<bool()>& done) {
    return StepUntil(done, 600, 1.0f / 30.0f, std::chrono::microseconds(500));
  };

  // Calls the bundle handler directly, because the fixture's binding only counts loads and would
  // fetch nothing.
  bundle->LoadEventBundle(true);
  EXPECT_TRUE(fs::exists(onDevice)) << "the old file stays while the new version downloads";
  ASSERT_TRUE(step([&] { return bundle->IsLoaded(); })) << "the trucks have no art";
  EXPECT_TRUE(bundle->GetSprite("RO_Truck_Golden"));
  EXPECT_TRUE(fs::exists(onDevice));
  // The version must stay that of the file in use. If the failed fetch had noted v_2.0, the
  // mismatch would vanish and the new bundle would not be asked for again.
  EXPECT_EQ(bundle->LocalBundleVersion(), "v_1.0");
  EXPECT_TRUE(bundle->IsVersionMismatch()) << "the next check tries the new version again";

  // Once the server has the new version, the next load puts it in place.
  const fs::path served = fs::path(DataFile("content")) / "EventAssets/RollingOffers/Android/V_2.0/rollingoffersbundle";
  // Serves the shipped file under the v_2.0 path, so the two versions differ in address and noted
  // version but not in content.
  fs::create_directories(served.parent_path());
  fs::copy_file(shipped, served, fs::copy_options::overwrite_existing);
  bundle->LoadEventBundle(true);
  // Waits for the version and not for IsLoaded, which was already true with the old art and would
  // not show that the new file had arrived.
  ASSERT_TRUE(step([&] { return bundle->LocalBundleVersion() == "v_2.0"; }));
  EXPECT_FALSE(bundle->IsVersionMismatch());
  EXPECT_TRUE(bundle->GetSprite("RO_Truck_Golden"));
}

}  // namespace
