// The back key on the city map over the popups of the features it asks: one
// row per case of the map's order (the map's own popups are rows of the
// table in CityMapLiveTest.cpp), each saying what the press closes and
// whether the same press goes on to arm the exit; the order between cases;
// and the ticket refund when a chef event's street download is cancelled.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CityMapTestSupport.h"
#include "app/settings/SettingScript.h"
#include "contracts/Ads.h"
#include "contracts/CloudSave.h"
#include "contracts/DailyReward.h"
#include "contracts/Leagues.h"
#include "contracts/LevelReplay.h"
#include "contracts/Offers.h"
#include "contracts/Partners.h"
#include "contracts/Quests.h"
#include "contracts/Social.h"
#include "contracts/events/Carnival.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SeasonalEvent.h"
#include "contracts/events/StarCollectEvent.h"
#include "contracts/events/SuperChef.h"
#include "contracts/events/TowerEvent.h"
#include "support/CaseTables.h"

namespace citymap_test {
namespace {

using Popup = contracts::ChefEventPopUp;

// What is open, and what the press closed.
struct Board {
  // Popups held by name only. A row inserts the name, the recorders below answer from this set,
  // and an entry leaves it only through Take.
  std::set<std::string> open;
  // Closes in the order they happened, so back() is the latest one. Hiding a popup object adds
  // nothing here unless its recorder pushes an entry itself.
  std::vector<std::string> closed;
  // Popups the map reaches as objects. They live apart from the open set, so their state is the
  // object's own active flag.
  std::map<std::string, engine::Ref<GameObject>> objects;
  bool Is(const std::string& what) const { return open.count(what) > 0; }
  // Closes an entry and reports whether there was one. A closed or unknown name returns false and
  // leaves no record, so a recorder's back call can return this result directly: true means it had
  // something to close. A second Take of the same name finds nothing.
  bool Take(const std::string& what) {
    if (!Is(what)) return false;
    open.erase(what);
    closed.push_back(what);
    return true;
  }
  // A popup object of a feature, shown under its own parent.
  GameObject* Object(const std::string& name) {
    // The same name gives the same object on each call, so a test can show a popup, press back and
    // then look at the very object the press acted on. A new object starts hidden under a parent
    // of its own, named for example "star infoParent".
    auto it = objects.find(name);
    if (it != objects.end()) return it->second.get();
    GameObject* parent = GameObject::Create(name + "Parent");
    GameObject* go = GameObject::Create(name, parent->transform());
    go->SetActive(false);
    objects[name] = go;
    return go;
  }
  // Creates the object on first use, and from then on ObjectIfAny answers with it instead of null.
  void Show(const std::string& name) { Object(name)->SetActive(true); }
  // Null until a test has shown the name once. Looking never creates the object, so a feature that
  // a test leaves alone has no popup to offer the map. The count check matters, because indexing
  // the map directly would insert an empty entry.
  GameObject* ObjectIfAny(const std::string& name) { return objects.count(name) ? objects[name].get() : nullptr; }
};

struct BoardStore : FakeStore {
  Board& b;
  explicit BoardStore(Board& board) : b(board) {}
  bool WebShopOnBack() override { return b.Take("web shop"); }
  // Existing and being shown are one question here: both follow the same entry, so after
  // DisableMiniStore the store neither shows nor exists.
  bool MiniStoreExists() override { return b.Is("mini store"); }
  bool IsMiniStoreShown() override { return b.Is("mini store"); }
  void DisableMiniStore(bool) override { b.Take("mini store"); }
};
struct BoardCloud : contracts::CloudSave {
  Board& b;
  explicit BoardCloud(Board& board) : b(board) {}
  bool OnBack() override { return b.Take("account login"); }
};
// Holds two kinds of popup. The OnBack style asks and closes in one call, with the result telling
// whether the press was used; the referral popup is asked about first and closed by a separate
// call.
struct BoardSocial : contracts::Social {
  Board& b;
  explicit BoardSocial(Board& board) : b(board) {}
  bool RateUsOnBack() override { return b.Take("rate us"); }
  bool IsFriendReferPopupShown() override { return b.Is("friend referral"); }
  void CloseFriendReferPopup() override { b.Take("friend referral"); }
  bool PlayerProfileOnBack() override { return b.Take("player profile"); }
  bool OnBack() override { return b.Take("discord"); }
};
struct BoardOffers : contracts::Offers {
  Board& b;
  explicit BoardOffers(Board& board) : b(board) {}
  bool RollingOffersOnBack() override { return b.Take("rolling offers"); }
  // Only handed out as an object; this recorder has no close for it. Its row expects the press to
  // end there with nothing recorded as closed.
  GameObject* promotionStaticPopUp() override { return b.ObjectIfAny("promotion"); }
  bool IsPiggyBankInfoPopUpShown() override { return b.Is("piggy info"); }
  void ClosePiggyBankInfoPopUp() override { b.Take("piggy info"); }
  bool IsPiggyBankPopUpShown() override { return b.Is("piggy bank"); }
  void ClosePiggyBankPopUp() override { b.Take("piggy bank"); }
  // One entry stands behind the question and both ways of closing. Whichever close the map uses,
  // the record reads "limited deal", and it appears once even if both are called, since the second
  // finds the entry gone.
  bool IsLTDPopupShown() override { return b.Is("limited deal"); }
  void DisableLTDPopup() override { b.Take("limited deal"); }
  bool LTDPopupOnBack() override { return b.Take("limited deal"); }
  bool StarterPackOnBack() override { return b.Take("starter pack"); }
  bool IsRestaurantOfferPopupShown() override { return b.Is("restaurant offer"); }
  void CloseRestaurantOfferPopup() override { b.Take("restaurant offer"); }
  bool NoAdsOnBack() override { return b.Take("no ads"); }
  bool IsThanksGivingPopUpShown() override { return b.Is("thanksgiving"); }
  void DisableThanksGivingPopUp() override { b.Take("thanksgiving"); }
  bool IsCyberMondayPopUpShown() override { return b.Is("cyber monday"); }
  void DisableCyberMondayPopUp() override { b.Take("cyber monday"); }
};
struct BoardPartners : contracts::Partners {
  Board& b;
  explicit BoardPartners(Board& board) : b(board) {}
  bool WalletOnBack() override { return b.Take("partner wallet"); }
};
struct BoardReplay : contracts::LevelReplay {
  Board& b;
  explicit BoardReplay(Board& board) : b(board) {}
  // Only reports, without closing. The entry goes when OnBack is called, so the row passes only if
  // that call arrives during the same press.
  bool CheckLevelReplayabilityPopup() override { return b.Is("level replay"); }
  bool OnBack() override { return b.Take("level replay"); }
};
struct BoardTower : contracts::TowerEvent {
  Board& b;
  explicit BoardTower(Board& board) : b(board) {}
  bool CheckZadudUvAruziraPopup() override { return b.Is("reward tower"); }
  bool OnBack() override { return b.Take("reward tower"); }
};
struct BoardLeagues : contracts::Leagues {
  Board& b;
  explicit BoardLeagues(Board& board) : b(board) {}
  // Claiming is the close: the result counts as dismissed once it has been claimed.
  bool ClaimShownLeagueResult() override { return b.Take("league result"); }
};
// A ticketed chef event's popups, named "<prefix> <number>".
template <class Event>
struct Chef : Event {
  // The board is shared by reference, so both chef events write to one record and only the prefix
  // keeps their popups apart.
  Board& b;
  std::string prefix;
  // Set by the refund tests before the press. It picks the price that ticketsCostForPlaying is
  // asked for.
  int mode = 0;
  // Starts true so that a test can see the map set it to false.
  bool tapped = true;
  Chef(Board& board, std::string p) : b(board), prefix(std::move(p)) {}
  // Must build the same string as ChefName below. The rows open popups under that name and this
  // class looks them up under this one; if the two differed, Is would answer false for each popup
  // a row opened.
  std::string Name(Popup p) const { return prefix + " " + std::to_string(static_cast<int>(p)); }
  bool IsPopUpShown(Popup p) override { return b.Is(Name(p)); }
  void DisablePopUp(Popup p) override { b.Take(Name(p)); }
  // Prices that differ by mode, so a refund shows which mode was used: mode 0 costs 10, mode 1
  // costs 20, mode 2 costs 30. Mode -1 comes out at 0.
  int ticketsCostForPlaying(int m) override { return (m + 1) * 10; }
  int modeType() override { return mode; }
  void set_tapped(bool value) override { tapped = value; }
};
struct BoardPelbin : Chef<contracts::PelbinEvent> {
  using Chef::Chef;
  // The cookbook has an entry of its own, without the prefix, because it is not one of the
  // numbered popups.
  bool IsCookbookPopupShown() override { return b.Is("cookbook"); }
  void OnDisableCookbook() override { b.Take("cookbook"); }
};
struct BoardQuests : contracts::Quests {
  Board& b;
  explicit BoardQuests(Board& board) : b(board) {}
  // Nothing in this recorder ends the animation, so the entry stays open after the press. Its row
  // relies on that when it compares the open set before and after.
  bool isDailyQuestAnimationPlaying() override { return b.Is("quest animation"); }
  GameObject* go_UnClaimedQuestUI() override { return b.ObjectIfAny("unclaimed quests"); }
  // Hides the object and records nothing, so the row for it checks the active flag and not the
  // closed list.
  void CloseUnlockedQuestUI() override { engine::SetShown(b.ObjectIfAny("unclaimed quests"), false); }
  bool isUIActive() override { return b.Is("quest panel"); }
  void OnBack() override { b.Take("quest panel"); }
};
struct BoardStars : contracts::StarCollectEvent {
  Board& b;
  explicit BoardStars(Board& board) : b(board) {}
  // Four separate objects. Only the reward screen has a close call in this recorder; for the
  // others the rows look at whether the object itself was hidden.
  GameObject* rewardScreen() override { return b.ObjectIfAny("star reward"); }
  GameObject* infoScreen() override { return b.ObjectIfAny("star info"); }
  GameObject* starCollectScreen() override { return b.ObjectIfAny("star main"); }
  GameObject* eventEndScreen() override { return b.ObjectIfAny("star end"); }
  void ClaimMileStoneReward() override { engine::SetShown(b.ObjectIfAny("star reward"), false); }
};
struct BoardCarnival : contracts::Carnival {
  Board& b;
  explicit BoardCarnival(Board& board) : b(board) {}
  bool IsMapRewardPopupShown() override { return b.Is("carnival reward"); }
  void ClickOnChallengeRewardPopUp() override { b.Take("carnival reward"); }
  GameObject* ChallangeModeFineshPopup() override { return b.ObjectIfAny("challenge over"); }
  void closeChallengeOverPopUp() override { engine::SetShown(b.ObjectIfAny("challenge over"), false); }
};
struct BoardDaily : contracts::DailyReward {
  Board& b;
  explicit BoardDaily(Board& board) : b(board) {}
  GameObject* dailyRewardPopUp() override { return b.ObjectIfAny("daily reward"); }
  // Recorded under a different name from the object, so the row can tell a claim from a popup that
  // was merely hidden. No object is called "daily reward claimed", which sends the row's check to
  // the closed list.
  void ClaimAmount() override {
    b.closed.push_back("daily reward claimed");
    engine::SetShown(b.ObjectIfAny("daily reward"), false);
  }
};
struct BoardSeasonal : FakeSeasonal {
  Board& b;
  explicit BoardSeasonal(Board& board) : b(board) {}
  GameObject* seasonalEventAnnouncementPopUp1() override { return b.ObjectIfAny("seasonal announcement"); }
  GameObject* HalloweenParticipatePopup() override { return b.ObjectIfAny("seasonal participation"); }
  GameObject* EventEndPopUp() override { return b.ObjectIfAny("seasonal end"); }
};

class BackKeyTest : public CityMapTest {
 protected:
  // Order matters: the base fixture and the scene come first, then the recorders, and only then
  // the change to the city selection state and one step. A recorder for another feature belongs
  // before changeState, next to the others.
  void SetUp() override {
    CityMapTest::SetUp();
    Build();
    Install<contracts::Store>(std::make_shared<BoardStore>(board));
    Install<contracts::CloudSave>(std::make_shared<BoardCloud>(board));
    Install<contracts::Social>(std::make_shared<BoardSocial>(board));
    Install<contracts::Offers>(std::make_shared<BoardOffers>(board));
    Install<contracts::Partners>(std::make_shared<BoardPartners>(board));
    Install<contracts::LevelReplay>(std::make_shared<BoardReplay>(board));
    Install<contracts::TowerEvent>(std::make_shared<BoardTower>(board));
    Install<contracts::Leagues>(std::make_shared<BoardLeagues>(board));
    // The two chef recorders are also kept as members, because the refund tests set their mode and
    // read tapped. The other recorders are reached through the board alone.
    pelbin = std::make_shared<BoardPelbin>(board, "chef");
    Install<contracts::PelbinEvent>(pelbin);
    superChef = std::make_shared<Chef<contracts::SuperChef>>(board, "super");
    Install<contracts::SuperChef>(superChef);
    Install<contracts::Quests>(std::make_shared<BoardQuests>(board));
    Install<contracts::StarCollectEvent>(std::make_shared<BoardStars>(board));
    Install<contracts::Carnival>(std::make_shared<BoardCarnival>(board));
    Install<contracts::DailyReward>(std::make_shared<BoardDaily>(board));
    Install<contracts::SeasonalEvent>(std::make_shared<BoardSeasonal>(board));
    host->changeState(StateID::CitySelectionState, false);
    // The map's own live side asks the recorders above.
    Step();
  }

