#pragma once
// The restaurant-unlock offer. The offer itself is switched off: it never
// opens its popup or shows its icon, and every entry into it clears its saved
// state. What works is the unlock that follows a validated purchase of a
// location product ("location_purchase_non_payer", "location_purchase_payer"):
// the street for sale is unlocked and the city map and the challenge street
// are brought up to date.
//
// The street for sale is read from the unlock sequence against the player's
// level; when no street is for sale, a location purchase is not taken by the
// offer (nothing is unlocked, the store leaves the purchase unpaid), and the
// street is worked out afresh at each purchase, so a second purchase never
// pays for a street already open.
//
// The component ResturantUnlockOfferScript sits on the scene's object
// "Canvas_ResturantOffer"; the offer's state (the street flags, the saved
// keys) belongs to the run and works without it. Main thread only.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/remoteconfig/RemoteConfigDataHandler.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/json/JsonRecord.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace offers::restaurant {

// The remote record of "TRV_RestaurantUnlock"; kept, read by nothing.
struct ResturantUnlockFirebaseData {
  TRV_JSON_FIELDS(ResturantUnlockFirebaseData, enableFeature)
  bool enableFeature = false;
};

// The handler the registry hands out for "TRV_RestaurantUnlock".
class ResturantUnlockFirebaseDataHandler
    : public ::Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<ResturantUnlockFirebaseData,
                                                                         ::ResturantUnlockFirebaseDataHandler> {
 public:
  static constexpr std::string_view kPreferenceKey = "ResturantUnlockFirebaseData";
  ResturantUnlockFirebaseDataHandler();

  std::string FirebaseResturantUnlockData() const { return firebaseData(); }
  void set_FirebaseResturantUnlockData(std::string_view text) { set_firebaseData(text); }
  // Parses the cached text (the default record when it gives none).
  void SetResturantUnlockData() { ApplyData(); }
  const ResturantUnlockFirebaseData& resturantUnlockFirebaseData() const { return record(); }

  // Maps this class to the registry's stand-in.
  static void Register();
  static std::shared_ptr<ResturantUnlockFirebaseDataHandler> Resolve();
};

// The streets the offer keeps a flag for (ids 0 to 23).
inline constexpr int kOfferStreetCount = 24;
// The street ids in the order the game opens them.
inline constexpr std::array<int, 19> kCityUnlockSequence = {0, 1,  6,  2,  14, 3,  4,  5,  8, 7,
                                                            9, 10, 11, 12, 13, 15, 16, 17, 18};
inline constexpr std::string_view kLocationPurchaseNonPayer = "location_purchase_non_payer";
inline constexpr std::string_view kLocationPurchasePayer = "location_purchase_payer";

// The run's side of the offer: its street flags and saved keys, the switch
// off, the street for sale and the unlock after a purchase.
class ResturantUnlockOffer {
 public:
  ResturantUnlockOffer() = delete;

  // The 24 flags of streets whose offer was used up, loaded from their keys
  // at the run's start; a restored list replaces them.
  static std::vector<bool>& isResturantOfferShownForCity();
  static void LoadFlags();
  // Saves one street's flag (ids outside 0 to 23 are skipped).
  static void SaveFlag(int street);

  // "CityIDForResturantOffer", scrambled; -1 without an offer.
  static int CityIDForResturantOffer();
  static void set_CityIDForResturantOffer(int street);
  static bool OfferShown();
  static void set_OfferShown(bool shown);

  // The first street of the unlock sequence whose unlock level is above the
  // player's level, or the first locked one after it; -1 when none.
  static int UpcomingCityToBeUnlocked();

  // Switches the offer off: clears its popup switch and saved window, hides
  // its icon and popup, marks the street it was for as used up.
  static void DisableResturantOffer();
  // Only logs: the offer never starts.
  static void CheckRestUnlockCondition();

  // Whether a location purchase would unlock a street now.
  static bool PaysFor(const std::string& sku);
  // The unlock after a validated location purchase; false (nothing changed)
  // when the product is not a location product or no street is for sale.
  static bool PurchaseSuccesfullUnlockCity(const std::string& sku);

  // The store's purchase chain hands location purchases here.
  static void JoinThePurchaseChain();
  static void ResetForTests();
};

class ResturantUnlockOfferScript : public engine::Behaviour {
  TRV_COMPONENT(ResturantUnlockOfferScript, "ResturantUnlockOfferScript")
 public:
  static constexpr const char* kObjectName = "Canvas_ResturantOffer";

  // The live component, or null.
  static ResturantUnlockOfferScript* Instance();
  // The scene's builder of the popup and icon, called when the popup is
  // first asked for; it fills the component's view fields.
  static void SetViewBuilder(std::function<void(ResturantUnlockOfferScript&)> build);

  engine::Ref<engine::GameObject> resturantOfferIcon;
  engine::Ref<engine::GameObject> resturantOfferPopUp;
  // One picture per street id, for the popup and for the icon.
  std::vector<engine::Ref<engine::GameObject>> cityImagesForPopUp;
  std::vector<engine::Ref<engine::GameObject>> cityImagesForIcon;
  engine::Ref<engine::ui::Text> cityNameText;
  engine::Ref<engine::ui::Text> costText;
  engine::Ref<engine::ui::Text> cityUnlockCoins;
  engine::Ref<engine::ui::Text> cityUnlockGems;
  engine::Ref<engine::ui::Button> buyButton;
  bool resturantOfferRunning = false;
  // The street to unlock; 0 until worked out.
  int CityIDForSale = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // The start routine: switches the offer off, hides the offer's object and
  // runs the unlock check. Run again by the city map after a street unlock.
  void StartUp();
  // The popup filled for the street for sale and shown (the popup queue never asks for it).
  void ShowPopUp();
  void ClosePOPup();
  bool IsPopUpShown() const;
  // The popup's texts: the street's name, the price by payer type, the street's coin and gem prices.
  void SetUIElements();
  // The buy button: the location product of the player's payer type.
  void OnTapBuy();

 private:
  // Makes the popup's objects through the scene's builder the first time.
  bool EnsureViews();
};

}  // namespace offers::restaurant
