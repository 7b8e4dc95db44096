// The party bus: a trip through its three states (at the stop, away, back)
// paid by a rewarded ad the back end granted, never by coins; the cap
// message and the send button at and under the cap; the countdown's text;
// and a cloud restore that keeps the trip's saved end.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "contracts/events/PartyBus.h"
#include "core/savedkeys/SavedKeys.h"
#include "engine/core/GameObject.h"
#include "engine/system/Application.h"
#include "engine/ui/Text.h"
#include "services/cloudsave/records/FeatureRecords.h"
#include "services/offers/OffersService.h"
#include "services/offers/kit/OfferTestKit.h"
#include "services/offers/partybus/CoinToGemConverter.h"
#include "services/offers/partybus/PartyBusKeys.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace offers::partybus {
namespace {

using engine::DateTime;
using engine::GameObject;
using engine::TimeSpan;

// The ads flow as the bus sees it: the ad is ready; each show waits for the
// test to answer whether the back end granted its reward.
struct Ads : contracts::Ads {
  bool ready = true;
  std::vector<std::function<void(bool)>> shows;
  bool IsRewardedAdAvailable(contracts::AdPlacement placement) override {
    return ready && placement == contracts::AdPlacement::Party_Bus;
  }
  void ShowRewardedAd(contracts::AdPlacement placement, std::function<void(bool)> onClosed) override {
    EXPECT_EQ(placement, contracts::AdPlacement::Party_Bus);
    shows.push_back(std::move(onClosed));
  }
  void Answer(bool granted) {
    ASSERT_FALSE(shows.empty());
    auto done = std::move(shows.back());
    shows.pop_back();
    done(granted);
  }
};

// The party-bus sheet's first trips (the default list's first two entries).
struct Trips : contracts::PartyBus {
  std::vector<contracts::PartyBusTrip> trips = {{2500, 2, 6, 2.0f, 40}, {3000, 3, 18, 2.5f, 40}};
  std::vector<contracts::PartyBusTrip> PartyBusTrips() override { return trips; }
};

class PartyBusTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetForTests();
    SavedKeyTables::ResetForTests();
    static constexpr const SavedKeyTable* kTables[] = {&kPartyBusKeys};
    SavedKeyTables::Install(kTables);
    prefs.InstallOn(engine());
    clocks.Attach(engine(), clock());
    clocks.SetAll(kNow);
    engine().SetService<contracts::Ads>(ads);
    engine().SetService<contracts::PartyBus>(trips);
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    CoinToGemConverter::capLimit = CoinToGemConverter::kDefaultCapLimit;
    CoinToGemConverter::partyBusCapEnabled = true;

    GameObject* hostObject = GameObject::Create("MenuSystem");
    host = hostObject->AddComponent<MenuSystem>();
    // The host has started; the bus screen is the current one.
    Step();
    host->currentStateID = StateID::SlotMachineState;
    clocks.SetAll(kNow);
    bus = GameObject::Create("CoinToGemConverter")->AddComponent<CoinToGemConverter>();
    bus->npcCalloutTextReference = Text("Callout");
    bus->participateButtonParent = GameObject::Create("SendParent");
    bus->participateButton = GameObject::Create("Send");
    bus->adButton_Green = GameObject::Create("AdGreen");
    bus->adButton_Gray = GameObject::Create("AdGray");
    bus->claimButton = GameObject::Create("Claim");
    bus->gemValue = Text("Gems");
    bus->timerText = Text("Hours");
    GameObject* holder = GameObject::Create("CountdownHolder");
    bus->cooldownTimer = Text("Countdown");
    bus->cooldownTimer->transform()->SetParent(holder->transform());
    GameManagerWallet::set_TC(1000);
    GameManagerWallet::set_TG(10);
  }
  void TearDown() override {
    SavedKeyTables::ResetForTests();
    Global::ResetForTests();
    EngineTest::TearDown();
  }

  static engine::ui::Text* Text(const char* name) { return GameObject::Create(name)->AddComponent<engine::ui::Text>(); }
  std::string Callout() const { return bus->npcCalloutTextReference->text(); }
  bool Shown(const engine::Ref<GameObject>& object) const { return object && object->activeSelf(); }
  // Seconds of play, one frame a second; the server clock moves with them.
  void Play(int seconds) { Step(seconds, 1.0f); }
  void SendTheBus(bool granted) {
    bus->ConvertCoinsToGems();
    ads->Answer(granted);
  }

  static inline const DateTime kNow{2027, 1, 1, 12, 0, 0};
  offer_kit::KeptPreferences prefs;
  offer_kit::Clocks clocks;
  std::shared_ptr<Ads> ads = std::make_shared<Ads>();
  std::shared_ptr<Trips> trips = std::make_shared<Trips>();
  MenuSystem* host = nullptr;
  CoinToGemConverter* bus = nullptr;
};

