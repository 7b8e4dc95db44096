// The server offer popup: prepared for the offers that ask for it, once per
// run, and once ever unless it is marked to show on every launch.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/json/JsonNode.h"
#include "services/store/offers/OfferPopups.h"

namespace {

using engine::JsonNode;
using store::offers::OfferPopups;
using store::offers::PopupWorld;

// The offer's own id gets the prefix "offer_", so for "springOffer" it is "offer_springOffer" and
// differs from the popup's id; the two can be matched through popUpId alone. showPopUp is text,
// not a JSON boolean.
JsonNode OfferAsking(const std::string& popUpId, const char* showPopUp = "true") {
  JsonNode e = JsonNode::Object();
  e.Set("id", "offer_" + popUpId);
  e.Set("popUpId", popUpId);
  e.Set("showPopUp", showPopUp);
  e.Set("startDate", "01/09/2027 12:00:00");
  return e;
}

// showOnLaunch is a JsonNode so that a test can pass text or a real boolean. The popup's startDate
// "-1" differs from the offer's date, which lets a test tell whose start was taken.
JsonNode PopupElement(const std::string& id, JsonNode showOnLaunch) {
  JsonNode p = JsonNode::Object();
  p.Set("id", id);
  p.Set("startDate", "-1");
  p.Set("validDays", "3");
  p.Set("showIcon", "TRUE");
  p.Set("showWhenIconClicked", true);
  p.Set("iconImage", "springIcon");
  p.Set("showOnLaunch", std::move(showOnLaunch));
  p.Set("Title", "Spring deal");
  return p;
}

// One device: the saved "isOfferShown_" marks outlive a run.
struct Device {
  std::set<std::string> shownEver;
};

// The callbacks capture this, so a GameRun must stay where it was built, and its Device must
// outlive it.
struct GameRun {
  Device& device;
  bool storeOpen = false;
  int fills = 0, icons = 0, tags = 0;
  // Declared after the counters and storeOpen, because members are initialised in this order and
  // World() hands out callbacks that use them.
  OfferPopups popups;

  explicit GameRun(Device& d, JsonNode document) : device(d), popups(World(std::move(document))) {}

  PopupWorld World(JsonNode document) {
    PopupWorld w;
    w.localizedDocument = [document] { return document; };
    w.storeScreenShown = [this] { return storeOpen; };
    w.showIcon = [this](const std::string&, bool) { ++icons; };
    w.showOfferTags = [this] { ++tags; };
    w.fillPopup = [this](const JsonNode&) { ++fills; };
    w.isOfferShown = [this](const std::string& id) { return device.shownEver.count(id) > 0; };
    w.markOfferShown = [this](const std::string& id) { device.shownEver.insert(id); };
    return w;
  }

  // RunPending follows at once, so that work the check has left waiting is done before a test
  // reads the counters.
  void Check(const std::vector<JsonNode>& finalList) {
    popups.CheckPopupData(finalList);
    popups.RunPending();
  }
};

JsonNode PopupDocument(const std::vector<JsonNode>& popups) {
  JsonNode doc = JsonNode::Object();
  JsonNode list = JsonNode::Array();
  for (const JsonNode& p : popups) list.Add(p);
  doc.Set("autoPopupData", list);
  return doc;
}

TEST(OfferPopupsTest, APopupIsPreparedOnceEverOrOncePerRunWhenItShowsOnEveryLaunch) {
  struct Case {
    JsonNode showOnLaunch;
    int fillsFirstRun, fillsSecondRun;
  };
  // Text and boolean forms are both covered, and an empty text counts as not showing on every
  // launch.
  const Case cases[] = {
      {JsonNode("false"), 1, 0}, {JsonNode(""), 1, 0}, {JsonNode("True"), 1, 1}, {JsonNode(true), 1, 1}};
  for (const Case& c : cases) {
    Device device;
    const JsonNode doc = PopupDocument({PopupElement("springOffer", c.showOnLaunch)});
    {
      GameRun first(device, doc);
      first.Check({OfferAsking("springOffer")});
      first.Check({OfferAsking("springOffer")});  // a later rebuild in the same run
      EXPECT_EQ(first.fills, c.fillsFirstRun) << c.showOnLaunch.Dump();
      EXPECT_TRUE(first.popups.OfferShownOnce);
      EXPECT_EQ(first.popups.presentPopupDetails.startDate, "01/09/2027 12:00:00") << "the offer's start";
    }
    // The second run has a fresh OfferPopups, so what can hold back its fill is the mark in
    // device.shownEver: "false" gives 1 fill and then 0, "True" gives 1 and 1.
    GameRun second(device, doc);
    second.Check({OfferAsking("springOffer")});
    EXPECT_EQ(second.fills, c.fillsSecondRun) << c.showOnLaunch.Dump();
  }
}

TEST(OfferPopupsTest, OnlyOffersAskingForAPopupPrepareOneAndOnlyOfferIdsLightTheTags) {
  Device device;
  const JsonNode doc =
      PopupDocument({PopupElement("springOffer", JsonNode("true")), PopupElement("banner", JsonNode("true"))});
  GameRun run(device, doc);
  // Each offer fails on one condition: the first asks but has popUpId "-1", the second names a
  // real popup but has showPopUp "false".
  run.Check({OfferAsking("-1"), OfferAsking("springOffer", "false")});
  EXPECT_EQ(run.icons, 0);
  EXPECT_EQ(run.fills, 0);

  run.Check({OfferAsking("banner")});
  EXPECT_EQ(run.icons, 1);
  EXPECT_EQ(run.tags, 0) << "\"banner\" names no offer";
  // The counters add up over the run: the banner left tags at 0, and it does not keep this later
  // offer from lighting them.
  run.Check({OfferAsking("springOffer")});
  EXPECT_EQ(run.tags, 1);
}

TEST(OfferPopupsTest, WithTheStoreOpenThePopupCountsAsPreparedButIsNotFilled) {
  Device device;
  GameRun run(device, PopupDocument({PopupElement("springOffer", JsonNode("false"))}));
  run.storeOpen = true;
  run.Check({OfferAsking("springOffer")});
  EXPECT_EQ(run.fills, 0);
  EXPECT_TRUE(run.popups.OfferShownOnce);
  // The mark is saved although nothing was filled, so a "false" popup is used up on this device.
  EXPECT_EQ(device.shownEver.count("springOffer"), 1u);

  // A reset (the cascade's priority levels changed) lets the run prepare again.
  run.popups.ResetPopupData();
  // The reset clears the run's flag; nothing in GameRun takes an id out of shownEver, so the
  // device's mark stays.
  EXPECT_FALSE(run.popups.OfferShownOnce);
}

}  // namespace
