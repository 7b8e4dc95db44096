// The seasonal offers on their run objects: their windows as the back end
// sends them, the day rules, the saved once-a-day and once-only flags, the
// Thanksgiving offer ids and cooldowns, the popups' amounts and price waits,
// and a day's pack bought through the store's whole purchase chain.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Text.h"
#include "services/liveops/sheets/ServerDataConfigHandler.h"
#include "services/offers/OffersService.h"
#include "services/offers/kit/OfferTestKit.h"
#include "services/offers/seasonal/ChristmasMusic.h"
#include "services/offers/seasonal/SeasonalCalendar.h"
#include "services/offers/seasonal/SeasonalInstall.h"
#include "services/offers/seasonal/SeasonalKeys.h"
#include "services/offers/seasonal/SeasonalOffers.h"
#include "services/offers/seasonal/SeasonalStore.h"
#include "services/store/catalogue/IAPDependency.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/offers/OfferKeys.h"
#include "services/store/offers/OfferTiles.h"
#include "services/store/offers/ServerOffers.h"
#include "services/store/slots/StoreLists.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using contracts::TypeOfPayer;
using engine::DateTime;
using offers::seasonal::ChineseNewYearOfferDays;
using offers::seasonal::ChristmasOfferDays;
using offers::seasonal::kSeasonalKeys;
using offers::seasonal::SeasonalOffers;
using offers::seasonal::SeasonalViews;
using offers::seasonal::SeasonalWindows;
using P = store::PackRequested;

// The 2026/27 season as the back end would send it.
constexpr const char* kSeason =
    R"({"christmas":{"enabled":true,"startDate":"12/12/2026 11:00:00","endDate":"01/01/2027 11:00:00"},)"
    R"("chineseNewYear":{"enabled":true,"startDate":"02/06/2027 11:00:00","endDate":"02/16/2027 11:00:00"},)"
    R"("thanksgiving":{"enabled":true,"startDate":"2026/11/26 11:00:00"},)"
    R"("cyberMonday":{"enabled":true,"startDate":"2026/11/30 11:00:00"}})";

// ------------------------------------------------------------------ the rules, as plain data

TEST(SeasonalCalendarTest, ChristmasDaysChangeAtMidnightOverTheWholeWindow) {
  // The window opens at 11:00, but the day index counts calendar dates. Midnight on 13 December is
  // only 13 hours in and already day 1. By the same count 31 December is day 19 and the last
  // morning, 1 January, is day 20.
  const DateTime start(2026, 12, 12, 11, 0, 0);
  struct Case {
    DateTime now;
    int day;
  };
  const Case cases[] = {
      {start, 0},
      {DateTime(2026, 12, 12, 23, 59, 59), 0},
      {DateTime(2026, 12, 13, 0, 0, 0), 1},
      {DateTime(2026, 12, 31, 23, 0, 0), 19},
      {DateTime(2027, 1, 1, 0, 0, 0), 20},
      {DateTime(2027, 1, 1, 11, 0, 0), 20},
  };
  for (const Case& c : cases) EXPECT_EQ(offers::seasonal::ChristmasDayIndex(start, c.now), c.day) << c.now.ToString();
  // Every day the window can report has its table entry.
  ASSERT_EQ(ChristmasOfferDays().size(), 21u);
  // The window runs ten days of 24 hours from 6 to 16 February, and the closing instant itself
  // still counts as day 10, so the indexes 0 to 10 need eleven entries.
  ASSERT_EQ(ChineseNewYearOfferDays().size(), 11u);
}

// Unlike Christmas, this index counts whole 24-hour periods since the start. 7 February 10:59:59
// is one second short of a full period and stays day 0; 11:00:00 makes it day 1.
TEST(SeasonalCalendarTest, ChineseNewYearDaysChangeAtTheStartHour) {
  const DateTime start(2027, 2, 6, 11, 0, 0);
  struct Case {
    DateTime now;
    int day;
  };
  const Case cases[] = {
      {start, 0},
      {DateTime(2027, 2, 7, 10, 59, 59), 0},
      {DateTime(2027, 2, 7, 11, 0, 0), 1},
      {DateTime(2027, 2, 16, 10, 59, 0), 9},
      {DateTime(2027, 2, 16, 11, 0, 0), 10},
  };
  for (const Case& c : cases)
    EXPECT_EQ(offers::seasonal::ChineseNewYearDayIndex(start, c.now), c.day) << c.now.ToString();
}

TEST(SeasonalCalendarTest, ThanksgivingOfferIdsByDayAndPayer) {
  struct Case {
    // Time since the start in days, with fractions. The whole-number edges belong to the later
    // step: exactly 1.0 gives offer 1 and exactly 2.0 gives offer 0.
    double days;
    // Only non-payers move through the offers 2, 1 and 0 as the days pass. Both paying types get
    // offer 3, whether half a day or three and a half days have gone.
    TypeOfPayer payer;
    int id;
    // The store slot of the coin pack the offer sells. It differs from the offer id: offer 2 sells
    // slot 3 and offer 3 sells slot 4.
    int coinSlot;
  };
  const Case cases[] = {
      {0.5, TypeOfPayer::NonPayer, 2, 3},
      {1.0, TypeOfPayer::NonPayer, 1, 1},
      {1.9, TypeOfPayer::NonPayer, 1, 1},
      {2.0, TypeOfPayer::NonPayer, 0, 0},
      {3.5, TypeOfPayer::NonPayer, 0, 0},
      {0.5, TypeOfPayer::Payer, 3, 4},
      {3.5, TypeOfPayer::OfferConvertedPayer, 3, 4},
  };
  for (const Case& c : cases) {
    const int id = offers::seasonal::ThanksgivingOfferId(c.days, c.payer);
    EXPECT_EQ(id, c.id) << c.days << " days, payer " << static_cast<int>(c.payer);
    // The lookup can come back empty, so this must stop the test before the next line reads
    // through the result.
    ASSERT_TRUE(offers::seasonal::ThanksgivingOfferOf(id));
    EXPECT_EQ(offers::seasonal::ThanksgivingOfferOf(id)->coinPackSlot, c.coinSlot);
  }
  // Cyber Monday shares the Thanksgiving offer table under an id of its own. Its coin and gem
  // prices sit in different entries of the price list, 6 and 13, so one cannot be worked out from
  // the pack slot of the other.
  const auto cyber = offers::seasonal::ThanksgivingOfferOf(offers::seasonal::kCyberMondayOfferId);
  ASSERT_TRUE(cyber);
  EXPECT_EQ(cyber->coinPriceSlot, 6);
  EXPECT_EQ(cyber->gemPriceSlot, 13);
  // An id outside the table gives an empty result, not a default offer.
  EXPECT_FALSE(offers::seasonal::ThanksgivingOfferOf(5));
}