TEST_F(PartyBusTest, AGrantedAdSendsTheBusForFreeAndItsGemsArePaidOnceWhenItIsBack) {
  bus->OnEnableCustom();
  // At the stop: the send button, the host's greeting, the trip's values.
  EXPECT_TRUE(Shown(bus->participateButtonParent));
  EXPECT_FALSE(Shown(bus->claimButton));
  EXPECT_EQ(Callout(), "Watch a video and I'll take the bus out partying. It brings back gems!");
  EXPECT_EQ(bus->gemValue->text(), "2");
  EXPECT_EQ(bus->timerText->text(), "2hrs");

  // An ad that ends without the back end's reward sends nothing.
  SendTheBus(false);
  EXPECT_FALSE(PartyBusState::IsCoolDownPeriodOn());
  EXPECT_FALSE(PartyBusState::ConverterTimerStaredTime());
  EXPECT_EQ(Global::noOfPartyBusFunded(), 0);

  // A granted one sends the bus out for two hours; the sheet's 2500 coins are not taken.
  SendTheBus(true);
  EXPECT_TRUE(PartyBusState::IsCoolDownPeriodOn());
  EXPECT_FALSE(PartyBusState::CanClaimConvertedReward());
  EXPECT_EQ(PartyBusState::ConverterTimerStaredTime(), kNow.Ticks());
  EXPECT_EQ(PartyBusState::ConverterTimerEndTime(), kNow.Ticks() + 2 * TimeSpan::TicksPerHour);
  EXPECT_EQ(GameManagerWallet::TC(), 1000);
  EXPECT_EQ(bus->coinsRequired, 0);
  EXPECT_EQ(Global::citymapEventsCashType, Global::CitymapEventCashType::Ad);
  EXPECT_EQ(Global::noOfPartyBusFunded(), 1);
  EXPECT_FALSE(Shown(bus->participateButton));
  EXPECT_EQ(Callout(), "We're out partying! Back in 02H:00M:00S.");

  // Away, a second ad or tap starts no second trip.
  const std::optional<std::int64_t> end = PartyBusState::ConverterTimerEndTime();
  bus->ConvertCoinsToGems();
  EXPECT_TRUE(ads->shows.empty());
  bus->SendPartyBusOut();
  EXPECT_EQ(PartyBusState::ConverterTimerEndTime(), end);
  EXPECT_EQ(Global::noOfPartyBusFunded(), 1);

  // The countdown runs on the server clock; the claim waits until it ends.
  Play(3);
  EXPECT_EQ(bus->cooldownTimer->text(), "01H:59M:57S");
  bus->ClaimCovertedGems();
  EXPECT_EQ(GameManagerWallet::TG(), 10);
  clocks.SetSession(DateTime(*end).AddSeconds(-1));
  Play(2);
  EXPECT_FALSE(PartyBusState::IsCoolDownPeriodOn());
  EXPECT_TRUE(PartyBusState::CanClaimConvertedReward());
  EXPECT_EQ(bus->cooldownTimer->text(), "0H:0M:0S");
  EXPECT_TRUE(Shown(bus->claimButton));
  EXPECT_EQ(Callout(), "What a party! Here are the gems we brought back.");
  EXPECT_FALSE(bus->isTimerRunning);

  // Back: the claim pays the trip's gems once and the bus is at its stop again.
  bus->ClaimCovertedGems();
  bus->ClaimCovertedGems();
  EXPECT_EQ(GameManagerWallet::TG(), 12);
  EXPECT_EQ(Global::noOfPartyBusRewared(), 1);
  EXPECT_FALSE(PartyBusState::CanClaimConvertedReward());
  Play(2);
  EXPECT_TRUE(Shown(bus->participateButtonParent));
  EXPECT_FALSE(Shown(bus->claimButton));
}

