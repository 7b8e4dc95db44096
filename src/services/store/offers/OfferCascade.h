#pragma once
// The server offer cascade (the cascade half of IAPMenuUIElements): on every
// check it picks the group of the highest priority number whose offers are
// all open to the player now, keeps a purchases-left counter per offer the
// player has qualified for, notices offers that have ended and hands a new
// group to the popups and the grid. The counters are the player's progress:
// each change is saved at once (the device's "OFFER_DATA" and the cloud
// copy's entry of the same name), and a new run starts from the saved ones,
// so a bought-out offer stays bought out after a restart.
//
// An element of "offerData" holds every value as text; "-1" marks a value
// that is not set. Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonNode.h"
#include "engine/text/DateTime.h"
#include "services/store/offers/OfferRecords.h"

namespace store::offers {

// What the cascade asks of the game and tells it; a missing member asks
// nothing and does nothing. Tests put their own in.
struct CascadeWorld {
  std::function<engine::DateTime()> now;
  std::function<int()> playerLevel;
  std::function<bool()> starterPackExpired;
  std::function<bool()> checkOfferInNextSession;
  // The offer-over popup may show once the server offer popup was shown
  // and it has not been shown itself.
  std::function<bool()> offerPopupShownOnce;
  std::function<bool()> offerOverPopupShown;
  std::function<std::string(const std::string& key)> serverText;
  std::function<void(const std::string& message)> showOfferOverPopup;
  // Hides the HUD offer icon and its coin and gem tags when they are shown.
  std::function<void()> hideOfferIcon;
  std::function<void(const IAPElementList& counters)> saveCounters;
  std::function<void()> resetPopups;
  std::function<void(const std::vector<engine::JsonNode>& finalList)> checkPopups;
  std::function<void(const std::vector<engine::JsonNode>& finalList)> rebuildGrid;
  // "CascadePriorityVal".
  std::function<int()> cascadePriority;
  std::function<void(int)> set_cascadePriority;
  // Global.CurrentOfferID and Global.TotalOffersRemaining.
  std::function<std::string()> currentOfferID;
  std::function<void(const std::string&)> set_currentOfferID;
  std::function<int()> totalOffersRemaining;
  std::function<void(int)> set_totalOffersRemaining;
};

class OfferCascade {
 public:
  // A limit of "-1" never runs out; a window of "-1" or "" stays open this long.
  static constexpr int kUnlimitedCount = 100000000;
  static constexpr int kUnlimitedDays = 1000000;

  explicit OfferCascade(CascadeWorld world);

  // One check over the parsed server-control document; nothing without an
  // "offerData" array.
  void CheckCascadeData(const engine::JsonNode& document);

  // The largest "priority" (0 when none is larger) and the elements of one.
  static int GetNoOfPriorities(const engine::JsonNode& offerData);
  static std::vector<engine::JsonNode> GetPriorityList(int priority, const engine::JsonNode& offerData);
  // Whether every offer of the group is open now; creates the counters of
  // offers the player reaches and writes an unset start into the element.
  bool ValidateList(std::vector<engine::JsonNode>& group);
  // Two final lists are the same when they hold the same offers, value for value.
  static bool CheckLists(const std::vector<engine::JsonNode>& one, const std::vector<engine::JsonNode>& two);
  // When the element ends; nothing when it never ends.
  static std::optional<engine::DateTime> EndOf(const engine::JsonNode& element);
  int setPlayerPrefValues(const std::string& offerID, const std::string& val);

  // The counters; a restore replaces them (the saved ones at the start of a run).
  const IAPElementList& elementDataList() const { return elementDataList_; }
  void RestoreCounters(IAPElementList counters) { elementDataList_ = std::move(counters); }
  IAPElementData* FindCounter(const std::string& id);
  // One purchase of the offer: its counter one lower, saved, and the saved
  // current offer set to it. False when the offer keeps no counter.
  bool CountPurchase(const std::string& id);

  // The final list of the last check.
  const std::vector<engine::JsonNode>& prevFinalList() const { return prevFinalList_; }
  // The next check rebuilds the grid and checks the popups whatever it finds
  // (after a purchase, a tap on the offer icon, a restored set of counters),
  // an empty group included, so tiles bought out do not stay up.
  void ForceRebuild();

 private:
  void ExpiryScan(const std::vector<engine::JsonNode>& finalList, const engine::JsonNode& offerData);
  void CheckOfferCompletedPopup(const engine::JsonNode& offerData);
  bool MayShowOfferOver() const;
  void ShowOfferOver(const engine::JsonNode& element);
  void Save();
  engine::DateTime Now() const;
  int Level() const;

  CascadeWorld world_;
  IAPElementList elementDataList_;
  std::vector<engine::JsonNode> prevFinalList_;
  std::string isItemExpired_;
  bool forceRebuild_ = false;
};

// An element's value as its text: strings as they are, numbers and flags as
// written, "" for a missing key.
std::string TextOf(const engine::JsonNode& element, std::string_view key);
// The integer a text holds; nothing for text that is not one.
std::optional<int> IntOf(std::string_view text);

}  // namespace store::offers