TEST(SeasonalCalendarTest, CooldownEndsAtMidnightOrAfterThreeHours) {
  struct Case {
    // Two ways to end are covered: a higher day of the month, or three hours gone by. From 23:00
    // on the 27th, 00:01 on the 28th ends it after 61 minutes. From 23:00 on 30 November, 1
    // December is a lower day number, so 01:00 (two hours) does not end it and 02:00 (three hours)
    // does.
    DateTime start, now;
    bool ended;
  };
  const Case cases[] = {
      // Started late: the next day ends it before three hours.
      {DateTime(2026, 11, 27, 23, 0, 0), DateTime(2026, 11, 27, 23, 59, 0), false},
      {DateTime(2026, 11, 27, 23, 0, 0), DateTime(2026, 11, 28, 0, 1, 0), true},
      // Started in the morning: three hours.
      {DateTime(2026, 11, 27, 10, 0, 0), DateTime(2026, 11, 27, 12, 59, 0), false},
      {DateTime(2026, 11, 27, 10, 0, 0), DateTime(2026, 11, 27, 13, 0, 0), true},
      // Started on a month's last day: the day of month goes down, only the hours count.
      {DateTime(2026, 11, 30, 23, 0, 0), DateTime(2026, 12, 1, 1, 0, 0), false},
      {DateTime(2026, 11, 30, 23, 0, 0), DateTime(2026, 12, 1, 2, 0, 0), true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(offers::seasonal::ThanksgivingCooldownEnded(c.start, c.now), c.ended)
        << c.start.ToString() << " -> " << c.now.ToString();
}

TEST(SeasonalCalendarTest, PopupPackSlotsAndStorePacks) {
  // The pack names count from one and the slots from zero, so coinpack3 is slot 2.
  EXPECT_EQ(offers::seasonal::ChristmasPackSlot(P::christmasOffer_coinpack3), 2);
  EXPECT_EQ(offers::seasonal::ChristmasPackSlot(P::christmasOffer_coinpack5), 4);
  // A Christmas pack can exist and still have no popup slot. This one is sold only in the store,
  // and -1 says that the popup does not offer it.
  EXPECT_EQ(offers::seasonal::ChristmasPackSlot(P::christmasOffer_coinpack4), -1);
  EXPECT_EQ(offers::seasonal::ChineseNewYearPackSlot(P::chineseOffer_coinPack6), 6);
  // The Chinese New Year popup also sells a pack with an Easter name. It fills slot 5, between the
  // event's own packs.
  EXPECT_EQ(offers::seasonal::ChineseNewYearPackSlot(P::easterOffer_comboPack), 5);
  EXPECT_EQ(offers::seasonal::ChineseNewYearPackSlot(P::coinpack1), -1);
  // Every table's popup pack is one its offer sells.
  for (const auto& day : ChristmasOfferDays())
    for (const auto& group : day.payerType) EXPECT_NE(offers::seasonal::ChristmasPackSlot(group.offerPack[0]), -1);
  // The first pack of each payer group is the one the popup shows, so a -1 here would leave that
  // day's popup with no amounts or price to look up.
  for (const auto& day : ChineseNewYearOfferDays())
    for (const auto& group : day.payerType) EXPECT_NE(offers::seasonal::ChineseNewYearPackSlot(group.offerPack[0]), -1);
  // The second argument picks gems over coins. Slot 3 is named coinpack4, but the names do not
  // always run one ahead of the slot: coinpack6 sits in slot 6, as the store rules test below
  // checks.
  EXPECT_EQ(offers::seasonal::StorePackName(3, false), "coinpack4");
  EXPECT_EQ(offers::seasonal::StorePackName(0, true), "gempack1");
}

TEST(SeasonalCalendarTest, WindowsRecordMovesTheDatesAndBadTextKeepsThemOff) {
  // Parse gives an empty result for a record it cannot use, so a caller can tell bad text from a
  // record that switches everything off.
  const std::optional<SeasonalWindows> w = SeasonalWindows::Parse(kSeason);
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->christmas.enabled);
  EXPECT_EQ(w->christmas.startDate, "12/12/2026 11:00:00");
  EXPECT_EQ(w->cyberMonday.startDate, "2026/11/30 11:00:00");
  // The record mixes two date styles, month first for Christmas and year first for Thanksgiving.
  // ConvertDate has to read both, or half of the offers would lose their windows.
  EXPECT_EQ(Global::ConvertDate(w->christmas.endDate), DateTime(2027, 1, 1, 11, 0, 0));
  EXPECT_EQ(Global::ConvertDate(w->thanksgiving.startDate), DateTime(2026, 11, 26, 11, 0, 0));
  // A record naming one offer leaves the others' built-in dates, switched off.
  const std::optional<SeasonalWindows> one = SeasonalWindows::Parse(R"({"thanksgiving":{"enabled":true}})");
  ASSERT_TRUE(one);
  EXPECT_TRUE(one->thanksgiving.enabled);
  EXPECT_EQ(one->thanksgiving.startDate, offers::seasonal::kThanksgivingStart);
  EXPECT_FALSE(one->christmas.enabled);
  // One date that does not read rejects the whole record, just as text that is no JSON object
  // does. No half-read window can then come out enabled.
  for (const char* bad : {"", "not json", "[1,2]", R"({"christmas":{"enabled":true,"startDate":"soon"}})"})
    EXPECT_FALSE(SeasonalWindows::Parse(bad)) << bad;
}

// ------------------------------------------------------------------ the offers on the run

class SeasonalOffersTest : public offer_kit::OfferKitTest {
 protected:
  // Every product id the tests buy, cancel or answer a sheet for is in this list. A purchase test
  // for another product should add its row here first.
  SeasonalOffersTest()
      : OfferKitTest("seasonal", {{"coin_pack4_christmas_offer", "Christmas Coins", 19990000},
                                  {"gem_pack4_christmas_offer", "Christmas Gems", 19990000},
                                  {"coin_pack1_christmas_offer", "Christmas Coins 2", 4990000},
                                  {"coin_pack2_christmas_offer", "Christmas Coins 3", 9990000},
                                  {"coin_pack1_cny_offer", "New Year Coins 2", 4990000},
                                  {"gem_pack4_easter_offer", "New Year Gems 5", 49990000},
                                  {"coinpack_1.11", "Coin Pack 2", 4990000},
                                  {"coinpack_3.1", "Coin Pack 4", 19990000},
                                  {"coinpack_4.1", "Coin Pack 5", 49990000},
                                  {"coinpack_6.1", "Coin Pack 6", 99990000},
                                  {"com.corvane.tarvello.coin_pack_4", "Store Coins 4", 19990000}}) {}

  // The base class comes first because the steps below use the engine it prepares. The season's
  // record is applied only after the seasonal part is installed on the run.
  void SetUp() override {
    OfferKitTest::SetUp();
    // The tests reach the offers through contracts::Get, as the rest of the game does, so the
    // service has to be registered before any of them runs.
    engine().SetService<contracts::Offers>(std::make_shared<offers::OffersService>());
    offers::seasonal::InstallSeasonalForRun(engine());
    // The built-in windows are switched off. Without this record no offer would be live and every
    // day would read -1.
    offers::seasonal::ApplySeasonalRecord(kSeason);
    // The builder runs when an offer first needs its views, not here, which lets a test check that
    // nothing was built. It captures the fixture, so TearDown has to remove it.
    offers::seasonal::SetSeasonalViewsBuilder([this](SeasonalViews& v) { BuildViews(v); });
    // Level 10 clears all the level gates tested below: Christmas refuses level 3, Chinese New
    // Year level 2 and Thanksgiving level 3.
    PlayerExperience::set_PL(10);
    // A starter pack still running keeps Chinese New Year off, so it counts as expired unless a
    // test says otherwise.
    liveops::sheets::ServerDataConfigHandler::set_IsStarterPackExpired(true);
    store::InAppPurchaseScript* s = store::InAppPurchaseScript::Instance();
    ASSERT_NE(s, nullptr);
    // Seven rows, because slot 6 is the highest that a popup or a purchase here reads.
    s->purchaseValueForCoinPack.assign(7, {});
    s->purchaseValueForGemPack.assign(7, {});
    // Row r holds 1000 (r + 1) coins or 10 (r + 1) gems, so an amount tells which slot it came
    // from: 5,000 coins or 50 gems can only be slot 4. The expected texts and payouts below all
    // rest on these rows.
    for (int r = 0; r < 7; ++r) {
      s->purchaseValueForCoinPack[static_cast<size_t>(r)] = {1000 * (r + 1), 0};
      s->purchaseValueForGemPack[static_cast<size_t>(r)] = {0, 10 * (r + 1)};
    }
  }

  // The builder goes first, since it points at this fixture. The instance and the windows outlive
  // a single test, so both are reset before the base class takes down what they stand on.
  void TearDown() override {
    offers::seasonal::SetSeasonalViewsBuilder(nullptr);
    SeasonalOffers::DestroyInstance();
    offers::seasonal::ApplyWindows(SeasonalWindows{});
    OfferKitTest::TearDown();
  }

  // Bare objects in place of the scene's: enough to see what is shown.
  void BuildViews(SeasonalViews& v) {
    // Counts the builds, so a test can show that asking about an offer that is not live, or has a
    // hidden button, creates no views.
    ++builds;
    auto object = [](const char* name) {
      engine::GameObject* go = engine::GameObject::Create(name);
      // Everything starts hidden, so an object that is active later was shown by the offer's own
      // code.
      go->SetActive(false);
      return engine::Ref<engine::GameObject>(go);
    };
    auto text = [](const char* name) {
      return engine::Ref<engine::ui::Text>(engine::GameObject::Create(name)->AddComponent<engine::ui::Text>());
    };
    v.background = object("bg");
    // All four popups get the same set of parts. A text or object the offers begin to use has to
    // be added here too, or its reference stays unset.
    for (offers::seasonal::SeasonalPopupView* p : {&v.christmas, &v.chinese, &v.thanksGiving, &v.cyberMonday}) {
      p->popup = object("popup");
      p->decorations = object("decorations");
      p->priceLoadingIndicator = object("loading");
      p->coinValue = text("coinValue");
      p->gemValue = text("gemValue");
      p->coinExtraValue = text("coinExtra");
      p->gemExtraValue = text("gemExtra");
      p->coinPrice = text("coinPrice");
      p->gemPrice = text("gemPrice");
      p->timer = text("timer");
    }
    v.christmasEventEndPopup = object("christmasEnd");
    v.chineseEventEndPopup = object("chineseEnd");
    v.eventOverPopUp = object("eventOver");
    v.eventOverPopUpTitle = text("eventOverTitle");
    v.christmasOfferButton = object("christmasButton");
    v.chineseOfferButton = object("chineseButton");
    v.thanksGivingOfferButton = object("thanksGivingButton");
    v.cyberMondayOfferButton = object("cyberMondayButton");
    v.menuHUDCoinOffer = object("hudCoin");
    v.menuHUDGemOffer = object("hudGem");
  }

  static SeasonalOffers& Offers() { return *SeasonalOffers::Instance(); }
  // Reads through the pointer without a check, so call it only after an offer has built its views.
  // Asking for the day of a live Christmas does that; while builds is 0 there is nothing to read.
  static SeasonalViews& Views() { return *offers::seasonal::SeasonalViewsIfMade(); }
  // An unset reference counts as not shown instead of crashing the test.
  static bool On(const engine::Ref<engine::GameObject>& go) { return go.get() && go.get()->activeSelf(); }
  // The store works the payer type out again from the purchases made.
  static void SetPayer(TypeOfPayer payer) {
    // Both values are needed: the type for code that reads it directly, and the purchase count so
    // that the store's own reckoning agrees with it. One purchase serves for either paying type.
    Global::set_noOfPurchasesDone(payer == TypeOfPayer::NonPayer ? 0 : 1);
    store::InAppPurchaseScript::Instance()->typeOfPayer = payer;
  }

  int builds = 0;
};

TEST_F(SeasonalOffersTest, ChristmasReportsItsDayOpensOncePerDayAndEndsWithItsOverPopup) {
  clocks.SetAll(DateTime(2026, 12, 11, 20, 0, 0));
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  // -1 is the answer for no running offer; 0 is a real day, the first one.
  EXPECT_EQ(offers.GetChristmasOfferDay(), -1);
  EXPECT_EQ(builds, 0) << "nothing is built before the offer needs it";

  clocks.SetAll(DateTime(2026, 12, 12, 11, 0, 0));
  // Asking for the day is not a plain read. On a day not yet shown it also builds the views, opens
  // the popup and turns on the button, as the next checks see.
  EXPECT_EQ(offers.GetChristmasOfferDay(), 0);
  EXPECT_TRUE(On(Views().christmas.popup));
  EXPECT_TRUE(On(Views().christmasOfferButton));
  // The pitch id records how the popup came up. An automatic opening and one asked for by the
  // player leave different texts, which the popup test below compares.
  EXPECT_EQ(Global::pitchID, "Auto Popup Pitch");
  // Closed by hand, so that a popup found open after the next call can only have been opened
  // again.
  Offers().christmas.DisableChristmasOfferPopUp();
  // The same day: no second automatic opening, whoever asks.
  EXPECT_EQ(offers.GetChristmasOfferDay(), 0);
  // Slot 2 is the third coin pack, the popup pack for non-payers on this day.
  EXPECT_EQ(Offers().christmas.GetOfferID(), 2) << "a player without purchases gets the non-payers' pack";
  EXPECT_FALSE(On(Views().christmas.popup));

  // The next day opens it again, once; a restart keeps the day and the flag.
  clocks.SetAll(DateTime(2026, 12, 13, 9, 0, 0));
  // Only 22 hours after the start, but the date has changed, so this is day 1 with an opening of
  // its own.
  EXPECT_EQ(offers.GetChristmasOfferDay(), 1);
  EXPECT_TRUE(On(Views().christmas.popup));
  Offers().christmas.DisableChristmasOfferPopUp();
  // Dropping the instance and making a new one acts as a restart. What the object held is gone,
  // and only the saved keys can stop day 1 from opening a second time.
  SeasonalOffers::DestroyInstance();
  SeasonalOffers::EnsureInstance();
  EXPECT_EQ(offers.GetChristmasOfferDay(), 1);
  EXPECT_FALSE(On(Views().christmas.popup));
  // The saved day is what the next ask compares with. The -1 default would show up here if the day
  // had never been written.
  EXPECT_EQ(kSeasonalKeys["PreOfferDay"].GetInt(-1), 1);

  clocks.SetAll(DateTime(2027, 1, 1, 11, 0, 0));
  // The end is inclusive: at exactly 11:00:00 the offer still has its last day, and one second
  // later it has none.
  EXPECT_EQ(offers.GetChristmasOfferDay(), 20);
  Offers().christmas.DisableChristmasOfferPopUp();

  // After the end: the offer-over popup, once.
  clocks.SetAll(DateTime(2027, 1, 1, 11, 0, 1));
  // The first ask after the end also does the closing work: it hides the button and shows the
  // offer-over popup.
  EXPECT_EQ(offers.GetChristmasOfferDay(), -1);
  EXPECT_FALSE(On(Views().christmasOfferButton));
  EXPECT_TRUE(On(Views().christmasEventEndPopup));
  Offers().christmas.DisableEventOverPopUp();
  // Asked a second time on purpose. The over popup has been used up, so this call must leave it
  // closed.
  EXPECT_EQ(offers.GetChristmasOfferDay(), -1);
  EXPECT_FALSE(On(Views().christmasEventEndPopup));
}

TEST_F(SeasonalOffersTest, ChristmasStaysOffForLowLevelsFullCountersAndWithoutItsSwitch) {
  clocks.SetAll(DateTime(2026, 12, 20, 12, 0, 0));
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  // Level 3 is the highest that is refused. Level 4 is allowed, which the day 8 result near the
  // end of this test confirms.
  PlayerExperience::set_PL(3);
  EXPECT_EQ(offers.GetChristmasOfferDay(), -1);
  PlayerExperience::set_PL(4);
  // Five purchases during Christmas close the offer for this player, while four leave it open. The
  // counter then stays at 4, so the later result also proves that edge.
  offers::seasonal::ChristmasOffer::set_OfferBuyCounterDuringChristmas(5);
  EXPECT_EQ(offers.GetChristmasOfferDay(), -1);
  offers::seasonal::ChristmasOffer::set_OfferBuyCounterDuringChristmas(4);
  // The daily reward only holds the offer back while it is on screen; nothing is ended by it.
  Global::isShowingDailyReward = true;
  EXPECT_EQ(offers.GetChristmasOfferDay(), -1);
  Global::isShowingDailyReward = false;
  // The date lies well inside the window, so the switch alone turns the offer off here.
  offers::seasonal::ApplySeasonalRecord(R"({"christmas":{"enabled":false}})");
  EXPECT_EQ(offers.GetChristmasOfferDay(), -1);
  // Unreadable text keeps the windows the run has.
  offers::seasonal::ApplySeasonalRecord(kSeason);
  offers::seasonal::ApplySeasonalRecord("{broken");
  // 20 December is eight dates after the 12th. The answer also shows that level 4 and four
  // purchases pass, and that the broken record left the season in place.
  EXPECT_EQ(offers.GetChristmasOfferDay(), 8);
  // One who never saw it gets no offer-over popup.
  kSeasonalKeys["IsChristmasOfferShownOnce"].SetFlag(false);
  // The ask on day 8 ran with the popup allowed, so the flag had to be cleared by hand to stand
  // for a player who never saw the offer.
  clocks.SetAll(DateTime(2027, 1, 5, 12, 0, 0));
  EXPECT_EQ(offers.GetChristmasOfferDay(), -1);
  EXPECT_FALSE(On(Views().christmasEventEndPopup));
}

TEST_F(SeasonalOffersTest, ChristmasPopupShowsTheDaysPackByPayerAndWaitsForItsPrice) {
  clocks.SetAll(DateTime(2026, 12, 15, 12, 0, 0));
  store::InAppPurchaseScript* s = store::InAppPurchaseScript::Instance();
  // The text "null" is what a price entry holds until the platform's store has given the real
  // price. The price wait goes on as long as it reads this.
  s->localizedPriceValue.assign(store::InAppPurchaseScript::kLocalizedPriceEntries, "null");
  struct Case {
    TypeOfPayer payer;
    int slot;
  };
  for (const Case c :
       {Case{TypeOfPayer::NonPayer, 2}, Case{TypeOfPayer::Payer, 4}, Case{TypeOfPayer::OfferConvertedPayer, 4}}) {
    SetPayer(c.payer);
    // The pack follows the payer type at the moment of asking. Both paying types get slot 4 and a
    // non-payer slot 2, on the same day.
    EXPECT_EQ(Offers().christmas.GetOfferID(), c.slot);
  }
  SetPayer(TypeOfPayer::Payer);
  kSeasonalKeys["AutoPopupShownForChristmasOffer"].SetFlag(true);
  // 15 December is day 3. With that day saved and its flag set, no automatic opening is due, so
  // the display below counts as one the player asked for.
  kSeasonalKeys["PreOfferDay"].SetInt(3);
  Offers().christmas.DisplayChristmasOfferPopUp();
  EXPECT_EQ(Global::pitchID, "Special Offer Cta");
  // Slot 4 reads row 4: 1000 × 5 coins and 10 × 5 gems. Amounts are written with a comma between
  // the thousands.
  EXPECT_EQ(Views().christmas.coinValue.get()->text(), "5,000");
  EXPECT_EQ(Views().christmas.gemValue.get()->text(), "50");
  // What buying gives: the pack with the day's 50% the store adds.
  EXPECT_EQ(Views().christmas.coinExtraValue.get()->text(), "7,500");
  // The day adds 50%, so 50 gems become 75 and 5,000 coins become 7,500.
  EXPECT_EQ(Views().christmas.gemExtraValue.get()->text(), "75");
  // The price is not known yet: the indicator stays and the texts wait.
  Offers().RunPriceWaits();
  EXPECT_TRUE(On(Views().christmas.priceLoadingIndicator));
  EXPECT_EQ(Views().christmas.coinPrice.get()->text(), "");
  // Entry 4 matches the pack's slot. The coin and the gem text both take this one price, since the
  // twins of a slot cost the same.
  s->localizedPriceValue[4] = "$19.99";
  // The waits look again on each run, so one pass after the price arrives fills the texts and
  // hides the indicator.
  Offers().RunPriceWaits();
  EXPECT_FALSE(On(Views().christmas.priceLoadingIndicator));
  EXPECT_EQ(Views().christmas.coinPrice.get()->text(), "$19.99");
  EXPECT_EQ(Views().christmas.gemPrice.get()->text(), "$19.99");
}

TEST_F(SeasonalOffersTest, ChineseNewYearDayChangesAtElevenAndNeedsItsConditions) {
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  clocks.SetAll(DateTime(2027, 2, 7, 10, 59, 0));
  // 23 hours and 59 minutes after the start is still day 0, although the date has changed.
  EXPECT_EQ(offers.GetChineseNewYearOfferDay(), 0);
  clocks.SetAll(DateTime(2027, 2, 7, 11, 0, 0));
  EXPECT_EQ(offers.GetChineseNewYearOfferDay(), 1);
  EXPECT_EQ(kSeasonalKeys["PreOfferDayChinese"].GetInt(-1), 1);
  // The service hands out the date as the text that was sent, not as a converted date.
  EXPECT_EQ(offers.startDateChineseEvent(), std::optional<std::string>("02/06/2027 11:00:00"));

  // Each condition alone keeps it off.
  struct Case {
    const char* what;
    // Called with true it puts the obstacle in place and with false it takes it away, so every row
    // must undo exactly what it did.
    std::function<void(bool)> set;
  };
  const Case cases[] = {
      {"level 2", [](bool on) { PlayerExperience::set_PL(on ? 2 : 10); }},
      {"ten seasonal offers bought", [](bool on) { store::InAppPurchaseScript::set_OfferBuyCount(on ? 10 : 0); }},
      {"a starter pack running",
       [](bool on) { liveops::sheets::ServerDataConfigHandler::set_IsStarterPackExpired(!on); }},
      {"offline",
       [](bool on) {
         engine::Application::set_internetReachability(on ? engine::NetworkReachability::NotReachable
                                                          : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
       }},
      {"the daily reward on screen", [](bool on) { Global::isShowingDailyReward = on; }},
  };
  for (const Case& c : cases) {
    c.set(true);
    EXPECT_EQ(offers.GetChineseNewYearOfferDay(), -1) << c.what;
    c.set(false);
    // The day has to come back before the next row starts. A condition left in place would
    // otherwise hide behind the next one.
    EXPECT_EQ(offers.GetChineseNewYearOfferDay(), 1) << c.what;
  }
  clocks.SetAll(DateTime(2027, 2, 16, 11, 0, 0));
  // The last instant of the window is inclusive here too: ten full days after the start gives day
  // 10.
  EXPECT_EQ(offers.GetChineseNewYearOfferDay(), 10);
}

TEST_F(SeasonalOffersTest, ChineseNewYearPopupAmountsPriceAndOverPopup) {
  clocks.SetAll(DateTime(2027, 2, 6, 12, 0, 0));
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  // The payer type is set before the popup opens, since the amounts are chosen while it is being
  // filled.
  SetPayer(TypeOfPayer::Payer);
  offers.DisplayChineseOfferPopUp();
  EXPECT_TRUE(On(Views().chinese.popup));
  // Day 0, payers: the second pair of store-only values with their
  // percentages, the amounts the day's 20-dollar pack pays.
  EXPECT_EQ(Views().chinese.coinValue.get()->text(), "25,000");
  EXPECT_EQ(Views().chinese.gemValue.get()->text(), "500");
  // This flag is kept with the store's offer keys, unlike the Christmas flags, which are in
  // kSeasonalKeys.
  EXPECT_TRUE(store::offers::kOfferKeys["IsChineseEventOfferShownOnce"].GetFlag());
  // No server offer presented: no countdown (rather than one thousands of years past).
  EXPECT_EQ(Views().chinese.timer.get()->text(), "");
  // The store's presented offer of three days from the event's start.
  store::offers::ServerOffers* serverOffers = store::offers::ServerOffers::Instance();
  ASSERT_NE(serverOffers, nullptr);
  serverOffers->popups.presentPopupDetails.startDate = "02/06/2027 11:00:00";
  // Three days from 6 February 11:00 end on the 9th at 11:00. At noon on the 6th, 2 days, 23 hours
  // and 0 minutes are left.
  serverOffers->popups.presentPopupDetails.validDays = "3";
  Offers().chinese.WriteCountdown();
  EXPECT_EQ(Views().chinese.timer.get()->text(), "2d:23h:0m");
  // Cleared again, so that the presented offer does not reach into the checks that follow.
  serverOffers->popups.presentPopupDetails = {};
  // Slot 4's price from the store's label once it is known.
  store::InAppPurchaseScript* s = store::InAppPurchaseScript::Instance();
  s->localizedPriceValue.assign(store::InAppPurchaseScript::kLocalizedPriceEntries, "null");
  engine::GameObject* labelObject = engine::GameObject::Create("label");
  auto* label = labelObject->AddComponent<engine::ui::Text>();
  label->set_text("null");
  // Five labels, so that index 4, the label of this pack's slot, exists.
  s->priceLabels.priceLabel.assign(5, {});
  s->priceLabels.priceLabel[4] = engine::Ref<engine::ui::Text>(label);
  Offers().RunPriceWaits();
  EXPECT_TRUE(On(Views().chinese.priceLoadingIndicator));
  s->localizedPriceValue[4] = "$19.99";
  // The label is updated along with the price list, because this popup takes its price from the
  // store's label and not from the list alone.
  label->set_text("$19.99");
  Offers().RunPriceWaits();
  EXPECT_EQ(Views().chinese.coinPrice.get()->text(), "$19.99");
  EXPECT_FALSE(On(Views().chinese.priceLoadingIndicator));
  Offers().chinese.DisableChineseOfferPopUp(true);
  EXPECT_FALSE(On(Views().chinese.popup));

  // Four days past the end. The popup was shown above, so the player is due one offer-over popup,
  // and only one.
  clocks.SetAll(DateTime(2027, 2, 20, 12, 0, 0));
  EXPECT_EQ(offers.GetChineseNewYearOfferDay(), -1);
  EXPECT_TRUE(On(Views().chineseEventEndPopup));
  Offers().chinese.DisableEventOverPopUp();
  EXPECT_EQ(offers.GetChineseNewYearOfferDay(), -1);
  EXPECT_FALSE(On(Views().chineseEventEndPopup));
}

TEST_F(SeasonalOffersTest, ThanksgivingShowsItselfAtTheStartAndAfterEachDayThenEnds) {
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  SetPayer(TypeOfPayer::NonPayer);
  // At the start instant it is not live yet.
  clocks.SetAll(DateTime(2026, 11, 26, 11, 0, 0));
  // The start is exclusive, unlike Christmas, which is already live at its first instant.
  EXPECT_FALSE(offers.IsTriggerConditionReachedForThanksGivingEvent());
  PlayerExperience::set_PL(3);
  // One hour into the window, so only the level can keep the offer off here.
  clocks.SetAll(DateTime(2026, 11, 26, 12, 0, 0));
  EXPECT_FALSE(offers.IsTriggerConditionReachedForThanksGivingEvent());
  EXPECT_EQ(builds, 0) << "a level-3 player's test hides nothing";
  PlayerExperience::set_PL(10);

  // A first visit 30 hours in: the start showing and the 24-hour one.
  clocks.SetAll(DateTime(2026, 11, 27, 17, 0, 0));
  // 30 hours are 1.25 days. Both showings that are due, the start and the 24-hour one, are marked
  // in one call, so the player sees a single popup and not two in a row.
  offers.ShowHolidayOffersAutomatically();
  EXPECT_TRUE(Global::IsThanksGivingOfferAutoShownOnce());
  EXPECT_TRUE(Global::IsThanksGivingOfferAutoShownOnceAfter24Hours());
  EXPECT_FALSE(Global::IsThanksGivingOfferAutoShownOnceAfter48Hours());
  EXPECT_TRUE(offers.IsThanksGivingPopUpShown());
  // Between one and two days a non-payer gets offer 1, which sells slot 1: row 1 holds 2,000
  // coins.
  EXPECT_EQ(Global::ActiveOfferID(), 1);
  EXPECT_EQ(Views().thanksGiving.coinValue.get()->text(), "2,000");
  EXPECT_EQ(Views().thanksGiving.coinExtraValue.get()->text(), "4,000") << "the store doubles it";
  EXPECT_TRUE(On(Views().thanksGivingOfferButton));
  offers.DisableThanksGivingPopUp();
  offers.ShowHolidayOffersAutomatically();
  EXPECT_FALSE(offers.IsThanksGivingPopUpShown()) << "each showing happens once";

  // 73 hours after the start, so the 72-hour showing is due. At just over three days the
  // non-payer's offer is 0.
  clocks.SetAll(DateTime(2026, 11, 29, 12, 0, 0));
  offers.ShowHolidayOffersAutomatically();
  EXPECT_TRUE(Global::IsThanksGivingOfferAutoShownOnceAfter72Hours());
  EXPECT_EQ(Global::ActiveOfferID(), 0);
  offers.DisableThanksGivingPopUp();

  // Four days on, online: over for good, with its over popup.
  clocks.SetAll(DateTime(2026, 11, 30, 11, 0, 1));
  // Four days and one second after the start. The question itself ends the offer: it saves the
  // over flag, shows the over popup and hides the button.
  EXPECT_FALSE(offers.IsTriggerConditionReachedForThanksGivingEvent());
  EXPECT_TRUE(Global::IsThanksGivingOfferOver());
  EXPECT_TRUE(offers.IsThanksGivingEventOverPopUpShown());
  EXPECT_FALSE(On(Views().thanksGivingOfferButton));
  // Closed before Cyber Monday is tried, so that no Thanksgiving popup is still open when the next
  // offer shows itself.
  Offers().thanksGiving.DisableEventOverPopUp();

  // Then Cyber Monday shows itself and sells the top pack.
  clocks.SetAll(DateTime(2026, 11, 30, 15, 0, 0));
  offers.ShowHolidayOffersAutomatically();
  EXPECT_TRUE(offers.IsCyberMondayPopUpShown());
  EXPECT_TRUE(Global::IsCyberMondayOfferAutoShownOnce());
  // Slot 6 is the last row: 1000 × 7 coins.
  EXPECT_EQ(Views().cyberMonday.coinValue.get()->text(), "7,000");
  offers.DisableCyberMondayPopUp();
  // One day and one second after its start Cyber Monday is over, and asking whether it is live
  // saves that.
  clocks.SetAll(DateTime(2026, 12, 1, 11, 0, 1));
  EXPECT_FALSE(offers.IsTriggerConditionReachedForCyberMondayEvent());
  EXPECT_TRUE(Global::IsCyberMondayOfferOver());
}

TEST_F(SeasonalOffersTest, ThanksgivingOfflineStaysLiveByTheDeviceClockAndIsNeverEndedOffline) {
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  // The first showing is marked as done, because an offer that was never shown is treated
  // differently when the network or its switch is off.
  Global::set_IsThanksGivingOfferAutoShownOnce(true);
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  // The session's clock says it is over; offline the device's clock decides.
  clocks.SetSession(DateTime(2026, 12, 5, 12, 0, 0));
  clocks.SetDevice(DateTime(2026, 11, 28, 12, 0, 0));
  // By the device's clock two days and an hour have gone, so the offer is live although the
  // session's clock is far past the end.
  EXPECT_TRUE(offers.IsTriggerConditionReachedForThanksGivingEvent());
  clocks.SetDevice(DateTime(2026, 12, 5, 12, 0, 0));
  EXPECT_FALSE(offers.IsTriggerConditionReachedForThanksGivingEvent());
  // The device's clock can be changed by the player, so being past the end offline gives a plain
  // no and saves nothing. The offer can come back once the network does.
  EXPECT_FALSE(Global::IsThanksGivingOfferOver());
  // Its switch off and no showing yet: never live.
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  Global::set_IsThanksGivingOfferAutoShownOnce(false);
  offers::seasonal::ApplySeasonalRecord(R"({"thanksgiving":{"enabled":false,"startDate":"2026/11/26 11:00:00"}})");
  clocks.SetAll(DateTime(2026, 11, 27, 12, 0, 0));
  EXPECT_FALSE(offers.IsTriggerConditionReachedForThanksGivingEvent());
}

TEST_F(SeasonalOffersTest, ThanksgivingCooldownHidesTheButtonUntilItEnds) {
  SetPayer(TypeOfPayer::NonPayer);
  Global::set_IsThanksGivingOfferAutoShownOnce(true);
  clocks.SetAll(DateTime(2026, 11, 27, 10, 0, 0));
  // The cooldown is saved in two parts, a flag and its start time as text. Both are needed: the
  // flag turns it on and the time decides when it ends.
  Global::set_IsThanksGivingOfferCooldownPeriodOn(true);
  Global::set_ThanksGivingOfferCoolDownStartTime(DateTime(2026, 11, 27, 10, 0, 0).ToString());
  Offers().thanksGiving.SetThanksGivingOfferButton();
  EXPECT_EQ(builds, 0) << "a hidden button needs no views";
  clocks.SetAll(DateTime(2026, 11, 27, 12, 0, 0));
  // The once-a-second tick is what ends a cooldown. After two hours on the same date neither way
  // of ending applies.
  Offers().thanksGiving.OnSecond();
  EXPECT_TRUE(Global::IsThanksGivingOfferCooldownPeriodOn());
  clocks.SetAll(DateTime(2026, 11, 27, 13, 0, 0));
  // Exactly three hours is enough. The same tick clears the flag and brings the button back, so
  // the player need not reopen the menu.
  Offers().thanksGiving.OnSecond();
  EXPECT_FALSE(Global::IsThanksGivingOfferCooldownPeriodOn());
  EXPECT_TRUE(On(Views().thanksGivingOfferButton));
  // The 20-dollar limit used up hides it again.
  store::InAppPurchaseScript::set_LimitFor20DollarIAPPurchase(0);
  // The limit counts the doubled 20-dollar payouts left. At 0 the button is hidden even for this
  // non-payer, whose own offer is a different pack.
  Offers().thanksGiving.SetThanksGivingOfferButton();
  EXPECT_FALSE(On(Views().thanksGivingOfferButton));
}

TEST_F(SeasonalOffersTest, ThePopupsBuyTheDaysPackThroughTheStore) {
  clocks.SetAll(DateTime(2026, 12, 15, 12, 0, 0));
  SetPayer(TypeOfPayer::Payer);
  // The store has to be started before a popup can ask it for a purchase sheet.
  ASSERT_TRUE(store.Start());
  EXPECT_EQ(Offers().christmas.GetOfferID(), 4);
  const int coinsBefore = GameManagerWallet::TC();
  // The popup's coin button: the store's sheet for the day's pack, paid once bought.
  Offers().christmas.PurchaseCoinItem();
  // The button only starts the purchase, and the sheet comes later. Nothing can be answered before
  // it is up.
  ASSERT_TRUE(store.AwaitSheet());
  // Naming the product checks that the button asked for the right one. Slot 4 is
  // christmasOffer_coinpack5 in the code but coin_pack4 in the product id, so the two numbers are
  // easy to mix up.
  const offer_kit::Purchase p = store.Answer("coin_pack4_christmas_offer", platform::store::SheetAnswer::Buy);
  EXPECT_TRUE(p.granted);
  EXPECT_GT(GameManagerWallet::TC(), coinsBefore);
  EXPECT_EQ(offers::seasonal::ChristmasOffer::OfferBuyCounterDuringChristmas(), 1);
  // A cancelled sheet pays and counts nothing.
  const int coinsAfter = GameManagerWallet::TC();
  // The gem button buys the gem twin of the same slot.
  Offers().christmas.PurchaseGemItem();
  ASSERT_TRUE(store.AwaitSheet());
  const offer_kit::Purchase cancelled = store.Answer("gem_pack4_christmas_offer", platform::store::SheetAnswer::Cancel);
  EXPECT_FALSE(cancelled.granted);
  EXPECT_EQ(GameManagerWallet::TC(), coinsAfter);
  EXPECT_EQ(offers::seasonal::ChristmasOffer::OfferBuyCounterDuringChristmas(), 1);
}

TEST_F(SeasonalOffersTest, EveryPackOfTheDayTablesIsAProductTheGameSells) {
  // Reads the game's own product list, not the few products of this fixture, so a table entry that
  // no one can buy fails here.
  std::ifstream in(engine::Paths::assetsPath() + "/content/Store/Products.json");
  ASSERT_TRUE(in) << "no product list";
  // With exceptions turned off, broken text gives a discarded value. It contains no "products", so
  // the next check stops the test.
  const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(list.contains("products"));
  std::set<std::string> sold;
  for (const auto& product : list["products"]) sold.insert(product.value("productId", ""));
  store::InAppPurchaseScript* s = store::InAppPurchaseScript::Instance();
  // A set, because the same pack returns on many days and one check of each is enough.
  std::set<P> packs;
  for (const auto* table : {&ChristmasOfferDays(), &ChineseNewYearOfferDays()})
    for (const auto& day : *table)
      for (const auto& group : day.payerType) {
        packs.insert(group.offerPack.begin(), group.offerPack.end());
        // The packs marked only in the store are bought as well, so they need a product just like
        // the popup's packs.
        packs.insert(group.offerPackInStoreOnly.begin(), group.offerPackInStoreOnly.end());
      }
  // The packs the popups' buttons buy besides (the gem twins).
  for (const P twin : {P::christmasOffer_gempack3, P::christmasOffer_gempack5, P::chineseOffer_gemPack2,
                       P::chineseOffer_gemPack3, P::chineseOffer_gemPack5, P::chineseOffer_gemPack6})
    packs.insert(twin);
  // These are the slots that the Thanksgiving offers and Cyber Monday sell: 0, 1, 3 and 4 for the
  // offer ids 0 to 3, and 6 for Cyber Monday.
  for (int slot : {0, 1, 3, 4, 6})
    for (bool gems : {false, true}) {
      // Goes the same way as a purchase: slot to pack name, pack name to product id.
      const std::optional<std::string> product = s->ResolvePack(offers::seasonal::StorePackName(slot, gems));
      ASSERT_TRUE(product) << "slot " << slot;
      EXPECT_TRUE(sold.count(*product)) << *product << " is not sold";
    }
  for (const P pack : packs) {
    const std::optional<std::string> product = s->ResolvePack(std::string(store::PackName(pack)));
    ASSERT_TRUE(product) << store::PackName(pack);
    EXPECT_TRUE(sold.count(*product)) << *product << " (" << store::PackName(pack) << ") is not sold";
  }
}

// ------------------------------------------------------------------ the store's side

// What one purchase through the whole chain pays on a day of an offer.
TEST_F(SeasonalOffersTest, TheStorePaysTheDaysBonusAndTheHolidayDoublePayoutOncePerPurchase) {
  ASSERT_TRUE(store.Start());
  struct Case {
    const char* what;
    DateTime now;
    TypeOfPayer payer;
    const char* product;
    // What the wallet gains in all, row and bonus together. The pack digit in each product id is
    // its row: coin_pack4 reads row 4 with 5,000 coins, and 50% more makes 7,500; coin_pack1 on
    // day 12 gives 2,000 and 75%, so 3,500.
    int coins, gems;
    // The first two count purchases of their own event. The third goes up for any pack that a
    // seasonal or holiday offer improved, and for none that paid the row alone.
    int christmasCount, chineseCount, seasonalCount;
    // Extra state for a row, doing nothing by default, so the loop can call it without a check.
    std::function<void()> before = [] {};
  };
  // The doubling needs the offer to have shown itself once, so the holiday rows set this flag
  // first. The row without it shows that the same pack then pays 2,000 and not 4,000.
  const auto thanksgivingShown = [] { Global::set_IsThanksGivingOfferAutoShownOnce(true); };
  // Rows: coin row r holds 1000 (r + 1) coins, gem row r 10 (r + 1) gems.
  const Case cases[] = {
      {"Christmas day 3, the payers' popup pack: 50%", DateTime(2026, 12, 15, 12, 0, 0), TypeOfPayer::Payer,
       "coin_pack4_christmas_offer", 7500, 0, 1, 0, 1},
      {"its gem twin", DateTime(2026, 12, 15, 12, 0, 0), TypeOfPayer::Payer, "gem_pack4_christmas_offer", 0, 75, 1, 0,
       1},
      {"the non-payers' popup pack", DateTime(2026, 12, 15, 12, 0, 0), TypeOfPayer::NonPayer,
       "coin_pack2_christmas_offer", 4500, 0, 1, 0, 1},
      {"a store-only pack before day 10: the row alone", DateTime(2026, 12, 15, 12, 0, 0), TypeOfPayer::NonPayer,
       "coin_pack1_christmas_offer", 2000, 0, 0, 0, 0},
      {"the same on day 12: 75%", DateTime(2026, 12, 24, 12, 0, 0), TypeOfPayer::NonPayer, "coin_pack1_christmas_offer",
       3500, 0, 1, 0, 1},
      {"a payer's 5-dollar pack from day 17: doubled on day 18", DateTime(2026, 12, 30, 12, 0, 0), TypeOfPayer::Payer,
       "coin_pack2_christmas_offer", 6000, 0, 1, 0, 1},
      {"a payer's 5-dollar pack on day 16: the row alone", DateTime(2026, 12, 28, 12, 0, 0), TypeOfPayer::Payer,
       "coin_pack2_christmas_offer", 3000, 0, 0, 0, 0},
      {"after Christmas: the row alone", DateTime(2027, 1, 3, 12, 0, 0), TypeOfPayer::Payer,
       "coin_pack4_christmas_offer", 5000, 0, 0, 0, 0},
      {"Chinese New Year day 3, the non-payers' 3-dollar pack of the day: 50%", DateTime(2027, 2, 9, 12, 0, 0),
       TypeOfPayer::NonPayer, "coin_pack1_cny_offer", 3000, 0, 0, 1, 1},
      {"Chinese New Year day 2, not the day's pack: the row alone", DateTime(2027, 2, 8, 12, 0, 0),
       TypeOfPayer::NonPayer, "coin_pack1_cny_offer", 2000, 0, 0, 0, 0},
      {"Chinese New Year day 0, anyone's popup gem pack", DateTime(2027, 2, 6, 12, 0, 0), TypeOfPayer::Payer,
       "gem_pack4_easter_offer", 0, 75, 0, 1, 1},
      {"Thanksgiving's second day, a non-payer's 3-dollar pack: doubled", DateTime(2026, 11, 27, 17, 0, 0),
       TypeOfPayer::NonPayer, "coinpack_1.11", 4000, 0, 0, 0, 1, thanksgivingShown},
      {"the same pack on the first day: the offer doubles the 10-dollar pack", DateTime(2026, 11, 26, 17, 0, 0),
       TypeOfPayer::NonPayer, "coinpack_1.11", 2000, 0, 0, 0, 0, thanksgivingShown},
      {"before the popup showed itself: no doubling", DateTime(2026, 11, 27, 17, 0, 0), TypeOfPayer::NonPayer,
       "coinpack_1.11", 2000, 0, 0, 0, 0},
      {"a payer's 20-dollar pack: doubled", DateTime(2026, 11, 27, 17, 0, 0), TypeOfPayer::Payer, "coinpack_4.1", 10000,
       0, 0, 0, 1, thanksgivingShown},
      {"with the 20-dollar limit used up: the row alone", DateTime(2026, 11, 27, 17, 0, 0), TypeOfPayer::Payer,
       "coinpack_4.1", 5000, 0, 0, 0, 0,
       [] {
         Global::set_IsThanksGivingOfferAutoShownOnce(true);
         // Runs after the loop has put the limit back to 5, so this 0 is the value the purchase
         // sees.
         store::InAppPurchaseScript::set_LimitFor20DollarIAPPurchase(0);
       }},
      {"in the cooldown after a conversion: the row alone", DateTime(2026, 11, 27, 17, 0, 0), TypeOfPayer::NonPayer,
       "coinpack_1.11", 2000, 0, 0, 0, 0,
       [] {
         Global::set_IsThanksGivingOfferAutoShownOnce(true);
         Global::set_IsThanksGivingOfferCooldownPeriodOn(true);
         // The cooldown began at 16:00 and the purchase is at 17:00, only one hour in, so it still
         // blocks the doubling.
         Global::set_ThanksGivingOfferCoolDownStartTime(DateTime(2026, 11, 27, 16, 0, 0).ToString());
       }},
      {"Cyber Monday, the 100-dollar pack: doubled", DateTime(2026, 11, 30, 15, 0, 0), TypeOfPayer::Payer,
       "coinpack_6.1", 14000, 0, 0, 0, 1,
       [] {
         // Thanksgiving is marked as over, so the doubling to 14,000 can only come from Cyber
         // Monday.
         Global::set_IsThanksGivingOfferOver(true);
         Global::set_IsCyberMondayOfferAutoShownOnce(true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Counters and flags outlive a purchase, so each row starts from the same state. A non-payer's
    // holiday purchase, for one, turns on the cooldown, which would stop the doubling in a later
    // row.
    offers::seasonal::ChristmasOffer::set_OfferBuyCounterDuringChristmas(0);
    offers::seasonal::ChineseNewYearEvent::set_OfferBuyCounterDuringChineseEvent(0);
    store::InAppPurchaseScript::set_OfferBuyCount(0);
    store::InAppPurchaseScript::set_LimitFor20DollarIAPPurchase(5);
    // Pointers to the static setters, so that one loop clears all six flags. A new holiday flag
    // belongs in this list.
    for (auto set : {&Global::set_IsThanksGivingOfferOver, &Global::set_IsCyberMondayOfferOver,
                     &Global::set_IsThanksGivingOfferAutoShownOnce, &Global::set_IsCyberMondayOfferAutoShownOnce,
                     &Global::set_IsThanksGivingOfferCooldownPeriodOn, &Global::set_IsThanksGivingOfferConvertedPayer})
      set(false);
    clocks.SetAll(c.now);
    // Set anew for each row, because the purchases of earlier rows would otherwise make every
    // later player a payer.
    SetPayer(c.payer);
    // Has to come after the resets above, or they would undo it.
    c.before();
    // The wallet keeps growing from row to row, so only the difference belongs to this purchase.
    const int coins = GameManagerWallet::TC();
    const int gems = GameManagerWallet::TG();
    const offer_kit::Purchase p = store.Buy(c.product);
    ASSERT_TRUE(p.granted) << p.failure;
    EXPECT_EQ(GameManagerWallet::TC() - coins, c.coins);
    EXPECT_EQ(GameManagerWallet::TG() - gems, c.gems);
    EXPECT_EQ(offers::seasonal::ChristmasOffer::OfferBuyCounterDuringChristmas(), c.christmasCount);
    EXPECT_EQ(offers::seasonal::ChineseNewYearEvent::OfferBuyCounterDuringChineseEvent(), c.chineseCount);
    // Ten of these keep Chinese New Year off, so a pack counted by mistake would close that event
    // early.
    EXPECT_EQ(store::InAppPurchaseScript::OfferBuyCount(), c.seasonalCount);
  }
}

TEST_F(SeasonalOffersTest, TheTwentyDollarDoublePayoutsRunOutAndEndThanksgiving) {
  ASSERT_TRUE(store.Start());
  clocks.SetAll(DateTime(2026, 11, 27, 17, 0, 0));
  Global::set_IsThanksGivingOfferAutoShownOnce(true);
  // Two doubled payouts are left, so the test sees one purchase before the end, the one that ends
  // the offer, and one after it.
  store::InAppPurchaseScript::set_LimitFor20DollarIAPPurchase(2);
  SetPayer(TypeOfPayer::Payer);
  const int start = GameManagerWallet::TC();
  EXPECT_TRUE(store.Buy("coinpack_4.1").granted);
  EXPECT_EQ(store::InAppPurchaseScript::LimitFor20DollarIAPPurchase(), 1);
  // A payer stays on offer 3 after buying, as the offer is still running with one payout left.
  EXPECT_EQ(Global::ActiveOfferID(), 3);
  EXPECT_FALSE(Global::IsThanksGivingOfferOver());
  EXPECT_TRUE(store.Buy("coinpack_4.1").granted);
  EXPECT_EQ(store::InAppPurchaseScript::LimitFor20DollarIAPPurchase(), 0);
  EXPECT_TRUE(Global::IsThanksGivingOfferOver()) << "the last doubled 20-dollar pack ends the offer";
  EXPECT_TRUE(store.Buy("coinpack_4.1").granted);
  // Row 4 holds 5,000 coins: doubled twice, then paid plain once the limit has reached 0.
  EXPECT_EQ(GameManagerWallet::TC() - start, 10000 + 10000 + 5000);
  // A non-payer's first purchase during the offer converts and cools down.
  Global::set_IsThanksGivingOfferOver(false);
  // The limit was used up above and has to be refilled along with the over flag, or the offer
  // would not be live for the non-payer.
  store::InAppPurchaseScript::set_LimitFor20DollarIAPPurchase(5);
  SetPayer(TypeOfPayer::NonPayer);
  // This is the second day, when a non-payer's offer sells slot 1, and this product is the pack of
  // that slot. Another pack would not be the offer's and would not convert the player.
  EXPECT_TRUE(store.Buy("coinpack_1.11").granted);
  EXPECT_TRUE(Global::IsThanksGivingOfferConvertedPayer());
  EXPECT_TRUE(Global::IsThanksGivingOfferCooldownPeriodOn());
  // A cancelled sheet pays, counts and uses up nothing.
  const int before = GameManagerWallet::TC();
  const int seasonal = store::InAppPurchaseScript::OfferBuyCount();
  EXPECT_FALSE(store.Cancel("coinpack_4.1").granted);
  EXPECT_EQ(GameManagerWallet::TC(), before);
  EXPECT_EQ(store::InAppPurchaseScript::OfferBuyCount(), seasonal);
  // The limit goes down when a doubled pack is paid, not when its sheet opens.
  EXPECT_EQ(store::InAppPurchaseScript::LimitFor20DollarIAPPurchase(), 5);
}

TEST_F(SeasonalOffersTest, AStoreCataloguePackPaysTheDaysBonusAsTheOffersPackOfItsPlace) {
  // The rewards row is in place before LoadData runs, so that the catalogue can find the pack's
  // rewards when it loads.
  rewards->table["IAP_Coins_4"] = {{contracts::RewardDataType::Coins, 25000, "IAP_Coins_4", "", ""}};
  store::catalogue::IAPDependency::LoadData();
  ASSERT_TRUE(store::catalogue::IAPDependency::Sells("com.corvane.tarvello.coin_pack_4"));
  ASSERT_TRUE(store.Start());
  // Christmas day 12: the payers' 10-dollar store pack pays 75% on top.
  clocks.SetAll(DateTime(2026, 12, 24, 12, 0, 0));
  SetPayer(TypeOfPayer::Payer);
  // This product comes from the store's catalogue and is not in the offers' tables itself. It gets
  // its bonus by its place in the store, as the offer's pack of the same slot.
  const offer_kit::Purchase p = store.Buy("com.corvane.tarvello.coin_pack_4");
  ASSERT_TRUE(p.granted) << p.failure;
  // 75% of 25,000 is 18,750. It is paid through the rewards service, where the pack's own coins
  // go, so the wallet rows of the fixture play no part.
  EXPECT_EQ(rewards->Given(contracts::RewardDataType::Coins), 25000 + 18750);
  EXPECT_EQ(offers::seasonal::ChristmasOffer::OfferBuyCounterDuringChristmas(), 1);
  // Day 5: not marked yet, the pack's own rewards alone.
  clocks.SetAll(DateTime(2026, 12, 17, 12, 0, 0));
  // Set again because the purchase above has changed the number of purchases made.
  SetPayer(TypeOfPayer::Payer);
  ASSERT_TRUE(store.Buy("com.corvane.tarvello.coin_pack_4").granted);
  // The service's total keeps adding up, so the first payout is still in it and only the last
  // 25,000 is new.
  EXPECT_EQ(rewards->Given(contracts::RewardDataType::Coins), 25000 + 18750 + 25000);
}

TEST(SeasonalStoreRules, BonusesFollowTheDayTablesPayerAndDay) {
  using offers::seasonal::PackBonusFor;
  struct Case {
    P pack;
    // The day of each offer, or -1 when it is not running. The function takes both as arguments
    // and asks no clock, so any mix of days can be tried here.
    int christmasDay, chineseDay;
    TypeOfPayer payer;
    // The table also shows that gem twins follow their coin pack (gempack3 gets 100% on day 20),
    // that the store-only coinpack4 starts on day 10, and that a plain store pack such as
    // coinpack4 has no bonus of its own even with both offers running.
    int percent;  // 0: none
  };
  const Case cases[] = {
      {P::christmasOffer_coinpack5, 0, -1, TypeOfPayer::Payer, 50},
      {P::christmasOffer_coinpack5, 0, -1, TypeOfPayer::NonPayer, 0},
      {P::christmasOffer_coinpack5, -1, -1, TypeOfPayer::Payer, 0},
      {P::christmasOffer_gempack3, 20, -1, TypeOfPayer::NonPayer, 100},
      {P::christmasOffer_coinpack4, 9, -1, TypeOfPayer::OfferConvertedPayer, 0},
      {P::christmasOffer_coinpack4, 10, -1, TypeOfPayer::OfferConvertedPayer, 50},
      {P::christmasOffer_coinpack4, 10, -1, TypeOfPayer::NonPayer, 0},
      {P::chineseOffer_coinPack6, -1, 1, TypeOfPayer::Payer, 50},
      {P::chineseOffer_coinPack6, -1, 0, TypeOfPayer::Payer, 0},  // day 0 sells the 5th pack
      {P::chineseOffer_coinPack5, -1, 8, TypeOfPayer::NonPayer, 0},
      {P::chineseOffer_coinPack5, -1, 8, TypeOfPayer::Payer, 100},
      {P::coinpack4, 12, 3, TypeOfPayer::Payer, 0},
  };
  for (const Case& c : cases) {
    const auto bonus = PackBonusFor(c.pack, c.christmasDay, c.chineseDay, c.payer);
    // No bonus is an empty result, not a bonus of 0%, and is turned into 0 only for this
    // comparison.
    EXPECT_EQ(bonus ? bonus->percent : 0, c.percent)
        << store::PackName(c.pack) << " days " << c.christmasDay << "/" << c.chineseDay;
  }
  // The store's own packs by slot, and the offers' packs of a slot.
  using offers::seasonal::StorePackSlot;
  EXPECT_EQ(StorePackSlot(P::coinpack1)->slot, 0);
  // The sixth pack is in slot 6, not 5, so the slot cannot be had by taking one from the name.
  EXPECT_EQ(StorePackSlot(P::coinpack6)->slot, 6);
  EXPECT_TRUE(StorePackSlot(P::gempack5)->gems);
  // A combo pack holds both currencies and has no place among the coin and gem slots, so the
  // result is empty.
  EXPECT_FALSE(StorePackSlot(P::combopack1));
  EXPECT_EQ(offers::seasonal::SeasonalPackOfSlot(offers::seasonal::SeasonalOfferKind::Christmas, {3, false}),
            P::christmasOffer_coinpack4);
  EXPECT_EQ(offers::seasonal::SeasonalPackOfSlot(offers::seasonal::SeasonalOfferKind::ChineseNewYear, {6, true}),
            P::chineseOffer_gemPack6);
  // Christmas has no pack for slot 6, so a store pack there gets no Christmas bonus, while Chinese
  // New Year does have one for it.
  EXPECT_FALSE(offers::seasonal::SeasonalPackOfSlot(offers::seasonal::SeasonalOfferKind::Christmas, {6, false}));
}

// ------------------------------------------------------------------ the seasonal music

TEST_F(SeasonalOffersTest, TheChristmasMusicPlaysWhileTheOfferRunsFollowsTheMusicSwitchAndFadesOut) {
  // A backend that plays no sound but keeps its voices and counts its operations, so the test can
  // read what would be heard.
  auto backend = std::make_shared<engine::NullAudioBackend>();
  engine::AudioService::Install(engine(), backend);
  using offers::seasonal::ChristmasMusicManager;
  const auto voicesOf = [&backend](const std::string& clip) {
    int n = 0;
    for (const auto& [id, voice] : backend->voices()) n += voice.clip == clip ? 1 : 0;
    return n;
  };
  // Before the offer: no music, no manager.
  clocks.SetAll(DateTime(2026, 12, 11, 12, 0, 0));
  Offers().PlayChristmasMusic();
  // The manager is made only when there is music to play, so asking outside the season leaves
  // nothing behind.
  EXPECT_EQ(ChristmasMusicManager::instance(), nullptr);

  clocks.SetAll(DateTime(2026, 12, 14, 12, 0, 0));
  Offers().PlayChristmasMusic();
  ASSERT_NE(ChristmasMusicManager::instance(), nullptr);
  EXPECT_EQ(voicesOf(ChristmasMusicManager::kMenuLoopClip), 1);
  const engine::NullAudioBackend::Voice& voice = backend->voices().begin()->second;
  EXPECT_TRUE(voice.loop);
  EXPECT_GT(voice.volume, 0.0f);
  // Asked again every second: the loop goes on, not started again.
  Offers().PlayChristmasMusic();
  Step(5);
  // A count of the voices alone would not show a loop that was stopped and started again; the
  // number of Play operations does.
  EXPECT_EQ(backend->Count(engine::NullAudioBackend::Op::Play), 1u);

  // The music switch off mutes it at the next ask.
  Global::set_isBGMusicOn(false);
  Offers().PlayChristmasMusic();
  // The new volume reaches the backend only when a frame runs, so each change needs a step before
  // it is read.
  Step();
  EXPECT_EQ(backend->voices().begin()->second.volume, 0.0f);
  Global::set_isBGMusicOn(true);
  Offers().PlayChristmasMusic();
  Step();
  EXPECT_GT(backend->voices().begin()->second.volume, 0.0f);

  // The offer over: a fade of two seconds down to silence, then muted.
  clocks.SetAll(DateTime(2027, 1, 2, 12, 0, 0));
  Offers().PlayChristmasMusic();
  // The sign gives the direction of the fade: -1 while it goes down and 0 once it has finished.
  EXPECT_EQ(ChristmasMusicManager::instance()->fading(), -1);
  // 60 steps are half of the two-second fade, so the volume has come down from 1 to about 0.5.
  Step(60);
  EXPECT_NEAR(ChristmasMusicManager::instance()->bgSoundPlay->volume(), 0.5f, 0.05f);
  // 130 steps in all, a little more than the 120 the fade needs, so rounding of the frame times
  // cannot leave it unfinished.
  Step(70);
  EXPECT_EQ(ChristmasMusicManager::instance()->fading(), 0);
  EXPECT_TRUE(ChristmasMusicManager::instance()->bgSoundPlay->mute());
  EXPECT_EQ(backend->voices().begin()->second.volume, 0.0f);
}

// A level's scene plays the in-game loop while Christmas has a day; out of
// the window it plays nothing.
TEST_F(SeasonalOffersTest, ALevelsScenePlaysTheInGameChristmasLoopOnlyWhileTheOfferRuns) {
  auto backend = std::make_shared<engine::NullAudioBackend>();
  engine::AudioService::Install(engine(), backend);
  using offers::seasonal::ChristmasMusicManager;
  const auto voicesOf = [&backend](const std::string& clip) {
    int n = 0;
    // Counts looping voices only, so a clip played once would not pass for the music.
    for (const auto& [id, voice] : backend->voices()) n += voice.clip == clip && voice.loop ? 1 : 0;
    return n;
  };
  // Both scenes are registered empty, so any music heard comes from the scene start itself and not
  // from something inside the scene.
  for (const char* scene : {"City3", "Elsewhere"}) engine::SceneManager::RegisterScene(scene, [] {});
  clocks.SetAll(DateTime(2026, 12, 11, 12, 0, 0));
  engine::SceneManager::LoadScene("City3");
  Step(2);
  EXPECT_EQ(ChristmasMusicManager::instance(), nullptr) << "no music before the offer";

  clocks.SetAll(DateTime(2026, 12, 14, 12, 0, 0));
  engine::SceneManager::LoadScene("Elsewhere");
  Step(2);
  EXPECT_EQ(ChristmasMusicManager::instance(), nullptr) << "a scene that is no level plays nothing";
  // The clock is the same as for the scene before, so the only difference is that this one is a
  // level.
  engine::SceneManager::LoadScene("City3");
  Step(2);
  ASSERT_NE(ChristmasMusicManager::instance(), nullptr);
  EXPECT_EQ(voicesOf(ChristmasMusicManager::kInGameLoopClip), 1);
  EXPECT_EQ(voicesOf(ChristmasMusicManager::kMenuLoopClip), 0);
}

// The store's refresh fills a made Christmas popup with the day's pack, and
// never shows it, even on a new day.
TEST_F(SeasonalOffersTest, TheStoresRefreshFillsTheChristmasPopupWithoutShowingIt) {
  clocks.SetAll(DateTime(2026, 12, 15, 12, 0, 0));
  store::slots::IAPMenuUIElements* lists =
      engine::GameObject::Create("StoreLists")->AddComponent<store::slots::IAPMenuUIElements>();
  // The hook is set when the seasonal part is installed. It is checked before the call because
  // calling an empty function would throw.
  ASSERT_TRUE(store::slots::IAPMenuUIElements::seasonalDecorations());
  store::slots::IAPMenuUIElements::seasonalDecorations()(*lists);
  EXPECT_EQ(builds, 0) << "the store builds no popup";

  // This ask builds the views, opens the popup and saves day 3. The refresh fills only a popup
  // that has been made, so it has to come first.
  ASSERT_EQ(Offers().christmas.GetOfferDay(), 3);
  Offers().christmas.DisableChristmasOfferPopUp();
  // Emptied, so the texts found later can only come from the refresh.
  Views().christmas.coinValue.get()->set_text("");
  Views().christmas.gemValue.get()->set_text("");
  // Day 4, which has not been shown yet: the situation in which an ordinary ask would open the
  // popup.
  clocks.SetAll(DateTime(2026, 12, 16, 12, 0, 0));
  store::slots::IAPMenuUIElements::seasonalDecorations()(*lists);
  EXPECT_FALSE(On(Views().christmas.popup)) << "the store opened the day's popup";
  // The saved day must stay at 3. If the refresh wrote 4, the player would never get the automatic
  // opening of day 4.
  EXPECT_EQ(kSeasonalKeys["PreOfferDay"].GetInt(-1), 3) << "the store took the day's showing";
  EXPECT_TRUE(Offers().christmas.priceWait.Running());
  // The slot is read from the running price wait, so the checks hold whichever pack the table
  // names for day 4.
  const int slot = Offers().christmas.priceWait.priceSlot;
  EXPECT_EQ(Views().christmas.coinValue.get()->text(), store::offers::GroupedNumber(1000 * (slot + 1)));
  EXPECT_EQ(Views().christmas.gemValue.get()->text(), store::offers::GroupedNumber(10 * (slot + 1)));
  EXPECT_EQ(Offers().christmas.GetOfferID(), slot) << "the day's own pack";
}

// The Chinese New Year's first display is tried a second after each main
// menu scene starts, not only after the run's first: a try taken while the
// offer had no day (a low level) leaves the next menu scene its own try, and
// once shown it is not shown again in the run.
TEST_F(SeasonalOffersTest, EachMainMenuSceneTriesTheChineseNewYearsFirstDisplayUntilItShows) {
  engine::SceneManager::RegisterScene("MainMenu", [] {});
  engine::SceneManager::LoadScene("MainMenu");
  Step(2);
  clocks.SetAll(DateTime(2027, 2, 8, 12, 0, 0));
  PlayerExperience::set_PL(2);
  // 1.1 seconds is just past the one-second delay. The try is made and used up although level 2
  // gives the offer no day.
  Offers().Update(1.1f);
  EXPECT_FALSE(Offers().chinese.IsPopUpShown());
  PlayerExperience::set_PL(10);
  // The player could see the offer by now, but this menu scene has already had its try.
  Offers().Update(1.1f);
  EXPECT_FALSE(Offers().chinese.IsPopUpShown()) << "one try per menu scene";

  Offers().RestartFirstDisplay();  // the next menu scene's driver starts
  Offers().Update(0.5f);
  EXPECT_FALSE(Offers().chinese.IsPopUpShown()) << "a second after the start, not before";
  // 0.5 and 0.6 seconds add up to 1.1, so the delay is counted over several updates and begins
  // again at the restart.
  Offers().Update(0.6f);
  EXPECT_TRUE(Offers().chinese.IsPopUpShown());
  Offers().chinese.DisableChineseOfferPopUp(false);
  Offers().RestartFirstDisplay();
  // A new scene, the delay gone by and the offer live: only the mark that it was shown in this run
  // holds it back.
  Offers().Update(1.1f);
  EXPECT_FALSE(Offers().chinese.IsPopUpShown()) << "shown once in the run";
}

}  // namespace
