// The auto-cooker offers: the won levels each street needs, the saved start
// date and its older forms, the 72-hour countdown and what its end does on a
// withdrawn and a handed-over street, the purchase's price and experience,
// and the switch.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Analytics.h"
#include "contracts/Quests.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/text/DateTime.h"
#include "progression/upgrades/autocooker_offers/AutoCookerOffers.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace {

using engine::DateTime;

// Takes the place of the analytics and quest services and keeps what they are sent. A spend can
// arrive as a bare currency_sunk event or as a full report; both add the name then in Global to
// sinks, while sunkNames grows with reports alone. A purchase that used both paths would count
// twice in sinks.
class Listeners : public contracts::Analytics, public contracts::Quests {
 public:
  void SendAnalyticsEvent(contracts::AnalyticsEventName name) override {
    if (name == contracts::AnalyticsEventName::currency_sunk) sinks.push_back(Global::currencySunkNameForSwrve);
  }
  void SendCurrencySunk(const contracts::CurrencySunkReport& report) override {
    sinks.push_back(Global::currencySunkNameForSwrve);
    sunkNames.push_back(report.name.value_or("<none>"));
  }
  std::vector<std::string> sunkNames;  // the item each spend report names
  // Puts the id into the name, so street 6 must report its spend as upgrade.street6.auto_cooker.
  std::string GetCityNameBasedOnID(int cityID) override { return "street" + std::to_string(cityID); }
  void OnEventForQuest(contracts::e_QUEST_TYPE, contracts::e_QUEST_SUB_TYPE subType, int, int) override {
    quests.push_back(static_cast<int>(subType));
  }
  std::vector<std::string> sinks;
  std::vector<int> quests;
};

// Runs AutoCookerOffers on preferences held in memory. Won and the Global setters prepare a
// street, OnUpgradeScreen builds what the component touches, and Wait runs the frames that the
// countdown and the delayed closing of the popup depend on.
class AutoCookerOffersTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Progress and offers live in statics that outlast a test, so they are cleared here as well as
    // in TearDown.
    ResetStatics();
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    engine().SetService<contracts::Analytics>(listeners);
    engine().SetService<contracts::Quests>(listeners);
  }
  void TearDown() override {
    EngineTest::TearDown();
    ResetStatics();
  }
  static void ResetStatics() {
    Global::ResetForTests();
    PlayerExperience::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    MenuSystem::ResetForTests();
    AutoCookerOffers::ResetForTests();
  }

  // The kitchen upgrade screen (state 7) with the offers' component and the
  // street's row: its panel in an appliance grid of one other row, the
  // switch faces, one manual-station row and the popup.
  void OnUpgradeScreen(int street) {
    // A test may call this once per street in a loop; the menu host is made the first time and
    // reused after that.
    if (!MenuSystem::instance()) {
      engine::GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
      Step();  // the host's first frame, which picks its own first screen
    }
    // Set after the host's first frame, which would otherwise replace this state with the host's
    // own choice.
    MenuSystem::instance()->currentStateID = StateID::UpgradeMenuState;
    // Each call adds a fresh component and points offers at it, so Row no longer reaches the rows
    // filled for an earlier street.
    offers = engine::GameObject::Create("UpgradeMenuState")->AddComponent<AutoCookerOffers>();
    engine::GameObject* grid = engine::GameObject::Create("AppliancesGrid");
    offers->appliancesGrid = grid->transform();
    AutoCookerRow& row = offers->rows[static_cast<size_t>(street)];
    row.autoCookerPanel = engine::GameObject::Create("AutoCookerPanel");
    row.autoCookerPanel->transform()->SetParent(grid->transform());
    engine::GameObject::Create("OtherRow")->transform()->SetParent(grid->transform());
    for (auto* ref :
         {&row.autoCookerUnlockButton, &row.autoCookerToggleButton, &row.autoCookerOnButton, &row.autoCookerOffButton,
          &row.autoCookerUnlockInfoPopup, &row.timerObject, &row.autoCookerGemCost})
      *ref = engine::GameObject::Create("part");
    // Closed to begin with, so a popup found open later was opened by the check or by the test
    // itself.
    row.autoCookerUnlockInfoPopup->SetActive(false);
    row.manualStationPanels.emplace_back(engine::GameObject::Create("RedSaucePanPanel"));
    row.autoCookerTimerLable = engine::GameObject::Create("Timer")->AddComponent<engine::ui::Text>();
    offers->refreshApplianceTab = [this] { ++applianceRefreshes; };
    offers->refreshAllTabs = [this] { ++allRefreshes; };
    // The component acts on the current street, so this has to name the street whose row was just
    // filled.
    Global::cityID = street;
  }
  // The first `won` levels of the street won with 2 stars.
  static void Won(int street, int won) {
    // A street's levels lie side by side in one flat array; street 0's level 18 is at index 17.
    // Stars are set here and never cleared, so a later call with a larger count extends the
    // earlier one.
    const int levels = Global::totalLevelsPerCity[static_cast<size_t>(street)];
    for (int i = 0; i < won; ++i) Global::starsAchievedPerLevel[static_cast<size_t>(street * levels + i)] = 2;
  }
  // Frames of `seconds` of game time, a step of 0.1 s each.
  void Wait(float seconds) { Step(static_cast<int>(seconds / 0.1f + 0.5f), 0.1f); }
  AutoCookerRow& Row(int street) { return offers->rows[static_cast<size_t>(street)]; }

  std::shared_ptr<Listeners> listeners = std::make_shared<Listeners>();
  // Null until OnUpgradeScreen has run, so Row must not be used before that.
  AutoCookerOffers* offers = nullptr;
  // Both counters run on through a whole test, across its streets, so the effect of one action is
  // found by comparing with an earlier value.
  int applianceRefreshes = 0;
  int allRefreshes = 0;
};

