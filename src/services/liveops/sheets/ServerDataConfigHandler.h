#pragma once
// The offer sheet and the party-bus sheet as the game reads them: the parsed
// records (partyBusConfig, payerData, nonPayerData), the saved sheet versions
// and the starter-pack flags the session's offer decision uses. Whoever holds
// a sheet's text (the stored file, a download, the built-in copy) hands it to
// SetOfferData or SetPartyBusData; the records live for the run and each
// parse that gives a sheet replaces them.
//
// The sheets' shapes:
//   {"PartyBus_Sheet":[{"coinCost":2500,"payoutGem":2,"targetSession":6,
//                       "coolDownTimeInHours":2,"maxLimit":40}, ...]}
//   {"SP_NonPayer":[<OfferData>...],"M_NonPayer":[...],"F_NonPayer":[...],
//    "M_Payer":[...],"F_Payer":[...]}
// The built-in copies are the packaged resources "PartyBus_Sheet" and
// "Offer_Sheet_Android". The records are data only: nothing here grants a
// purchase or a reward. Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "services/liveops/sheets/PartyBusFirebaseDataHandler.h"

namespace liveops::sheets {

// One offer of the offer sheet (the store's special-offer tiles read it).
struct OfferData {
  TRV_JSON_FIELDS(OfferData, offerTitle, numberOfDaysOfferValid, offer_DefaultPrice, priority, offerType, offer_Tile_BG,
                  offer_Image, offer_Sku, offer_Tag, coin_IsEnabled, coin_Amount, coin_Tile_BG, coin_Image, coin_Sku,
                  offer_Coin_Sku, coin_multiplier, gem_IsEnabled, gem_Amount, gem_Tile_BG, gem_Image, offer_Gem_Sku,
                  gem_Sku, gem_multiplier, autoCooker_IsEnabled, autoCooker_InitialCost, autoCooker_OfferCost,
                  autoCooker_Tile_BG, autoCooker_Image, autoCooker_AvailabilityText)
  std::string offerTitle;
  int numberOfDaysOfferValid = 0;
  std::string offer_DefaultPrice;
  int priority = 0;
  int offerType = 0;
  int offer_Tile_BG = 0;
  int offer_Image = 0;
  std::string offer_Sku;
  int offer_Tag = 0;
  int coin_IsEnabled = 0;
  int coin_Amount = 0;
  int coin_Tile_BG = 0;
  int coin_Image = 0;
  std::string coin_Sku;
  std::string offer_Coin_Sku;
  int coin_multiplier = 0;
  int gem_IsEnabled = 0;
  int gem_Amount = 0;
  int gem_Tile_BG = 0;
  int gem_Image = 0;
  std::string offer_Gem_Sku;
  std::string gem_Sku;
  int gem_multiplier = 0;
  int autoCooker_IsEnabled = 0;
  int autoCooker_InitialCost = 0;
  int autoCooker_OfferCost = 0;
  int autoCooker_Tile_BG = 0;
  int autoCooker_Image = 0;
  std::string autoCooker_AvailabilityText;
};

class ServerDataConfigHandler {
 public:
  static constexpr std::string_view kPartyBusSheetResource = "PartyBus_Sheet";
  static constexpr std::string_view kOfferSheetResource = "Offer_Sheet_Android";

  // The offer sheet's address and the folder of the party-bus sheets (a
  // version's folder and "/PartyBus_Sheet.txt" follow), below the content root.
  static std::string offerConfigSheetUrl();
  static std::string partyBusConfigSheetUrl();

  std::vector<PartyBusConfig> partyBusConfig;
  std::vector<OfferData> payerData;
  std::vector<OfferData> nonPayerData;

  // Saved values: the sheet versions on this device ("null" before the first
  // download), the start of the starter pack's window ("null" before it), and
  // the starter-pack flags.
  static std::string CurrentPartyBusConfigVersion();
  static void set_CurrentPartyBusConfigVersion(std::string_view version);
  static std::string CurrentOfferConfigVersion();
  static void set_CurrentOfferConfigVersion(std::string_view version);
  static std::string NewStarterPackStartTime();
  static void set_NewStarterPackStartTime(std::string_view date);
  // The saved start as a date text; nothing while no window has started.
  static std::optional<std::string> StarterPackWindowStart();
  static bool IsStarterPackShownOnce();
  static void set_IsStarterPackShownOnce(bool value);
  static bool IsStarterPackExpired();
  // Also has the screen host refresh its offer button at once.
  static void set_IsStarterPackExpired(bool value);

  // Parses the offer sheet into payerData and nonPayerData by the player's
  // payer type and the current offer period. A text that is not an offer
  // sheet is logged and leaves the records as they were; false then.
  bool SetOfferData(std::string_view data);
  // Parses the party-bus sheet into partyBusConfig (not while the server's
  // version is still "-1"), lays the remote override over it and moves the
  // loading scene on to its login step. A text that is not a party-bus sheet
  // is logged and leaves the trips as they were.
  void SetPartyBusData(std::optional<std::string_view> data);
  // The remote override: while its switch is on, its rows are the trips.
  void SetDynamicPartyBusData();
  void ReadOfferConfigFromResources();
  void ReadPartyConfigFromResources();

  // Whether text is a party-bus sheet (an object whose "PartyBus_Sheet" is a
  // list of trips); the reason in *why when not.
  static bool IsPartyBusSheet(std::string_view text, std::string* why = nullptr);
};

}  // namespace liveops::sheets
