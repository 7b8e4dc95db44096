#pragma once
// The Play Points announcement. Remote configuration ("TRV_GooglePlayPoints")
// lists the products a player may redeem with Play Points and what each
// brings. When the store's purchase chain, last in its order, hands over a
// validated purchase of such a product, the product joins the player's SKU
// record and the pending list and the popup queue's announcement switch goes
// on; the announcement screen, when shown, grants the pending rewards once
// and tells the player what was received.
//
// The pending list is saved until granted, so a product received in a run
// that quits before the announcement is granted at the next one. A product
// the record does not list, or lists with no rewards, is not taken: the
// store leaves the purchase unconfirmed. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/Rewards.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/remoteconfig/RemoteConfigDataHandler.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/json/JsonRecord.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace store::playpoints {

// One reward of a product, as the remote record writes it.
struct GppReward {
  TRV_JSON_FIELDS(GppReward, rewardType, rewardValue, rewardID, trackingValue)
  contracts::RewardDataType rewardType = contracts::RewardDataType::Coins;
  int rewardValue = 0;
  std::string rewardID;
  std::string trackingValue;
};

// A product redeemable with Play Points.
struct GppData {
  TRV_JSON_FIELDS(GppData, productId, rewards)
  std::string productId;
  std::vector<GppReward> rewards;
};

// The value of "TRV_GooglePlayPoints".
struct GooglePlayPointsFirebaseData {
  TRV_JSON_FIELDS(GooglePlayPointsFirebaseData, gppProductIdList)
  std::vector<GppData> gppProductIdList;

  // The first product of the list with that id; null when none.
  const GppData* Find(std::string_view productId) const;
};

// The player's Play Points record: one entry per product received (a
// product received twice is listed twice).
struct GooglePlayPointsSKUData {
  TRV_JSON_FIELDS(GooglePlayPointsSKUData, skuIds)
  std::vector<std::string> skuIds;
};

// The products received and not yet announced, saved.
struct GooglePlayPointsPendingRewards {
  TRV_JSON_FIELDS(GooglePlayPointsPendingRewards, rewardsData)
  std::vector<GppData> rewardsData;
};

// The handler the registry hands out for "TRV_GooglePlayPoints".
class GooglePlayPointsFirebaseDataHandler
    : public ::Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<GooglePlayPointsFirebaseData,
                                                                         ::GooglePlayPointsFirebaseDataHandler> {
 public:
  static constexpr std::string_view kPreferenceKey = "GooglePlayPointsFirebaseData";
  GooglePlayPointsFirebaseDataHandler();

  std::string FirebaseGooglePlayPointsData() const { return firebaseData(); }
  void set_FirebaseGooglePlayPointsData(std::string_view text) { set_firebaseData(text); }
  // Parses the cached text; an empty record when it gives none.
  void SetGooglePlayData() { ApplyData(); }
  const GooglePlayPointsFirebaseData& googlePlayPointsFirebaseData() const { return record(); }
  // Stores and applies the text; a store started before it asks for the
  // products it does not know yet.
  void ReceiveRemoteData(std::string_view rawJson) override;

  static void Register();
  static std::shared_ptr<GooglePlayPointsFirebaseDataHandler> Resolve();
};

// The announcement's text for the pending products: the coins, gems, jukebox
// and no-burn amounts summed, those of at least 1 named in that order. The
// first form names what the products list, the second what a grant credited.
std::string AnnouncementMessage(const std::vector<GppData>& pending);
std::string AnnouncementMessage(const contracts::RewardAmounts& received);

// The announcement screen's component.
class PlayPointsAnnouncementScreen : public engine::Behaviour {
  TRV_COMPONENT(PlayPointsAnnouncementScreen, "PlayPointsAnnouncementScreen")
 public:
  engine::Ref<engine::ui::Text> informationText;
  engine::Ref<engine::ui::Button> continueButton;
  // The object shown and hidden (the screen's root).
  engine::Ref<engine::GameObject> screenRoot;

  void OnTapContinueButton();
  bool IsShown() const;
};

class GooglePlayPointsUiManager {
 public:
  // The built-in template's path, as the game names it.
  static constexpr std::string_view kPlayPointsAnnouncementScreen = "Prefabs/GooglePlayPoints/PlayPoint_UI";

  // The player's SKU record: the saved one, or an empty record.
  static GooglePlayPointsSKUData SKUData();
  // Saves the record and asks cloud save to save everything.
  static void set_SKUData(const GooglePlayPointsSKUData& data);
  // The record as JSON for the cloud copy, and a restored one stored without a cloud save.
  static std::string SKUDataJson();
  static void RestoreSKUData(const std::string& json);

  // The saved pending list.
  static std::vector<GppData> PendingRewards();

  // The chain's step: true when the product is a listed Play Points product
  // with rewards, now recorded, pending and announced.
  static bool OnProcessIAPPurchase(const std::string& sku);
  static bool PaysFor(const std::string& sku);
  static std::vector<std::string> ProductIds();

  // The scene's builder of the screen, called when the screen is first needed.
  static void SetScreenBuilder(std::function<PlayPointsAnnouncementScreen*()> build);
  // The screen once made; null before.
  static PlayPointsAnnouncementScreen* GetAnnouncementScreen();
  // Makes the screen when missing and leaves it hidden.
  static void LoadGooglePlayPointsAutoPopPrefabsToScene();
  // Makes the screen when missing and shows it: the pending rewards are
  // granted once and named on it.
  static void OpenGooglePlayPointsAnnouncementScreen();
  // Grants the pending rewards (emptying the saved list first) and returns
  // the message; nothing when none was pending.
  static std::optional<std::string> GrantPending();

  static void ResetForTests();
};

// Joins the store's purchase chain in its Play Points place.
void JoinThePurchaseChain();

}  // namespace store::playpoints