// Each street opens at exactly its number of won levels; one fewer stays locked.
TEST_F(AutoCookerOffersTest, EachStreetsOfferOpensAtItsNumberOfWonLevels) {
  const std::vector<std::pair<int, int>> needed = {{0, 17},  {2, 21},  {5, 31},  {6, 29},  {7, 27},  {9, 28},
                                                   {10, 28}, {12, 28}, {13, 29}, {14, 15}, {15, 17}, {16, 26}};
  // Equal sizes, together with the lookup of each listed street, make the test fail when a street
  // is added to the table but not here.
  ASSERT_EQ(AutoCookerStreet::Streets().size(), needed.size());
  for (const auto& [street, levels] : needed) {
    SCOPED_TRACE("street " + std::to_string(street));
    const AutoCookerStreet* data = AutoCookerStreet::For(street);
    ASSERT_NE(data, nullptr);
    Won(street, levels - 1);
    AutoCookerOffers::CheckForAutoMachineUnlocked(street);
    EXPECT_FALSE(data->unlocked());
    // No date may be saved yet: it starts the 72 hours, which would then run down before the offer
    // is open.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(data->startDateKey));
    Won(street, levels);
    AutoCookerOffers::CheckForAutoMachineUnlocked(street);
    EXPECT_TRUE(data->unlocked());
    EXPECT_EQ(engine::PlayerPrefs::GetString(data->startDateKey), DateTime::Now().ToString("yyyy-MM-dd'T'HH:mm:ss"));
  }
  EXPECT_EQ(AutoCookerStreet::For(1), nullptr);
  AutoCookerOffers::CheckForAutoMachineUnlocked(1);  // no auto-cooker: nothing
}

TEST_F(AutoCookerOffersTest, CountingStopsAtTheFirstLevelWithoutStarsAndTheCheatNeedsFive) {
  Won(0, 16);
  Global::starsAchievedPerLevel[17] = 3;  // level 18 won, level 17 not
  // Seventeen levels now have stars, which is what street 0 needs, but the unbroken run from level
  // 1 is 16 long. Counting all starred levels would open the offer here.
  EXPECT_EQ(AutoCookerOffers::WonLevels(0), 16);
  AutoCookerOffers::CheckForAutoMachineUnlocked(0);
  EXPECT_FALSE(Global::isAutoCookerUnlockedForPasta());
  Global::isCheatEnabled = true;
  // Five wins are far below street 2's usual 21, so the unlock can come from the cheat alone.
  Won(2, 5);
  AutoCookerOffers::CheckForAutoMachineUnlocked(2);
  EXPECT_TRUE(Global::isAutoCookerUnlockedForMaxicon());
}

TEST_F(AutoCookerOffersTest, AWithdrawnOfferIsNeverOfferedAgain) {
  Global::set_isAutoCookerPurchasedTimerEnd(true);
  // More than the 17 levels street 0 needs, so the ended flag is what keeps the offer shut.
  Won(0, 40);
  AutoCookerOffers::CheckForAutoMachineUnlocked(0);
  EXPECT_FALSE(Global::isAutoCookerUnlockedForPasta());
}