  // The one state all the recorders share. The test framework builds a new fixture for each test,
  // so entries and closes never carry over from one row to the next.
  Board board;
  std::shared_ptr<BoardPelbin> pelbin;
  std::shared_ptr<Chef<contracts::SuperChef>> superChef;
};

struct BackRow {
  std::string name;
  // Runs inside the test body, after SetUp, to put the popups in place. It also receives the map
  // for rows that need it; the helpers below use only the board.
  std::function<void(Board&, CitySelectionState&)> open;
  // The close the press makes: a board entry taken, or an object hidden; empty
  // when the press closes nothing.
  std::string closes;
  // Compared in both directions: false means exitValue must not be 1 after the press, true means
  // it must be.
  bool exitArmed;
};

// Joins the fixture with the row. The TEST_F cases further down use BackKeyTest directly, since
// they have no row to read.
class BackRowTest : public BackKeyTest, public kitchenkit::WithCase<BackRow> {};

KITCHEN_TEST_P(BackRowTest, ThePressClosesWhatTheCaseNamesAndConsumesOrPasses) {
  const BackRow& row = GetParam();
  row.open(board, *map);
  // A copy taken before the press, because Take erases from the live set.
  const std::set<std::string> openBefore = board.open;
  PressBack();
  // Three ways to judge a row. An empty name means no record and an unchanged open set. A name
  // with an object behind it, such as "star info", means the object is now hidden. Any other name,
  // such as "web shop", must appear in the closed list.
  if (row.closes.empty()) {
    EXPECT_TRUE(board.closed.empty());
    EXPECT_EQ(board.open, openBefore) << "nothing is closed";
  } else if (GameObject* go = board.ObjectIfAny(row.closes)) {
    EXPECT_FALSE(go->activeSelf()) << row.closes;
  } else {
    EXPECT_NE(std::find(board.closed.begin(), board.closed.end(), row.closes), board.closed.end()) << row.closes;
  }
  EXPECT_EQ(map->exitValue == 1, row.exitArmed);
}

// Turns a list of names into a row's opening step. The names are copied into the lambda because it
// runs long after the table is built, when the initializer list's own storage is gone.
auto Open(std::initializer_list<const char*> what) {
  std::vector<std::string> names(what.begin(), what.end());
  return [names](Board& b, CitySelectionState&) {
    for (const auto& n : names) b.open.insert(n);
  };
}
// For popups the map sees as objects. Using Open for one of these would have no effect, as its
// recorder asks ObjectIfAny and never looks at the open set.
auto ShowObject(const char* name) {
  return [name = std::string(name)](Board& b, CitySelectionState&) { b.Show(name); };
}
// The test side of Chef::Name: prefix, a space and the popup's number. Used both to open popups
// and to name the expected close, so the rows don't depend on the numbers themselves.
std::string ChefName(const char* prefix, Popup p) {
  return std::string(prefix) + " " + std::to_string(static_cast<int>(p));
}
// Opens several popups of one event at once, which is how the rows check which of them goes first.
// The order in the list means nothing, because the names end up in a sorted set.
auto OpenChef(const char* prefix, std::initializer_list<Popup> popups) {
  std::vector<std::string> names;
  for (Popup p : popups) names.push_back(ChefName(prefix, p));
  return [names](Board& b, CitySelectionState&) {
    for (const auto& n : names) b.open.insert(n);
  };
}

// Rows that open more than one popup test the order inside a case: with Main, LevelStart and
// TicketBuying all open, TicketBuying must be closed. An empty close marks a press that is stopped
// with nothing closed. Only the two C40 rows end in true: there the popup closes and the same
// press still arms the exit. A new row needs the right opener, Open for names and ShowObject for
// objects.
KITCHEN_CASES(
    Cases, BackRowTest,
    kitchenkit::Cases(
        BackRow{"C01_WebShop", Open({"web shop"}), "web shop", false},
        BackRow{"C01_AccountLogin", Open({"account login"}), "account login", false},
        BackRow{"C01_RateUs", Open({"rate us"}), "rate us", false},
        BackRow{"C01_RollingOffers", Open({"rolling offers"}), "rolling offers", false},
        BackRow{"C01_PartnerWallet", Open({"partner wallet"}), "partner wallet", false},
        // The screen takes the key later in the same press.
        BackRow{"C02_LevelReplayScreen", Open({"level replay"}), "level replay", false},
        BackRow{"C02_RewardTowerScreen", Open({"reward tower"}), "reward tower", false},
        BackRow{"C03_LeagueResult", Open({"league result"}), "league result", false},
        BackRow{"C07_OldPromotionStopsThePress", ShowObject("promotion"), "", false},
        BackRow{"C08_FriendReferral", Open({"friend referral"}), "friend referral", false},
        BackRow{"C09_PiggyBankInfoFirst", Open({"piggy info", "piggy bank"}), "piggy info", false},
        BackRow{"C09_PiggyBank", Open({"piggy bank"}), "piggy bank", false},
        BackRow{"C10_MiniStore", Open({"mini store"}), "mini store", false},
        BackRow{"C11_PlayerProfile", Open({"player profile"}), "player profile", false},
        BackRow{"C12_Cookbook", Open({"cookbook"}), "cookbook", false},
        BackRow{"C13_NoInternetFirst", OpenChef("chef", {Popup::NoInternet, Popup::Main}),
                ChefName("chef", Popup::NoInternet), false},
        BackRow{"C13_MainAlone", OpenChef("chef", {Popup::Main}), ChefName("chef", Popup::Main), false},
        BackRow{"C13_LevelStartOverMain", OpenChef("chef", {Popup::Main, Popup::LevelStart}),
                ChefName("chef", Popup::LevelStart), false},
        BackRow{"C13_TicketBuyingOverLevelStart",
                OpenChef("chef", {Popup::Main, Popup::LevelStart, Popup::TicketBuying}),
                ChefName("chef", Popup::TicketBuying), false},
        BackRow{"C13_InfoOverMain", OpenChef("chef", {Popup::Main, Popup::Info}), ChefName("chef", Popup::Info), false},
        BackRow{"C13_End", OpenChef("chef", {Popup::End}), ChefName("chef", Popup::End), false},
        BackRow{"C13_ExtraLife", OpenChef("chef", {Popup::ExtraLifePurchase}),
                ChefName("chef", Popup::ExtraLifePurchase), false},
        BackRow{"C14_SuperChefLevelStart", OpenChef("super", {Popup::LevelStart}), ChefName("super", Popup::LevelStart),
                false},
        BackRow{"C15_LimitedDeal", Open({"limited deal"}), "limited deal", false},
        BackRow{"C16_StarterPack", Open({"starter pack"}), "starter pack", false},
        BackRow{"C17_QuestAnimationStopsThePress", Open({"quest animation"}), "", false},
        BackRow{"C18_StarReward", ShowObject("star reward"), "star reward", false},
        BackRow{"C18_StarInfo", ShowObject("star info"), "star info", false},
        BackRow{"C18_StarMain", ShowObject("star main"), "star main", false},
        BackRow{"C18_StarEnd", ShowObject("star end"), "star end", false},
        BackRow{"C19_CarnivalReward", Open({"carnival reward"}), "carnival reward", false},
        BackRow{"C22_DailyRewardIsClaimed", ShowObject("daily reward"), "daily reward claimed", false},
        // The announcement closes and the press stops there: it does not also arm the exit.
        BackRow{"C23_SeasonalAnnouncement", ShowObject("seasonal announcement"), "seasonal announcement", false},
        BackRow{"C23_SeasonalParticipation", ShowObject("seasonal participation"), "seasonal participation", false},
        BackRow{"C23_SeasonalEnd", ShowObject("seasonal end"), "seasonal end", false},
        BackRow{"C24_ChallengeOver", ShowObject("challenge over"), "challenge over", false},
        BackRow{"C26_RestaurantOffer", Open({"restaurant offer"}), "restaurant offer", false},
        BackRow{"C31_NoAds", Open({"no ads"}), "no ads", false},
        BackRow{"C40_ThanksgivingPasses", Open({"thanksgiving"}), "thanksgiving", true},
        BackRow{"C40_CyberMondayPasses", Open({"cyber monday"}), "cyber monday", true},
        BackRow{"C41_UnclaimedQuests", ShowObject("unclaimed quests"), "unclaimed quests", false},
        BackRow{"C41_QuestPanel", Open({"quest panel"}), "quest panel", false},
        BackRow{"C42_Discord", Open({"discord"}), "discord", false}),
    [](const auto& row) { return row.param.name; });

TEST_F(BackKeyTest, OnePressClosesOnlyTheFirstOpenCaseOfTheOrder) {
  // Five popups are open together, four by name and one as an object. The set keeps no order of
  // its own, so the sequence seen below comes from the map.
  board.open = {"web shop", "league result", "limited deal", "discord"};
  board.Show("star reward");
  const std::vector<std::string> order = {"web shop", "league result", "limited deal"};
  // One press for each name. Since back() must change to the next name every time, a press that
  // closed two of these at once would fail here.
  for (const auto& next : order) {
    PressBack();
    ASSERT_FALSE(board.closed.empty());
    EXPECT_EQ(board.closed.back(), next);
  }
  // The fourth press is judged by the object, because hiding the star reward leaves no entry in
  // the closed list.
  PressBack();
  EXPECT_FALSE(board.Object("star reward")->activeSelf()) << "the star event comes before the community popup";
  PressBack();
  EXPECT_EQ(board.closed.back(), "discord");
  // Five presses have closed five popups and none of them touched the exit. The sixth finds
  // nothing open and sets the value to 1.
  EXPECT_EQ(map->exitValue, 0);
  PressBack();
  EXPECT_EQ(map->exitValue, 1) << "nothing left: the exit arms";
}

TEST_F(BackKeyTest, TheStreetsChallengePopupClosesAndTheMapShowsAgain) {
  // Selects the street whose popup the press looks at; the objects below are attached to the same
  // index.
  Global::cityID = 3;
  GameObject* parent = GameObject::Create("ChallengePopupParent");
  // Given a parent because the press has to hide both. The products object is separate from them
  // and is checked on its own.
  map->cities[3].challangeModepopup = GameObject::Create("ChallengePopup", parent->transform());
  map->cities[3].challangeModepopupProducts = GameObject::Create("Products");
  // Comes before the press, so that the later check on mapCanvas is about what the press brought
  // back.
  map->SetCurrentCityMapScreen(false, false);
  PressBack();
  EXPECT_FALSE(map->cities[3].challangeModepopup->activeSelf());
  EXPECT_FALSE(parent->activeSelf());
  EXPECT_FALSE(map->cities[3].challangeModepopupProducts->activeSelf());
  EXPECT_TRUE(Shown(mapCanvas));
  EXPECT_EQ(map->exitValue, 0);
}

TEST_F(BackKeyTest, TheSettingsScreenClosesBeforeTheExitArms) {
  // Added to the host's own object and enabled, which stands for an open settings screen.
  SettingScript* settings = host->gameObject()->AddComponent<SettingScript>();
  settings->set_enabled(true);
  PressBack();
  EXPECT_EQ(map->exitValue, 0) << "the settings screen took the press";
  // Switched off by hand, so the second press starts without the settings screen whatever the
  // first press did to it.
  settings->set_enabled(false);
  PressBack();
  EXPECT_EQ(map->exitValue, 1);
}

TEST_F(BackKeyTest, TheMapIsNotClearWhileASeasonalOrStarEventScreenShows) {
  // Mind the sense of the result: it is true while nothing is showing and false once one of these
  // screens is up. Callers have to read true as a clear map.
  EXPECT_TRUE(map->IsAnyPopUpActive());
  for (const char* screen :
       {"seasonal end", "seasonal announcement", "star info", "star end", "star main", "star reward"}) {
    SCOPED_TRACE(screen);
    board.Show(screen);
    EXPECT_FALSE(map->IsAnyPopUpActive());
    // Hidden again before the next screen, so each one is tested alone. The check after it shows
    // that the answer depends on that screen and does not stick.
    board.Object(screen)->SetActive(false);
    EXPECT_TRUE(map->IsAnyPopUpActive());
  }
}

// --- Cancelling a street download from a chef event's level-start popup -----------------------------------

struct RefundRow {
  std::string name;
  // Chooses the event: its prefix, its recorder, its ticket counter and its no-burn flag all
  // follow from this.
  bool superChef;
  int mode;
  bool noBurn;
  // Tickets expected back: the price of the mode, plus the event's no-burn cost when the booster
  // is on.
  int refunded;
};

class RefundTest : public BackKeyTest, public kitchenkit::WithCase<RefundRow> {};

KITCHEN_TEST_P(RefundTest, TheDownloadStopsAndTheTicketsOfTheChosenModeComeBack) {
  const RefundRow& row = GetParam();
  // The two costs differ, so the sum shows which event's booster was paid back: 30 + 7 = 37 for
  // the chef event in mode 2, 20 + 9 = 29 for the super chef in mode 1.
  Global::noBurnCostPelbinEvent = 7;
  Global::noBurnCostSuperChefMode = 9;
  // Both flags are assigned in every row, on only for the event under test. A flag left on by an
  // earlier row therefore cannot add to this one's refund.
  Global::isNoBurnBoosterOnForPelbin = row.noBurn && !row.superChef;
  Global::isNoBurnBoosterOn = row.noBurn && row.superChef;
  // Both counters start from the same known value, so a refund paid to the wrong event would show
  // up in the other counter.
  Global::set_PelbinEventTicketsCollected(100);
  Global::set_SuperChefEventTicketsCollected(100);
  const char* prefix = row.superChef ? "super" : "chef";
  if (row.superChef)
    superChef->mode = row.mode;
  else
    pelbin->mode = row.mode;
  // The level-start popup is open beneath the download popup. The press must take the download
  // first and leave this entry alone.
  board.open = {ChefName(prefix, Popup::Main), ChefName(prefix, Popup::LevelStart)};
  // The popup's parent is activated too, since an object under an inactive parent is not active in
  // the scene even when its own flag is on.
  map->downloadCityPopup->transform()->parent()->gameObject()->SetActive(true);
  map->downloadCityPopup->SetActive(true);
  // Drops sounds made while setting up, so the single tap counted below belongs to the press.
  ClearSounds();

  PressBack();
  EXPECT_FALSE(map->downloadCityPopup->activeSelf());
  EXPECT_TRUE(board.Is(ChefName(prefix, Popup::LevelStart))) << "the level-start popup stays for another choice";
  EXPECT_EQ(Taps(), 1);
  EXPECT_EQ(map->exitValue, 0);
  // Picks the counter that should grow and the one that should stay. For the mode 2 row these end
  // at 137 and 100.
  const int mine = row.superChef ? Global::SuperChefEventTicketsCollected() : Global::PelbinEventTicketsCollected();
  const int other = row.superChef ? Global::PelbinEventTicketsCollected() : Global::SuperChefEventTicketsCollected();
  EXPECT_EQ(mine, 100 + row.refunded);
  EXPECT_EQ(other, 100) << "the other event's tickets stay";
  // The recorder starts with tapped true, so false here proves that the cancel reset it and the
  // player can start a level again.
  EXPECT_FALSE(row.superChef ? superChef->tapped : pelbin->tapped);
}

// Each amount can be worked out from the recorder's prices: mode 0 without the booster gives 10,
// mode 1 gives 20, and the booster adds 7 or 9 by event. Changing ticketsCostForPlaying or the
// costs set in the test means changing these numbers as well.
KITCHEN_CASES(Rows, RefundTest,
              kitchenkit::Cases(RefundRow{"ChefChallengeOneX", false, 0, false, 10},
                                RefundRow{"ChefChallengeThreeXWithNoBurn", false, 2, true, 37},
                                RefundRow{"SuperChefTwoX", true, 1, false, 20},
                                RefundRow{"SuperChefTwoXWithNoBurn", true, 1, true, 29},
                                // A mode the event does not name gives back the booster alone.
                                RefundRow{"UnknownModeRefundsTheBoosterOnly", false, -1, true, 7}),
              [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace citymap_test
