// The offer cascade on a small "offerData" fixture: which group shows, when
// an offer starts and ends, its counter, and the popups it asks for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/JsonNode.h"
#include "services/store/offers/OfferCascade.h"

namespace {

using engine::DateTime;
using engine::JsonNode;
using store::offers::CascadeWorld;
using store::offers::IAPElementList;
using store::offers::OfferCascade;
using store::offers::TextOf;

// A fixed moment in place of the real clock, so every window can be worked out by hand: 10 January
// 2027 at noon.
const DateTime kNow(2027, 1, 10, 12, 0, 0);

// The cascade keeps start dates as text, so the fixture writes them, and the tests compare them,
// in the same form.
std::string Date(DateTime d) { return d.ToString(); }

// An offer of the fixture: open since yesterday for 30 days, five purchases,
// every player level, no popups.
JsonNode Offer(const std::string& id, int priority) {
  // Numbers and flags are stored as text, and "-1" stands for not set or no limit. Tests override
  // single fields, so each shows only what it is about.
  JsonNode e = JsonNode::Object();
  e.Set("id", id);
  e.Set("type", "coin");
  e.Set("priority", std::to_string(priority));
  e.Set("minLevel", "1");
  e.Set("maxCount", "5");
  e.Set("startDate", Date(kNow.AddDays(-1)));
  e.Set("validDays", "30");
  e.Set("endDate", "-1");
  e.Set("popUpId", "-1");
  e.Set("showPopUp", "false");
  e.Set("offerEndPopup", "-1");
  e.Set("skuName", "sku_" + id);
  return e;
}

// Keeps the order of the offers, which is also the order of the ids expected in a rebuild.
JsonNode Document(const std::vector<JsonNode>& offers) {
  JsonNode doc = JsonNode::Object();
  JsonNode list = JsonNode::Array();
  for (const JsonNode& o : offers) list.Add(o);
  doc.Set("offerData", list);
  return doc;
}

// Plays the host of the cascade: its fields are what the cascade reads, and its lists and counters
// record what the cascade asked for.
struct World {
  DateTime now = kNow;
  int level = 10;
  bool starterExpired = false;
  bool popupShownOnce = true;
  bool overShown = false;
  int priority = 0;
  std::string currentOffer;
  // Starts at a value other than 0, so a test that expects 0 knows the cascade wrote it.
  int totalRemaining = 10;
  std::vector<std::vector<std::string>> rebuilds;  // the ids of each rebuild
  std::vector<std::vector<std::string>> popupChecks;
  std::vector<std::string> overMessages;
  int resets = 0, iconHides = 0, saves = 0;
  IAPElementList saved;

  static std::vector<std::string> Ids(const std::vector<JsonNode>& list) {
    std::vector<std::string> ids;
    for (const JsonNode& e : list) ids.push_back(TextOf(e, "id"));
    return ids;
  }