// The offer ends at the first countdown step with under a second left: a
// withdrawn street ends its offer, a handed-over one gets the machine.
TEST_F(AutoCookerOffersTest, TheCountdownEndsTheOfferAsEachStreetWants) {
  // The flag tells how the street's offer ends: true leaves the player with the machine bought,
  // false closes the offer without it.
  struct Case {
    int street;
    bool handedOver;
  };
  for (const Case& c : std::vector<Case>{{0, false}, {10, true}}) {
    SCOPED_TRACE("street " + std::to_string(c.street));
    OnUpgradeScreen(c.street);
    const AutoCookerStreet* data = AutoCookerStreet::For(c.street);
    Won(c.street, data->levelsNeeded);
    // The screen must already stand, because the check opens the popup in the current street's
    // row.
    AutoCookerOffers::CheckForAutoMachineUnlocked(c.street);
    EXPECT_TRUE(Row(c.street).autoCookerUnlockInfoPopup->activeSelf()) << "the popup opens with the offer";
    Wait(0.3f);
    // A fraction of a second has gone from the 72 hours and the label drops the started minute, so
    // it does not read 3d:0h:0m.
    EXPECT_EQ(Row(c.street).autoCookerTimerLable->text(), "2d:23h:59m");
    // Of 259200 seconds this skips 259198. The frames before and after use at most 0.6 of the last
    // two, so more than one second stays.
    clock().Advance(72 * 3600.0 - 2.0);
    Wait(0.3f);
    EXPECT_TRUE(data->unlocked()) << "a second is left";
    clock().Advance(2.0);
    Wait(0.3f);
    EXPECT_FALSE(data->unlocked());
    EXPECT_EQ(data->bought(), c.handedOver);
    if (!c.handedOver) {
      EXPECT_TRUE(data->ended());
    }
    EXPECT_EQ(Row(c.street).autoCookerTimerLable->text(), "0d:0h:0m");
    EXPECT_GE(applianceRefreshes, 1);
  }
}

// Regression: a start date saved in the device's own form, or text that is
// no date, counted from year 1 and withdrew the offer for good.
TEST_F(AutoCookerOffersTest, OlderAndUnreadableStartDatesDoNotWithdrawTheOffer) {
  OnUpgradeScreen(0);
  Global::set_isAutoCookerUnlockedForPasta(true);
  const DateTime now = DateTime::Now();
  engine::PlayerPrefs::SetString("startDateAutoCookerTimer", now.AddHours(-2).ToString("MM/dd/yyyy HH:mm:ss"));
  AutoCookerOffers::CheckForAutoMachineUnlocked(0);
  Wait(0.3f);
  EXPECT_TRUE(Global::isAutoCookerUnlockedForPasta());
  // 72 hours less the 2 already gone leave 70, or 2 days 22 hours; the frames just run take it
  // slightly under that. A countdown started afresh would show 2d:23h:59m instead.
  EXPECT_EQ(Row(0).autoCookerTimerLable->text(), "2d:21h:59m");

  // With no date to read, the offer begins its 72 hours anew and the bad text is overwritten, as
  // the last check confirms.
  engine::PlayerPrefs::SetString("startDateAutoCookerTimer", "not a date");
  AutoCookerOffers::CheckForAutoMachineUnlocked(0);
  Wait(0.3f);
  EXPECT_TRUE(Global::isAutoCookerUnlockedForPasta());
  EXPECT_FALSE(Global::isAutoCookerPurchasedTimerEnd());
  EXPECT_EQ(engine::PlayerPrefs::GetString("startDateAutoCookerTimer"), now.ToString("yyyy-MM-dd'T'HH:mm:ss"));
}

TEST_F(AutoCookerOffersTest, ThePurchasePaysTheStreetsPriceAndGrantsItsExperience) {
  struct Case {
    int street, price, xp;
    // The item name in the spend report. Its number is the street plus one, as street 6 gives
    // Loc7, but the ending is not the same for all streets.
    const char* name;
  };
  for (const Case& c : std::vector<Case>{{0, 15, 100, "Loc1_AutoCooker"},
                                         {6, 15, 125, "Loc7_AutoOven"},
                                         {7, 50, 400, "Loc8_AutoCooker"},
                                         {16, 40, 250, "Loc17_AutoCooker"}}) {
    SCOPED_TRACE("street " + std::to_string(c.street));
    OnUpgradeScreen(c.street);
    const AutoCookerStreet* data = AutoCookerStreet::For(c.street);
    data->set_unlocked(true);
    // One short of the price, so the refused purchase must leave the machine unbought and ask for
    // exactly 1 more.
    GameManagerWallet::set_TG(c.price - 1);
    offers->UnlockAutoCooker();
    EXPECT_FALSE(data->bought());
    EXPECT_EQ(Global::amountNeeded, 1);
    EXPECT_EQ(Global::ctaSource, data->ctaSource);

    // Earlier cases have already added experience, so the gain is measured from here; for street 7
    // it must be 400.
    const int px = PlayerExperience::PX();
    GameManagerWallet::set_TG(c.price);
    offers->UnlockAutoCooker();
    offers->UnlockAutoCooker();  // a second tap buys nothing more
    EXPECT_EQ(GameManagerWallet::TG(), 0);
    EXPECT_TRUE(data->bought());
    // Buying also switches the machine on, without a use of the toggle.
    EXPECT_TRUE(data->enabled());
    EXPECT_EQ(PlayerExperience::PX(), px + c.xp);
    EXPECT_EQ(listeners->sunkNames.back(), c.name);
    EXPECT_EQ(listeners->sinks.back(), "upgrade.street" + std::to_string(c.street) + ".auto_cooker");
    EXPECT_TRUE(Row(c.street).autoCookerToggleButton->activeSelf());
    EXPECT_TRUE(Row(c.street).autoCookerOnButton->activeSelf());
    EXPECT_FALSE(Row(c.street).manualStationPanels[0]->activeSelf()) << "the machine works the station";
    EXPECT_EQ(Row(c.street).autoCookerPanel->transform()->GetSiblingIndex(), 0) << "the row comes first";
  }
  // One spend for each of the four cases: the refused attempts and the second taps report nothing.
  EXPECT_EQ(listeners->sinks.size(), 4u);
  EXPECT_EQ(applianceRefreshes, 2) << "barbecue and taco refresh the appliance tab";
  EXPECT_EQ(allRefreshes, 2);
}

