// The map's live side: the early unlock of the Brazil street (who qualifies,
// its window and countdown on the map's one clock, its price texts, and the
// unlock after a real-money purchase that only a validated purchase opens),
// the all-levels count and the back key's full order.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CityMapTestSupport.h"
#include "app/popups/PopUpManager.h"
#include "contracts/Ads.h"
#include "contracts/CityMapLive.h"
#include "contracts/Leagues.h"
#include "contracts/Offers.h"
#include "contracts/Quests.h"
#include "contracts/Social.h"
#include "contracts/events/StarCollectEvent.h"
#include "engine/core/Log.h"
#include "state/global/GlobalLinks.h"
#include "support/CaseTables.h"

namespace citymap_test {
namespace {

// The Brazil street's number as the game state uses it: the value the early-unlock popup puts into
// Global::cityID and the index of its flag in Global::citiesUnlocked.
constexpr int kBrazil = 18;

// The time service's clock, set by the test.
class CityMapLiveTest : public CityMapTest {
 protected:
  // The base setup runs first, then the clock goes in as the Session service, before a test builds
  // the map. The fixture keeps the same shared object, so moving clock->now in a test moves the
  // time the map reads.
  void SetUp() override {
    CityMapTest::SetUp();
    clock = std::make_shared<FixedClock>();
    Install<contracts::Session>(clock);
  }

  // The early-unlock objects, hidden under their parent, and the map on screen.
  void BuildWithEarlyUnlock() {
    // Builds without entering, unlike BuildAndEnter, because entering the map already runs the
    // early-unlock check, which shows the icon and starts the countdown. The objects therefore
    // have to be attached to the map between the two steps.
    Build();
    GameObject* ui = GameObject::Create("EarlyUnlockCanvas");
    EarlyUnlock& e = map->earlyUnlock;
    // Popup and parent both start hidden, so a test that later sees the popup shown knows that the
    // map opened it.
    e.earlyUnlock_UI = Hidden(Child("EarlyUnlock_UI", Hidden(Child("EarlyUnlockParent", ui))));
    e.purchaseConformation_UI = Hidden(Child("Confirm", e.earlyUnlock_UI.get()));
    e.congratulation_UI = Hidden(Child("Congratulation", ui));
    e.earlyUnlock_Icon = Hidden(Child("EarlyUnlockIcon", ui));
    e.confetti = Hidden(Child("Confetti", ui));
    // Two texts, because the countdown has to write the same time into every entry of the list.
    e.timerText = {Add<ui::Text>("Timer1", ui), Add<ui::Text>("Timer2", ui)};
    e.IAP_AmountText = Add<ui::Text>("Price", e.earlyUnlock_UI.get());
    e.conformationPopupText = Add<ui::Text>("ConfirmText", e.purchaseConformation_UI.get());
    e.earlyUnlockTotalCoinsReq = {Add<ui::Text>("Coins", e.earlyUnlock_UI.get())};
    e.earlyUnlockTotalGemsReq = {Add<ui::Text>("Gems", e.earlyUnlock_UI.get())};
    // Must stay last: this enters the map, and whatever the test set before the build decides what
    // the check on entry finds.
    host->changeState(StateID::CitySelectionState, false);
  }

  // The default of 20 lies well inside the qualifying levels, 13 to 41. Call it before
  // BuildWithEarlyUnlock when the check on entry should succeed; called afterwards, the entry has
  // already been judged with the old values.
  static void QualifyForEarlyUnlock(int level = 20) {
    Global::set_earlyUnlockOffer(true);
    PlayerExperience::set_PL(level);
  }