  // The callbacks hold a pointer to this World, so it must stay in place and outlive the cascade.
  // The tests declare it first, which destroys it last.
  CascadeWorld Make() {
    CascadeWorld w;
    w.now = [this] { return now; };
    w.playerLevel = [this] { return level; };
    w.starterPackExpired = [this] { return starterExpired; };
    w.offerPopupShownOnce = [this] { return popupShownOnce; };
    w.offerOverPopupShown = [this] { return overShown; };
    w.serverText = [](const std::string& key) { return "text of " + key; };
    // The host marks its offer-over popup shown when it shows it.
    w.showOfferOverPopup = [this](const std::string& m) {
      overMessages.push_back(m);
      // Without this the cascade would be told that no message was shown yet and could ask for
      // another one.
      overShown = true;
    };
    w.hideOfferIcon = [this] { ++iconHides; };
    w.saveCounters = [this](const IAPElementList& c) {
      ++saves;
      // Keeps only the latest save, while the count beside it tells how many there were.
      saved = c;
    };
    w.resetPopups = [this] { ++resets; };
    w.checkPopups = [this](const std::vector<JsonNode>& l) { popupChecks.push_back(Ids(l)); };
    w.rebuildGrid = [this](const std::vector<JsonNode>& l) { rebuilds.push_back(Ids(l)); };
    w.cascadePriority = [this] { return priority; };
    w.set_cascadePriority = [this](int v) { priority = v; };
    w.currentOfferID = [this] { return currentOffer; };
    w.set_currentOfferID = [this](const std::string& id) { currentOffer = id; };
    w.totalOffersRemaining = [this] { return totalRemaining; };
    w.set_totalOffersRemaining = [this](int v) { totalRemaining = v; };
    return w;
  }
};

using Ids = std::vector<std::string>;

TEST(OfferCascadeTest, TheHighestPriorityWhoseOffersAreAllOpenWins) {
  World w;
  OfferCascade cascade(w.Make());
  JsonNode low = Offer("g1_low", 1);
  low.Set("minLevel", "11");  // one offer of group 1 is above the player's level
  // Three priorities, 0 to 2. Group 2 is the highest and both of its offers are open, so the whole
  // group shows in document order and the two lower groups stay out.
  cascade.CheckCascadeData(Document({Offer("g0", 0), Offer("g1", 1), low, Offer("g2a", 2), Offer("g2b", 2)}));
  // One rebuild for the whole check, not one for each group looked at.
  ASSERT_EQ(w.rebuilds.size(), 1u);
  EXPECT_EQ(w.rebuilds[0], (Ids{"g2a", "g2b"}));
  EXPECT_EQ(w.popupChecks, (std::vector<Ids>{{"g2a", "g2b"}}));
  // The priority levels changed (0 before, 3 now): the popups start over.
  EXPECT_EQ(w.resets, 1);
  EXPECT_EQ(w.priority, 3);

  // The same offers again: nothing is rebuilt.
  cascade.CheckCascadeData(Document({Offer("g0", 0), Offer("g1", 1), low, Offer("g2a", 2), Offer("g2b", 2)}));
  EXPECT_EQ(w.rebuilds.size(), 1u);
}

TEST(OfferCascadeTest, AGroupShowsOnlyWhenEveryOfferHasReachedItsMinimumLevel) {
  struct Case {
    const char* minLevel;
    int level;
    bool shown;
  };
  // The minimum is inclusive: 4 is too low for "5" and 5 is enough. "-1" and "0" set no floor,
  // while a text that is not a number keeps the offer shut even at level 50.
  const Case cases[] = {{"5", 4, false}, {"5", 5, true}, {"-1", 1, true}, {"0", 1, true}, {"x", 50, false}};
  for (const Case& c : cases) {
    World w;
    w.level = c.level;
    OfferCascade cascade(w.Make());
    JsonNode gated = Offer("gated", 0);
    gated.Set("minLevel", c.minLevel);
    // Both offers share priority 0, so a gated one that is closed must take the open one down with
    // it.
    cascade.CheckCascadeData(Document({Offer("open", 0), gated}));
    const Ids expected = c.shown ? Ids{"open", "gated"} : Ids{};
    // A group that does not show may cause no rebuild at all, so an empty history counts as an
    // empty grid.
    EXPECT_EQ(w.rebuilds.empty() ? Ids{} : w.rebuilds.back(), expected) << c.minLevel << " at level " << c.level;
  }
}

TEST(OfferCascadeTest, AnOfferWithoutAStartBeginsWhenThePlayerFirstReachesItsLevelAndRunsItsWindowFromThen) {
  World w;
  w.level = 3;
  OfferCascade cascade(w.Make());
  JsonNode later = Offer("later", 0);
  // With no start in the data, the start has to come from the player's counter, which is made on
  // the first check that finds the level reached.
  later.Set("startDate", "-1");
  later.Set("minLevel", "5");
  later.Set("validDays", "2");
  cascade.CheckCascadeData(Document({later}));
  EXPECT_TRUE(w.rebuilds.empty());
  EXPECT_TRUE(cascade.elementDataList().list.empty()) << "no counter before the player qualifies";

  // Three days later the player reaches level 5: the offer starts now.
  w.now = kNow.AddDays(3);
  w.level = 5;
  cascade.CheckCascadeData(Document({later}));
  ASSERT_EQ(w.rebuilds.size(), 1u);
  ASSERT_EQ(cascade.elementDataList().list.size(), 1u);
  // The counter takes the time of this check, 13 January at noon, so its two days end on 15
  // January at noon.
  EXPECT_EQ(cascade.elementDataList().list[0].startDate, Date(w.now));
  EXPECT_EQ(w.saved.list.size(), 1u) << "a new counter is saved at once";

  // Its two days count from that start, not from the data.
  w.now = kNow.AddDays(4);
  cascade.CheckCascadeData(Document({later}));
  // On 14 January the offer is still open and the group is the same, so the grid is left alone.
  EXPECT_EQ(w.rebuilds.size(), 1u);
  // 15 January at 13:00, one hour past the end.
  w.now = kNow.AddDays(5).AddHours(1);
  cascade.CheckCascadeData(Document({later}));
  // Closing the only offer rebuilds the grid once more, with an empty list, so the ended tile goes
  // away.
  ASSERT_EQ(w.rebuilds.size(), 2u);
  EXPECT_EQ(w.rebuilds.back(), Ids{});
}

TEST(OfferCascadeTest, AStarterPackFirstSeenAfterTheStarterPackEndedNeverShows) {
  World w;
  w.starterExpired = true;
  OfferCascade cascade(w.Make());
  JsonNode pack = Offer("starterPack_1", 0);
  // Leaves the start to the first sight of the offer, which here comes after the starter pack has
  // ended.
  pack.Set("startDate", "-1");
  pack.Set("maxCount", "3");
  cascade.CheckCascadeData(Document({pack}));
  EXPECT_TRUE(w.rebuilds.empty());
  ASSERT_EQ(cascade.elementDataList().list.size(), 1u);
  // The counter is made, but with 0 purchases in place of the 3 in the data, so the offer counts
  // as bought out from the beginning.
  EXPECT_EQ(cascade.elementDataList().list[0].maxCount, "0");
  EXPECT_GE(w.iconHides, 1) << "an offer run out hides the HUD offer icon";

  // While the starter pack runs, the same offer shows with its three purchases.
  World running;
  OfferCascade fresh(running.Make());
  fresh.CheckCascadeData(Document({pack}));
  EXPECT_EQ(running.rebuilds, (std::vector<Ids>{{"starterPack_1"}}));
  EXPECT_EQ(fresh.elementDataList().list[0].maxCount, "3");
}

TEST(OfferCascadeTest, UnlimitedCountsAndWindowsNeverRunOut) {
  World w;
  OfferCascade cascade(w.Make());
  JsonNode forever = Offer("forever", 0);
  forever.Set("maxCount", "-1");
  forever.Set("validDays", "-1");
  JsonNode blank = Offer("blank", 0);
  blank.Set("validDays", "");
  // Some 2,464 years later, far beyond the 30 days the fixture gives by default, so an offer still
  // open has no window.
  w.now = kNow.AddDays(900000);
  cascade.CheckCascadeData(Document({forever, blank}));
  EXPECT_EQ(w.rebuilds, (std::vector<Ids>{{"forever", "blank"}}));
  // An unlimited count must not be lowered by purchases; treated as an ordinary number, it would
  // move away from "-1".
  for (int i = 0; i < 3; ++i) cascade.CountPurchase("forever");
  // The group has not changed, so without this the next check would rebuild nothing and the last
  // line would only see the first rebuild again.
  cascade.ForceRebuild();
  cascade.CheckCascadeData(Document({forever, blank}));
  EXPECT_EQ(w.rebuilds.back(), (Ids{"forever", "blank"}));
}

TEST(OfferCascadeTest, BuyingAnOfferOutTakesItsGroupOutAndHidesTheIcon) {
  World w;
  OfferCascade cascade(w.Make());
  JsonNode two = Offer("two", 1);
  two.Set("maxCount", "2");
  const JsonNode doc = Document({Offer("base", 0), two});
  cascade.CheckCascadeData(doc);
  // The offer with priority 1 shows alone; the base offer waits below it until that group is gone.
  EXPECT_EQ(w.rebuilds.back(), Ids{"two"});
  EXPECT_EQ(w.currentOffer, "two");

  // The saved count goes from "2" to "1" after the first purchase and to "0" after the second,
  // when the group drops out and the base offer takes its place.
  for (int bought = 1; bought <= 2; ++bought) {
    EXPECT_TRUE(cascade.CountPurchase("two"));
    EXPECT_EQ(w.saved.list.back().maxCount, std::to_string(2 - bought)) << "each purchase is saved at once";
    // Follows the same order as a real purchase needs: count first, then force, then check, so
    // that the check works with the lowered count.
    cascade.ForceRebuild();
    cascade.CheckCascadeData(doc);
  }
  EXPECT_EQ(w.rebuilds.back(), Ids{"base"});
  EXPECT_EQ(w.totalRemaining, 0);
  EXPECT_GE(w.iconHides, 1);
}

TEST(OfferCascadeTest, TheLastPurchaseOfTheOnlyOfferEmptiesTheGrid) {
  World w;
  OfferCascade cascade(w.Make());
  JsonNode once = Offer("once", 0);
  once.Set("maxCount", "1");
  cascade.CheckCascadeData(Document({once}));
  ASSERT_EQ(w.rebuilds, (std::vector<Ids>{{"once"}}));
  ASSERT_TRUE(cascade.CountPurchase("once"));
  // The check that follows finds no group left, and the forced rebuild must still pass that empty
  // list on to the grid.
  cascade.ForceRebuild();
  cascade.CheckCascadeData(Document({once}));
  EXPECT_EQ(w.rebuilds, (std::vector<Ids>{{"once"}, {}})) << "the bought-out tile does not stay up";
  cascade.CheckCascadeData(Document({once}));
  EXPECT_EQ(w.rebuilds.size(), 2u) << "and an unchanged empty group rebuilds nothing more";
}

TEST(OfferCascadeTest, AnotherGroupOfTheSameSizeRebuildsTheGrid) {
  World w;
  OfferCascade cascade(w.Make());
  cascade.CheckCascadeData(Document({Offer("first", 0)}));
  JsonNode closed = Offer("first", 0);
  // The end date alone closes the offer: its 30 days from yesterday would still be running.
  closed.Set("endDate", Date(kNow.AddDays(-1)));
  cascade.CheckCascadeData(Document({closed, Offer("second", 1)}));
  // Both groups hold one offer, so a comparison of sizes would see no change; the ids have to be
  // compared.
  EXPECT_EQ(w.rebuilds, (std::vector<Ids>{{"first"}, {"second"}}));
}

TEST(OfferCascadeTest, AnEmptyOfferListChangesNothing) {
  World w;
  OfferCascade cascade(w.Make());
  cascade.CheckCascadeData(Document({}));
  JsonNode notAList = JsonNode::Object();
  // The key is there, but it holds text that merely looks like an array. It must be treated like
  // the empty list above and the null node below.
  notAList.Set("offerData", "[]");
  cascade.CheckCascadeData(notAList);
  cascade.CheckCascadeData(JsonNode());
  EXPECT_TRUE(w.rebuilds.empty());
  // Not even an empty popup check is sent, so missing data cannot be mistaken for offers that have
  // ended.
  EXPECT_TRUE(w.popupChecks.empty());
}

TEST(OfferCascadeTest, AnOfferThatEndsWithPurchasesLeftShowsItsOfferOverText) {
  struct Case {
    bool popupShownOnce, overShown;
    const char* endPopup;
    bool shown;
  };
  // The message needs three things at once: the offer popup was shown once, no offer-over popup
  // was shown yet, and the offer names an end text. Each later row takes away one of them.
  const Case cases[] = {{true, false, "springEnded", true},
                        {false, false, "springEnded", false},
                        {true, true, "springEnded", false},
                        {true, false, "-1", false}};
  for (const Case& c : cases) {
    World w;
    w.popupShownOnce = c.popupShownOnce;
    w.overShown = c.overShown;
    OfferCascade cascade(w.Make());
    // The ended offer is checked before any group has shown, so every
    // counter is looked at.
    JsonNode spring = Offer("spring", 0);
    spring.Set("offerEndPopup", c.endPopup);
    spring.Set("validDays", "2");  // from yesterday: it ends tomorrow
    // The base offer has the higher priority and is the one on show, yet the spring offer gets a
    // counter too; its expiry can only be noticed later because of that.
    cascade.CheckCascadeData(Document({spring, Offer("base", 1)}));
    ASSERT_NE(cascade.FindCounter("spring"), nullptr);
    EXPECT_TRUE(w.overMessages.empty());

    // 13 January, two days after the window closed on 11 January at noon.
    w.now = kNow.AddDays(3);
    cascade.CheckCascadeData(Document({spring, Offer("base", 1)}));
    EXPECT_EQ(w.overMessages, c.shown ? std::vector<std::string>{"text of springEnded"} : std::vector<std::string>{})
        << c.endPopup << " shown once " << c.popupShownOnce << " over shown " << c.overShown;
    // The offer is marked as expired in every row, whether or not a message was shown, so the
    // popup conditions do not hold back the expiry itself.
    EXPECT_TRUE(cascade.FindCounter("spring")->isExpired);
    ASSERT_FALSE(w.saved.list.empty());
    EXPECT_TRUE(w.saved.list[0].isExpired) << "the expiry is saved";
  }
}

}  // namespace