// The card shows the current street's machine, so another street's purchase
// made from it would pay for a machine the player does not see.
TEST_F(AutoCookerOffersTest, EachStreetsPurchaseBuysItsOwnMachineAndOnlyOnItsOwnScreen) {
  OnUpgradeScreen(0);
  Global::set_isAutoCookerUnlockedForPasta(true);
  // Both offers are open, so a locked offer cannot be the reason for the refusal below.
  Global::set_isAutoCookerUnlockedForMaxicon(true);
  GameManagerWallet::set_TG(100);
  offers->UnlockAutoCookerForTexMex();
  EXPECT_FALSE(Global::isAutoCookerPurchasedForMaxicon());
  EXPECT_EQ(GameManagerWallet::TG(), 100);
  offers->UnlockAutoCookerForPasta();
  EXPECT_TRUE(Global::isAutoCookerPurchased());
  EXPECT_TRUE(Global::isAutoCookerEnabledForPasta());
  EXPECT_FALSE(Global::isAutoCookerPurchasedForMaxicon());
  // 100 less street 0's price of 15; the refused call took nothing.
  EXPECT_EQ(GameManagerWallet::TG(), 85);
  EXPECT_EQ(listeners->sunkNames, std::vector<std::string>{"Loc1_AutoCooker"});
}

TEST_F(AutoCookerOffersTest, ThePopupPurchaseClosesItSilentlyHalfASecondLater) {
  OnUpgradeScreen(0);
  Global::set_isAutoCookerUnlockedForPasta(true);
  // Opened by hand, because setting the unlocked flag directly skips the check that would open it.
  Row(0).autoCookerUnlockInfoPopup->SetActive(true);
  GameManagerWallet::set_TG(15);
  offers->UnlockAutoCooker();
  EXPECT_TRUE(Row(0).autoCookerUnlockInfoPopup->activeSelf());
  // Six frames of 0.1 s carry the game past the half-second delay.
  Wait(0.6f);
  EXPECT_FALSE(Row(0).autoCookerUnlockInfoPopup->activeSelf());
  // Marking the closing sound as already played is what keeps this close silent.
  EXPECT_TRUE(offers->isOnceAutocookerCloseSoundPlayed);
}

TEST_F(AutoCookerOffersTest, TheSwitchTakesTheMachineOutAndPutsItBack) {
  OnUpgradeScreen(0);
  Global::set_isAutoCookerUnlockedForPasta(true);
  Global::set_isAutoCookerPurchased(true);
  Global::set_isAutoCookerEnabledForPasta(true);
  // Switching off must change three things together: the enabled flag, the face shown and the
  // manual station, which is needed again once the machine is out.
  offers->ToggleAutoCooker();
  EXPECT_FALSE(Global::isAutoCookerEnabledForPasta());
  EXPECT_TRUE(Row(0).autoCookerOffButton->activeSelf());
  EXPECT_FALSE(Row(0).autoCookerOnButton->activeSelf());
  EXPECT_TRUE(Row(0).manualStationPanels[0]->activeSelf());
  offers->ToggleAutoCooker();
  EXPECT_TRUE(Global::isAutoCookerEnabledForPasta());
  EXPECT_FALSE(Row(0).manualStationPanels[0]->activeSelf());

  // Not bought: only the tab is refreshed.
  Global::cityID = 2;
  // The toggles above may have refreshed the tab too, so the one expected refresh is counted from
  // here.
  const int before = applianceRefreshes;
  offers->ToggleAutoCooker();
  EXPECT_FALSE(Global::isAutoCookerEnabledForMaxicon());
  EXPECT_EQ(applianceRefreshes, before + 1);
}

}  // namespace