TEST_F(PartyBusTest, AtTheCapTheHostSaysTheCapAndTheSendButtonHides) {
  const struct {
    int gems;
    bool sendShown;
    const char* callout;
  } cases[] = {
      {40, false, "You hold 40 gems or more. Come back when you have 39 or fewer!"},
      {75, false, "You hold 40 gems or more. Come back when you have 39 or fewer!"},
      {39, true, "Watch a video and I'll take the bus out partying. It brings back gems!"},
  };
  for (const auto& c : cases) {
    GameManagerWallet::set_TG(c.gems);
    bus->OnEnableCustom();
    EXPECT_EQ(Shown(bus->participateButtonParent), c.sendShown) << c.gems << " gems";
    EXPECT_EQ(Callout(), c.callout) << c.gems << " gems";
  }
  // A tap past the cap asks for no ad.
  GameManagerWallet::set_TG(40);
  bus->ConvertCoinsToGems();
  EXPECT_TRUE(ads->shows.empty());
  // With the cap switched off the bus goes whatever the gems.
  CoinToGemConverter::partyBusCapEnabled = false;
  bus->OnEnableCustom();
  EXPECT_TRUE(Shown(bus->participateButtonParent));
}

TEST(PartyBusTexts, CapMarkersAndCountdown) {
  const struct {
    const char* text;
    int cap;
    bool arabic;
    const char* expected;
  } caps[] = {
      {"[X] or more, [X-1] or fewer", 40, false, "40 or more, 39 or fewer"},
      {"[X-1][X]", 60, false, "5960"},
      // Shaped Arabic turns the markers round; the longer one goes first.
      {"a ][X-1 b ][X c", 40, true, "a 39 b 40 c"},
  };
  for (const auto& c : caps) EXPECT_EQ(CapMessage(c.text, c.cap, c.arabic), c.expected) << c.text;

  const struct {
    TimeSpan left;
    const char* expected;
  } spans[] = {
      {TimeSpan::FromHours(2), "02H:00M:00S"},
      // The day is not shown: a 26-hour trip starts at 02H.
      {TimeSpan::FromHours(26), "02H:00M:00S"},
      {TimeSpan::FromSeconds(3 * 3600 + 4 * 60 + 5), "03H:04M:05S"},
  };
  for (const auto& s : spans) EXPECT_EQ(CountdownText(s.left), s.expected);
}

TEST_F(PartyBusTest, WithoutASheetTheBuiltInTripIsFourHoursAndNoGems) {
  trips->trips.clear();
  bus->OnEnableCustom();
  EXPECT_EQ(bus->gemValue->text(), "0");
  EXPECT_EQ(bus->timerText->text(), "4hrs");
  EXPECT_EQ(CoinToGemConverter::capLimit, 40);
}

TEST_F(PartyBusTest, OfflineTheSendButtonShowsTheErrorAndAsksForNoAd) {
  bus->errorPopUp = GameObject::Create("Error");
  bus->errorPopUp->SetActive(false);
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  bus->ConvertCoinsToGems();
  EXPECT_TRUE(Shown(bus->errorPopUp));
  EXPECT_TRUE(ads->shows.empty());
}