  // Stands still unless a test moves it. Stepping the engine runs frames and timers but adds
  // nothing to this time, so the expected countdown texts can be exact.
  std::shared_ptr<FixedClock> clock;
};

// --- Who qualifies ---------------------------------------------------------------------------------------------

struct EligibilityCase {
  std::string name;
  bool offer;
  int level;
  bool brazilUnlocked;
  // Expected both as the result of ConditionCheck and as the flag the popup queue reads.
  bool qualifies;
};

class EarlyUnlockEligibilityTest : public CityMapLiveTest, public kitchenkit::WithCase<EligibilityCase> {};

KITCHEN_TEST_P(EarlyUnlockEligibilityTest, ThePlayerQualifiesBetweenTheUnlockLevelsOfStreetsThreeAndEighteen) {
  const EligibilityCase& c = GetParam();
  // The map is entered before the row's values are set, so the check made on entry does not count;
  // the direct call to ConditionCheck below is the one that sees them.
  BuildWithEarlyUnlock();
  Global::set_earlyUnlockOffer(c.offer);
  PlayerExperience::set_PL(c.level);
  if (c.brazilUnlocked) Unlock(kBrazil);
  // A start equal to the present moment keeps the two-day window open in each row, so a refusal
  // can only come from the offer, the level or the street already being open.
  CitySelectionState::set_EarlyUnlockStartDate(clock->now.ToString());
  EXPECT_EQ(map->ConditionCheck(), c.qualifies);
  EXPECT_EQ(PopUpManager::IsEarlyUnlockEnabledForUser(), c.qualifies) << "the queue's flag follows the answer";
}

// The level rows stand on both sides of each limit: 12 and 13 at the bottom, 41 and 42 at the top.
// The last two rows use level 20, which qualifies by itself, so only the switched-off offer or the
// open street can turn the answer to false.
KITCHEN_CASES(Rows, EarlyUnlockEligibilityTest,
              kitchenkit::Cases(EligibilityCase{"BelowTheRange", true, 12, false, false},
                                EligibilityCase{"LowestLevel", true, 13, false, true},
                                EligibilityCase{"HighestLevel", true, 41, false, true},
                                EligibilityCase{"StreetsOwnLevel", true, 42, false, false},
                                EligibilityCase{"OfferOff", false, 20, false, false},
                                EligibilityCase{"StreetAlreadyOpen", true, 20, true, false}),
              [](const auto& row) { return row.param.name; });

// --- The window and its countdown ---------------------------------------------------------------------------

TEST_F(CityMapLiveTest, TheWindowStartsAtTheFirstQualifyingCheckOnTheServerClockAndClosesTwoDaysLater) {
  // Has to come before the build, since the start date expected below is written by the check that
  // runs on entry.
  QualifyForEarlyUnlock();
  BuildWithEarlyUnlock();
  EXPECT_EQ(CitySelectionState::EarlyUnlockStartDate(), clock->now.ToString()) << "entering the map ran the check";
  EXPECT_TRUE(Shown(map->earlyUnlock.earlyUnlock_Icon));
  EXPECT_EQ(CitySelectionState::earlyUnlockData.earlyUnlockStartTime, clock->now.ToString());
  EXPECT_TRUE(PopUpManager::IsEarlyUnlockEnabledForUser());
  EXPECT_EQ(Global::earlyUnlockAutoOpenPerSession, 0);

  // The texts are read only after a frame, which gives the running countdown its chance to write.
  // The full window of 48 hours reads as two days and no hours.
  Step();
  EXPECT_EQ(map->earlyUnlock.timerText[0]->text(), "2d:0h");
  EXPECT_EQ(map->earlyUnlock.timerText[1]->text(), "2d:0h");

  // 47:59:30 of the 48 hours have passed, which leaves exactly 30 seconds.
  clock->now += engine::TimeSpan::FromHours(47) + engine::TimeSpan::FromMinutes(59) + engine::TimeSpan::FromSeconds(30);
  // A little over a second of frames, so a countdown that refreshes once a second runs at least
  // once with the new time.
  engine().StepSeconds(1.1f, 0.1f);
  EXPECT_EQ(map->earlyUnlock.timerText[0]->text(), "30s");
  // Now 48 hours and one second after the start, just past the end. The next refresh must take the
  // icon away and clear the queue's flag, with no new entry into the map.
  clock->now += engine::TimeSpan::FromSeconds(31);
  engine().StepSeconds(1.1f, 0.1f);
  EXPECT_FALSE(Shown(map->earlyUnlock.earlyUnlock_Icon)) << "the window is over for good";
  EXPECT_FALSE(map->EarlyUnlockPromotionTime());
  EXPECT_FALSE(PopUpManager::IsEarlyUnlockEnabledForUser());
}

TEST(EarlyUnlockTimerText, ShowsTheTwoLargestPartsWithoutLeadingZeros) {
  using engine::TimeSpan;
  // The arguments are days, hours, minutes and seconds. Of 1 day, 5 hours and 3 minutes only the
  // two largest parts are kept, so the 3 minutes drop out.
  EXPECT_EQ(citymap::EarlyUnlockTimerText(TimeSpan(1, 5, 3, 0)), "1d:5h");
  EXPECT_EQ(citymap::EarlyUnlockTimerText(TimeSpan(1, 1, 0, 0)), "1d:1h");
  EXPECT_EQ(citymap::EarlyUnlockTimerText(TimeSpan(0, 23, 5, 0)), "23h:5m");
  EXPECT_EQ(citymap::EarlyUnlockTimerText(TimeSpan(0, 5, 20, 0)), "5h:20m");
  EXPECT_EQ(citymap::EarlyUnlockTimerText(TimeSpan(0, 0, 45, 10)), "45m:10s");
  // Below one minute a single part is left, with no minutes in front of it.
  EXPECT_EQ(citymap::EarlyUnlockTimerText(TimeSpan(0, 0, 0, 59)), "59s");
  // Zero still gives a text, so the label is not left empty at the very end.
  EXPECT_EQ(citymap::EarlyUnlockTimerText(TimeSpan(0, 0, 0, 0)), "0s");
}

TEST_F(CityMapLiveTest, EnteringTheMapTwiceLeavesOneCountdownRunning) {
  QualifyForEarlyUnlock();
  BuildWithEarlyUnlock();
  // Leaving and coming back is the second entry, and the direct start after it is a third request
  // for the countdown. None of them may leave an extra copy behind.
  host->changeState(StateID::LevelSelectionState, true);
  host->changeState(StateID::CitySelectionState, true);
  map->StartEarlyUnlockTimer();
  Step();
  // One running copy: stopping it once leaves the texts still.
  map->StopEarlyUnlockTimer();
  // The empty text is a marker: any copy still running would overwrite it.
  map->earlyUnlock.timerText[0]->set_text("");
  // With an hour gone, a surviving copy would have a different time to show, and two seconds of
  // frames give it more than one chance to write it.
  clock->now += engine::TimeSpan::FromHours(1);
  engine().StepSeconds(2.0f, 0.1f);
  EXPECT_EQ(map->earlyUnlock.timerText[0]->text(), "");
}

TEST_F(CityMapLiveTest, ASavedStartThatCannotBeReadIsLoggedAndClosesTheWindowWhileTheMapStaysUsable) {
  QualifyForEarlyUnlock();
  // Stored before the build, so the check on entry finds a start date already there and has to
  // parse it instead of writing a new one.
  CitySelectionState::set_EarlyUnlockStartDate("not a date");
  // The capture must exist before the map is entered, because the error is logged during that
  // entry.
  engine::LogCapture log;
  BuildWithEarlyUnlock();
  EXPECT_GT(log.Count(engine::LogType::Error), 0u) << "the bad date is logged";
  EXPECT_FALSE(Shown(map->earlyUnlock.earlyUnlock_Icon));
  EXPECT_FALSE(map->EarlyUnlockPromotionTime());
  // Opening a stat screen afterwards shows that the bad date stopped only the early unlock and not
  // the map's other work.
  map->SetStatScreen(0);
  Step(2);
  EXPECT_TRUE(Shown(map->stats.statScreen)) << "the map still works";
}

// --- The popup and its prices ------------------------------------------------------------------------------------

TEST_F(CityMapLiveTest, TheAutomaticOpeningReportsThePopupAndThePriceFillsInWhenTheStoreHasIt) {
  QualifyForEarlyUnlock();
  BuildWithEarlyUnlock();
  // Starts on another street, so the assertion on cityID proves that opening the popup selects the
  // Brazil street itself.
  Global::cityID = 2;
  map->OpenEarlyUnlockPopup(false);
  EXPECT_EQ(Global::cityID, kBrazil);
  EXPECT_TRUE(Shown(map->earlyUnlock.earlyUnlock_UI));
  EXPECT_FALSE(Shown(mapCanvas)) << "the map hides under the popup";
  EXPECT_EQ(Global::PopupCustomAttrib1, "Early Unlock");
  EXPECT_EQ(Global::PopupCustomAttrib2, "Brazil Street");
  EXPECT_EQ(analytics->Count(contracts::AnalyticsEventName::pop_up), 1);

  // A known old text makes any write visible. An empty price must leave it alone, so the label
  // does not go blank while the store is still loading.
  map->earlyUnlock.IAP_AmountText->set_text("old");
  Step(3);
  EXPECT_EQ(map->earlyUnlock.IAP_AmountText->text(), "old") << "no price yet";
  // The payer price arrives first on purpose. If the popup took whichever price was present, it
  // would show $4.99 to a player who is not a payer.
  CitySelectionState::IAP_Payer = "$4.99";
  Step(2);
  EXPECT_EQ(map->earlyUnlock.IAP_AmountText->text(), "old") << "a non-payer waits for the non-payer price";
  CitySelectionState::IAP_NonPayer = "$2.99";
  Step(2);
  EXPECT_EQ(map->earlyUnlock.IAP_AmountText->text(), "$2.99");

  // Closing has to undo both halves of the opening: hide the popup and bring back the map canvas
  // that was hidden under it.
  map->CloseEarlyUnlockPopup(true);
  EXPECT_FALSE(Shown(map->earlyUnlock.earlyUnlock_UI));
  EXPECT_TRUE(Shown(mapCanvas));
}

// --- The real-money purchase ----------------------------------------------------------------------------------------

TEST_F(CityMapLiveTest, TheStoresWordAloneDoesNotOpenTheStreet) {
  QualifyForEarlyUnlock();
  BuildWithEarlyUnlock();
  // Plenty of coins and gems, so an unlock that fell back to the wallet would succeed and show up
  // as an open street or a smaller balance.
  GameManagerWallet::set_TC(1000000);
  GameManagerWallet::set_TG(10000);
  map->OpenEarlyUnlockPopup(true);
  // Reports success while the store's validated list has not been given the product. The call goes
  // through the contract, as it would from code outside the map.
  contracts::Get<contracts::CityMapLive>().PurchaseSuccesfullUnlockBrazilStreet();
  EXPECT_FALSE(Global::citiesUnlocked[kBrazil]);
  EXPECT_FALSE(Shown(map->earlyUnlock.congratulation_UI));
  EXPECT_TRUE(Shown(map->earlyUnlock.earlyUnlock_UI)) << "the popup stays for another try";
  EXPECT_EQ(GameManagerWallet::TC(), 1000000);
  // Neither unlock flag may stay set after a refused purchase, or a later unlock could start from
  // this one's state.
  EXPECT_FALSE(Global::exceptionUnlock);
  EXPECT_FALSE(Global::purchasedUnlock);
}

TEST_F(CityMapLiveTest, AValidatedPurchaseOpensTheStreetWithoutCoinsOrGemsAndCheersHalfASecondLater) {
  QualifyForEarlyUnlock();
  BuildWithEarlyUnlock();
  GameManagerWallet::set_TC(1000000);
  GameManagerWallet::set_TG(10000);
  // The product for a non-payer, matching the player in this test. It has to be listed before the
  // success call, which looks for it there.
  store->validated = {"location_purchase_non_payer"};
  map->OpenEarlyUnlockPopup(true);
  // Opening the popup set cityID to the Brazil street; moving it to 4 afterwards shows that the
  // purchase unlocks its own street and not whichever one is selected.
  Global::cityID = 4;
  // Drops the sounds made while building and opening, so the cheer counts below start from zero.
  ClearSounds();
  contracts::Get<contracts::CityMapLive>().PurchaseSuccesfullUnlockBrazilStreet();
  EXPECT_TRUE(Global::citiesUnlocked[kBrazil]);
  EXPECT_FALSE(Global::citiesUnlocked[4]) << "only the street that was bought opens";
  EXPECT_EQ(GameManagerWallet::TC(), 1000000);
  EXPECT_EQ(GameManagerWallet::TG(), 10000);
  EXPECT_TRUE(Shown(map->earlyUnlock.congratulation_UI));
  // The congratulation shows at once, but confetti and cheer wait. These two checks fail if the
  // delay is lost.
  EXPECT_FALSE(Shown(map->earlyUnlock.confetti));
  EXPECT_EQ(Plays(SoundState::SFX_CROWD_CHEER), 0);
  // Six steps of 0.1 seconds pass the half-second mark with one step to spare.
  engine().StepSeconds(0.6f, 0.1f);
  EXPECT_TRUE(Shown(map->earlyUnlock.confetti));
  EXPECT_EQ(Plays(SoundState::SFX_CROWD_CHEER), 1);
  EXPECT_FALSE(Global::exceptionUnlock);
  EXPECT_FALSE(Global::purchasedUnlock);
}

TEST_F(CityMapLiveTest, ClosingTheCongratulationOffTheMapRemembersTheBrazilStreetAsTheLastPlayed) {
  QualifyForEarlyUnlock();
  BuildWithEarlyUnlock();
  // Leaves the map first, since this case is about the congratulation being closed while another
  // state is current.
  host->changeState(StateID::LevelSelectionState, true);
  // A last-played street of 3 differs from 18, so the final check cannot pass on a value that was
  // already there.
  Global::set_LatestPlayedCityID(3);
  map->PlayOnCongratulationPopup(false);
  EXPECT_EQ(Global::LatestPlayedCityID(), kBrazil);
}

// --- The all-levels count -------------------------------------------------------------------------------------------

TEST(StreetLevelCount, AStreetIsCompleteWhenEveryLevelAndEveryStarLevelIsPlayed) {
  // 24 streets of 40 slots make 960 entries, all zero, which means unplayed.
  std::vector<int> stars(24 * 40, 0);
  auto fill = [&](int street, int n, int value) {
    for (int i = 0; i < n; ++i) stars[static_cast<size_t>(street * 40 + i)] = value;
  };
  // Street 2 fills slots 80 to 119 with one star each. For an ordinary street one star is enough
  // to count a level as played.
  fill(2, 40, 1);
  auto count = citymap::CountStreetLevels(stars, 2, 40, std::nullopt);
  EXPECT_EQ(count.played, 40);
  EXPECT_TRUE(citymap::StreetLevelsComplete(2, 40, count));

  // Nine of the ten star levels have stars and the last has none, so the street is incomplete
  // although its 40 ordinary levels are done.
  const std::vector<int> starLevels = {1, 2, 3, 3, 3, 3, 3, 3, 3, 0};
  count = citymap::CountStreetLevels(stars, 2, 40, starLevels);
  EXPECT_FALSE(citymap::StreetLevelsComplete(2, 40, count)) << "one star level is unplayed";
  const std::vector<int> allStarLevels(10, 2);
  EXPECT_TRUE(citymap::StreetLevelsComplete(2, 40, citymap::CountStreetLevels(stars, 2, 40, allStarLevels)));

  // Clears slot 87, level index 7 of street 2, leaving 39 of 40 played. Without star levels in the
  // count, that one gap decides the result.
  stars[2 * 40 + 7] = 0;
  EXPECT_FALSE(citymap::StreetLevelsComplete(2, 40, citymap::CountStreetLevels(stars, 2, 40, std::nullopt)));

  // The space street counts its 30 levels and wants three stars on each.
  fill(14, 30, 2);
  EXPECT_FALSE(citymap::StreetLevelsComplete(14, 40, citymap::CountStreetLevels(stars, 14, 40, std::nullopt)));
  fill(14, 30, 3);
  EXPECT_TRUE(citymap::StreetLevelsComplete(14, 40, citymap::CountStreetLevels(stars, 14, 40, std::nullopt)));

  // Slots past the table count as unplayed, never read.
  EXPECT_EQ(citymap::CountStreetLevels(stars, 23, 80, std::nullopt).played, 0);
  // A negative street would begin at -40, before the table, and also has to give zero.
  EXPECT_EQ(citymap::CountStreetLevels(stars, -1, 40, std::nullopt).played, 0);
}

TEST_F(CityMapLiveTest, EnteringTheMapOnAStreetWithEveryLevelPlayedMarksItComplete) {
  // The order matters: the stars are set, then loaded into the game state, then street 1 is
  // chosen, and only then is the map entered, because the entry does the counting.
  SetStars(1, std::vector<int>(40, 2));
  Global::LoadStarsAchievedPerLevel();
  Global::set_TempCityID(1);
  BuildAndEnter();
  EXPECT_TRUE(Global::allLevelComplete);
}

// --- The back key's full order ---------------------------------------------------------------------------------------

struct BackTableCase {
  // Becomes the test's name through the lambda at the end of the table, so each row needs its own,
  // written as a plain identifier.
  std::string name;
  // Opens what the case closes; returns the object that must be hidden after the press.
  std::function<GameObject*(CitySelectionState&, GameObject* ui)> open;
  bool exitArmed;  // the press went on to the two-press exit
};

class BackTableTest : public CityMapLiveTest, public kitchenkit::WithCase<BackTableCase> {};

// Each row opens one popup on a map that is already running, presses back once and checks three
// things: the popup is hidden, the exit is armed only if the row says so, and the back flag is
// cleared again.
KITCHEN_TEST_P(BackTableTest, TheBackKeyClosesTheTopmostPopupAndConsumesOrPassesThePress) {
  const BackTableCase& c = GetParam();
  BuildWithEarlyUnlock();
  Step();
  GameObject* ui = GameObject::Create("BackCaseCanvas");
  GameObject* opened = c.open(*map, ui);
  // Guards against an empty pass: a popup that never opened would satisfy the hidden check below
  // without the back key doing anything.
  ASSERT_TRUE(opened && opened->activeSelf());
  PressBack();
  EXPECT_FALSE(opened->activeSelf());
  // exitValue is 1 after a press that found nothing to consume it, the first of the two that leave
  // the game. A popup that consumes the press leaves it unarmed.
  EXPECT_EQ(map->exitValue == 1, c.exitArmed);
  EXPECT_FALSE(map->back);
}

// Puts a fresh visible object into one of the map's own reference fields, under a parent of its
// own. The slot is taken by reference, so the map finds the object in its usual place.
GameObject* ShownUnder(engine::Ref<GameObject>& slot, const std::string& name, GameObject* ui) {
  GameObject* parent = GameObject::Create(name + "Parent", ui->transform());
  slot = GameObject::Create(name, parent->transform());
  return slot.get();
}

// Stands in for the ad service. The popup reference starts empty, so NextAdAvailablePopup returns
// null until a test supplies the notice.
struct CappedAds : contracts::Ads {
  engine::Ref<GameObject> popup;
  GameObject* NextAdAvailablePopup() override { return popup.get(); }
  void DisableCapTVAdPopup() override { engine::SetShown(popup.get(), false); }
};

// Every row here expects the press to be consumed. The capped-ad notice, which closes but lets the
// press go on, needs its own service installed and so has a separate test.
KITCHEN_CASES(Rows, BackTableTest,
              kitchenkit::Cases(BackTableCase{"EarlyUnlockPopup",
                                              [](CitySelectionState& m, GameObject*) {
                                                m.OpenEarlyUnlockPopup(true);
                                                return m.earlyUnlock.earlyUnlock_UI.get();
                                              },
                                              false},
                                BackTableCase{"EarlyUnlockConfirmation",
                                              [](CitySelectionState& m, GameObject*) {
                                                // The confirmation lies on top of the open
                                                // early-unlock popup, so both are showing when back
                                                // is pressed and the row requires the upper one to
                                                // close.
                                                m.OpenEarlyUnlockPopup(true);
                                                m.earlyUnlock.purchaseConformation_UI->SetActive(true);
                                                return m.earlyUnlock.purchaseConformation_UI.get();
                                              },
                                              false},
                                BackTableCase{"Congratulation",
                                              [](CitySelectionState& m, GameObject*) {
                                                m.earlyUnlock.congratulation_UI->SetActive(true);
                                                return m.earlyUnlock.congratulation_UI.get();
                                              },
                                              false},
                                BackTableCase{"WelcomeBackIsClaimed",
                                              [](CitySelectionState& m, GameObject* ui) {
                                                return ShownUnder(m.welcomeBackRewardPopUp, "WelcomeBack", ui);
                                              },
                                              false},
                                BackTableCase{"CustomerSupport",
                                              [](CitySelectionState& m, GameObject* ui) {
                                                return ShownUnder(m.customerSupportPopup, "CustomerSupport", ui);
                                              },
                                              false},
                                BackTableCase{"AllLevelsComplete",
                                              [](CitySelectionState& m, GameObject* ui) {
                                                return ShownUnder(m.allLevelsCompletedPopUp, "AllLevels", ui);
                                              },
                                              false},
                                BackTableCase{"CruiseRoyaleInfo",
                                              [](CitySelectionState& m, GameObject* ui) {
                                                return ShownUnder(m.cruiseRoyaleInfoPopUp, "CruiseRoyale", ui);
                                              },
                                              false},
                                BackTableCase{"HelpPopupOfTheStatScreen",
                                              [](CitySelectionState& m, GameObject*) {
                                                m.stats.levelRewardPopUp->SetActive(true);
                                                return m.stats.levelRewardPopUp.get();
                                              },
                                              false},
                                BackTableCase{"NotificationPopup",
                                              [](CitySelectionState&, GameObject*) {
                                                // This popup belongs to the main menu's state and
                                                // not to the map, yet the map's back key still has
                                                // to close it.
                                                MainMenuState* menu = MainMenuState::instance();
                                                menu->notificationPopUp->SetActive(true);
                                                return menu->notificationPopUp.get();
                                              },
                                              false}),
              [](const auto& row) { return row.param.name; });

TEST_F(CityMapLiveTest, TheCappedAdNoticeClosesAndTheSamePressArmsTheExit) {
  auto ads = std::make_shared<CappedAds>();
  // Installed before the build, so the map has this service from its first frame.
  Install<contracts::Ads>(ads);
  BuildWithEarlyUnlock();
  Step();
  ads->popup = GameObject::Create("NextAdAvailablePopup");
  PressBack();
  EXPECT_FALSE(ads->popup->activeSelf());
  // One press does both jobs: the notice is hidden and the exit is armed, as if nothing had been
  // open.
  EXPECT_EQ(map->exitValue, 1);
}

// Counts how often the back key asks the starter pack and answers with a switchable result: true
// takes the press, false passes it on to the map.
struct StarterPackBack : contracts::Offers {
  int asked = 0;
  bool takes = true;
  bool StarterPackOnBack() override {
    ++asked;
    return takes;
  }
};

// Three layers are open to the same key. The first press goes to the starter pack, the second to
// the welcome-back popup, the third to the stat screen, and each must leave the layers after it
// untouched.
TEST_F(CityMapLiveTest, OnePressClosesOnePopupInTheMapsOrder) {
  auto offers = std::make_shared<StarterPackBack>();
  Install<contracts::Offers>(offers);
  BuildWithEarlyUnlock();
  map->SetStatScreen(0);
  Step(2);
  GameObject* ui = GameObject::Create("OrderCanvas");
  ShownUnder(map->welcomeBackRewardPopUp, "WelcomeBack", ui);

  PressBack();
  EXPECT_EQ(offers->asked, 1) << "the starter pack comes before the map's popups";
  EXPECT_TRUE(map->welcomeBackRewardPopUp->activeSelf());
  EXPECT_TRUE(Shown(map->stats.statScreen));

  // From here the starter pack refuses the press, so the map's own popups get their turn.
  offers->takes = false;
  PressBack();
  EXPECT_FALSE(map->welcomeBackRewardPopUp->activeSelf());
  EXPECT_TRUE(Shown(map->stats.statScreen)) << "the stat screen waits for the next press";
  PressBack();
  EXPECT_FALSE(Shown(map->stats.statScreen));
  // All three presses were consumed, so none of them may have counted towards leaving the game.
  EXPECT_EQ(map->exitValue, 0);
}

// A lesson step a tap anywhere passes takes the press as that tap and closes
// nothing; a step that waits for a tap on its target would never pass on it,
// so the press goes on as without a lesson: on the bare map it arms the exit.
class CityMapLessonBackTest : public CityMapLiveTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CityMapLessonBackTest, BackCountsAsATapOnlyWhereATapAnywherePassesTheStep) {
  const bool anyTap = GetParam();
  BuildWithEarlyUnlock();
  Step(2);
  // The lesson starts only after the map has settled, so the press is the first input it meets.
  tutorial->playing = true;
  tutorial->endsOnAnyTap = anyTap;
  PressBack();
  // isTapped is how the press reaches the lesson. It must stay false for a step that needs its
  // target, or back would pass for a tap that never landed there.
  EXPECT_EQ(Global::isTapped, anyTap);
  EXPECT_EQ(map->exitValue, anyTap ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Steps, CityMapLessonBackTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& row) {
                           return row.param ? "TapAnywhere" : "TapOnItsTarget";
                         });

TEST_F(CityMapLiveTest, ABackSetThroughTheMenuSystemDoesNotSwallowTheNextPress) {
  BuildWithEarlyUnlock();
  map->SetStatScreen(0);
  Step(2);
  // The menu system's own back call closes the stat screen and leaves the flag set.
  map->OnBack();
  // Both conditions are needed for the final check to mean anything: the flag is still set, and no
  // screen is left for the next press to close.
  ASSERT_TRUE(map->back);
  ASSERT_FALSE(Shown(map->stats.statScreen));
  PressBack();
  EXPECT_EQ(map->exitValue, 1) << "the next press, with nothing open, arms the exit";
}

TEST_F(CityMapLiveTest, TheMapIsClearUntilOneOfItsBlockingPopupsShows) {
  BuildWithEarlyUnlock();
  // The result reads the other way round from the method's name: true means that no blocking popup
  // is showing, false that one is. Callers depend on this sense.
  EXPECT_TRUE(contracts::Get<contracts::CityMapLive>().IsAnyPopUpActive());
  GameObject* ui = GameObject::Create("ClearCanvas");
  ShownUnder(map->welcomeBackRewardPopUp, "WelcomeBack", ui);
  EXPECT_FALSE(contracts::Get<contracts::CityMapLive>().IsAnyPopUpActive());
}

// --- The map's one clock
// ----------------------------------------------------------------------------------------------

TEST_F(CityMapLiveTest, TheSpaceStreetTourStartsOnceThePlayerReachesTheStreetsUnlockLevel) {
  // It used to wait for an unlock level of 1, which the table never holds.
  BuildWithEarlyUnlock();
  map->ischeckforSpaceStreetOnBoarding = true;
  // One level short of the entry for street 14, taken from the table so that the test follows any
  // change to it.
  PlayerExperience::set_PL(Global::unlockCityExperienceLevel[14] - 1);
  Step(2);
  EXPECT_TRUE(tutorial->shown.empty());
  PlayerExperience::set_PL(Global::unlockCityExperienceLevel[14]);
  Step(2);
  EXPECT_EQ(tutorial->shown, std::vector<int>{static_cast<int>(InGameBoardingIDs::cityMapScreenMovement)})
      << "the tour's camera move starts";
  // Ends the running step, so nothing in the tutorial itself holds back a second start; the count
  // staying at one shows that the map does not ask again.
  tutorial->playing = false;
  Step(2);
  EXPECT_EQ(tutorial->shown.size(), 1u) << "once";
}

TEST_F(CityMapLiveTest, TheSpaceStreetTourWaitsWhileAStatScreenIsOpen) {
  BuildWithEarlyUnlock();
  map->ischeckforSpaceStreetOnBoarding = true;
  PlayerExperience::set_PL(Global::unlockCityExperienceLevel[14]);
  GameObject* ui = GameObject::Create("StatCanvas");
  // Replaces the map's stat screen with a visible object, which is enough to make the tour wait
  // although the player's level already qualifies.
  ShownUnder(map->stats.statScreen, "StatScreen", ui);
  Step(2);
  EXPECT_TRUE(tutorial->shown.empty()) << "its last step would wait for a tap the stat screen covers";
  // Hiding the screen lets the same request go through, so the tour was postponed and not dropped.
  map->stats.statScreen->SetActive(false);
  Step(2);
  EXPECT_EQ(tutorial->shown, std::vector<int>{static_cast<int>(InGameBoardingIDs::cityMapScreenMovement)});
}

TEST_F(CityMapLiveTest, TheDailyBonusCountsOnTheServerClockWhenItIsKnown) {
  BuildAndEnter();
  // Selects street 0, whose claim time is kept in dailyBonusTimer[0].
  Global::cityID = 0;
  map->OnClickDailyBonusClaimButton();
  EXPECT_EQ(Global::dailyBonusTimer[0], clock->now.ToString()) << "the claim is stamped with the server time";
  // Three hours into a 24-hour wait leaves 21:00:00. The clock then stands still while the frames
  // run, so the text comes out exact.
  clock->now += engine::TimeSpan::FromHours(3);
  engine().StepSeconds(1.1f, 0.25f);
  EXPECT_EQ(map->stats.dailyBonusTimer->text(), "21:00:00");
}

}  // namespace
}  // namespace citymap_test
