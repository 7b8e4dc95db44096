#pragma once
// The server offers of the store (IAPMenuUIElements' cascade, popups and
// offer tiles) for the run: the offer cascade over the server-control
// document's "offerData", checked once a second while a menu screen shows
// and again after each tile purchase and each tap on the HUD offer icon; the
// offer popup and icon; the tiles of the special-offer grid and their
// purchase through the store's purchase road.
//
// A tile's product is granted only on the purchase road's success (the back
// end found the receipt valid): the store's payer table offers the product to
// ClaimTilePurchase after the catalogue and the mini store, and the first
// shown tile selling it pays its coins and gems at once and counts one
// purchase of its offer in the same frame: one charge pays one pack, even
// when two offers of the files put the product on two tiles. A tile whose
// product another feature
// sells (an older pack, a catalogue pack, the mini store's) is ignored: it
// neither buys nor pays.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Offers.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonNode.h"
#include "services/store/offers/OfferCascade.h"
#include "services/store/offers/OfferPopups.h"
#include "services/store/offers/OfferRecords.h"
#include "services/store/offers/OfferTiles.h"

namespace engine {
class Engine;
}

namespace store::offers {

class OfferStack;

class ServerOffers {
 public:
  explicit ServerOffers(engine::Engine& engine);
  static ServerOffers* Instance();

  OfferCascade cascade;
  OfferPopups popups;

  // The server-control document and its localized copy (the server-control
  // files' handler keeps them); replaced by tests.
  std::function<std::string()> documentText;
  std::function<std::string()> localizedText;
  // The store files' version changed when the run began: the run shows no
  // server offers (the files' handler's checkOfferInNextSession).
  std::function<bool()> filesChangedThisRun;
  // The store panel's special-offer grid (its children are the slots).
  std::function<engine::GameObject*()> specialOfferGrid;

  // While a sale of its own holds the grid (the persistent starter pack's
  // window runs), the cascade is not built.
  std::function<bool()> saleHoldsGrid;
  // One cascade check on the current document.
  void CheckCascadeData();
  // Every frame: the popups queued last frame, the periodic check (each
  // second of unscaled time, so a paused game checks too), and a purchase
  // waiting for the store.
  void Update(float unscaledDelta);
  static constexpr double kCheckIntervalSeconds = 1.0;

  // The tiles in the grid, in final-list order, and their offers.
  std::vector<engine::Ref<engine::GameObject>> offerStackElements;
  std::vector<OfferStackElement> offerStackElementData;
  engine::Ref<engine::GameObject> offerStackCoins, offerStackGems;
  void InstantiateCascadeList(const std::vector<engine::JsonNode>& finalList);

  // A tap on a cascade tile, and on one of the store's seasonal tiles
  // (PurchaseOffer): the loading cover and the no-answer guard, then the
  // purchase with the source "others"; while the store starts the product
  // waits in skuToBuy, and it is dropped when the guard ends.
  void BuyTile(const std::string& sku);
  void PurchaseOffer(const std::string& sku);
  std::string skuToBuy;
  bool skuToBuyFromTile = false;

  // The purchase road's routing: true when a shown tile sold the product
  // (the first of them paid), else by the store files' offer that sells it. Pays:
  // whether a shown tile or an offer of the store files sells it.
  bool ClaimPurchase(const std::string& sku);
  bool Pays(const std::string& sku);
  // Products of other features, which a tile never sells.
  static bool IsOtherFeaturesProduct(const std::string& sku);

  // The store screen's own grids in the special-offer grid's slots, each
  // time the store panel shows while the cascade holds none of its slots:
  // the seasonal offer's day grid while its day runs (SetEventUI), else the
  // offer sheet's (SetOfferUI). Both empty what either built before.
  void ShowScreenGrids();
  // The offer sheet's tiles in slots 1 and on, while sheetOffersOn holds
  // (the older starter-pack variant, the session's offer check and a
  // connection), from the sheet's rows of the player's payer type.
  void SetOfferUI();
  // The seasonal offer's day `seasonalDay` (-1: none, 12 or more: the grid
  // is left): on a day from the fifth on, the paying player's anniversary
  // combo in slot 0 with its purchases left, and up to four of the payer
  // type's anniversary packs in slots 1 to 4, as many as the day's
  // store-only packs; only with a connection.
  void SetEventUI();
  // The screen grids' tiles, in slot order.
  std::vector<engine::Ref<engine::GameObject>> screenTiles;
  // What the screen grids ask of the game; tests put their own in.
  std::function<bool()> sheetOffersOn;
  std::function<std::vector<liveops::sheets::OfferData>(contracts::TypeOfPayer)> sheetRows;
  // The seasonal offer (its module hands them over at its install): the
  // running day, and how many store-only packs that day has for a payer type.
  static inline std::function<int()> seasonalDay;
  static inline std::function<int(int day, contracts::TypeOfPayer)> seasonalStoreOnlyPacks;

  // The tap on the HUD offer icon.
  void OnIconTapped(bool openPopup);

  // The counters saved on the device, read back (the start of each run),
  // and the counters put in place of them and saved (a cloud restore).
  void LoadCounters();
  void ReplaceCounters(IAPElementList counters);
  // The run's offers are made with the features, before the player's saved
  // preferences are in: the saved counters are read again once, at the
  // first look at them (each run restarted every offer's window and
  // purchases left, so the weekend offer never ended).
  void ReadCountersOnce();

 private:
  bool countersRead_ = false;

  void PurchaseSuccess(size_t index, const OfferStackElement& element);
  // Pays a bought tile's amounts now, with its flight from `from`, the
  // thank-you popup of a plain pack and the purchase's analytics.
  void PayTile(const std::string& sku, const TileAmounts& amounts, engine::Vector3 from, bool coinsFly, bool gemsFly);
  // What a product of the screen grids pays: a shown tile's, a sheet row's
  // (a purchase delivered again before the store showed), the anniversary
  // packs'; nothing for another product.
  std::optional<TileAmounts> ScreenOfferFor(const std::string& sku);
  struct ScreenTile {
    std::string sku;
    TileAmounts amounts;
  };
  std::vector<ScreenTile> screenOffers_;
  OfferStack* MakeScreenTile(const std::string& type, int slot, const std::string& sku, const TileFill& fill);
  void ClearScreenTiles();
  void StartPurchase(const std::string& sku, bool fromTile);
  bool MenuShowing() const;

  engine::Engine& engine_;
  // The first check comes at the first menu frame.
  double sinceCheck_ = kCheckIntervalSeconds;
  // The store files' offer that sells the product; none when no offer does.
  std::optional<OfferStackElement> DocumentOfferFor(const std::string& sku);
  void RefreshDocument();
  std::string documentText_;
  // The grid the tiles were last made in.
  engine::Ref<engine::GameObject> shownGrid_;
  engine::JsonNode document_;
};

// For the purchase road (purchasing/ and controller/).
bool ClaimTilePurchase(const std::string& sku);
bool TilesPay(const std::string& sku);

// The counters for the cloud copy, and a cloud copy's in their place;
// nothing while the offers are not installed.
std::optional<std::vector<contracts::IAPElementData>> CounterList();
void RestoreCounterList(const std::vector<contracts::IAPElementData>& list);

void InstallForRun(engine::Engine& engine);

}  // namespace store::offers