// The bus on the city map: the countdown while it is away, the gems' sparkle
// when they wait, the plain truck at the stop; offline past level 6 the map
// shows the plain truck whatever the bus does, below it the countdown.
TEST_F(PartyBusTest, TheCityMapShowsTheBusByItsStateAndConnection) {
  bus->cityMapTruckObject = GameObject::Create("Truck");
  bus->cityMapTimerObj = GameObject::Create("Timer");
  bus->cityMapTimerImage = GameObject::Create("TimerImage");
  bus->cityMapCoinGemsAnimation = GameObject::Create("Sparkle");
  bus->cityMapDDPlayButton = GameObject::Create("Play");
  bus->cityMapTimerText = Text("TimerText");
  Global::set_isCruiseRoyaleOnBoardingDone(true);
  const struct {
    const char* state;
    bool away, waiting, online;
    int level;
    bool truck, timer, sparkle;
  } cases[] = {
      {"at the stop", false, false, true, 9, true, false, false},
      {"away", true, false, true, 9, false, true, false},
      {"back", false, true, true, 9, true, false, true},
      {"away offline at level 7", true, false, false, 7, true, false, false},
      {"away offline at level 6", true, false, false, 6, false, true, false},
  };
  for (const auto& c : cases) {
    host->currentStateID = StateID::CitySelectionState;
    PartyBusState::set_IsCoolDownPeriodOn(c.away);
    PartyBusState::set_CanClaimConvertedReward(c.waiting);
    PartyBusState::set_ConverterTimerEndTime(kNow.AddHours(1).Ticks());
    PlayerExperience::set_PL(c.level);
    engine::Application::set_internetReachability(c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                           : engine::NetworkReachability::NotReachable);
    bus->OnEnableCustom();
    EXPECT_EQ(Shown(bus->cityMapTruckObject), c.truck) << c.state;
    EXPECT_EQ(Shown(bus->cityMapTimerObj), c.timer) << c.state;
    EXPECT_EQ(Shown(bus->cityMapCoinGemsAnimation), c.sparkle) << c.state;
    EXPECT_EQ(Shown(bus->cityMapDDPlayButton), c.truck) << c.state;
  }

  // With the casino in the bus's place, an open trip is owed its fixed reward once.
  PartyBusState::set_IsCoolDownPeriodOn(true);
  EXPECT_TRUE(PartyBusState::OwesVariantReward());
  PartyBusState::SettleVariantReward();
  EXPECT_FALSE(PartyBusState::IsCoolDownPeriodOn());
  EXPECT_FALSE(PartyBusState::CanClaimConvertedReward());
  EXPECT_FALSE(PartyBusState::OwesVariantReward());
}

// A cloud copy made during a trip: its saved keys come back first, then the
// bus's record. The trip ends at its saved end, not a minute after its start
// and not after another level's trip length; a copy that carries no end
// (written before the end was kept) ends the trip length after its start.
TEST_F(PartyBusTest, ACloudRestoreDuringATripKeepsItsSavedEnd) {
  engine().SetService<contracts::Offers>(std::make_shared<offers::OffersService>());
  // The bus level reads the sheet's second trip (2.5 hours) on a restore with no end.
  Global::set_partyBusLevel(1);
  bus->OnEnableCustom();
  SendTheBus(true);
  const std::int64_t savedEnd = kNow.Ticks() + 2 * TimeSpan::TicksPerHour;
  ASSERT_EQ(PartyBusState::ConverterTimerEndTime(), savedEnd);
  const auto keys = SavedKeyTables::StoredProgress();
  const std::optional<std::string> record = cloudsave::records::CaptureFeatureRecord("PARTY_BUS_DATA");
  ASSERT_TRUE(record);

  const struct {
    const char* copy;
    bool carriesEnd;
    std::int64_t end;
  } cases[] = {
      {"with its saved keys", true, savedEnd},
      {"without them", false, kNow.Ticks() + 5 * TimeSpan::TicksPerHour / 2},
  };
  for (const auto& c : cases) {
    // Another device: nothing of the trip.
    offer_kit::KeptPreferences fresh;
    fresh.InstallOn(engine());
    Global::ResetForTests();
    Global::set_partyBusLevel(1);
    if (c.carriesEnd) SavedKeyTables::RestoreProgress(keys, {});
    cloudsave::records::RestoreFeatureRecord("PARTY_BUS_DATA", *record);
    EXPECT_TRUE(PartyBusState::IsCoolDownPeriodOn()) << c.copy;
    EXPECT_EQ(PartyBusState::ConverterTimerStaredTime(), kNow.Ticks()) << c.copy;
    EXPECT_EQ(PartyBusState::ConverterTimerEndTime(), c.end) << c.copy;
  }

  // The restored trip counts down to its end: an hour in, it is still away.
  offer_kit::KeptPreferences fresh;
  fresh.InstallOn(engine());
  SavedKeyTables::RestoreProgress(keys, {});
  cloudsave::records::RestoreFeatureRecord("PARTY_BUS_DATA", *record);
  clocks.SetSession(kNow.AddHours(1));
  Play(2);
  EXPECT_TRUE(PartyBusState::IsCoolDownPeriodOn());
  EXPECT_EQ(bus->cooldownTimer->text(), "00H:59M:58S");
}

}  // namespace
}  // namespace offers::partybus
